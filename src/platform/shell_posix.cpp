/*
 * Implements HostShell on non-Windows hosts. Opening a text file or a folder goes through a
 * DesktopLauncher built anew on each call from the host's folders, its program finder and a
 * callback that starts a detached process. startProgram starts the program detached, with its own
 * folder as the working directory.
 */
#include "platform/shell.h"

#include "platform/desktop_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace orvanto {

namespace {

DesktopLauncher hostLauncher()
{
    return DesktopLauncher(DesktopFolders::host(), hostProgramFinder(),
                           [](const QString &program, const QStringList &arguments) {
                               return QProcess::startDetached(program, arguments);
                           });
}

} // namespace

void HostShell::openInTextEditor(const QString &filePath)
{
    hostLauncher().openInTextEditor(filePath);
}

void HostShell::openFolder(const QString &folderPath)
{
    hostLauncher().openFolder(folderPath);
}

void HostShell::startProgram(const QString &programPath, const QStringList &arguments)
{
    // The working directory is the program's folder, e.g. /opt/outils/x runs in /opt/outils.
    QProcess::startDetached(programPath, arguments, QFileInfo(programPath).absolutePath());
}

} // namespace orvanto
