/*
 * Drives the row operations of the dictionary grids through their context menus and actions, the
 * way a user would: deleting, typing after a press, adding, clearing, sorting and adding a Velmora
 * key, plus the panel's help button. Menus come from a right click, the Menu key or Shift+F10, and
 * each item is chosen by its object name. Every test reads the grid's dictionary lines afterwards.
 * The scripted dialogs' records show whether any message, prompt or error appeared. The Velmora
 * test scripts the prompt's answer before choosing the item, because the prompt is answered from
 * that script.
 */
#include "grid_editing_fixture.h"

#include "platform/widgets/caption_panel.h"
#include "support/case_names.h"
#include "support/qt_printers.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using test::Grid;

using Call = test::ScriptedDialogs::Call;
using GridRows = test::GridEditingFixture;

// The error the index-error test expects, word for word, as the only error shown.
const QString kBadRow = u"Indice de grille hors limites"_s;

// ---- Deleting the row pointed at ------------------------------------------------------------

// The dictionary is in the grid before the window shows, so nothing was ever reported: a menu
// opened from the keyboard acts on the row shown highlighted all the same.
class GridRowsBeforeAnyReport : public test::GridEditingFixture
{
protected:
    // Calls WindowFixture::SetUp directly instead of GridEditingFixture::SetUp. That way the lines
    // can be put in before shownWindow() shows the window, and w is set only afterwards.
    void SetUp() override
    {
        test::WindowFixture::SetUp();
        window().ValueListEditor_EXT->strings().replaceAll({u"<A>=1"_s, u"<B>=2"_s});
        w = &shownWindow();
    }
};

TEST_F(GridRowsBeforeAnyReport, DeleteFromAKeyboardOpenedMenuDeletesTheHighlightedRow)
{
    // EditRow 0 means no cell has been reported yet, while row 1 is already highlighted as the
    // current row.
    ASSERT_EQ(w->EditRow, 0);
    ASSERT_EQ(w->ValueListEditor_EXT->currentRow(), 1);

    // MenuItem2 is the external grid's delete item; mnu_IN_DEL is the internal grid's.
    chooseInMenu(menuFromKeyboard(w->ValueListEditor_EXT), u"MenuItem2"_s);

    EXPECT_TRUE(dialogs.records().isEmpty());
    // The highlighted first line, <A>=1, is the one deleted.
    EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(), QStringList{u"<B>=2"_s});
}

struct RightClickDelete
{
    const char *intent;
    bool external;
    const char *item;
    // The column that is right-clicked; the edge row uses the key column.
    int col;
};

class GridRightClickDelete : public test::GridEditingFixture, public testing::WithParamInterface<RightClickDelete>
{
};

