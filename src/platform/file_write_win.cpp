/*
 * Windows side of writing a file whole: a new file that must not exist is written, committed to
 * the disk and closed, then moved over its target.
 */
#include "platform/file_write.h"

#include <QDir>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

namespace orvanto {

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

std::error_code lastCrtError()
{
    return {errno, std::generic_category()};
}

} // namespace

std::error_code writeNewFile(const QString &path, QByteArrayView bytes)
{
    int fd = -1;
    // _O_EXCL makes an existing file an error, _SH_DENYRW keeps others from opening it meanwhile,
    // and _O_NOINHERIT keeps the handle from child processes.
    const errno_t opened = _wsopen_s(&fd, nativePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                     _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (opened != 0)
        return {opened, std::generic_category()};

    std::error_code error;
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // _write takes an unsigned count and returns an int, so each call writes at most 1 GiB.
        const int written = _write(fd, at, static_cast<unsigned>(std::min<qsizetype>(left, 1 << 30)));
        if (written < 0) {
            error = lastCrtError();
            break;
        }
        at += written;
        left -= written;
    }
    if (!error && _commit(fd) != 0)
        error = lastCrtError();
    if (_close(fd) != 0 && !error)
        error = lastCrtError();
    return error;
}

std::error_code renameOver(const QString &from, const QString &to)
{
    // WRITE_THROUGH makes the call return only once the move is on the disk.
    if (!MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {static_cast<int>(GetLastError()), std::system_category()};
    return {};
}

} // namespace orvanto
