/*
 * Wraps one QTemporaryDir, resolving every name inside it through file(), which write, read,
 * exists and mkdir all use. Failures to create the folder or to write or read a file throw
 * std::runtime_error.
 */
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace orvanto::test {

TempFolder::TempFolder()
{
    // An invalid QTemporaryDir means no folder could be created.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempFolder::file(const QString &name) const
{
    return m_dir.filePath(name);
}

QString TempFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = file(name);
    // Creates any missing parent folders, so a name such as "sub/a.txt" can be written directly.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    // A short write counts as a failure, just like a failed open.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
    return path;
}

QByteArray TempFolder::read(const QString &name) const
{
    QFile in(file(name));
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file " + file(name).toStdString());
    return in.readAll();
}

bool TempFolder::exists(const QString &name) const
{
    return QFileInfo::exists(file(name));
}

QString TempFolder::mkdir(const QString &name) const
{
    const QString path = file(name);
    QDir().mkpath(path);
    return path;
}

} // namespace orvanto::test
