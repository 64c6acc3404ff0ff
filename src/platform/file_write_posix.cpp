#include "platform/file_write.h"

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

std::error_code writeNewFile(const QString &path, QByteArrayView bytes)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return lastError();

    std::error_code error;
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(std::min<qsizetype>(left, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = lastError();
            break;
        }
        at += written;
        left -= written;
    }
    // A file system that cannot sync says so with EINVAL; its data is written all the same.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = lastError();
    // Some file systems report a full disk only when the file is closed.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = lastError();
    return error;
}

std::error_code renameOver(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return lastError();
    return {};
}

} // namespace orvanto
