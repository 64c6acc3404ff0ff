// Editing commands of the script editors, the clipboard and the status bar.

#include "workbench/tform1.h"

#include "platform/host/dialogs.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/tab_set.h"
#include "workbench/rules/clean_copy.h"
#include "workbench/rules/messages.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The focused control when it is one of the script editors. The wrap and insert commands act on
// it whichever editor's menu offered them.
RichTextEditor *focusedScriptEditor(const TForm1 &window)
{
    QWidget *focused = window.focusedControl();
    for (RichTextEditor *editor : {window.TRAMEL_EXT, window.TRAMEL_INT, window.TRAMEL_ORVANTO}) {
        if (focused && focused == editor)
            return editor;
    }
    return nullptr;
}

// What the paste commands read: the clipboard's text, empty when it holds none.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

constexpr char16_t kEscape = 27;

} // namespace

void TForm1::TRA_COMMENTExecute()
{
    RichTextEditor *editor = focusedScriptEditor(*this);
    if (!editor)
        return;
    editor->replaceSelection(u"/* "_s + editor->selText() + u" */"_s);
}

// Opening the TRAMEL menu, by the mouse, the keyboard or its Ctrl+D, frames the focused script
// editor's selection as "Commenter" does; with nothing selected it writes nothing, since opening
// a menu is no edit of the script.
void TForm1::TRA1Click()
{
    RichTextEditor *editor = focusedScriptEditor(*this);
    if (!editor || editor->selText().isEmpty())
        return;
    TRA_COMMENTExecute();
}

void TForm1::Baliser1Click()
{
    RichTextEditor *editor = focusedScriptEditor(*this);
    if (!editor)
        return;
    editor->replaceSelection(u"{"_s + editor->selText() + u"}"_s);
}

void TForm1::Insrer1Click()
{
    RichTextEditor *editor = focusedScriptEditor(*this);
    if (!editor)
        return;
    editor->replaceSelection(u"@@_ := "_s);
}

void TForm1::TRA_EXT_PASTEExecute()
{
    if (!m_environment.dialogs->askOkCancel(MessageKind::Warning,
                                            u"Remplacer le texte par le contenu du presse papier ?"_s))
        return;
    TRAMEL_EXT->takeFocus();
    TRAMEL_EXT->clearLines();
    TRAMEL_EXT->setText(clipboardText());
}

void TForm1::Coller3Click()
{
    TRAMEL_EXT->setText(clipboardText());
}

void TForm1::Coller4Click()
{
    TRAMEL_INT->setText(clipboardText());
}

void TForm1::Coller5Click()
{
    TRAMEL_ORVANTO->setText(clipboardText());
}

void TForm1::Copier1Click()
{
    setClipboardText(TRAMEL_EXT->selText());
}

void TForm1::TRA_INT_COPYExecute()
{
    TRAMEL_INT->takeFocus();
    TRAMEL_INT->selectAll();
    // Line breaks go to the clipboard as the host writes them; the box counts its 500
    // characters in the script's own CR LF text.
    setClipboardText(TRAMEL_INT->documentText());
    m_environment.dialogs->showMessage(MessageKind::Information, internalScriptCopiedText(TRAMEL_INT->text()));
}

void TForm1::TRA_EXT_CLEARExecute()
{
    TRAMEL_EXT->clearLines();
}

void TForm1::TRA_INT_CLEARExecute()
{
    TRAMEL_INT->clearLines();
}

void TForm1::TRA_UNI_CLEARExecute()
{
    TRAMEL_ORVANTO->clearLines();
}

// Both items start ticked while both editors start plain, so their logic is inverted: the
// external editor is plain when its item is unticked, the internal one when its item is ticked.
void TForm1::TRA_EXT_PLAINClick()
{
    TRAMEL_EXT->setPlainTextMode(!TRA_EXT_PLAIN->isChecked());
}

void TForm1::check_TexteBrut1Click()
{
    TRAMEL_INT->setPlainTextMode(check_TexteBrut1->isChecked());
}

void TForm1::TRAMEL_extDblClick()
{
    CopyCleanSelection(TRAMEL_EXT->selText());
}

void TForm1::TRAMEL_INTDblClick()
{
    CopyCleanSelection(TRAMEL_INT->selText());
}

void TForm1::TRAMEL_EXTKeyPress(QChar &key)
{
    if (key == QChar(kEscape))
        executeCommand(u"TRA_EXT_CLEARExecute"_s, &TForm1::TRA_EXT_CLEARExecute);
}

void TForm1::TRAMEL_INTKeyPress(QChar &key)
{
    if (key == QChar(kEscape))
        executeCommand(u"TRA_INT_CLEARExecute"_s, &TForm1::TRA_INT_CLEARExecute);
}

void TForm1::TRAMEL_ORVANTOKeyPress(QChar &key)
{
    if (key == QChar(kEscape))
        executeCommand(u"TRA_UNI_CLEARExecute"_s, &TForm1::TRA_UNI_CLEARExecute);
}

// A new external script makes the last translation stale: the internal script goes, and its
// label follows the internal dictionary's. Emptying the external script keeps both.
void TForm1::TRAMEL_EXTChange()
{
    if (TRAMEL_EXT->isEmpty())
        return;
    TRAMEL_INT->clearLines();
    TabSheet_TRA_INT->setCaption(TabSheet_DIC_INT->caption());
}

// Working on the external script shows the scripts in the file list.
void TForm1::TRAMEL_EXTClick()
{
    TabSet1->setTabIndex(1);
}

void TForm1::CopyCleanSelection(const QString &text)
{
    const std::optional<QString> cleaned = cleanCopyText(text);
    if (!cleaned)
        return;
    StatusBar1->setPanelText(1, *cleaned);
    setClipboardText(*cleaned);
}

// Nothing in the window offers the three handlers below; they are kept for what may call them.
void TForm1::Effacer1Click()
{
    TRAMEL_EXT->clearLines();
}

void TForm1::Commenter1Click()
{
    const QWidget *focused = focusedControl();
    m_environment.dialogs->showMessage(MessageKind::Plain, focused ? focused->objectName() : QString());
}

void TForm1::Timer1Timer()
{
    if (focusedControl() != this)
        return;
    if (PageControl_SCRIPTS->activePageIndex() == 0)
        CopyCleanSelection(TRAMEL_EXT->selText());
    else if (PageControl_SCRIPTS->activePageIndex() == 1)
        CopyCleanSelection(TRAMEL_INT->selText());
}

} // namespace orvanto
