#include "platform/shell.h"

#include "platform/desktop_entry.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The desktop's default application for plain text, as its launcher's argument list.
QStringList defaultTextEditorCommand(const QString &filePath)
{
    QProcess query;
    query.start(u"xdg-mime"_s, {u"query"_s, u"default"_s, u"text/plain"_s});
    if (query.waitForFinished(3000) && query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0) {
        const QString desktopId = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
        const QString entryPath = findDesktopEntry(desktopId);
        if (!entryPath.isEmpty()) {
            const QStringList command = desktopEntryCommand(entryPath, filePath);
            if (!command.isEmpty() && !QStandardPaths::findExecutable(command.first()).isEmpty())
                return command;
        }
    }
    static const char16_t *const knownEditors[] = {u"gnome-text-editor", u"gedit", u"kate", u"kwrite",
                                                    u"mousepad", u"pluma", u"xed", u"featherpad",
                                                    u"leafpad", u"geany"};
    for (const char16_t *editor : knownEditors) {
        const QString program = QStandardPaths::findExecutable(QString::fromUtf16(editor));
        if (!program.isEmpty())
            return filePath.isEmpty() ? QStringList{program} : QStringList{program, filePath};
    }
    return {};
}

} // namespace

void HostShell::openInTextEditor(const QString &filePath)
{
    const QStringList command = defaultTextEditorCommand(filePath);
    if (!command.isEmpty())
        QProcess::startDetached(command.first(), command.mid(1));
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
