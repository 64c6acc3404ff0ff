#include "platform/text/dictionary_file.h"

#include "platform/files/known_bytes.h"
#include "platform/text/text_file.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {

QString incompleteLoadText(const QString &path, qsizetype stoppedAtLine)
{
    return u"Le fichier \"%1\" n'a été chargé que jusqu'à cette ligne (ligne %2) : "
           u"les lignes suivantes n'ont pas été chargées."_s
        .arg(QDir::toNativeSeparators(path))
        .arg(stoppedAtLine);
}

void loadDictionaryBytes(KeyValueStrings &list, QByteArrayView bytes, const QString &sourceName)
{
    // Decoded first: a refused file must leave the list exactly as it was.
    TextLines read = decodeTextLines(bytes, sourceName);
    try {
        list.replaceAll(std::move(read.lines));
    } catch (const DuplicateKeyError &error) {
        // The list now holds the lines before the refused one, read in the file's encoding.
        list.setEncoding(read.encoding);
        throw PartialLoadError(error.message() + u"\r\n"_s + incompleteLoadText(sourceName, list.count() + 1));
    }
    list.setEncoding(read.encoding);
}

void loadDictionaryFile(KeyValueStrings &list, const QString &path, KnownBytes &known)
{
    try {
        known.load(path, [&](const QByteArray &bytes) { loadDictionaryBytes(list, bytes, path); });
    } catch (const PartialLoadError &) {
        // The list shows the first lines of a file: no file holds what it shows.
        known.forget();
        throw;
    }
}

QByteArray dictionaryFileBytes(KeyValueStrings &list)
{
    EncodedTextLines encoded = encodeTextLines(list.lines(), list.encoding());
    list.setEncoding(encoded.encoding);
    return std::move(encoded.bytes);
}

void saveDictionaryFile(KeyValueStrings &list, const QString &path, KnownBytes &known,
                        const KnownBytes::LosesText &losesText)
{
    const TextEncoding encodingBefore = list.encoding();
    const QByteArray bytes = dictionaryFileBytes(list);
    try {
        known.write(path, bytes, losesText);
    } catch (...) {
        // Nothing was written: the list goes on writing as it did.
        list.setEncoding(encodingBefore);
        throw;
    }
}

} // namespace orvanto
