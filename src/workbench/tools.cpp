// Velmora's script tool, the revision notes and the backup.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/files/path_rules.h"
#include "platform/host/dialogs.h"
#include "platform/host/file_dialog_object.h"
#include "platform/host/screen_cursor.h"
#include "platform/host/shell.h"
#include "utility/kx32_ini.h"
#include "utility/system_routines.h"
#include "workbench/rules/messages.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kPathsSection = u"CHEMINS"_s;
const QString kToolKey = u"TRAMEL"_s;

// Velmora's folder under the Program Files folder; the registry is read each time.
QString velmoraFolder(Registry &registry)
{
    return withTrailingDelimiter(GetProgramFilesDir(registry)) + u"VELMORA"_s;
}

// The backup puts the default cursor back at its end, whatever the cursor was before it.
class BackupCursor
{
public:
    BackupCursor() { setScreenCursor(CursorShape::Hourglass); }
    ~BackupCursor() { setScreenCursor(CursorShape::Default); }
    BackupCursor(const BackupCursor &) = delete;
    BackupCursor &operator=(const BackupCursor &) = delete;
};

} // namespace

void TForm1::OuvrirTramel1Click()
{
    // The registry is read first, every time: a registry that cannot answer ends the command
    // before anything is shown or started.
    const QString defaultPath = withTrailingDelimiter(velmoraFolder(*m_environment.registry))
                                + u"TRAMEL.EXE"_s;
    const QString path = INI_ReadString(kPathsSection, kToolKey, defaultPath, settingsFile());
    if (fileExists(path)) {
        m_environment.shell->startProgram(path, {});
        return;
    }

    FileDialogObject &dialog = *OpenDialog1;
    dialog.initialDir = velmoraFolder(*m_environment.registry);
    dialog.fileName = path;
    dialog.filter = u"Exécutable|*.exe|Tous|*.*"_s;
    dialog.filterIndex = 0;
    dialog.defaultExt = u"EXE"_s;
    if (!dialog.execute())
        return;
    // Stored first: a settings file that cannot be written ends the command before the start.
    INI_WriteString(kPathsSection, kToolKey, dialog.fileName, settingsFile());
    m_environment.shell->startProgram(dialog.fileName, {});
}

void TForm1::Rvisions1Click()
{
    // Opened whether it exists or not: the text editor deals with a missing file.
    m_environment.shell->openInTextEditor(resolveCaseInsensitively(programFolder() + u"_REVISIONS.TXT"_s));
}

void TForm1::BACKUPExecute()
{
    if (!m_environment.dialogs->askOkCancel(MessageKind::Confirmation, backupConfirmationText()))
        return;
    int copied = 0;
    QStringList notCopied;
    {
        const BackupCursor cursor;
        // A folder that cannot be made shows in the message: nothing is copied into it.
        QDir().mkpath(DIR.sauve);
        copied = CopyFolderFiles(u"*.*"_s, DIR.root, DIR.sauve, &notCopied);
    }
    m_environment.dialogs->showMessage(MessageKind::Plain, backupDoneText(copied, DIR.sauve, notCopied));
}

} // namespace orvanto
