#include "platform/files/file_read.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanto {

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

EntryKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return EntryKind::Regular;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISFIFO(mode))
        return EntryKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return EntryKind::Device;
    if (S_ISSOCK(mode))
        return EntryKind::Socket;
    return EntryKind::Other;
}

bool isNothingThere(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

EntryKind entryKindOf(const QString &path)
{
    struct stat status {};
    if (path.isEmpty())
        return EntryKind::Nothing;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return isNothingThere(errno) ? EntryKind::Nothing : EntryKind::Unknown;
    return kindOfMode(status.st_mode);
}

FileReader::~FileReader()
{
    close();
}

FileReader::Opened FileReader::open(const QString &path)
{
    close();
    if (path.isEmpty())
        return {EntryKind::Nothing, std::make_error_code(std::errc::no_such_file_or_directory)};
    const QByteArray name = QFile::encodeName(path);

    // Looked at before it is opened: opening a device may already act on it (a terminal, a
    // tape), so only what looks like a regular file is opened at all.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        const std::error_code error = lastError();
        return {isNothingThere(error.value()) ? EntryKind::Nothing : EntryKind::Unknown, error};
    }
    if (!S_ISREG(status.st_mode))
        return {kindOfMode(status.st_mode), {}};

    // Without waiting, in case a pipe took the file's place in between; what counts is what the
    // open gave.
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {EntryKind::Regular, lastError()};
    if (::fstat(fd, &status) != 0) {
        const std::error_code error = lastError();
        ::close(fd);
        return {EntryKind::Unknown, error};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return {kindOfMode(status.st_mode), {}};
    }
    // A regular file is read as usual from here on.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    m_handle = fd;
    m_size = status.st_size;
    return {EntryKind::Regular, {}};
}

qint64 FileReader::read(char *into, qint64 room, std::error_code &error)
{
    if (m_handle < 0) {
        error = std::make_error_code(std::errc::bad_file_descriptor);
        return -1;
    }
    const size_t wanted = static_cast<size_t>(std::min<qint64>(room, 1 << 30));
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(m_handle), into, wanted);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error = lastError();
            return -1;
        }
    }
}

void FileReader::close()
{
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));
    m_handle = -1;
    m_size = 0;
}

} // namespace orvanto
