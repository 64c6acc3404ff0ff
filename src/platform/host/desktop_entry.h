#pragma once

// Desktop entries (".desktop" files): how the Linux desktop says which program opens a kind of
// file, and how to start it.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvanto {

// The keys of an entry's "[Desktop Entry]" group that starting it needs.
struct DesktopEntry
{
    QString name;
    QString exec;      // the Exec value, its string escapes undone, field codes still in
    QString tryExec;
    bool terminal = false;
    bool hidden = false;
    QStringList mimeTypes;
    QStringList categories;
};

// The lines of a desktop's own file (an entry, a mimeapps.list), each trimmed; nothing when it is
// not a regular file that can be read, or holds over 1 MB: a desktop writes far less there, and a
// link to a pipe or a device in its place must not hold the program.
std::optional<QStringList> readDesktopFileLines(const QString &path);

// Reads an entry file; nothing when it cannot be read or has no "[Desktop Entry]" group.
std::optional<DesktopEntry> readDesktopEntry(const QString &entryPath);

// The argument list that an Exec value gives for one file: the value is split by its own
// quoting rules, %f and %F take the file's path, %u and %U its URL, %% is a "%", and the other
// field codes go. A code inside a quoted argument (sh -c "editor %f") takes the path or URL
// quoted for a POSIX shell, as GLib does. An Exec value that takes no file gets the path at its
// end, so that the file is opened whatever the entry's author forgot. An empty path gives no
// argument.
QStringList expandDesktopExec(const QString &exec, const QString &filePath);

// Finds a program by name on PATH, or checks an absolute path; empty when it cannot be run.
using ProgramFinder = std::function<QString(const QString &program)>;
ProgramFinder hostProgramFinder();

// The terminal emulator that runs a program given after it: the Debian alternative
// x-terminal-emulator, then the usual emulators, each with the option that ends its own
// arguments. Nothing when none is found.
std::optional<QStringList> terminalCommand(const ProgramFinder &find);

// How an entry starts for a file, its program resolved to a full path; an entry marked
// Terminal=true runs inside the terminal emulator. Nothing when the entry is hidden, has no
// Exec line, its TryExec or its program cannot be found, or it needs a terminal and none is
// found.
std::optional<QStringList> desktopEntryLaunch(const DesktopEntry &entry, const QString &filePath,
                                              const ProgramFinder &find);

} // namespace orvanto
