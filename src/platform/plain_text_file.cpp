/*
 * Reads and writes the script editors' plain-mode files. A read decodes by the byte-order mark, or
 * as Windows-1252 when there is none. A write encodes Windows-1252 without a mark and goes through
 * KnownFiles.
 */
#include "platform/plain_text_file.h"

#include "platform/file_io.h"
#include "platform/known_files.h"
#include "platform/text_encoding.h"
#include "platform/windows1252.h"

namespace orvanto {

QString decodePlainText(QByteArrayView bytes, const QString &sourceName)
{
    return decodeByMarkOrThrow(bytes, sourceName).text;
}

QString readPlainText(const QString &path)
{
    return decodePlainText(readWholeFile(path), path);
}

EncodedPlainText encodePlainText(const QString &text)
{
    Windows1252Text ansi = encodeWindows1252(text);
    return {std::move(ansi.bytes), std::move(ansi.unmappable)};
}

QStringList writePlainText(const QString &path, const QString &text, KnownFiles &files)
{
    EncodedPlainText encoded = encodePlainText(text);
    // Any character written as "?" makes the write lossy, so KnownFiles may first keep the file on
    // disk as NAME.bak.
    files.write(path, encoded.bytes, encoded.unmappable.isEmpty() ? KnownFiles::Write::Faithful : KnownFiles::Write::Lossy);
    return std::move(encoded.unmappable);
}

} // namespace orvanto
