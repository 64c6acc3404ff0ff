/*
 * Checks that a mark taken on one row of a KeyValueStrings list still finds the same line after
 * replaceAll rewrites the whole list. The cases expect a keyed line to be followed by its key
 * whatever its letter case or value. A keyless line is followed by its rank among equal lines. The
 * empty row of an empty grid is found only while the grid stays empty, and a row past the last
 * line marks nothing.
 */
#include "platform/text/key_value_strings.h"
#include "platform/widgets/grid_line_mark.h"

#include "support/case_names.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct MarkCase
{
    const char *label;
    QStringList before;
    qsizetype marked;
    QStringList after;
    qsizetype found; // -1: gone
};

class GridLineMarkFind : public ::testing::TestWithParam<MarkCase>
{
};

TEST_P(GridLineMarkFind, FindsTheMarkedLineAfterTheLinesChanged)
{
    const MarkCase &c = GetParam();
    KeyValueStrings lines;
    lines.replaceAll(c.before);
    // The mark is taken while the before lines are loaded, and the next replaceAll discards them,
    // so findGridLine has only what the mark recorded to go on.
    const GridLineMark mark = markGridLine(lines, c.marked);
    lines.replaceAll(c.after);
    EXPECT_EQ(findGridLine(lines, mark), c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridLineMarkFind,
    ::testing::Values(
        MarkCase{"nominal: a key moved by a sort, in another letter case", {u"<B>=1"_s, u"<A>=2"_s}, 0,
                 {u"<a>=2"_s, u"<b>=1"_s}, 1},
        MarkCase{"nominal: a value changed keeps its line", {u"<A>=1"_s, u"<B>=2"_s}, 1, {u"<B>=22"_s, u"<A>=1"_s}, 0},
        MarkCase{"nominal: the second of two equal keyless lines", {u"x"_s, u"<A>=1"_s, u"x"_s}, 2,
                 {u"<A>=1"_s, u"x"_s, u"x"_s}, 2},
        MarkCase{"edge: a keyless line gone", {u"<A>=1"_s, u"x"_s}, 1, {u"<A>=1"_s}, -1},
        MarkCase{"edge: a key gone", {u"<A>=1"_s, u"<B>=2"_s}, 1, {u"<A>=1"_s, u"<C>=2"_s}, -1},
        MarkCase{"edge: the empty row of a grid without lines stays while the grid has none", {}, 0, {}, 0},
        MarkCase{"edge: the empty row is gone once the grid has lines", {}, 0, {u"<_AUTEUR>="_s}, -1},
        MarkCase{"edge: past the lines of a grid that has some marks nothing", {u"<A>=1"_s}, 1, {u"<A>=1"_s}, -1}),
    test::LabelledCaseName());

} // namespace
} // namespace orvanto
