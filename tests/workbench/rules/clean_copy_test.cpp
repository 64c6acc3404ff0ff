/*
 * Checks cleanCopyText on a table of selections. Braces and parentheses are removed first. The
 * text is then cut at the first colon, and a single blank just before that colon goes, with no
 * other trimming. An empty selection copies nothing; one that cleans down to nothing copies an
 * empty text.
 */
#include "workbench/rules/clean_copy.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct CleanCopyCase
{
    const char *label;
    QString selection;
    // std::nullopt (nothing copied) and an empty QString (an empty text copied) compare unequal,
    // so the last two edge cases check different results.
    std::optional<QString> copied;
};

class CleanCopyTable : public testing::TestWithParam<CleanCopyCase>
{
};

TEST_P(CleanCopyTable, KeepsTheNameBeforeTheFirstColon)
{
    EXPECT_EQ(cleanCopyText(GetParam().selection), GetParam().copied);
}

// The bracket case traces the order of steps: "a (:b" loses "(" and becomes "a :b", then the blank
// before the colon goes, leaving "a". Each label becomes the generated test name.
INSTANTIATE_TEST_SUITE_P(
    Table, CleanCopyTable,
    testing::Values(
        CleanCopyCase{"nominal_braces_go", u"{NOM}"_s, u"NOM"_s},
        CleanCopyCase{"nominal_blank_before_colon_and_the_rest_go", u"£[SG : nom]#"_s, u"£[SG"_s},
        CleanCopyCase{"nominal_parentheses_and_value_go", u"(Prénom) : Jean"_s, u"Prénom"_s},
        CleanCopyCase{"nominal_plain_name_stays", u"AGE"_s, u"AGE"_s},
        CleanCopyCase{"nominal_only_one_blank_before_the_colon_goes", u"a  : b"_s, u"a "_s},
        CleanCopyCase{"nominal_first_colon_decides", u"a:b:c"_s, u"a"_s},
        CleanCopyCase{"nominal_bracket_removed_before_the_blank_colon_rule", u"a (:b"_s, u"a"_s},
        CleanCopyCase{"nominal_nothing_is_trimmed", u" {x} "_s, u" x "_s},
        CleanCopyCase{"nominal_square_brackets_and_signs_stay", u"£[x]#"_s, u"£[x]#"_s},
        CleanCopyCase{"edge_leading_colon_copies_an_empty_text", u":x"_s, QString()},
        CleanCopyCase{"edge_only_brackets_copies_an_empty_text", u"{()}"_s, QString()},
        CleanCopyCase{"edge_empty_selection_copies_nothing", QString(), std::nullopt}),
    [](const testing::TestParamInfo<CleanCopyCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
