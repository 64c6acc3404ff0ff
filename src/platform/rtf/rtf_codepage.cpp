#include "platform/rtf/rtf_codepage.h"

#include "platform/text/windows1252.h"

#include <QStringDecoder>

namespace orvanto::rtf {

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0; // default, symbol and unknown sets: the document's code page
    }
}

struct CodePageDecoder::Converter
{
    QStringDecoder decoder;
};

CodePageDecoder::CodePageDecoder(int codePage) { setCodePage(codePage); }

CodePageDecoder::~CodePageDecoder() = default;

void CodePageDecoder::setCodePage(int codePage)
{
    if (codePage == m_codePage && (m_converter || codePage == 1252))
        return;
    m_codePage = codePage;
    m_converter.reset();
    if (codePage == 1252 || codePage <= 0)
        return;
    QByteArray name;
    if (codePage == 10000)
        name = "macintosh";
    else if (codePage == 932)
        name = "Shift_JIS";
    else if (codePage == 936)
        name = "GBK";
    else if (codePage == 949)
        name = "EUC-KR";
    else if (codePage == 950)
        name = "Big5";
    else if (codePage == 437 || codePage == 850)
        name = "IBM" + QByteArray::number(codePage);
    else if (codePage == 874)
        name = "windows-874";
    else
        name = "windows-" + QByteArray::number(codePage);
    auto converter = std::make_unique<Converter>();
    // Stateless: each call is a whole run of text, so a lead byte left alone at its end is
    // shown as invalid there instead of pairing with the first byte of a later run (text after
    // a paragraph mark, a skipped group, a \uN fallback).
    converter->decoder = QStringDecoder(name.constData(), QStringConverter::Flag::Stateless);
    if (converter->decoder.isValid())
        m_converter = std::move(converter);
}

void CodePageDecoder::decode(QByteArrayView bytes, QString &out)
{
    if (m_converter)
        out += m_converter->decoder.decode(bytes);
    else
        out += decodeWindows1252(bytes);
}

} // namespace orvanto::rtf
