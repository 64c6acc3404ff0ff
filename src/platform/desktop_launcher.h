#pragma once

#include "platform/desktop_applications.h"
#include "platform/desktop_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvanto {

// Hands a file or a folder to the Linux desktop: the desktop's default application for the
// kind, started inside a terminal emulator when its entry asks for one; else an application
// that declares it can; else a usual program found on PATH. Programs always start from an
// argument list.
class DesktopLauncher
{
public:
    // Starts a program without waiting for it; false when it could not be started.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    DesktopLauncher(DesktopFolders folders, ProgramFinder find, Starter start);

    // What could open the file as plain text, in the order they are tried; an empty path
    // opens the editor alone.
    QList<QStringList> textEditorCommands(const QString &filePath) const;
    // What could show the folder.
    QList<QStringList> fileBrowserCommands(const QString &folderPath) const;

    // Start the first command that starts. When none does, a PlatformError names the file or
    // the folder, and says when an application found waits for a terminal that is missing.
    void openInTextEditor(const QString &filePath) const;
    void openFolder(const QString &folderPath) const;

private:
    // The default entry for the type, then the entries of the category that declare it.
    QStringList entriesFor(const QString &mimeType, const QString &category) const;
    QList<QStringList> commandsFor(const QString &mimeType, const QString &category,
                                   const QStringList &usualPrograms, const QString &path) const;
    bool startFirst(const QList<QStringList> &commands) const;
    QString terminalNote(const QString &mimeType, const QString &category) const;

    DesktopFolders m_folders;
    ProgramFinder m_find;
    Starter m_start;
};

} // namespace orvanto
