// Editing commands of the script editors, the clipboard and the status bar.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

#include "platform/rich_text_editor.h"

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The focused control when it is one of the script editors.
RichTextEditor *focusedEditor(QWidget *focused, std::initializer_list<RichTextEditor *> editors)
{
    for (RichTextEditor *editor : editors) {
        if (focused && focused == editor)
            return editor;
    }
    return nullptr;
}

} // namespace

void TForm1::TRA_COMMENTExecute()
{
    RichTextEditor *editor = focusedEditor(focusedControl(), {TRAMEL_EXT, TRAMEL_INT, TRAMEL_ORVANTO});
    if (!editor)
        return;
    editor->replaceSelection(u"/* "_s + editor->selText() + u" */"_s);
}

void TForm1::Baliser1Click()
{
    notBuilt("Baliser1Click");
}

void TForm1::Insrer1Click()
{
    notBuilt("Insrer1Click");
}

void TForm1::TRA_EXT_PASTEExecute()
{
    notBuilt("TRA_EXT_PASTEExecute");
}

void TForm1::Coller3Click()
{
    notBuilt("Coller3Click");
}

void TForm1::Coller4Click()
{
    notBuilt("Coller4Click");
}

void TForm1::Coller5Click()
{
    notBuilt("Coller5Click");
}

void TForm1::Copier1Click()
{
    notBuilt("Copier1Click");
}

void TForm1::TRA_INT_COPYExecute()
{
    notBuilt("TRA_INT_COPYExecute");
}

void TForm1::TRA_EXT_CLEARExecute()
{
    notBuilt("TRA_EXT_CLEARExecute");
}

void TForm1::TRA_INT_CLEARExecute()
{
    notBuilt("TRA_INT_CLEARExecute");
}

void TForm1::TRA_UNI_CLEARExecute()
{
    notBuilt("TRA_UNI_CLEARExecute");
}

void TForm1::TRA_EXT_PLAINClick()
{
    notBuilt("TRA_EXT_PLAINClick");
}

void TForm1::check_TexteBrut1Click()
{
    notBuilt("check_TexteBrut1Click");
}

void TForm1::TRAMEL_extDblClick()
{
    pendingEvent("TRAMEL_extDblClick");
}

void TForm1::TRAMEL_INTDblClick()
{
    pendingEvent("TRAMEL_INTDblClick");
}

void TForm1::TRAMEL_EXTKeyPress(QChar &)
{
    pendingEvent("TRAMEL_EXTKeyPress");
}

void TForm1::TRAMEL_INTKeyPress(QChar &)
{
    pendingEvent("TRAMEL_INTKeyPress");
}

void TForm1::TRAMEL_ORVANTOKeyPress(QChar &)
{
    pendingEvent("TRAMEL_ORVANTOKeyPress");
}

void TForm1::TRAMEL_EXTChange()
{
    pendingEvent("TRAMEL_EXTChange");
}

void TForm1::TRAMEL_EXTClick()
{
    pendingEvent("TRAMEL_EXTClick");
}

void TForm1::CopyCleanSelection(const QString &)
{
    notBuilt("CopyCleanSelection");
}

void TForm1::Effacer1Click()
{
    notBuilt("Effacer1Click");
}

void TForm1::Commenter1Click()
{
    notBuilt("Commenter1Click");
}

void TForm1::Timer1Timer()
{
    notBuilt("Timer1Timer");
}

} // namespace orvanto
