#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvanto {

class KnownBytes;

// The script editors' plain mode keeps a file's whole text, line breaks as they are.

// Windows-1252, except that a file starting with a UTF-8 or UTF-16 mark is decoded by its mark
// (the mark dropped), so a file saved by another editor does not show its mark as stray
// characters. Bytes that break the marked encoding raise a PlatformError naming sourceName.
QString decodePlainText(QByteArrayView bytes, const QString &sourceName);
QString readPlainText(const QString &path);

struct EncodedPlainText
{
    QByteArray bytes;
    // Characters Windows-1252 cannot hold, each written as "?": distinct, first appearance first.
    QStringList unmappable;
};

// Windows-1252 without a mark, line breaks as the text holds them.
EncodedPlainText encodePlainText(const QString &text);

// The text a file's bytes show, for a write to tell whether it loses some of it.
using TextOfBytes = std::function<QString(QByteArrayView bytes)>;

// Writes the text as encodePlainText does, whole and atomically (a read-only file is refused),
// through what the editor knows (known_bytes.h). A write that puts "?" for some characters also
// keeps a file that holds the known bytes when its text (textOf, by default decodePlainText)
// holds any of those characters: that text would be lost. Returns the characters written as
// "?", for the caller to warn the user.
QStringList writePlainText(const QString &path, const QString &text, KnownBytes &known, const TextOfBytes &textOf = {});

} // namespace orvanto
