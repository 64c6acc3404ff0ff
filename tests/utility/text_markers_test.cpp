/*
 * Checks ExtractBetween on a table of texts and marker pairs. Each row is run twice, once keeping
 * the markers in the result and once without, and an empty result is expected whenever no block is
 * found.
 */
#include "utility/text_markers.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct ExtractCase
{
    // Becomes the test's name through the generator at the end, so it may hold only letters,
    // digits and underscores, as googletest names require.
    const char *label;
    QString text;
    QString start;
    QString end;
    // Result with the markers kept; when the start marker is missing from the text it is still put
    // in front, as the "début" row shows.
    QString withMarkers;
    QString withoutMarkers;
};

class ExtractBetweenTable : public testing::TestWithParam<ExtractCase>
{
};

TEST_P(ExtractBetweenTable, GivesTheTextBetweenTheFirstMarkers)
{
    const ExtractCase &c = GetParam();
    // true keeps the markers and false strips them; both calls use the same text and markers.
    EXPECT_EQ(ExtractBetween(c.text, c.start, c.end, true), c.withMarkers);
    EXPECT_EQ(ExtractBetween(c.text, c.start, c.end, false), c.withoutMarkers);
}

const QString kStart = u"/*°"_s;
const QString kEnd = u"°*/"_s;

INSTANTIATE_TEST_SUITE_P(
    Table, ExtractBetweenTable,
    testing::Values(
        ExtractCase{"nominal_one_block", u"avant /*°milieu°*/ après"_s, kStart, kEnd,
                    u"/*°milieu°*/"_s, u"milieu"_s},
        ExtractCase{"nominal_block_spanning_lines", u"x\r\n/*°a\rb\r\nc°*/\r\ny"_s, kStart, kEnd,
                    u"/*°a\rb\r\nc°*/"_s, u"a\rb\r\nc"_s},
        ExtractCase{"nominal_two_blocks_first_one_wins", u"/*°un°*/ /*°deux°*/"_s, kStart, kEnd,
                    u"/*°un°*/"_s, u"un"_s},
        ExtractCase{"nominal_second_start_marker_is_part_of_the_middle",
                    u"/*°a /*°b°*/ c°*/"_s, kStart, kEnd, u"/*°a /*°b°*/"_s, u"a /*°b"_s},
        ExtractCase{"edge_missing_end_marker_gives_nothing", u"x /*°sans fin"_s, kStart, kEnd,
                    QString(), QString()},
        ExtractCase{"edge_end_marker_at_once_gives_nothing_even_with_markers", u"x/*°°*/y"_s, kStart,
                    kEnd, QString(), QString()},
        ExtractCase{"edge_missing_start_marker_takes_from_the_beginning", u"début°*/ reste"_s, kStart,
                    kEnd, u"/*°début°*/"_s, u"début"_s},
        ExtractCase{"edge_end_marker_only_before_start_marker_counts_as_missing",
                    u"a°*/ b /*° c"_s, kStart, kEnd, QString(), QString()},
        ExtractCase{"edge_end_marker_is_not_found_inside_the_start_marker", u"/*°*/"_s, kStart, kEnd,
                    QString(), QString()},
        ExtractCase{"nominal_case_counts_in_the_search", u"<A>x</a>y</A>"_s, u"<A>"_s, u"</A>"_s,
                    u"<A>x</a>y</A>"_s, u"x</a>y"_s},
        ExtractCase{"robustness_empty_text", QString(), kStart, kEnd, QString(), QString()},
        ExtractCase{"robustness_both_markers_missing", u"rien"_s, kStart, kEnd, QString(),
                    QString()},
        ExtractCase{"robustness_empty_start_marker_is_never_found", u"abc°*/d"_s, QString(),
                    kEnd, u"abc°*/"_s, u"abc"_s},
        ExtractCase{"robustness_empty_end_marker_is_never_found", u"/*°abc"_s, kStart,
                    QString(), QString(), QString()}),
    [](const testing::TestParamInfo<ExtractCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
