#include "platform/file_io.h"

#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

QString cannotRead(const QString &path, const QString &reason)
{
    return u"Impossible de lire le fichier \"%1\" : %2"_s.arg(QDir::toNativeSeparators(path), reason);
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return u"Impossible d'écrire le fichier \"%1\" : %2"_s.arg(QDir::toNativeSeparators(path), reason);
}

QString reasonFor(QFileDevice::FileError error, const QString &fallback)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return u"accès refusé"_s;
    case QFileDevice::ResourceError:
        return u"ressources insuffisantes (disque plein ?)"_s;
    case QFileDevice::WriteError:
        return u"erreur d'écriture (disque plein ?)"_s;
    case QFileDevice::ReadError:
        return u"erreur de lecture"_s;
    default:
        return fallback;
    }
}

// Where a write really lands: the end of a chain of symbolic links.
QString writeTarget(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 32; ++hops)
        info.setFile(info.symLinkTarget());
    return info.filePath();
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
        throw PlatformError(cannotRead(path, u"le fichier n'existe pas"_s));
    if (info.isDir())
        throw PlatformError(cannotRead(path, u"c'est un dossier"_s));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(cannotRead(path, reasonFor(file.error(), file.errorString())));
    if (file.size() > maxBytes) {
        throw PlatformError(cannotRead(path, u"fichier trop volumineux (%1 Mo au plus)"_s
                                                 .arg(maxBytes / (1024 * 1024))));
    }
    // Read what the file holds, not the limit: reserving the limit would cost every read dearly.
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PlatformError(cannotRead(path, reasonFor(file.error(), file.errorString())));
    if (data.size() > maxBytes) {
        throw PlatformError(cannotRead(path, u"fichier trop volumineux (%1 Mo au plus)"_s
                                                 .arg(maxBytes / (1024 * 1024))));
    }
    return data;
}

void writeWholeFile(const QString &path, const QByteArray &data)
{
    if (path.isEmpty())
        throw PlatformError(cannotWrite(path, u"nom de fichier vide"_s));
    const QString target = writeTarget(path);
    const QFileInfo info(target);
    if (info.isDir())
        throw PlatformError(cannotWrite(path, u"c'est un dossier"_s));
    if (!info.dir().exists())
        throw PlatformError(cannotWrite(path, u"le dossier n'existe pas"_s));
    if (isReadOnlyFile(target))
        throw PlatformError(cannotWrite(path, u"le fichier est en lecture seule"_s));

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw PlatformError(cannotWrite(path, reasonFor(file.error(), file.errorString())));
    if (info.exists())
        file.setPermissions(info.permissions());
    if (file.write(data) != data.size()) {
        const QString reason = reasonFor(file.error(), file.errorString());
        file.cancelWriting();
        throw PlatformError(cannotWrite(path, reason));
    }
    if (!file.commit())
        throw PlatformError(cannotWrite(path, reasonFor(file.error(), file.errorString())));
}

} // namespace orvanto
