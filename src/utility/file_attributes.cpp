#include "utility/system_routines.h"

#include <QFileInfo>

namespace orvanto {

bool HasFlags(quint32 value, quint32 mask)
{
    return (value & mask) == mask;
}

bool IsDirectory(const QString &path)
{
    // QFileInfo follows symbolic links and answers false for a path that cannot be read.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace orvanto
