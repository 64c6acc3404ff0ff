/*
 * Turns a file of text lines into a QStringList and back, keeping track of the encoding. Reading
 * decodes by mark through decodeByMarkOrThrow, then splits at CR, LF or CR LF. Writing follows
 * each line with CR LF and encodes the result, falling back from Ansi to UTF-8 when Windows-1252
 * cannot reproduce the text as it is. loadTextLines and writeTextLines pass the bytes through
 * KnownBytes, which invokes the decode callback or receives the encoded bytes.
 */
#include "platform/text/text_file.h"

#include "platform/files/file_io.h"
#include "platform/files/known_bytes.h"
#include "platform/text/windows1252.h"

using namespace Qt::StringLiterals;

namespace orvanto {

QStringList splitTextLines(QStringView text)
{
    QStringList lines;
    const QChar *const end = text.data() + text.size();
    const QChar *lineStart = text.data();
    const QChar *p = lineStart;
    while (p < end) {
        const char16_t c = p->unicode();
        if (c != u'\r' && c != u'\n') {
            ++p;
            continue;
        }
        lines.append(QString(lineStart, p - lineStart));
        ++p;
        // A CR LF counts as one break; a CR followed by anything else ends the line on its own.
        if (c == u'\r' && p < end && p->unicode() == u'\n')
            ++p;
        lineStart = p;
    }
    // Only text after the last break becomes a line, so a trailing break adds none.
    if (lineStart < end)
        lines.append(QString(lineStart, end - lineStart));
    return lines;
}

TextLines decodeTextLines(QByteArrayView bytes, const QString &sourceName)
{
    const DecodedText decoded = decodeByMarkOrThrow(bytes, sourceName);
    return {splitTextLines(decoded.text), decoded.encoding};
}

TextLines readTextLines(const QString &path)
{
    return decodeTextLines(readWholeFile(path), path);
}

TextLines loadTextLines(const QString &path, KnownBytes &known)
{
    TextLines read;
    // read is filled only when known.load invokes the callback; otherwise it keeps its defaults of
    // no lines and Ansi.
    known.load(path, [&](const QByteArray &bytes) { read = decodeTextLines(bytes, path); });
    return read;
}

EncodedTextLines encodeTextLines(const QStringList &lines, TextEncoding encoding)
{
    const QString lineBreak = u"\r\n"_s;
    qsizetype length = 0;
    for (const QString &line : lines)
        length += line.size() + lineBreak.size();
    QString text;
    text.reserve(length);
    for (const QString &line : lines) {
        text.append(line);
        text.append(lineBreak);
    }

    EncodedTextLines result;
    if (encoding == TextEncoding::Ansi) {
        Windows1252Text ansi = encodeWindows1252(text);
        // Ansi bytes that begin like a mark would be read back in another encoding, and "?"
        // would lose characters for good: UTF-8 holds both texts as they are.
        if (ansi.unmappable.isEmpty() && detectByteOrderMark(ansi.bytes).markLength == 0) {
            result.bytes = std::move(ansi.bytes);
            result.encoding = TextEncoding::Ansi;
            return result;
        }
        // The switch is reported through result.encoding, so the caller remembers UTF-8 for later
        // writes.
        encoding = TextEncoding::Utf8;
    }
    // encoding can no longer be Ansi here, so replaced can list only unpaired surrogates.
    result.bytes = encodeText(text, encoding, &result.replaced);
    result.encoding = encoding;
    return result;
}

TextEncoding writeTextLines(const QString &path, const QStringList &lines, TextEncoding encoding, KnownBytes &known)
{
    const EncodedTextLines encoded = encodeTextLines(lines, encoding);
    known.write(path, encoded.bytes);
    // This can differ from the encoding asked for when Ansi fell back to UTF-8.
    return encoded.encoding;
}

} // namespace orvanto
