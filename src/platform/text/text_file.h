#pragma once

#include "platform/text/text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvanto {

class KnownBytes;

// Dictionaries and the question list are kept as text lines. A read finds the encoding by the
// byte-order mark (none: Windows-1252) and the list remembers it for its next write.
struct TextLines
{
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ansi;
};

// Lines end at CR LF, a lone CR or a lone LF. A final break adds no line, but an empty line
// before it stays ("a\r\n\r\n" is "a" and ""). An empty text has no line.
QStringList splitTextLines(QStringView text);

// Lines from the bytes of a file. Bytes that break the encoding their mark announces are refused
// with a PlatformError naming sourceName; nothing is returned then.
TextLines decodeTextLines(QByteArrayView bytes, const QString &sourceName);

// Reads a file's lines; errors (missing, unreadable, invalid bytes) are PlatformErrors naming it.
TextLines readTextLines(const QString &path);
// The same for a list that now shows the file: its bytes become the list's known bytes (known_bytes.h).
TextLines loadTextLines(const QString &path, KnownBytes &known);

struct EncodedTextLines
{
    QByteArray bytes;
    // The encoding actually used: the one asked for, or UTF-8 when Ansi could not hold the text.
    TextEncoding encoding = TextEncoding::Ansi;
    // Unpaired surrogates, which no encoding can hold, written as U+FFFD.
    QStringList replaced;
};

// The lines in the encoding, after its mark, each followed by CR LF. No lines: the mark alone
// (nothing at all in Ansi). Rather than turn characters into "?" or write Ansi bytes that would
// read back as a mark, an Ansi list goes to UTF-8 with its mark.
EncodedTextLines encodeTextLines(const QStringList &lines, TextEncoding encoding);

// Writes the lines as encodeTextLines does, whole and atomically (a read-only file is refused),
// through the bytes the list knows (known_bytes.h). Returns the encoding actually written, for the
// list to remember.
TextEncoding writeTextLines(const QString &path, const QStringList &lines, TextEncoding encoding, KnownBytes &known);

} // namespace orvanto
