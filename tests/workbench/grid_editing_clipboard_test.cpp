#include "grid_editing_fixture.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using test::Grid;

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
    KeyValueGrid *grid() const { return gridOf(GetParam().grid); }
};

TEST_P(GridDoubleClick, PutsTheClipboardTextIntoTheValueOfTheRemememberedRowsKey)
{
    const DoubleClickCase &row = GetParam();
    show(grid(), row.before);
    // The current cell starts on the second row, so a double click that reports it shows.
    click(grid(), 2);
    if (row.clipboard)
        QGuiApplication::clipboard()->setText(*row.clipboard);
    else
        QGuiApplication::clipboard()->clear();

    doubleClick(grid(), row.row, row.col);

    EXPECT_EQ(grid()->strings().lines(), row.after);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

const QStringList kThree{u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s};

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
        DoubleClickCase{"edge: on the key column the current row takes the text", Grid::Internal, kThree, u"x"_s, 3,
                        0, {u"<A>=1"_s, u"<B>=x"_s, u"<C>=3"_s}},
        DoubleClickCase{"edge: on the title row the current row takes the text", Grid::External, kThree, u"x"_s, 0,
                        1, {u"<A>=1"_s, u"<B>=x"_s, u"<C>=3"_s}},
        DoubleClickCase{"edge: the fusion grid changes nothing", Grid::Fusion, kThree, u"x"_s, 1, 1, kThree},
        DoubleClickCase{"edge: the Velmora grid changes nothing", Grid::Velmora, kThree, u"x"_s, 1, 1, kThree}),
    test::IntentName());

// A grid without lines shows one empty row; its empty key takes the text as a line of its own.
using GridDoubleClickOnEmpty = test::GridEditingFixture;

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
