// Script working files: reloads, save-as, opening in the text editor.

#include "workbench/tform1.h"

#include "platform/files/file_io.h"
#include "platform/host/dialogs.h"
#include "platform/host/file_dialog_object.h"
#include "platform/host/shell.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/file_label.h"
#include "workbench/rules/label_line.h"
#include "workbench/rules/messages.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kSection = u"TRAMEL"_s;
const QString kScriptFilter = u"TRAMEL|*.tramel|TEXTE|*.txt|Courrier|*.rtf|Tous|*.*"_s;
const QString kUniversalFilter = u"TRAMEL UNIVERSEL|*.TRAU|Tous|*.*"_s;

// Reloads an editor from the file its settings key names (its working copy by default). A file
// that is not there changes nothing and says nothing; a pipe or a device there is named in an
// error. The external and internal scripts take their page label from a label line at their
// head.
void reloadScript(TForm1 &window, RichTextEditor *editor, const QString &key, TabSheet *page,
                  std::optional<ScriptSide> side)
{
    const QString recorded = INI_ReadString(kSection, key, window.scriptWorkingCopy(editor), window.settingsFile());
    const QString path = resolveCaseInsensitively(recorded);
    if (!fileToReadExists(path))
        return;
    editor->loadFromFile(path, window.knownBytes(editor));
    if (!side)
        return;
    if (const std::optional<QString> label = scriptLabel(editor->text(), *side))
        page->setCaption(*label);
}

struct ScriptSaveDialog
{
    QString title;
    QString defaultExt;
    QString filter;
};

// Shows the shared save dialog in the program folder with the page label as the file name and
// the first file type selected; its options stay as they are (it asks before overwriting).
bool chooseScriptFile(TForm1 &window, const ScriptSaveDialog &dialogShape, const TabSheet *page)
{
    FileDialogObject &dialog = *window.SaveDialog1;
    dialog.title = dialogShape.title;
    dialog.fileName = page->caption();
    dialog.initialDir = window.programFolder();
    dialog.defaultExt = dialogShape.defaultExt;
    dialog.filter = dialogShape.filter;
    dialog.filterIndex = 1;
    return dialog.execute();
}

// The internal and universal save-as: the label changes first, then the file is written; no
// settings record the choice.
void saveScriptAs(TForm1 &window, RichTextEditor *editor, TabSheet *page, const ScriptSaveDialog &dialogShape)
{
    if (chooseScriptFile(window, dialogShape, page)) {
        const QString path = window.SaveDialog1->fileName;
        page->setCaption(GetFileLabel(path));
        window.writeScriptFile(editor, path);
        window.JvFileListBox1->refresh();
    }
    window.JvFileListBox1->refresh();
}

// Writes the editor to its working copy and opens that in the host's text editor, which the
// program neither waits for nor watches.
void openInTextEditor(TForm1 &window, RichTextEditor *editor)
{
    const QString path = window.scriptWorkingCopy(editor);
    window.writeScriptFile(editor, path);
    window.environment().shell->openInTextEditor(path);
}

} // namespace

QString TForm1::scriptWorkingCopy(const RichTextEditor *editor) const
{
    QString name;
    if (editor == TRAMEL_EXT)
        name = u"~EXTERNE.TRAMEL"_s;
    else if (editor == TRAMEL_INT)
        name = u"~INTERNE.TRAMEL"_s;
    else if (editor == TRAMEL_ORVANTO)
        name = u"~ORVANTO.TRAU"_s;
    else
        return {};
    return resolveCaseInsensitively(programFolder() + name);
}

void TForm1::writeScriptFile(RichTextEditor *editor, const QString &path)
{
    const QStringList unwritable = editor->saveToFile(path, knownBytes(editor));
    if (!unwritable.isEmpty())
        m_environment.dialogs->showMessage(MessageKind::Warning, unwritableCharactersWarningText(path, unwritable));
}

void TForm1::TRA_EXT_LOADExecute()
{
    reloadScript(*this, TRAMEL_EXT, u"EXTERNE"_s, TabSheet_TRA_EXT, ScriptSide::External);
}

void TForm1::TRA_INT_LOADExecute()
{
    reloadScript(*this, TRAMEL_INT, u"INTERNE"_s, TabSheet_TRA_INT, ScriptSide::Internal);
}

void TForm1::TRA_UNI_LOADExecute()
{
    reloadScript(*this, TRAMEL_ORVANTO, u"UNIVERSEL"_s, TabSheet_TRA_UNI, std::nullopt);
}

void TForm1::TRA_EXT_SAVEASExecute()
{
    if (TRAMEL_EXT->isEmpty()) {
        m_environment.dialogs->showMessage(MessageKind::Plain, u"Le script externe est vide !"_s);
        return;
    }
    // Unlike the other two, the external save-as writes before it relabels, and records the
    // file so that the next reload, at start too, reads it instead of the working copy.
    if (chooseScriptFile(*this, {u"Sauvegarder le SCRIPT EXTERNE"_s, u"TRAMEL"_s, kScriptFilter}, TabSheet_TRA_EXT)) {
        const QString path = SaveDialog1->fileName;
        requireRecordablePath(path);
        writeScriptFile(TRAMEL_EXT, path);
        TabSheet_TRA_EXT->setCaption(GetFileLabel(path));
        JvFileListBox1->refresh();
        INI_WriteString(kSection, u"EXTERNE"_s, path, settingsFile());
        INI_WriteString(kSection, u"ETIQUETTE_EXT"_s, TabSheet_TRA_EXT->caption(), settingsFile());
    }
    JvFileListBox1->refresh();
}

void TForm1::TRA_INT_SAVEASExecute()
{
    saveScriptAs(*this, TRAMEL_INT, TabSheet_TRA_INT,
                 {u"TRAMEL : Sauvegarder le SCRIPT INTERNE"_s, u"TRAMEL"_s, kScriptFilter});
}

void TForm1::TRA_UNI_SAVEASExecute()
{
    saveScriptAs(*this, TRAMEL_ORVANTO, TabSheet_TRA_UNI,
                 {u"Sauvegarder le SCRIPT UNIVERSEL"_s, u"TRAU"_s, kUniversalFilter});
}

void TForm1::TRA_EXT_OpenExecute()
{
    openInTextEditor(*this, TRAMEL_EXT);
}

void TForm1::TRA_INT_OPENExecute()
{
    openInTextEditor(*this, TRAMEL_INT);
}

void TForm1::TRA_INT_EDITExecute()
{
    openInTextEditor(*this, TRAMEL_INT);
}

void TForm1::TRA_UNI_OPENExecute()
{
    openInTextEditor(*this, TRAMEL_ORVANTO);
}

} // namespace orvanto
