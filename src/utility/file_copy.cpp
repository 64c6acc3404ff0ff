#include "utility/system_routines.h"

#include "platform/files/file_io.h"
#include "platform/files/file_mask.h"
#include "platform/files/path_rules.h"
#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

// True when both paths reach one file, whatever links or letter case lead there.
bool sameFile(const QString &a, const QString &b)
{
    std::error_code error;
    return std::filesystem::equivalent(fsPath(a), fsPath(b), error) && !error;
}

// In a Windows folder search "*.*" stands for every name, a name without a dot included; the
// program's executable, which has no extension here, is then backed up with the rest. Other
// masks follow the file list's rules.
bool takesEveryName(const QString &mask)
{
    const QList<QStringView> alternatives = QStringView(mask).split(u';', Qt::SkipEmptyParts);
    return std::any_of(alternatives.begin(), alternatives.end(),
                       [](QStringView alternative) { return alternative == u"*.*"; });
}

} // namespace

bool CopyFileTo(const QString &src, const QString &dst, QString *error)
{
    const auto failed = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (src.isEmpty() || dst.isEmpty())
        return failed(u"Copie impossible : nom de fichier vide"_s);
    if (!fileExists(src))
        return failed(u"Impossible de lire le fichier \"%1\" : ce n'est pas un fichier"_s.arg(QDir::toNativeSeparators(src)));
    if (sameFile(src, dst))
        return failed(u"Copie impossible : \"%1\" et \"%2\" sont le même fichier"_s.arg(
            QDir::toNativeSeparators(src), QDir::toNativeSeparators(dst)));
    const bool created = !QFileInfo::exists(dst);
    try {
        copyWholeFile(src, dst);
    } catch (const PlatformError &copyError) {
        return failed(copyError.message());
    }
    // A new copy takes the source's permissions, but stays writable: the next backup must be
    // able to replace it. An existing target has kept its own.
    if (created)
        QFile::setPermissions(dst, QFile::permissions(src) | QFileDevice::WriteOwner);
    return true;
}

int CopyFolderFiles(const QString &mask, const QString &srcDir, const QString &dstDir, QStringList *notCopied)
{
    const QString source = withTrailingDelimiter(srcDir);
    const QString target = withTrailingDelimiter(dstDir);
    // Hidden files are copied like the others. Devices, pipes and sockets are not files to
    // back up: reading a pipe would wait for ever.
    const QStringList names = QDir(source).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const FileMask fileMask(mask);
    const bool everyName = takesEveryName(mask);
    int copied = 0;
    QString error;
    for (const QString &name : names) {
        if (!everyName && !fileMask.matches(name))
            continue;
        if (CopyFileTo(source + name, target + name, &error))
            ++copied;
        else if (notCopied)
            notCopied->append(error);
    }
    return copied;
}

} // namespace orvanto
