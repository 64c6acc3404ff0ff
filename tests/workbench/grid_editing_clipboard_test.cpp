/*
 * Checks what a double click on a cell of a key-value grid does with the clipboard's text. On the
 * internal and external grids, the text becomes the value of the clicked row's key, exactly as
 * copied. On the fusion and Velmora grids, and on the title row, nothing changes. No double click
 * opens a dialog. A table of cases drives GridDoubleClick through the fixture's show, click and
 * doubleClick helpers. Two further suites cover a double click made just after leaving an empty
 * line, which shifts the rows, and a grid without lines.
 */
#include "grid_editing_fixture.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using test::Grid;

// One row of the table: the grid, its lines before, the clipboard's content, the cell
// double-clicked and the lines expected after.
struct DoubleClickCase
{
    const char *intent;
    Grid grid;
    QStringList before;
    std::optional<QString> clipboard; // nothing: no text on the clipboard
    int row;                          // the row double-clicked; 0 is the title row
    int col;
    QStringList after;
};

class GridDoubleClick : public test::GridEditingFixture, public testing::WithParamInterface<DoubleClickCase>
{
protected:
    // Maps the case's Grid value to the window's grid, so every step of a case acts on the same
    // widget.
    KeyValueGrid *grid() const { return gridOf(GetParam().grid); }
};

TEST_P(GridDoubleClick, PutsTheClipboardTextIntoTheValueOfTheRemememberedRowsKey)
{
    const DoubleClickCase &row = GetParam();
    show(grid(), row.before);
    // The current cell starts on the second row, so a double click that reports it shows.
    click(grid(), 2);
    // With no text, the clipboard is cleared rather than left with an earlier case's text; the
    // expected result is then an empty value.
    if (row.clipboard)
        QGuiApplication::clipboard()->setText(*row.clipboard);
    else
        QGuiApplication::clipboard()->clear();

    doubleClick(grid(), row.row, row.col);

    // Lines are compared whole, so a change to any other line, or a line added or dropped, fails
    // the case.
    EXPECT_EQ(grid()->strings().lines(), row.after);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Three lines with distinct keys, so each case shows which single line received the text.
const QStringList kThree{u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s};

// In the case "an earlier line with the same empty key", the line "texte libre" has no "=" and so
// has an empty key, like "=premier". Double-clicking row 3 fills the first line with that key. On
// the external grid, rows 1 and 0 give the same line as on the internal one.
INSTANTIATE_TEST_SUITE_P(
    Table, GridDoubleClick,
    testing::Values(
        DoubleClickCase{"nominal: internal row takes the text", Grid::Internal, kThree, u"£[SG : nom]#"_s, 3, 1,
                        {u"<A>=1"_s, u"<B>=2"_s, u"<C>=£[SG : nom]#"_s}},
        DoubleClickCase{"nominal: external row takes the text", Grid::External, kThree, u"x"_s, 1, 1,
                        {u"<A>=x"_s, u"<B>=2"_s, u"<C>=3"_s}},
        DoubleClickCase{"nominal: the text is kept as it is, blanks and line breaks included", Grid::Internal,
                        kThree, u" a\r\nb "_s, 1, 1, {u"<A>= a\r\nb "_s, u"<B>=2"_s, u"<C>=3"_s}},
        DoubleClickCase{"edge: a clipboard without text empties the value", Grid::Internal, kThree, std::nullopt, 1,
                        1, {u"<A>="_s, u"<B>=2"_s, u"<C>=3"_s}},
        DoubleClickCase{"edge: an earlier line with the same empty key receives the text", Grid::Internal,
                        {u"=premier"_s, u"<B>=2"_s, u"texte libre"_s}, u"x"_s, 3, 1,
                        {u"=x"_s, u"<B>=2"_s, u"texte libre"_s}},
        DoubleClickCase{"nominal: on the key column that row takes the text", Grid::Internal, kThree, u"x"_s, 3, 0,
                        {u"<A>=1"_s, u"<B>=2"_s, u"<C>=x"_s}},
        DoubleClickCase{"nominal: on the external key column that row takes the text", Grid::External, kThree,
                        u"x"_s, 1, 0, {u"<A>=x"_s, u"<B>=2"_s, u"<C>=3"_s}},
        DoubleClickCase{"edge: on the title row no value changes", Grid::External, kThree, u"x"_s, 0, 1, kThree},
        DoubleClickCase{"edge: on the key title no value changes", Grid::Internal, kThree, u"x"_s, 0, 0, kThree},
        DoubleClickCase{"edge: the fusion grid changes nothing", Grid::Fusion, kThree, u"x"_s, 1, 1, kThree},
        DoubleClickCase{"edge: the Velmora grid changes nothing", Grid::Velmora, kThree, u"x"_s, 1, 1, kThree}),
    test::IntentName());

// The first press leaves the empty line the user had clicked, which goes, and the rows below it
// move up under the mouse: the double click fills the row its first press was on.
class GridDoubleClickAfterAnEmptyLine : public test::GridEditingFixture, public testing::WithParamInterface<Grid>
{
};

TEST_P(GridDoubleClickAfterAnEmptyLine, FillsTheRowDoubleClicked)
{
    KeyValueGrid *grid = gridOf(GetParam());
    show(grid, {u"<_AUTEUR>=Dupont"_s, u"<_CODE>=C1"_s, u"<_TITRE>=Titre"_s, u"<ZED>=zed_ext"_s, QString(),
                u"<BETA>=beta_ext"_s, u"<ALPHA>=alpha_ext"_s, u"<GAMMA>=gamma_ext"_s, u"<DELTA>=delta_ext"_s});
    QGuiApplication::clipboard()->setText(u"Bonjour"_s);
    // The click makes the empty line at row 5 current. Leaving it removes it, which happens on the
    // double click's first press.
    click(grid, 5);
    ASSERT_EQ(grid->currentRow(), 5);

    // Row 7 holds <ALPHA> when the press arrives. Once the empty row 5 goes, <GAMMA> moves up into
    // row 7, yet the text still goes to <ALPHA>.
    doubleClick(grid, 7);

    EXPECT_EQ(grid->strings().lines(),
              (QStringList{u"<_AUTEUR>=Dupont"_s, u"<_CODE>=C1"_s, u"<_TITRE>=Titre"_s, u"<ZED>=zed_ext"_s,
                           u"<BETA>=beta_ext"_s, u"<ALPHA>=Bonjour"_s, u"<GAMMA>=gamma_ext"_s,
                           u"<DELTA>=delta_ext"_s}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Names each instance "external" or "internal" instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Grids, GridDoubleClickAfterAnEmptyLine, testing::Values(Grid::External, Grid::Internal),
                         [](const testing::TestParamInfo<Grid> &info) {
                             return std::string(info.param == Grid::External ? "external" : "internal");
                         });

// A grid without lines shows one empty row; its empty key takes the text as a line of its own.
using GridDoubleClickOnEmpty = test::GridEditingFixture;

// Row 1 is the single empty row shown for an empty grid; its empty key gives the new line "=x".
TEST_F(GridDoubleClickOnEmpty, ADoubleClickOnTheEmptyRowOfAGridWithoutLinesAddsTheText)
{
    show(w->ValueListEditor_INT, {});
    QGuiApplication::clipboard()->setText(u"x"_s);
    doubleClick(w->ValueListEditor_INT, 1, 1);
    EXPECT_EQ(w->ValueListEditor_INT->strings().lines(), QStringList{u"=x"_s});
    EXPECT_TRUE(dialogs.records().isEmpty());
}

} // namespace
} // namespace orvanto
