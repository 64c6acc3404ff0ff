#include "platform/files/file_io.h"

#include "platform/files/file_read.h"
#include "platform/files/file_write.h"
#include "platform/files/system_reason.h"
#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <functional>
#include <system_error>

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

// Why a path that names something other than a regular file is not read, or written over.
QString notAFileReason(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        return u"c'est un dossier"_s;
    case EntryKind::Pipe:
        return u"c'est un tube nommé (FIFO), pas un fichier ordinaire"_s;
    case EntryKind::Device:
        return u"c'est un périphérique, pas un fichier ordinaire"_s;
    case EntryKind::Socket:
        return u"c'est une socket, pas un fichier ordinaire"_s;
    default:
        break;
    }
    return u"ce n'est pas un fichier ordinaire"_s;
}

bool isNeitherFileNorNothing(EntryKind kind)
{
    return kind != EntryKind::Nothing && kind != EntryKind::Unknown && kind != EntryKind::Regular;
}

// Opens a regular file for reading, or raises the error that says why it cannot be read.
void openForReading(FileReader &file, const QString &path)
{
    const FileReader::Opened opened = file.open(path);
    if (opened.kind == EntryKind::Nothing)
        throw cannotRead(path, u"le fichier n'existe pas"_s);
    if (opened.error)
        throw cannotRead(path, systemReason(opened.error));
    if (opened.kind != EntryKind::Regular)
        throw cannotRead(path, notAFileReason(opened.kind));
}

// The file that a write of the path replaces, once it is sure that the write may go ahead.
QFileInfo checkedWriteTarget(const QString &path)
{
    if (path.isEmpty())
        throw cannotWrite(path, u"nom de fichier vide"_s);
    const QFileInfo info(writeTarget(path));
    // A pipe or a device in the file's place is not a file to replace: the rename would put a
    // file where it was (even in place of /dev/zero, for root).
    if (const EntryKind kind = entryKindOf(info.filePath()); isNeitherFileNorNothing(kind))
        throw cannotWrite(path, notAFileReason(kind));
    if (!info.dir().exists())
        throw cannotWrite(path, u"le dossier n'existe pas"_s);
    if (isReadOnlyFile(info.filePath()))
        throw cannotWrite(path, u"le fichier est en lecture seule"_s);
    return info;
}

// A file name holds at most 255 bytes on the hosts we know. The temporary file's name is made
// from the target's, cut short enough that the random part always fits: a target whose name
// is itself close to the limit can still be written.
constexpr qsizetype kTemporaryPrefixBytes = 200;

QString temporaryNameBeside(const QFileInfo &target)
{
    QString prefix = target.fileName();
    while (prefix.toUtf8().size() > kTemporaryPrefixBytes)
        prefix.chop(prefix.size() >= 2 && prefix.back().isLowSurrogate() ? 2 : 1);
    static constexpr char16_t kLetters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix(6, Qt::Uninitialized);
    for (QChar &c : suffix)
        c = QChar(kLetters[QRandomGenerator::global()->bounded(int(std::size(kLetters) - 1))]);
    return target.dir().filePath(prefix + u'.' + suffix);
}

// Replaces the target by a new file beside it that fill writes, renamed over it once it is
// whole and on the disk; an existing target's permissions carry over. Any failure removes the
// new file and leaves the target as it was.
void replaceTarget(const QString &path, const QFileInfo &target, const std::function<std::error_code(NewFile &)> &fill)
{
    NewFile file;
    QString temporary;
    std::error_code error = std::make_error_code(std::errc::file_exists);
    for (int attempt = 0; attempt < 100 && error == std::errc::file_exists; ++attempt) {
        temporary = temporaryNameBeside(target);
        error = file.create(temporary);
    }
    if (!error)
        error = fill(file);
    if (error) {
        file.discard();
        throw cannotWrite(path, systemReason(error));
    }
    error = file.finish();
    if (!error && target.exists())
        QFile::setPermissions(temporary, target.permissions());
    if (!error)
        error = renameOver(temporary, target.filePath());
    if (error) {
        QFile::remove(temporary);
        throw cannotWrite(path, systemReason(error));
    }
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

bool fileToReadExists(const QString &path)
{
    const EntryKind kind = entryKindOf(path);
    if (kind == EntryKind::Nothing || kind == EntryKind::Folder)
        return false;
    if (kind != EntryKind::Regular && kind != EntryKind::Unknown)
        throw cannotRead(path, notAFileReason(kind));
    return true;
}

QByteArray readWholeFile(const QString &path, qint64 maxBytes)
{
    FileReader file;
    openForReading(file, path);
    if (file.size() > maxBytes)
        throw cannotRead(path, tooLargeReason(maxBytes));
    const CappedRead read = readAtMost(
        [&](char *into, qint64 room, std::error_code &error) { return file.read(into, room, error); }, file.size(),
        maxBytes);
    if (read.error)
        throw cannotRead(path, systemReason(read.error));
    if (read.overLimit)
        throw cannotRead(path, tooLargeReason(maxBytes));
    return read.bytes;
}

void checkWritable(const QString &path)
{
    checkedWriteTarget(path);
}

void writeWholeFile(const QString &path, const QByteArray &data)
{
    replaceTarget(path, checkedWriteTarget(path), [&](NewFile &file) { return file.write(data); });
}

void copyWholeFile(const QString &source, const QString &target)
{
    FileReader in;
    openForReading(in, source);

    const QFileInfo targetInfo = checkedWriteTarget(target);
    replaceTarget(target, targetInfo, [&](NewFile &out) -> std::error_code {
        // In pieces: a copy needs no more memory for a large file than for a small one.
        constexpr qint64 kPiece = 1024 * 1024;
        QByteArray piece(kPiece, Qt::Uninitialized);
        for (;;) {
            std::error_code readError;
            const qint64 read = in.read(piece.data(), kPiece, readError);
            if (read < 0)
                throw cannotRead(source, systemReason(readError));
            if (read == 0)
                return {};
            if (const std::error_code error = out.write(QByteArrayView(piece.constData(), read)))
                return error;
        }
    });

    // A copy keeps the time its original was last changed, as a copy in the file manager
    // does: a backup must not make every file look changed today. Failing to set it leaves a
    // whole copy, so it is not a failed copy.
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(fsPath(source), error);
    if (!error)
        std::filesystem::last_write_time(fsPath(targetInfo.filePath()), modified, error);
}

} // namespace orvanto
