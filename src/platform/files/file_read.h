#pragma once

// Reading a file without waiting on it and without taking more than a limit. Only a regular
// file is opened, links followed: a named pipe holds an open until something writes into it,
// and a device such as /dev/zero never ends and reports no size. The host's share lives in
// file_read_posix.cpp and file_read_win.cpp.

#include <QByteArray>
#include <QString>

#include <functional>
#include <system_error>

namespace orvanto {

// What stands at a path, links followed.
enum class EntryKind {
    Nothing, // no entry, or a link that leads nowhere
    Unknown, // the system does not say (access refused on the way): a read tells why
    Regular,
    Folder,
    Pipe,
    Device,
    Socket,
    Other,
};

EntryKind entryKindOf(const QString &path);

class FileReader
{
public:
    FileReader() = default;
    ~FileReader();
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;

    struct Opened
    {
        EntryKind kind = EntryKind::Nothing;
        std::error_code error; // the system's refusal, when it refused
    };

    // Opens a regular file for reading; the file is open when the kind is Regular and there is no
    // error. Anything else is left closed and its kind says what it is. Nothing here waits: a
    // pipe that appears in the file's place after it was looked at is opened without blocking,
    // found to be a pipe, and closed again.
    Opened open(const QString &path);

    // The size the file reported when it was opened.
    qint64 size() const { return m_size; }

    // Reads up to room bytes: their number, 0 at the end of the file, -1 with the error set.
    qint64 read(char *into, qint64 room, std::error_code &error);

private:
    void close();

    qintptr m_handle = -1;
    qint64 m_size = 0;
};

// One piece of a source: as FileReader::read.
using ReadPiece = std::function<qint64(char *into, qint64 room, std::error_code &error)>;

struct CappedRead
{
    QByteArray bytes;
    bool overLimit = false; // the source holds more than the limit; bytes holds no part of it
    std::error_code error;
};

// Reads a source to its end unless it holds more than maxBytes. The bytes read count, not the
// size the source announced: a device announces 0 and a file still being written less than it
// will hold. Takes less than a page (4 KB) past maxBytes from the source, and sets aside room
// for what it announced, not for the limit.
CappedRead readAtMost(const ReadPiece &read, qint64 announcedSize, qint64 maxBytes);

} // namespace orvanto
