#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {

void HostShell::openInTextEditor(const QString &filePath)
{
    QProcess::startDetached(u"notepad.exe"_s, filePath.isEmpty() ? QStringList{} : QStringList{filePath});
}

void HostShell::openFolder(const QString &folderPath)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath));
}

void HostShell::startProgram(const QString &programPath, const QStringList &arguments)
{
    QProcess::startDetached(programPath, arguments, QFileInfo(programPath).absolutePath());
}

} // namespace orvanto
