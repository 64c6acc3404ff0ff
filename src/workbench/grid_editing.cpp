// Editing the dictionary grids: rows, clipboard values, clearing, sorting, auto-save.

#include "workbench/tform1.h"

#include "platform/host/dialogs.h"
#include "platform/text/key_value_strings.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/key_value_grid_model.h"
#include "platform/widgets/tab_set.h"
#include "platform/widgets/tri_state_check_box.h"
#include "utility/grid_sort.h"
#include "workbench/rules/messages.h"
#include "workbench/rules/universal_key.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The clipboard's text becomes the value of the key in the row double-clicked, as it is: a value
// pasted from a letter keeps its blanks and line breaks. When an earlier line carries the same
// key, that line receives it (the value of a key is always its first line's). The one empty row
// of a grid without lines has an empty key, which takes the text as a line of its own.
void fillValueFromClipboard(KeyValueGrid &grid)
{
    const int row = grid.pointedRow();
    if (row < 1)
        return;
    const QString key = grid.cellText(KeyValueGridModel::KeyColumn, row);
    grid.setValue(key, QGuiApplication::clipboard()->text());
}

// "Supprimer" acts on the row its pop-up was opened for, in the grid it was opened on. A pop-up
// opened on the title row or below the last row has no row: it deletes nothing and says
// nothing. The empty row of a grid without lines is no line: the grid refuses it.
void deletePointedRow(KeyValueGrid &grid)
{
    const int row = grid.pointedRow();
    if (row < 1)
        return;
    grid.deleteRow(row);
}

} // namespace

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
    fillValueFromClipboard(*ValueListEditor_EXT);
}

void TForm1::ValueListEditor_INTDblClick()
{
    fillValueFromClipboard(*ValueListEditor_INT);
}

void TForm1::ValueListEditor_EXTExit()
{
    if (AUTO_SAVE->ticked())
        executeCommand(u"DICO_EXT_SAVEExecute"_s, &TForm1::DICO_EXT_SAVEExecute);
}

void TForm1::ValueListEditor_INTExit()
{
    if (AUTO_SAVE->ticked())
        executeCommand(u"DICO_INT_SAVEExecute"_s, &TForm1::DICO_INT_SAVEExecute);
}

// Offered by both the internal and the external grid's menus: the new line always goes to the
// internal dictionary, with no key, ready for a value; the tidying before a save drops it
// if it stays without a key.
void TForm1::mnu_IN_ADDClick()
{
    ValueListEditor_INT->strings().append(QString());
}

// The row commands act on the row the user pointed at in that grid, not on the row another grid
// reported last.
void TForm1::mnu_IN_DELClick()
{
    deletePointedRow(*ValueListEditor_INT);
}

void TForm1::MenuItem2Click()
{
    deletePointedRow(*ValueListEditor_EXT);
}

// Clearing takes the header entries too: the page switch and the tidying before a save
// bring them back.
void TForm1::Purgerlaliste1Click()
{
    ValueListEditor_EXT->strings().clear();
}

void TForm1::DICO_EXT_CLEARExecute()
{
    ValueListEditor_EXT->strings().clear();
}

void TForm1::DICO_INT_CLEARExecute()
{
    ValueListEditor_INT->strings().clear();
}

void TForm1::Purgerlaliste2Click()
{
    ValueListEditor_INT->strings().clear();
}

// A key already in the Velmora dictionary, in any letter case, is refused by the grid itself
// with its duplicate-key error: nothing is appended.
void TForm1::Ajouter1Click()
{
    const std::optional<QString> answer =
        m_environment.dialogs->inputQuery(u"Ajouter une Question"_s, u"QUESTION"_s, QString());
    if (!answer)
        return;
    ValueListEditor_VELMORA->strings().append(normaliseUniversalKey(*answer) + u'=');
}

void TForm1::PANEL_HAUTButtonClick()
{
    m_environment.dialogs->showMessage(MessageKind::Information, dictionariesHelpText());
}

void TForm1::Rier1Click()
{
    SortByKey(*ValueListEditor_EXT);
}

void TForm1::rierparValeur1Click()
{
    SortByValue(*ValueListEditor_EXT);
}

void TForm1::RierparCl1Click()
{
    SortByKey(*ValueListEditor_INT);
}

void TForm1::RierparValeur2Click()
{
    SortByValue(*ValueListEditor_INT);
}

void TForm1::MenuItem8Click()
{
    SortByKey(*ValueListEditor_FUSION);
}

void TForm1::MenuItem9Click()
{
    SortByValue(*ValueListEditor_FUSION);
}

void TForm1::rierparcl2Click()
{
    SortByKey(*ValueListEditor_VELMORA);
}

void TForm1::rierparvaleur3Click()
{
    SortByValue(*ValueListEditor_VELMORA);
}

} // namespace orvanto
