#pragma once

#include <QString>
#include <QStringList>

namespace orvanto {

// Finds the file of a desktop entry ("org.gnome.TextEditor.desktop") in the XDG data folders.
QString findDesktopEntry(const QString &desktopId);

// The argument list that a desktop entry's Exec line gives for one file: the line is split
// by its own quoting rules and %f, %F, %u and %U take the file; other field codes go.
// Empty when the entry has no usable Exec line.
QStringList desktopEntryCommand(const QString &entryPath, const QString &filePath);

// The splitting alone, for an Exec value already read.
QStringList expandDesktopExec(const QString &exec, const QString &filePath);

} // namespace orvanto
