/*
 * Reads and writes the script editors' plain text. Reading decodes by byte-order mark through
 * decodeByMarkOrThrow. Writing encodes Windows-1252 and hands KnownBytes the bytes together with a
 * losesText check, built only when some characters became "?". That check decides whether the file
 * on disk holds text the write would lose.
 */
#include "platform/text/plain_text_file.h"

#include "platform/files/file_io.h"
#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "platform/text/text_encoding.h"
#include "platform/text/windows1252.h"

#include <algorithm>
#include <iterator>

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

QStringList writePlainText(const QString &path, const QString &text, KnownBytes &known, const TextOfBytes &textOf)
{
    EncodedPlainText encoded = encodePlainText(text);
    KnownBytes::LosesText losesText;
    if (!encoded.unmappable.isEmpty()) {
        // Receives the bytes now on disk and returns the characters written as "?" that their text
        // holds. E.g. with unmappable {"Ω", "☃"} and a file holding "Ω", it returns {"Ω"}. It
        // captures encoded and path by reference, so it is used only during known.write below.
        losesText = [&](QByteArrayView present) {
            QString presentText;
            try {
                presentText = textOf ? textOf(present) : decodePlainText(present, path);
            } catch (const PlatformError &) {
                return encoded.unmappable; // text that cannot be read cannot be shown to hold nothing lost
            }
            QStringList lost;
            std::copy_if(encoded.unmappable.cbegin(), encoded.unmappable.cend(), std::back_inserter(lost),
                         [&](const QString &character) { return presentText.contains(character); });
            return lost;
        };
    }
    known.write(path, encoded.bytes, losesText);
    // Moved out only after the write, because the check above still reads encoded.unmappable.
    return std::move(encoded.unmappable);
}

} // namespace orvanto
