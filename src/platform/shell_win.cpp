/*
 * Implements HostShell on Windows. Text files open in Notepad, started detached, and folders open
 * through QDesktopServices. Each of these raises a French PlatformError naming the path with
 * native separators when the start fails. Programs start detached in their own folder.
 */
#include "platform/shell.h"

#include "platform/platform_error.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {

void HostShell::openInTextEditor(const QString &filePath)
{
    // An empty path passes no argument at all, so Notepad opens without a file instead of
    // receiving an empty argument.
    if (!QProcess::startDetached(u"notepad.exe"_s, filePath.isEmpty() ? QStringList{} : QStringList{filePath}))
        throw PlatformError(u"Impossible d'ouvrir le fichier \"%1\" : le Bloc-notes n'a pas pu être démarré."_s
                                .arg(QDir::toNativeSeparators(filePath)));
}

void HostShell::openFolder(const QString &folderPath)
{
    // openUrl returns false when nothing could show the folder's file URL.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath)))
        throw PlatformError(u"Impossible d'afficher le dossier \"%1\" : l'Explorateur n'a pas pu être démarré."_s
                                .arg(QDir::toNativeSeparators(folderPath)));
}

void HostShell::startProgram(const QString &programPath, const QStringList &arguments)
{
    // The working directory is the program's folder, e.g. C:/Outils/x.exe runs in C:/Outils.
    QProcess::startDetached(programPath, arguments, QFileInfo(programPath).absolutePath());
}

} // namespace orvanto
