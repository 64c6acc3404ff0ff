#pragma once

// The routines that wrap the operating system for the main window: one registry value, the
// Program Files folder, copying files between folders, telling folders apart, testing bits
// and sending an entry to the recycle bin (the host's trash). None keeps state, none shows a
// message, none knows the window.

#include "platform/host/registry.h"

#include <QString>
#include <QStringList>

namespace orvanto {

// One value of the registry; a key path that begins with "\" is taken from the root. Raises a
// PlatformError with the system's message when the key cannot be opened or the value read.
RegistryValue RegReadValue(Registry &registry, RegistryRoot root, const QString &keyPath, const QString &valueName);
RegistryValue RegReadValue(RegistryRoot root, const QString &keyPath, const QString &valueName);

// The Program Files folder as the registry stores it (an integer gives its decimal digits);
// the registry's error passes through. Where there is no registry, the stand-in gives "/opt".
QString GetProgramFilesDir(Registry &registry);
QString GetProgramFilesDir();

// Copies every file of srcDir whose name matches the mask into dstDir, replacing the files
// there, and gives the number copied. The mask "*.*" takes every file, names without a dot
// too. Hidden and read-only files count like the others, and a file of any size is copied;
// sub-folders are neither copied nor entered, and the target folder is not created. A missing
// source folder copies nothing. A file that cannot be copied is passed over; when notCopied is
// given, it receives the error of each such file, which names it and says why.
int CopyFolderFiles(const QString &mask, const QString &srcDir, const QString &dstDir,
                    QStringList *notCopied = nullptr);

// Copies one file of any size, replacing the target whole or not at all, and keeps its
// modification time. False, and the target untouched, when the source cannot be read, the
// target is read-only or cannot be written, or both name the same file; error, when given,
// then receives the reason, naming the file.
bool CopyFileTo(const QString &src, const QString &dst, QString *error = nullptr);

// True when the path (links followed) is an existing folder.
bool IsDirectory(const QString &path);

// True when every bit set in mask is set in value; a mask of 0 always holds.
bool HasFlags(quint32 value, quint32 mask);

// Moves a file or a folder with its content to the host's trash, without asking. True when
// the entry is there.
bool DeleteToRecycleBin(const QString &path);

} // namespace orvanto
