#include "utility/system_routines.h"

#include <QFile>
#include <QFileInfo>

namespace orvanto {

// The shell's recycle bin, silently and without a question.
bool DeleteToRecycleBin(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return QFile::moveToTrash(path);
}

} // namespace orvanto
