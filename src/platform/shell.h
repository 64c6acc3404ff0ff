#pragma once

#include <QString>
#include <QStringList>

namespace orvanto {

// Starts other programs. Arguments always travel as a list, never as a command line built
// from text, so no file name can change what is run.
class Shell
{
public:
    virtual ~Shell() = default;

    // Opens a file in the host's plain-text editor (Notepad on Windows); an empty path opens
    // the editor without a file. Raises a PlatformError naming the file when no editor starts.
    virtual void openInTextEditor(const QString &filePath) = 0;
    // Shows a folder in the host's file browser; a PlatformError names it when none starts.
    virtual void openFolder(const QString &folderPath) = 0;
    // Starts a program with its arguments, without waiting for it.
    virtual void startProgram(const QString &programPath, const QStringList &arguments) = 0;
};

// The shell of the machine the program runs on.
class HostShell : public Shell
{
public:
    void openInTextEditor(const QString &filePath) override;
    void openFolder(const QString &folderPath) override;
    void startProgram(const QString &programPath, const QStringList &arguments) override;
};

} // namespace orvanto
