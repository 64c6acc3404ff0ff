#include "platform/file_io.h"

#include "platform/file_write.h"
#include "platform/platform_error.h"
#include "platform/system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

FileError cannotRead(const QString &path, const QString &reason)
{
    return FileError(u"Impossible de lire le fichier \"%1\" : %2"_s.arg(QDir::toNativeSeparators(path), reason), reason);
}

FileError cannotWrite(const QString &path, const QString &reason)
{
    return FileError(u"Impossible d'écrire le fichier \"%1\" : %2"_s.arg(QDir::toNativeSeparators(path), reason), reason);
}

QString readReason(QFileDevice::FileError error, const QString &fallback)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return u"accès refusé"_s;
    case QFileDevice::ReadError:
        return u"erreur de lecture"_s;
    default:
        return fallback;
    }
}

QString tooLargeReason(qint64 maxBytes)
{
    return u"fichier trop volumineux (%1 Mo au plus)"_s.arg(maxBytes / (1024 * 1024));
}

// Where a write really lands: the end of a chain of symbolic links.
QString writeTarget(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 32; ++hops)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// A file name holds at most 255 bytes on the hosts we know. The temporary file's name is made
// from the target's, cut short enough that the random part always fits: a target whose name
// is itself close to the limit can still be written.
constexpr qsizetype kTemporaryPrefixBytes = 200;

QString temporaryNameBeside(const QString &target)
{
    const QFileInfo info(target);
    QString prefix = info.fileName();
    while (prefix.toUtf8().size() > kTemporaryPrefixBytes)
        prefix.chop(prefix.size() >= 2 && prefix.back().isLowSurrogate() ? 2 : 1);
    static constexpr char16_t kLetters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix(6, Qt::Uninitialized);
    for (QChar &c : suffix)
        c = QChar(kLetters[QRandomGenerator::global()->bounded(int(std::size(kLetters) - 1))]);
    return info.dir().filePath(prefix + u'.' + suffix);
}

// Writes the bytes into a new file beside the target; its path, or the error.
QString writeTemporaryBeside(const QString &target, const QByteArray &data, std::error_code &error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary = temporaryNameBeside(target);
        error = writeNewFile(temporary, data);
        if (error != std::errc::file_exists) {
            if (error)
                QFile::remove(temporary);
            return temporary;
        }
    }
    return {};
}

} // namespace

bool fileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool isReadOnlyFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !(info.permissions() & QFileDevice::WriteOwner);
}

QString resolveCaseInsensitively(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QDir folder = info.dir();
    if (!folder.exists())
        return path;
    const QString wanted = info.fileName();
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return path;
}

QByteArray readWholeFile(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw cannotRead(path, u"le fichier n'existe pas"_s);
    if (info.isDir())
        throw cannotRead(path, u"c'est un dossier"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(path, readReason(file.error(), file.errorString()));
    if (file.size() > maxBytes)
        throw cannotRead(path, tooLargeReason(maxBytes));
    // Read what the file holds, not the limit: reserving the limit would cost every read dearly.
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotRead(path, readReason(file.error(), file.errorString()));
    if (data.size() > maxBytes)
        throw cannotRead(path, tooLargeReason(maxBytes));
    return data;
}

void checkWritable(const QString &path)
{
    if (path.isEmpty())
        throw cannotWrite(path, u"nom de fichier vide"_s);
    const QString target = writeTarget(path);
    const QFileInfo info(target);
    if (info.isDir())
        throw cannotWrite(path, u"c'est un dossier"_s);
    if (!info.dir().exists())
        throw cannotWrite(path, u"le dossier n'existe pas"_s);
    if (isReadOnlyFile(target))
        throw cannotWrite(path, u"le fichier est en lecture seule"_s);
}

void writeWholeFile(const QString &path, const QByteArray &data)
{
    checkWritable(path);
    const QString target = writeTarget(path);
    const QFileInfo info(target);
    std::error_code error;
    const QString temporary = writeTemporaryBeside(target, data, error);
    if (error)
        throw cannotWrite(path, systemReason(error));
    if (info.exists())
        QFile::setPermissions(temporary, info.permissions());
    error = renameOver(temporary, target);
    if (error) {
        QFile::remove(temporary);
        throw cannotWrite(path, systemReason(error));
    }
}

} // namespace orvanto
