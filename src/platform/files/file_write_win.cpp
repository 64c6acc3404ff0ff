/*
 * Creates, fills and commits the temporary file that a whole-file write goes through, then renames
 * it over the target, using C runtime descriptors. create() makes a new file and fails when the
 * name is taken; write() pushes the bytes in pieces; finish() commits them to disk and closes,
 * keeping the first error; discard(), run by the destructor too, closes and deletes an unfinished
 * file.
 */
#include "platform/files/file_write.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <string>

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

NewFile::~NewFile()
{
    discard();
}

std::error_code NewFile::create(const QString &path)
{
    discard();
    int fd = -1;
    // _O_EXCL fails on an existing name, so no file is ever overwritten here; _SH_DENYRW keeps
    // others from opening it until it is closed.
    const errno_t opened = _wsopen_s(&fd, nativePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                     _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (opened != 0)
        return {opened, std::generic_category()};
    m_path = path;
    m_handle = fd;
    return {};
}

std::error_code NewFile::write(QByteArrayView bytes)
{
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // Pieces of at most 1 GiB keep the count within an unsigned; a short write goes on from
        // where it stopped.
        const int written = _write(m_handle, at, static_cast<unsigned>(std::min<qsizetype>(left, 1 << 30)));
        if (written < 0)
            return lastCrtError();
        at += written;
        left -= written;
    }
    return {};
}

std::error_code NewFile::finish()
{
    std::error_code error;
    // The bytes reach the disk before any rename; a close error counts only when the commit
    // succeeded.
    if (_commit(m_handle) != 0)
        error = lastCrtError();
    if (_close(m_handle) != 0 && !error)
        error = lastCrtError();
    m_handle = -1;
    m_path.clear();
    return error;
}

void NewFile::discard()
{
    if (m_handle < 0)
        return;
    _close(m_handle);
    DeleteFileW(nativePath(m_path).c_str());
    m_handle = -1;
    m_path.clear();
}

bool fileNameFits(const QString &, const QString &name)
{
    // Windows' file systems take 255 UTF-16 units a name.
    return name.size() <= 255;
}

std::error_code renameOver(const QString &from, const QString &to)
{
    // WRITE_THROUGH returns only once the move is on disk; REPLACE_EXISTING lets the new file take
    // the old one's name.
    if (!MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {static_cast<int>(GetLastError()), std::system_category()};
    return {};
}

} // namespace orvanto
