#include "platform/files/known_bytes.h"

#include "platform/platform_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// A fingerprint, not a seal: it tells the bytes a page saw from any other bytes a program or a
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

void KnownBytes::noteLoaded(QByteArrayView bytes)
{
    remember(bytes);
}

void KnownBytes::remember(QByteArrayView bytes)
{
    m_known = true;
    m_size = bytes.size();
    m_digest = digestOf(bytes);
}

void KnownBytes::forget()
{
    m_known = false;
    m_size = 0;
    m_digest.clear();
}

bool KnownBytes::holds(QByteArrayView bytes) const
{
    return m_known && bytes.size() == m_size && digestOf(bytes) == m_digest;
}

void KnownBytes::keepBeforeReplacing(const QString &path, QByteArrayView newBytes, const LosesText &losesText)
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
    const QStringList lost = losesText ? losesText(present) : QStringList();
    if (holds(present) && lost.isEmpty())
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
    if (onKept)
        onKept(Kept{native(path), native(backup), lost});
}

void KnownBytes::write(const QString &path, const QByteArray &bytes, const LosesText &losesText)
{
    // A write that cannot happen leaves no copy behind.
    checkWritable(path);
    keepBeforeReplacing(path, bytes, losesText);
    writeWholeFile(path, bytes);
    remember(bytes);
}

} // namespace orvanto
