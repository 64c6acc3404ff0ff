#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace orvanto::rtf {

// Turns the 8-bit text of an RTF stream into Unicode for one code page. Windows-1252 goes
// through the program's own codec (platform/text/windows1252.h); other code pages use the converter
// Qt offers for them and fall back to Windows-1252 where there is none, so an exotic \ansicpg
// never stops the reading.
class CodePageDecoder
{
public:
    explicit CodePageDecoder(int codePage = 1252);
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder &) = delete;
    CodePageDecoder &operator=(const CodePageDecoder &) = delete;

    int codePage() const { return m_codePage; }
    void setCodePage(int codePage);
    // Appends the decoded bytes. Double-byte code pages need a lead and a trail byte in the
    // same call, so callers hand over consecutive bytes together; a lead byte alone at the end
    // of a call is invalid there and is never kept for the next call.
    void decode(QByteArrayView bytes, QString &out);

private:
    struct Converter;
    int m_codePage = 1252;
    std::unique_ptr<Converter> m_converter;
};

// The code page that a font's \fcharset implies; 0 when it implies none (use the document's).
int codePageOfCharset(int charset);

} // namespace orvanto::rtf
