#include "utility/system_routines.h"

#include "platform/file_io.h"
#include "platform/file_mask.h"
#include "platform/path_rules.h"
#include "platform/platform_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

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

bool CopyFileTo(const QString &src, const QString &dst)
{
    if (src.isEmpty() || dst.isEmpty() || !fileExists(src) || sameFile(src, dst))
        return false;
    const bool created = !QFileInfo::exists(dst);
    try {
        writeWholeFile(dst, readWholeFile(src));
    } catch (const PlatformError &) {
        return false;
    }
    // A new copy takes the source's permissions, but stays writable: the next backup must be
    // able to replace it. An existing target has kept its own.
    if (created)
        QFile::setPermissions(dst, QFile::permissions(src) | QFileDevice::WriteOwner);
    return true;
}

int CopyFolderFiles(const QString &mask, const QString &srcDir, const QString &dstDir)
{
    const QString source = withTrailingDelimiter(srcDir);
    const QString target = withTrailingDelimiter(dstDir);
    // Hidden files are copied like the others. Devices, pipes and sockets are not files to
    // back up: reading a pipe would wait for ever.
    const QStringList names = QDir(source).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const FileMask fileMask(mask);
    const bool everyName = takesEveryName(mask);
    int copied = 0;
    for (const QString &name : names) {
        if ((everyName || fileMask.matches(name)) && CopyFileTo(source + name, target + name))
            ++copied;
    }
    return copied;
}

} // namespace orvanto
