// Editing the dictionary grids: rows, clipboard values, clearing, sorting, auto-save.

#include "workbench/tform1.h"

#include "workbench/not_built.h"

#include "platform/tab_set.h"

namespace orvanto {

void TForm1::ValueListEditor_EXTSetEditText(int col, int row, const QString &)
{
    EditCol = col;
    EditRow = row;
}

void TForm1::ValueListEditor_INTSetEditText(int col, int row, const QString &)
{
    EditCol = col;
    EditRow = row;
}

void TForm1::ValueListEditor_INTSelectCell(int col, int row, bool &canSelect)
{
    EditCol = col;
    EditRow = row;
    canSelect = true;
}

void TForm1::ValueListEditor_EXTClick()
{
    TabSet1->setTabIndex(0);
}

void TForm1::ValueListEditor_INTClick()
{
    TabSet1->setTabIndex(0);
}

void TForm1::ValueListEditor_EXTDblClick()
{
    pendingEvent("ValueListEditor_EXTDblClick");
}

void TForm1::ValueListEditor_INTDblClick()
{
    pendingEvent("ValueListEditor_INTDblClick");
}

void TForm1::ValueListEditor_EXTExit()
{
    pendingEvent("ValueListEditor_EXTExit");
}

void TForm1::ValueListEditor_INTExit()
{
    pendingEvent("ValueListEditor_INTExit");
}

void TForm1::mnu_IN_ADDClick()
{
    notBuilt("mnu_IN_ADDClick");
}

void TForm1::mnu_IN_DELClick()
{
    notBuilt("mnu_IN_DELClick");
}

void TForm1::MenuItem2Click()
{
    notBuilt("MenuItem2Click");
}

void TForm1::Purgerlaliste1Click()
{
    notBuilt("Purgerlaliste1Click");
}

void TForm1::DICO_EXT_CLEARExecute()
{
    notBuilt("DICO_EXT_CLEARExecute");
}

void TForm1::DICO_INT_CLEARExecute()
{
    notBuilt("DICO_INT_CLEARExecute");
}

void TForm1::Purgerlaliste2Click()
{
    notBuilt("Purgerlaliste2Click");
}

void TForm1::Ajouter1Click()
{
    notBuilt("Ajouter1Click");
}

void TForm1::PANEL_HAUTButtonClick()
{
    notBuilt("PANEL_HAUTButtonClick");
}

void TForm1::Rier1Click()
{
    notBuilt("Rier1Click");
}

void TForm1::rierparValeur1Click()
{
    notBuilt("rierparValeur1Click");
}

void TForm1::RierparCl1Click()
{
    notBuilt("RierparCl1Click");
}

void TForm1::RierparValeur2Click()
{
    notBuilt("RierparValeur2Click");
}

void TForm1::MenuItem8Click()
{
    notBuilt("MenuItem8Click");
}

void TForm1::MenuItem9Click()
{
    notBuilt("MenuItem9Click");
}

void TForm1::rierparcl2Click()
{
    notBuilt("rierparcl2Click");
}

void TForm1::rierparvaleur3Click()
{
    notBuilt("rierparvaleur3Click");
}

} // namespace orvanto
