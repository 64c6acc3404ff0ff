#include "platform/files/file_write.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace orvanto {

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

} // namespace

NewFile::~NewFile()
{
    discard();
}

std::error_code NewFile::create(const QString &path)
{
    discard();
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return lastError();
    m_path = path;
    m_handle = fd;
    return {};
}

std::error_code NewFile::write(QByteArrayView bytes)
{
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_handle, at, static_cast<size_t>(std::min<qsizetype>(left, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        at += written;
        left -= written;
    }
    return {};
}

std::error_code NewFile::finish()
{
    std::error_code error;
    // A file system that cannot sync says so with EINVAL; its data is written all the same.
    if (::fsync(m_handle) != 0 && errno != EINVAL)
        error = lastError();
    // Some file systems report a full disk only when the file is closed.
    if (::close(m_handle) != 0 && !error && errno != EINTR)
        error = lastError();
    m_handle = -1;
    m_path.clear();
    return error;
}

void NewFile::discard()
{
    if (m_handle < 0)
        return;
    ::close(m_handle);
    ::unlink(QFile::encodeName(m_path).constData());
    m_handle = -1;
    m_path.clear();
}

bool fileNameFits(const QString &folder, const QString &name)
{
    // Most file systems take 255 bytes; pathconf tells the folder's own.
    long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = 255;
    return QFile::encodeName(name).size() <= limit;
}

std::error_code renameOver(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return lastError();
    return {};
}

} // namespace orvanto
