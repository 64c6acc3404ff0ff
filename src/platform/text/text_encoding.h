#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace orvanto {

// How a text file is stored. Ansi is the default code page (Windows-1252), which has no mark.
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// A readable name for messages: "ANSI (Windows-1252)", "UTF-8", "UTF-16 LE", "UTF-16 BE".
QString textEncodingName(TextEncoding encoding);

// The byte-order mark written before a text in that encoding; empty for Ansi.
QByteArray byteOrderMark(TextEncoding encoding);

// The encoding announced by a mark at the start of the bytes, tested in the order UTF-8,
// UTF-16 LE, UTF-16 BE. Bytes without a mark are Ansi. markLength is 0 for Ansi.
struct DetectedEncoding
{
    TextEncoding encoding = TextEncoding::Ansi;
    qsizetype markLength = 0;
};
DetectedEncoding detectByteOrderMark(QByteArrayView bytes);

struct DecodedText
{
    QString text; // without the mark
    TextEncoding encoding = TextEncoding::Ansi;
};

// Decodes bytes by their mark. Bytes that break the encoding the mark announces (invalid UTF-8,
// an odd number of UTF-16 bytes, an unpaired surrogate) are refused: false, and the reason in
// French, naming the offset from the start of the bytes. Ansi bytes are always accepted.
bool decodeByMark(QByteArrayView bytes, DecodedText *decoded, QString *error);

// The same, raising a PlatformError that names the source ("Impossible de lire le fichier ...").
DecodedText decodeByMarkOrThrow(QByteArrayView bytes, const QString &sourceName);

// Strict UTF-8: false with the offset of the first byte that breaks it (overlong forms,
// surrogates, code points past U+10FFFF and cut-off sequences included).
bool decodeUtf8Strict(QByteArrayView bytes, QString *text, qsizetype *errorOffset = nullptr);

// The text in the encoding, preceded by its mark. What the encoding cannot hold is replaced:
// "?" in Ansi, U+FFFD for an unpaired surrogate in a Unicode encoding. The distinct characters
// replaced, in order of first appearance, go to *replaced when it is given.
QByteArray encodeText(QStringView text, TextEncoding encoding, QStringList *replaced = nullptr);

} // namespace orvanto
