/*
 * Checks trimBlanksAndControls on a table: characters with codes 0 to 32 are stripped from both
 * ends only, inner runs stay, and characters above 32 stay.
 */
#include "utility/text_trim.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct TrimCase
{
    // Becomes the test's name, so it may hold only letters, digits and underscores.
    const char *label;
    QString text;
    QString trimmed;
};

class TrimBlanksAndControlsTable : public testing::TestWithParam<TrimCase>
{
};

TEST_P(TrimBlanksAndControlsTable, RemovesCodesUpTo32AtBothEnds)
{
    EXPECT_EQ(trimBlanksAndControls(GetParam().text), GetParam().trimmed);
}

// The control row ends with code 127 followed by code 0: the 0 goes and the 127 stays, as does the
// non-breaking space (160). A text of blanks only becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Table, TrimBlanksAndControlsTable,
    testing::Values(
        TrimCase{"nominal_blanks_and_tabs_around", u" \t nom \t "_s, u"nom"_s},
        TrimCase{"nominal_inner_blanks_stay", u"  a  b  "_s, u"a  b"_s},
        TrimCase{"nominal_line_breaks_around", u"\r\nnom\r\n"_s, u"nom"_s},
        TrimCase{"nominal_other_controls_go", u"\x01\x1F" "nom\x7F\x00"_s, u"nom\x7F"_s},
        TrimCase{"nominal_non_breaking_space_stays", u"\u00A0nom\u00A0"_s, u"\u00A0nom\u00A0"_s},
        TrimCase{"robustness_only_blanks", u" \t\r\n "_s, QString()},
        TrimCase{"robustness_empty", QString(), QString()}),
    [](const testing::TestParamInfo<TrimCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
