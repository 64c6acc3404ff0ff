// The file list panel: type tabs, filter, folders, entries.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

#include "platform/edit_box.h"
#include "platform/file_list_box.h"
#include "platform/page_control.h"
#include "platform/tab_set.h"
#include "workbench/file_list_mask.h"

using namespace Qt::StringLiterals;

namespace orvanto {

void TForm1::TabSet1Change(int newTab, bool &allowChange)
{
    FileTypeWord = TabSet1->tabText(newTab);
    TabSet2->setVisible(newTab == 0);
    JvFileListBox1->setMask(fileListMask(Edit_MASK->text(), FileTypeWord));
    allowChange = true;
}

void TForm1::Edit_MASKChange()
{
    if (FileTypeWord.isEmpty())
        FileTypeWord = u"dico"_s;
    JvFileListBox1->setMask(fileListMask(Edit_MASK->text(), FileTypeWord));
}

void TForm1::Edit_MASKDblClick()
{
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
    if (key != QChar(27))
        return;
    Edit_MASK->setText(QString());
    Edit_MASK->setFocus();
}

void TForm1::JvFileListBox1DblClick()
{
    pendingEvent("JvFileListBox1DblClick");
}

void TForm1::Button1Click()
{
    notBuilt("Button1Click");
}

void TForm1::RAffraichir1Click()
{
    notBuilt("RAffraichir1Click");
}

void TForm1::mnu_FICHIER_ReadClick()
{
    notBuilt("mnu_FICHIER_ReadClick");
}

void TForm1::Renommer1Click()
{
    notBuilt("Renommer1Click");
}

void TForm1::Supprimer1Click()
{
    notBuilt("Supprimer1Click");
}

void TForm1::Explorer1Click()
{
    notBuilt("Explorer1Click");
}

} // namespace orvanto
