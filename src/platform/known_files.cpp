#include "platform/known_files.h"

#include "platform/path_rules.h"
#include "platform/platform_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// One name per file: links followed, as the file system spells it, and folded where the file
// system ignores letter case. Empty for a file that is not there.
QString identityOf(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return PathRules::host().ignoresCase ? canonical.toCaseFolded() : canonical;
}

// A fingerprint, not a seal: it tells the bytes the run saw from any other bytes a program or a
// user may have put there, and costs a few milliseconds for a large dictionary.
QByteArray digestOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString backupPathOf(const QString &path)
{
    return QFileInfo(path).absoluteFilePath() + u".bak"_s;
}

bool KnownFiles::Knowledge::holds(QByteArrayView bytes) const
{
    return bytes.size() == size && digestOf(bytes) == digest;
}

void KnownFiles::noteLoaded(const QString &path, QByteArrayView bytes)
{
    note(path, bytes, false);
}

void KnownFiles::noteWritten(const QString &path, QByteArrayView bytes)
{
    note(path, bytes, true);
}

void KnownFiles::noteLoadFailed(const QString &path)
{
    const QString identity = identityOf(path);
    if (!identity.isEmpty())
        m_files.remove(identity);
}

void KnownFiles::note(const QString &path, QByteArrayView bytes, bool writtenHere)
{
    const QString identity = identityOf(path);
    if (!identity.isEmpty())
        m_files.insert(identity, {bytes.size(), digestOf(bytes), writtenHere});
}

void KnownFiles::keepBeforeReplacing(const QString &path, QByteArrayView newBytes, Write kind)
{
    // A folder or a missing file holds nothing to lose; the write says what is wrong with it.
    if (!fileExists(path))
        return;
    QByteArray present;
    try {
        present = readWholeFile(path);
    } catch (const FileError &error) {
        throw FileError(u"Impossible d'écrire le fichier \"%1\" : son contenu actuel n'a pas pu être lu "
                        u"pour en garder une copie (%2)"_s
                            .arg(native(path), error.reason()),
                        error.reason());
    }
    if (present.isEmpty() || present == newBytes)
        return;
    const auto found = m_files.constFind(identityOf(path));
    const bool known = found != m_files.cend() && found->holds(present);
    if (known && (kind == Write::Faithful || found->writtenHere))
        return;

    const QString backup = backupPathOf(path);
    try {
        writeWholeFile(backup, present);
    } catch (const FileError &error) {
        throw FileError(u"Impossible d'écrire le fichier \"%1\" : son contenu actuel n'a pas pu être gardé "
                        u"dans \"%2\" (%3), il n'a donc pas été remplacé"_s
                            .arg(native(path), native(backup), error.reason()),
                        error.reason());
    }
}

void KnownFiles::write(const QString &path, const QByteArray &bytes, Write kind)
{
    // A write that cannot happen leaves no copy behind.
    checkWritable(path);
    keepBeforeReplacing(path, bytes, kind);
    writeWholeFile(path, bytes);
    noteWritten(path, bytes);
}

} // namespace orvanto
