#include "platform/failed_loads.h"

#include "platform/file_io.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// One name per file: links followed, as the file system spells it. Nothing for a file that is
// not there, which no write can lose.
QString fileIdentity(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

void FailedLoads::remember(const QString &path)
{
    const QString identity = fileIdentity(path);
    if (!identity.isEmpty() && !m_paths.contains(identity))
        m_paths.append(identity);
}

void FailedLoads::forget(const QString &path)
{
    const qsizetype index = indexOf(path);
    if (index >= 0)
        m_paths.removeAt(index);
}

bool FailedLoads::contains(const QString &path) const
{
    return indexOf(path) >= 0;
}

void FailedLoads::keepBeforeReplacing(const QString &path)
{
    const qsizetype index = indexOf(path);
    if (index < 0 || !fileExists(path))
        return;
    writeWholeFile(QFileInfo(path).absoluteFilePath() + u".bak"_s, readWholeFile(path));
    m_paths.removeAt(index);
}

qsizetype FailedLoads::indexOf(const QString &path) const
{
    const QString identity = fileIdentity(path);
    return identity.isEmpty() ? -1 : m_paths.indexOf(identity);
}

} // namespace orvanto
