/*
 * Tells what a path names and opens only regular files for reading, by the same rules as the POSIX
 * side. entryKindOf looks at the attributes without opening anything; open() turns away what that
 * look already shows is a folder, a device or nothing, then opens the rest with CreateFileW and
 * checks the handle's type and attributes again, since a device name or a pipe can pass the first
 * look. read() takes pieces from the held handle until close() or the destructor releases it.
 */
#include "platform/files/file_read.h"

#include <QDir>

#include <algorithm>
#include <string>

#include <windows.h>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// A path over MAX_PATH is opened in its "\\?\" form, as Qt opens it; that form takes only a
// whole, clean path.
std::wstring nativePath(const QString &path)
{
    QString native = QDir::toNativeSeparators(path);
    // Only an absolute path not already in "\\?\" form is rewritten; a shorter path stays as the
    // caller gave it.
    if (native.size() >= MAX_PATH && QDir::isAbsolutePath(path) && !native.startsWith(u"\\\\?\\"_s)) {
        // The "\\?\" form is passed on unparsed, so "." and ".." are removed first.
        native = QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(path)));
        // A share path "\\server\share\x" becomes "\\?\UNC\server\share\x"; "C:\x" becomes
        // "\\?\C:\x".
        native = native.startsWith(u"\\\\"_s) ? u"\\\\?\\UNC\\"_s + native.mid(2) : u"\\\\?\\"_s + native;
    }
    return native.toStdWString();
}

std::error_code lastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

bool isNothingThere(DWORD error)
{
    // A name the system rejects as invalid is treated like a missing file or folder.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

HANDLE handleOf(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

EntryKind kindOfType(DWORD type)
{
    switch (type) {
    case FILE_TYPE_DISK:
        return EntryKind::Regular;
    case FILE_TYPE_PIPE:
        return EntryKind::Pipe;
    case FILE_TYPE_CHAR:
        return EntryKind::Device;
    default:
        return EntryKind::Other;
    }
}

} // namespace

EntryKind entryKindOf(const QString &path)
{
    if (path.isEmpty())
        return EntryKind::Nothing;
    const DWORD attributes = GetFileAttributesW(nativePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return isNothingThere(GetLastError()) ? EntryKind::Nothing : EntryKind::Unknown;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return EntryKind::Device;
    // A device name (NUL, COM1) can look like a file here: the open tells it apart.
    return EntryKind::Regular;
}

FileReader::~FileReader()
{
    close();
}

FileReader::Opened FileReader::open(const QString &path)
{
    close();
    const EntryKind seen = entryKindOf(path);
    // Unknown still goes on to the open, so the caller gets the system's own refusal; a missing
    // path gets a no-such-file error, a folder or device only its kind.
    if (seen != EntryKind::Regular && seen != EntryKind::Unknown)
        return {seen, seen == EntryKind::Nothing ? std::make_error_code(std::errc::no_such_file_or_directory)
                                                 : std::error_code()};

    // A pipe or a device that the name leads to is opened without waiting (the open of a pipe
    // that has no free instance fails at once), and its type then tells it apart.
    const HANDLE handle = CreateFileW(nativePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // The kind seen before the open is kept unless the file vanished in between; the system's
        // code is the error.
        return {isNothingThere(code) ? EntryKind::Nothing : seen, {static_cast<int>(code), std::system_category()}};
    }
    // Only FILE_TYPE_DISK counts as a file; a pipe, a character device or an unknown type is
    // closed at once and reported by kind.
    const EntryKind kind = kindOfType(GetFileType(handle));
    if (kind != EntryKind::Regular) {
        CloseHandle(handle);
        return {kind, {}};
    }
    BY_HANDLE_FILE_INFORMATION information {};
    LARGE_INTEGER size {};
    if (!GetFileInformationByHandle(handle, &information) || !GetFileSizeEx(handle, &size)) {
        const std::error_code error = lastError();
        CloseHandle(handle);
        return {EntryKind::Unknown, error};
    }
    // A folder that took the path's place after entryKindOf looked is found by its attributes and
    // left closed.
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        CloseHandle(handle);
        return {EntryKind::Folder, {}};
    }
    // Only a valid handle is stored, so -1 keeps meaning "closed".
    m_handle = reinterpret_cast<qintptr>(handle);
    m_size = size.QuadPart;
    return {EntryKind::Regular, {}};
}

qint64 FileReader::read(char *into, qint64 room, std::error_code &error)
{
    if (m_handle == -1) {
        error = std::make_error_code(std::errc::bad_file_descriptor);
        return -1;
    }
    DWORD got = 0;
    // The room is capped at 1 GiB so it fits a DWORD; the caller asks again for the rest, and a
    // read of 0 bytes marks the end.
    const DWORD wanted = static_cast<DWORD>(std::min<qint64>(room, 1 << 30));
    if (!ReadFile(handleOf(m_handle), into, wanted, &got, nullptr)) {
        error = lastError();
        return -1;
    }
    return got;
}

void FileReader::close()
{
    if (m_handle != -1)
        CloseHandle(handleOf(m_handle));
    m_handle = -1;
    m_size = 0;
}

} // namespace orvanto
