// The file list panel: type tabs, filter, folders, entries.

#include "workbench/tform1.h"

#include "platform/files/path_rules.h"
#include "platform/host/dialogs.h"
#include "platform/host/shell.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/tab_set.h"
#include "utility/system_routines.h"
#include "workbench/rules/entry_rename.h"
#include "workbench/rules/file_label.h"
#include "workbench/rules/file_list_mask.h"
#include "workbench/rules/messages.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {

void TForm1::TabSet1Change(int newTab, bool &allowChange)
{
    // The tab's text becomes the file-type word that the filter handler reuses; the second tab set
    // is shown only on the first tab.
    FileTypeWord = TabSet1->tabText(newTab);
    TabSet2->setVisible(newTab == 0);
    JvFileListBox1->setMask(fileListMask(Edit_MASK->text(), FileTypeWord));
    allowChange = true;
}

void TForm1::Edit_MASKChange()
{
    // Before any tab change the word is still empty, so "dico" is used and the mask still names a
    // type.
    if (FileTypeWord.isEmpty())
        FileTypeWord = u"dico"_s;
    JvFileListBox1->setMask(fileListMask(Edit_MASK->text(), FileTypeWord));
}

void TForm1::Edit_MASKDblClick()
{
    // A double-click fills the filter with the active dictionary page's caption, or "OVX" on the
    // third page; any other page leaves the filter unchanged.
    switch (PageControl_DICOS->activePageIndex()) {
    case 0:
        Edit_MASK->setText(TabSheet_DIC_EXT->caption());
        break;
    case 1:
        Edit_MASK->setText(TabSheet_DIC_INT->caption());
        break;
    case 2:
        Edit_MASK->setText(u"OVX"_s);
        break;
    default:
        break;
    }
}

void TForm1::KeyPressESC(QChar &key)
{
    // Only Escape (character 27) acts: it empties the filter and puts the focus back in it.
    if (key != QChar(27))
        return;
    Edit_MASK->setText(QString());
    Edit_MASK->setFocus();
}

void TForm1::JvFileListBox1DblClick()
{
    const QString path = JvFileListBox1->selectedPath();
    // A folder is entered rather than opened, with a trailing delimiter added before the list
    // moves into it.
    if (IsDirectory(path)) {
        JvFileListBox1->setFolder(withTrailingDelimiter(path));
        return;
    }
    m_environment.shell->openInTextEditor(path);
}

void TForm1::Button1Click()
{
    // The list resolves ".." to the plain parent; at the root it stays on the root.
    JvFileListBox1->setFolder(withTrailingDelimiter(JvFileListBox1->folder()) + u".."_s);
}

void TForm1::RAffraichir1Click()
{
    JvFileListBox1->refresh();
}

void TForm1::mnu_FICHIER_ReadClick()
{
    m_environment.shell->openInTextEditor(JvFileListBox1->selectedPath());
}

void TForm1::Renommer1Click()
{
    // With no entry selected there is nothing to rename.
    if (JvFileListBox1->currentIndex() < 0)
        return;
    const QString selected = JvFileListBox1->selectedPath();
    const std::optional<QString> answer =
        m_environment.dialogs->inputQuery(u"Renommer le Fichier"_s, u"Nouveau Nom"_s, GetFileLabel(selected));
    // A cancelled query changes nothing.
    if (!answer)
        return;
    const EntryRename rename = plannedRename(selected, *answer);
    // On failure the list is not refreshed, and the message names both the old path and the
    // planned new one.
    if (!renameEntry(rename)) {
        m_environment.dialogs->showMessage(MessageKind::Plain, renameErrorText(selected, rename.newPath));
        return;
    }
    JvFileListBox1->refresh();
}

void TForm1::Supprimer1Click()
{
    const QString path = JvFileListBox1->selectedPath();
    // An empty selection deletes nothing, but the list is still refreshed.
    if (!path.isEmpty())
        DeleteToRecycleBin(path);
    JvFileListBox1->refresh();
}

void TForm1::Explorer1Click()
{
    m_environment.shell->openFolder(JvFileListBox1->folder());
}

} // namespace orvanto
