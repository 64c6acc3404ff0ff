#include "platform/file_io.h"

#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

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

// Opens the file for reading, or raises the error that says why it cannot be read.
void openForReading(QFile &file)
{
    const QString path = file.fileName();
    const QFileInfo info(path);
    if (!info.exists())
        throw PlatformError(cannotRead(path, u"le fichier n'existe pas"_s));
    if (info.isDir())
        throw PlatformError(cannotRead(path, u"c'est un dossier"_s));
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(cannotRead(path, reasonFor(file.error(), file.errorString())));
}

// The file that a write of the path replaces, once it is sure that the write may go ahead.
QFileInfo checkedWriteTarget(const QString &path)
{
    if (path.isEmpty())
        throw PlatformError(cannotWrite(path, u"nom de fichier vide"_s));
    const QFileInfo info(writeTarget(path));
    if (info.isDir())
        throw PlatformError(cannotWrite(path, u"c'est un dossier"_s));
    if (!info.dir().exists())
        throw PlatformError(cannotWrite(path, u"le dossier n'existe pas"_s));
    if (isReadOnlyFile(info.filePath()))
        throw PlatformError(cannotWrite(path, u"le fichier est en lecture seule"_s));
    return info;
}

// Opens the temporary file that replaces the target when it is committed; an existing
// target's permissions carry over.
void openReplacement(QSaveFile &file, const QString &path, const QFileInfo &target)
{
    if (!file.open(QIODevice::WriteOnly))
        throw PlatformError(cannotWrite(path, reasonFor(file.error(), file.errorString())));
    if (target.exists())
        file.setPermissions(target.permissions());
}

void writeOrCancel(QSaveFile &file, const QString &path, const char *data, qint64 size)
{
    if (file.write(data, size) != size) {
        const QString reason = reasonFor(file.error(), file.errorString());
        file.cancelWriting();
        throw PlatformError(cannotWrite(path, reason));
    }
}

void commitReplacement(QSaveFile &file, const QString &path)
{
    if (!file.commit())
        throw PlatformError(cannotWrite(path, reasonFor(file.error(), file.errorString())));
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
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

QStringList namesInAnyLetterCase(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QString wanted = info.fileName();
    QStringList entries = info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeIf([&wanted](const QString &entry) { return entry.compare(wanted, Qt::CaseInsensitive) != 0; });
    return entries;
}

QString resolveCaseInsensitively(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QStringList names = namesInAnyLetterCase(path);
    return names.isEmpty() ? path : QFileInfo(path).dir().filePath(names.first());
}

QByteArray readWholeFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    openForReading(file);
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
    const QFileInfo target = checkedWriteTarget(path);
    QSaveFile file(target.filePath());
    openReplacement(file, path, target);
    writeOrCancel(file, path, data.constData(), data.size());
    commitReplacement(file, path);
}

void copyWholeFile(const QString &source, const QString &target)
{
    QFile in(source);
    openForReading(in);

    const QFileInfo targetInfo = checkedWriteTarget(target);
    QSaveFile out(targetInfo.filePath());
    openReplacement(out, target, targetInfo);
    // In pieces: a copy needs no more memory for a large file than for a small one.
    constexpr qint64 kPiece = 1024 * 1024;
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(piece.data(), kPiece);
        if (read < 0) {
            out.cancelWriting();
            throw PlatformError(cannotRead(source, reasonFor(in.error(), in.errorString())));
        }
        if (read == 0)
            break;
        writeOrCancel(out, target, piece.constData(), read);
    }
    commitReplacement(out, target);

    // A copy keeps the time its original was last changed, as a copy in the file manager
    // does: a backup must not make every file look changed today. Failing to set it leaves a
    // whole copy, so it is not a failed copy.
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(fsPath(source), error);
    if (!error)
        std::filesystem::last_write_time(fsPath(targetInfo.filePath()), modified, error);
}

} // namespace orvanto
