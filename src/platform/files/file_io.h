#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvanto {

// Files larger than this are refused with a clear error rather than filling the memory.
inline constexpr qint64 kMaxReadableFileBytes = 512LL * 1024 * 1024;

// True when a regular file exists at the path (links followed); a folder does not count.
bool fileExists(const QString &path);

// True when the file exists and its owner may not write it. Checked by hand because a
// rename replaces even a read-only file, and root writes whatever the permission bits say.
bool isReadOnlyFile(const QString &path);

// The names of the entries in the path's folder that equal its file name, letter case ignored
// (itself included when it exists); none when the folder cannot be read.
QStringList namesInAnyLetterCase(const QString &path);

// The path of the existing entry that differs from the given one only in letter case, so a
// working file is found, and replaced, under the name it already has. The path itself when it
// exists or when no such entry does.
QString resolveCaseInsensitively(const QString &path);

// Whether the file system of the folder takes a file name this long (each host counts in its
// own units: file_write_posix.cpp, file_write_win.cpp).
bool fileNameFits(const QString &folder, const QString &name);

// Whether there is a file to read at the path: true for a regular file (links followed), false
// when nothing is there (a link that leads nowhere included) or a folder is, which is no file.
// A named pipe, a device or a socket is not missing: it raises the FileError that a read of it
// meets, so a load that skips a missing file still tells the user why it reads nothing.
bool fileToReadExists(const QString &path);

// Reads a whole file; raises a FileError in French that names the file and the reason. Only a
// regular file is read (links followed), and nothing waits on what the path names: a named
// pipe or a device is refused before a byte is read. The limit counts the bytes read, whatever
// size the file reported.
QByteArray readWholeFile(const QString &path, qint64 maxBytes = kMaxReadableFileBytes);

// Raises the FileError a write to the path would meet before it starts: no name, a folder, a
// named pipe or a device, a missing folder, a read-only file.
void checkWritable(const QString &path);

// Replaces a file by the bytes given, never leaving it half-written: the bytes go to a
// temporary file beside it (under a name short enough for any target name), which is then
// renamed over it. A read-only file, a pipe or a device is left alone and the write fails; a
// symbolic link is written through; the file's permissions are kept. A failure raises a FileError with the
// system's reason. This replaces whatever the file holds: the program's own files are written
// through KnownBytes (known_bytes.h), which keeps bytes the page writing has never shown.
void writeWholeFile(const QString &path, const QByteArray &data);

// Copies a file of any size into the target, a piece at a time, replacing the target whole or
// not at all with the same rules as writeWholeFile; the source is read as readWholeFile reads,
// without its limit. The copy keeps the source's modification time. Raises a FileError that names the file that could not be read or written.
void copyWholeFile(const QString &source, const QString &target);

} // namespace orvanto
