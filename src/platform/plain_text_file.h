#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace orvanto {

class KnownFiles;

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

// Writes the text as encodePlainText does, whole and atomically (a read-only file is refused),
// through the known files; a write that puts "?" for some characters keeps the file as it was
// loaded beside it first. Returns the characters written as "?", for the caller to warn the user.
QStringList writePlainText(const QString &path, const QString &text, KnownFiles &files);

} // namespace orvanto
