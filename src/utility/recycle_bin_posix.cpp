#include "utility/system_routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// Qt puts an entry into the home trash only when that trash exists; otherwise it falls back
// on a "files" folder under the current folder and still reports success. So the trash is
// made first, where Qt looks for it.
void ensureHomeTrash()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return;
    QDir trash(dataHome + u"/Trash"_s);
    trash.mkpath(u"files"_s);
    trash.mkpath(u"info"_s);
}

} // namespace

bool DeleteToRecycleBin(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).exists())
        return false;
#if !defined(Q_OS_MACOS)
    ensureHomeTrash();
#endif
    QString pathInTrash;
    if (!QFile::moveToTrash(path, &pathInTrash))
        return false;
    if (!pathInTrash.isEmpty() && QFileInfo(pathInTrash).isAbsolute())
        return true;
    // The fallback "trash" under the current folder is no trash: put the entry back.
    if (!pathInTrash.isEmpty())
        QDir().rename(pathInTrash, path);
    return false;
}

} // namespace orvanto