// The cell editor is open on <_AUTEUR>; a right click on the <NOM> row makes that row the current
// one, and "Supprimer" deletes it.
TEST_P(GridRightClickDelete, DeletesTheRowRightClickedNotTheCurrentOne)
{
    const RightClickDelete &c = GetParam();
    KeyValueGrid *grid = c.external ? w->ValueListEditor_EXT : w->ValueListEditor_INT;
    show(grid, {u"<_AUTEUR>=Dr Martin"_s, u"<NOM>=nom"_s, u"<AGE>=age"_s});
    // Opens the cell editor on row 1, <_AUTEUR>, which makes it the current row.
    click(grid, 1);
    ASSERT_EQ(grid->currentRow(), 1);

    // A right click on row 2 selects <NOM>, so the expected result removes <NOM> and leaves
    // <_AUTEUR> and <AGE>.
    chooseInMenu(rightClick(grid, 2, c.col), QString::fromLatin1(c.item));

    EXPECT_EQ(grid->strings().lines(), (QStringList{u"<_AUTEUR>=Dr Martin"_s, u"<AGE>=age"_s}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridRightClickDelete,
    testing::Values(RightClickDelete{"nominal: external grid", true, "MenuItem2", KeyValueGrid::valueColumn},
                    RightClickDelete{"nominal: internal grid", false, "mnu_IN_DEL", KeyValueGrid::valueColumn},
                    RightClickDelete{"edge: on the key column", true, "MenuItem2", KeyValueGridModel::KeyColumn}),
    test::IntentName());

// The cell reported last may belong to another grid: the menu acts on the grid it was opened
// on, on that grid's highlighted row.
TEST_F(GridRows, AKeyboardOpenedMenuActsOnItsOwnGridNotOnTheRowAnotherGridReported)
{
    show(w->ValueListEditor_VELMORA, {u"<A>="_s, u"<B>="_s, u"<C>="_s, u"<D>="_s});
    // Reports row 4 from the Velmora grid, so EditRow holds a row that belongs to another grid.
    click(w->ValueListEditor_VELMORA, 4);
    ASSERT_EQ(w->EditRow, 4);
    show(w->ValueListEditor_EXT, {u"<X>=1"_s, u"<Y>=2"_s});
    // Highlights <Y>=2 without a click, so nothing new is reported and EditRow stays 4.
    w->ValueListEditor_EXT->setCurrentRow(2);

    chooseInMenu(menuFromKeyboard(w->ValueListEditor_EXT), u"MenuItem2"_s);

    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(), QStringList{u"<X>=1"_s});
    // The Velmora grid still has all four lines, so the stale row 4 was not deleted there.
    EXPECT_EQ(w->ValueListEditor_VELMORA->strings().count(), 4);
}

// The Menu key and Shift+F10 open the menu on the row shown highlighted: here the row the
// arrow keys moved to after a click, which reported another row.
struct KeyboardMenuCase
{
    const char *intent;
    bool external;
    bool shiftF10;
};

class GridKeyboardMenu : public test::GridEditingFixture, public testing::WithParamInterface<KeyboardMenuCase>
{
};

TEST_P(GridKeyboardMenu, SupprimerDeletesTheHighlightedRow)
{
    const KeyboardMenuCase &c = GetParam();
    KeyValueGrid *grid = c.external ? w->ValueListEditor_EXT : w->ValueListEditor_INT;
    show(grid, {u"<_AUTEUR>=Dr Martin"_s, u"<_CODE>=C1"_s, u"<_TITRE>=Titre"_s, u"<R4>=v4"_s, u"<R5>=v5"_s,
                u"<R6>=v6"_s});
    // The click reports row 2, then three Down presses move the highlight to row 5 (2 + 3), the
    // <R5>=v5 line.
    click(grid, 2);
    pressKey(Qt::Key_Down, 3);
    ASSERT_EQ(grid->currentRow(), 5);

    QMenu *menu = c.shiftF10 ? menuFromShiftF10(grid) : menuFromKeyboard(grid);
    chooseInMenu(menu, QString::fromLatin1(c.external ? "MenuItem2" : "mnu_IN_DEL"));

    // Only <R5>=v5 is gone: the deletion follows the highlight, not the clicked row 2.
    EXPECT_EQ(grid->strings().lines(), (QStringList{u"<_AUTEUR>=Dr Martin"_s, u"<_CODE>=C1"_s, u"<_TITRE>=Titre"_s,
                                                    u"<R4>=v4"_s, u"<R6>=v6"_s}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, GridKeyboardMenu,
                         testing::Values(KeyboardMenuCase{"nominal: Menu key, external grid", true, false},
                                         KeyboardMenuCase{"nominal: Shift F10, external grid", true, true},
                                         KeyboardMenuCase{"nominal: Menu key, internal grid", false, false},
                                         KeyboardMenuCase{"nominal: Shift F10, internal grid", false, true}),
                         test::IntentName());

// A menu opened where no row is (the title row, the space below the last row) has no row to act
// on: "Supprimer" deletes nothing and says nothing.
struct NoRowCase
{
    const char *intent;
    bool external;
    bool onTitles;
};

class GridMenuWithoutRow : public test::GridEditingFixture, public testing::WithParamInterface<NoRowCase>
{
};

TEST_P(GridMenuWithoutRow, SupprimerDeletesNothing)
{
    const NoRowCase &c = GetParam();
    KeyValueGrid *grid = c.external ? w->ValueListEditor_EXT : w->ValueListEditor_INT;
    const QStringList lines{u"<_AUTEUR>=Dr Martin"_s, u"<NOM>=nom"_s};
    show(grid, lines);
    // Row 2 is clicked first, so there is a current row the menu could wrongly act on.
    click(grid, 2);

    // cellCentre(grid, 0, 1) is the middle of column 1's title. The other case right-clicks 5
    // pixels above the bottom of the viewport, below every row.
    QMenu *menu = c.onTitles ? rightClickAt(surface(grid, 0), cellCentre(grid, 0, 1), grid)
                             : rightClickBelowTheLastRow(grid);
    chooseInMenu(menu, QString::fromLatin1(c.external ? "MenuItem2" : "mnu_IN_DEL"));

    // The same list as before, and no dialog record.
    EXPECT_EQ(grid->strings().lines(), lines);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, GridMenuWithoutRow,
                         testing::Values(NoRowCase{"edge: below the last row, external grid", true, false},
                                         NoRowCase{"edge: below the last row, internal grid", false, false},
                                         NoRowCase{"edge: on the title row, external grid", true, true}),
                         test::IntentName());

TEST_F(GridRows, DeletingOnAGridWithoutLinesGivesTheIndexError)
{
    // An empty grid still shows a row 1 with no line behind it: after clearing, rowCount is 2, as
    // GridClear checks.
    show(w->ValueListEditor_INT, {});
    chooseInMenu(rightClick(w->ValueListEditor_INT, 1), u"mnu_IN_DEL"_s);
    // The right click still reports row 1, and deleting it produces the index error rather than a
    // silent no-op.
    EXPECT_EQ(w->EditRow, 1);
    EXPECT_EQ(dialogs.errors(), QStringList{kBadRow});
    EXPECT_TRUE(w->ValueListEditor_INT->strings().isEmpty());
}

// ---- Typing where the user pointed ----------------------------------------------------------

const QStringList kRows{u"<R1>=v1"_s, u"<R2>=v2"_s, u"<R3>=v3"_s, u"<R4>=v4"_s, u"<R5>=v5"_s, u"<R6>=v6"_s};

// A press on a key cell makes its row the current one, as every desktop table does: what is
// typed next goes into that row's value, not into the row the cell editor was on.
class GridTypingAfterAKeyPress : public test::GridEditingFixture, public testing::WithParamInterface<Grid>
{
};

TEST_P(GridTypingAfterAKeyPress, GoesIntoThatRowsValue)
{
    KeyValueGrid *grid = gridOf(GetParam());
    show(grid, kRows);
    click(grid, 4);
    // Closes the editor opened on row 4, so the next step starts from a row the editor has already
    // been on.
    grid->cellEditor()->end(false);

    // A press on row 6's key cell, not its value, must still make row 6 current.
    click(grid, 6, KeyValueGridModel::KeyColumn);
    grid->cellEditor()->end(false);
    type(u"QQ"_s);

    EXPECT_EQ(grid->strings().value(u"<R4>"_s), u"v4"_s);
    // The QQ goes to the end of row 6's value (v6QQ), while row 4's value is unchanged.
    EXPECT_EQ(grid->strings().value(u"<R6>"_s), u"v6QQ"_s);
    EXPECT_EQ(w->EditRow, 6);
}

// Runs for the external, internal and Velmora grids, named in lower case by the lambda.
INSTANTIATE_TEST_SUITE_P(Grids, GridTypingAfterAKeyPress,
                         testing::Values(Grid::External, Grid::Internal, Grid::Velmora),
                         [](const testing::TestParamInfo<Grid> &info) {
                             return std::string(info.param == Grid::External   ? "external"
                                                : info.param == Grid::Internal ? "internal"
                                                                               : "velmora");
                         });

// ---- Adding an empty line --------------------------------------------------------------------

struct AddCase
{
    const char *intent;
    bool fromExternal;
    const char *item;
};

class GridAddLine : public test::GridEditingFixture, public testing::WithParamInterface<AddCase>
{
};

TEST_P(GridAddLine, AppendsAnEmptyLineToTheInternalDictionaryOnly)
{
    // The internal dictionary is filled even when the external grid's menu is used, so the
    // appended line can be seen there.
    w->ValueListEditor_INT->strings().replaceAll({u"<A>=1"_s});
    KeyValueGrid *clicked = GetParam().fromExternal ? w->ValueListEditor_EXT : w->ValueListEditor_INT;
    show(clicked, clicked == w->ValueListEditor_EXT ? QStringList{u"<X>=9"_s} : QStringList{u"<A>=1"_s});

    chooseInMenu(rightClick(clicked, 1), QString::fromLatin1(GetParam().item));

    // QString() is the new empty line, appended after <A>=1 whichever grid's menu was used.
    EXPECT_EQ(w->ValueListEditor_INT->strings().lines(), (QStringList{u"<A>=1"_s, QString()}));
    if (GetParam().fromExternal) {
        // The external dictionary keeps its single line: adding from its menu still adds to the
        // internal one.
        EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(), QStringList{u"<X>=9"_s});
    }
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, GridAddLine,
                         testing::Values(AddCase{"nominal: from the internal grid's menu", false, "mnu_IN_ADD"},
                                         AddCase{"edge: from the external grid's menu", true, "MenuItem1"}),
                         test::IntentName());

// ---- Clearing --------------------------------------------------------------------------------

struct ClearCase
{
    const char *intent;
    const char *name; // action or menu item; empty: the handler no control offers
    bool external;
};

class GridClear : public test::GridEditingFixture, public testing::WithParamInterface<ClearCase>
{
};

TEST_P(GridClear, EmptiesThatDictionaryHeaderEntriesIncluded)
{
    const QStringList full{u"<_AUTEUR>=Moi"_s, u"<_CODE>=X"_s, u"<NOM>=nom"_s};
    // Both dictionaries start full, so the check on the other grid shows that only one was
    // cleared.
    w->ValueListEditor_EXT->strings().replaceAll(full);
    w->ValueListEditor_INT->strings().replaceAll(full);
    KeyValueGrid *cleared = GetParam().external ? w->ValueListEditor_EXT : w->ValueListEditor_INT;
    KeyValueGrid *other = GetParam().external ? w->ValueListEditor_INT : w->ValueListEditor_EXT;
    show(cleared, full);

    const QString name = QString::fromLatin1(GetParam().name);
    // The empty name runs the handler itself through runCommand, since no control offers it.
    if (name.isEmpty())
        ASSERT_TRUE(w->runCommand(u"Purgerlaliste2Click"_s, &TForm1::Purgerlaliste2Click));
    else if (name == u"Purgerlaliste1"_s)
        chooseInMenu(rightClick(cleared, 2), name);
    else
        choose(name);

    EXPECT_TRUE(cleared->strings().isEmpty());
    // An empty dictionary still leaves two rows in the grid, so rowCount does not fall to zero.
    EXPECT_EQ(cleared->rowCount(), 2);
    // Header entries such as <_AUTEUR> are cleared too, while the other grid keeps all three
    // lines.
    EXPECT_EQ(other->strings().lines(), full);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridClear,
    testing::Values(ClearCase{"nominal: external action Purger", "DICO_EXT_CLEAR", true},
                    ClearCase{"nominal: external grid menu Purger la liste", "Purgerlaliste1", true},
                    ClearCase{"nominal: internal action Purger", "DICO_INT_CLEAR", false},
                    ClearCase{"edge: the internal clear no control offers", "", false}),
    test::IntentName());

// ---- Sorting ---------------------------------------------------------------------------------

struct SortCase
{
    const char *intent;
    Grid grid;
    const char *item;
    bool byValue;
};

class GridSort : public test::GridEditingFixture, public testing::WithParamInterface<SortCase>
{
protected:
    KeyValueGrid *grid() const { return gridOf(GetParam().grid); }
};

// A header entry is an ordinary line to both sorts: by value it goes among the others.
TEST_P(GridSort, SortsOnlyItsGridTreatingHeaderEntriesAsOrdinaryLines)
{
    const QStringList unsorted{u"<B>=alpha"_s, u"<_AUTEUR>=Zoé"_s, u"<A>=mu"_s};
    // All four grids get the same lines, so the loop below can prove the sort touched only one of
    // them.
    for (KeyValueGrid *g : {w->ValueListEditor_EXT, w->ValueListEditor_INT, w->ValueListEditor_FUSION,
                            w->ValueListEditor_VELMORA})
        g->strings().replaceAll(unsorted);
    show(grid(), unsorted);

    chooseInMenu(rightClick(grid(), 1), QString::fromLatin1(GetParam().item));

    // In code units 'Z' (0x5A) is below 'a' (0x61), and '_' (0x5F) is above 'A' (0x41). The
    // expected orders put Zoé last and <_AUTEUR> first, so neither sort is a plain code-unit
    // comparison.
    const QStringList expected = GetParam().byValue
                                     ? QStringList{u"<B>=alpha"_s, u"<A>=mu"_s, u"<_AUTEUR>=Zoé"_s}
                                     : QStringList{u"<_AUTEUR>=Zoé"_s, u"<A>=mu"_s, u"<B>=alpha"_s};
    EXPECT_EQ(grid()->strings().lines(), expected);
    for (KeyValueGrid *g : {w->ValueListEditor_EXT, w->ValueListEditor_INT, w->ValueListEditor_FUSION,
                            w->ValueListEditor_VELMORA}) {
        if (g != grid()) {
            EXPECT_EQ(g->strings().lines(), unsorted) << g->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridSort,
    testing::Values(SortCase{"nominal: external by key", Grid::External, "Rier1", false},
                    SortCase{"nominal: external by value", Grid::External, "rierparValeur1", true},
                    SortCase{"nominal: internal by key", Grid::Internal, "RierparCl1", false},
                    SortCase{"nominal: internal by value", Grid::Internal, "RierparValeur2", true},
                    SortCase{"nominal: fusion by key", Grid::Fusion, "MenuItem8", false},
                    SortCase{"nominal: fusion by value", Grid::Fusion, "MenuItem9", true},
                    SortCase{"nominal: Velmora by key", Grid::Velmora, "rierparcl2", false},
                    SortCase{"nominal: Velmora by value", Grid::Velmora, "rierparvaleur3", true}),
    test::IntentName());

// ---- Adding a key to the Velmora dictionary ----------------------------------------------------

struct VelmoraAddCase
{
    const char *intent;
    std::optional<QString> answer; // nothing: Cancel
    QStringList after;
    QStringList errors;
};

class VelmoraAdd : public test::GridEditingFixture, public testing::WithParamInterface<VelmoraAddCase>
{
};

TEST_P(VelmoraAdd, AsksForAQuestionAndAppendsItsNormalisedKey)
{
    // One existing key, <AGE>, against which the duplicate case is checked.
    show(w->ValueListEditor_VELMORA, {u"<AGE>=£[SG : age]#"_s});
    const VelmoraAddCase &row = GetParam();
    // The answer or the Cancel is scripted before the item is chosen, because the prompt is
    // answered from that script.
    if (row.answer)
        dialogs.answerText(*row.answer);
    else
        dialogs.answerCancel();

    chooseInMenu(rightClick(w->ValueListEditor_VELMORA, 1), u"Ajouter1"_s);

    // The first record must be the input prompt, with an empty starting text.
    const test::ScriptedDialogs::Record &prompt = dialogs.records().first();
    EXPECT_EQ(prompt.call, Call::Input);
    EXPECT_EQ(prompt.caption, u"Ajouter une Question"_s);
    EXPECT_EQ(prompt.text, u"QUESTION"_s);
    EXPECT_EQ(prompt.initialText, QString());
    EXPECT_EQ(w->ValueListEditor_VELMORA->strings().lines(), row.after);
    // Only the duplicate case expects an error, and it names the key already present.
    EXPECT_EQ(dialogs.errors(), row.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VelmoraAdd,
    testing::Values(
        VelmoraAddCase{"nominal: the answer becomes a universal key with an empty value", u" date de  naissance "_s,
                       {u"<AGE>=£[SG : age]#"_s, u"<DATE_DE__NAISSANCE>="_s}, {}},
        VelmoraAddCase{"edge: a blank answer gives the two brackets alone", u"   "_s,
                       {u"<AGE>=£[SG : age]#"_s, u"<>="_s}, {}},
        VelmoraAddCase{"error: a key already there in another case is refused", u"<age>"_s,
                       {u"<AGE>=£[SG : age]#"_s}, {u"Une clé nommée \"<AGE>\" existe déjà"_s}},
        VelmoraAddCase{"nominal: Cancel adds nothing", std::nullopt, {u"<AGE>=£[SG : age]#"_s}, {}}),
    test::IntentName());

// ---- Help --------------------------------------------------------------------------------------

TEST_F(GridRows, TheDictionaryPanelsHelpButtonShowsTheHelpMessage)
{
    // The help button of the panel above the dictionaries.
    QToolButton *help = w->PANEL_HAUT->button();
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);

    // Exactly one dialog record: the information message checked below, with its CRLF line ends.
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().call, Call::Message);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(dialogs.last().text, u"Déposez un fichier (ou choisissez le dans la liste)\r\n\r\n"
                                   u"DICTIONNAIRES\r\nCTRL+SUPPR pour supprimer"_s);
}

} // namespace
} // namespace orvanto
