/*
 * Converts between bytes and Unicode for RTF code pages. Windows-1252 uses a built-in table for
 * 0x80–0x9F, and RTF charset numbers map to Windows code pages. CodePageDecoder appends decoded
 * text to a QString through a QStringDecoder. It falls back to the Windows-1252 table when the
 * code page is 1252, zero or below, or a name Qt cannot build a decoder for.
 */
#include "platform/rtf_codepage.h"

#include <QStringDecoder>

#include <array>

namespace orvanto::rtf {

namespace {

// 0x80 to 0x9F; the five unassigned bytes map to the C1 control of the same value, as Windows does.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t windows1252ToUnicode(unsigned char byte)
{
    // Every other byte is its own code point, e.g. 0xE9 gives U+00E9, while 0x80 gives table entry
    // 0, U+20AC.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh1252[byte - 0x80];
    return byte;
}

int unicodeToWindows1252(char16_t ch)
{
    // ASCII and 0xA0–0xFF are their own byte; anything else is looked up in the table, e.g. U+2026
    // sits at index 5 and gives 0x85, and a character not found gives -1.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < int(kHigh1252.size()); ++i) {
        if (kHigh1252[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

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
    // A code page whose decoder could not be built has no converter, so setting it again tries to
    // build one again.
    if (codePage == m_codePage && (m_converter || codePage == 1252))
        return;
    m_codePage = codePage;
    m_converter.reset();
    // These code pages keep m_converter null, so decode takes the table path.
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
    converter->decoder = QStringDecoder(name.constData());
    // An invalid decoder is dropped, leaving m_converter null and the Windows-1252 fallback in
    // force.
    if (converter->decoder.isValid())
        m_converter = std::move(converter);
}

void CodePageDecoder::decode(QByteArrayView bytes, QString &out)
{
    if (m_converter) {
        // QStringDecoder keeps its state between calls, so a multibyte character split across two
        // decode calls is still joined.
        out += m_converter->decoder.decode(bytes);
        return;
    }
    // The string grows by exactly one QChar per byte, and each new slot is written in place.
    const qsizetype base = out.size();
    out.resize(base + bytes.size());
    QChar *dst = out.data() + base;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(windows1252ToUnicode(static_cast<unsigned char>(bytes[i])));
}

} // namespace orvanto::rtf
