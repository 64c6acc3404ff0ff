#include "platform/dictionary_file.h"

#include "platform/file_io.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// Two spellings of one file: links followed, and compared as the file system names it.
bool sameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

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
        list.setIncompleteSource(sourceName);
        throw PlatformError(error.message() + u"\r\n"_s + incompleteLoadText(sourceName, list.count() + 1));
    }
    list.setEncoding(read.encoding);
    list.setIncompleteSource(QString());
}

void loadDictionaryFile(KeyValueStrings &list, const QString &path)
{
    loadDictionaryBytes(list, readWholeFile(path), path);
}

QByteArray dictionaryFileBytes(KeyValueStrings &list)
{
    EncodedTextLines encoded = encodeTextLines(list.lines(), list.encoding());
    list.setEncoding(encoded.encoding);
    return std::move(encoded.bytes);
}

void saveDictionaryFile(KeyValueStrings &list, const QString &path)
{
    const QString incomplete = list.incompleteSource();
    const bool keepOldFile = !incomplete.isEmpty() && fileExists(path) && sameFile(path, incomplete);
    const TextEncoding encodingBefore = list.encoding();
    const QByteArray bytes = dictionaryFileBytes(list);
    try {
        if (keepOldFile) {
            const QFileInfo target(path);
            writeWholeFile(target.absoluteFilePath() + u".bak"_s, readWholeFile(path));
        }
        writeWholeFile(path, bytes);
    } catch (...) {
        // Nothing was written: the list goes on writing as it did.
        list.setEncoding(encodingBefore);
        throw;
    }
    if (keepOldFile)
        list.setIncompleteSource(QString());
}

} // namespace orvanto
