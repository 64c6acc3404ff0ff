/*
 * Checks normaliseUniversalKey, which turns a free answer into a bracketed key. By the rows: the
 * answer is trimmed of blanks, every '<' and '>' is removed, each remaining space becomes '_',
 * only ASCII letters are upper-cased, and the result is put between '<' and '>'.
 */
#include "workbench/rules/universal_key.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct KeyCase
{
    const char *label;
    QString answer;
    QString key;
};

class NormaliseUniversalKeyTable : public testing::TestWithParam<KeyCase>
{
};

TEST_P(NormaliseUniversalKeyTable, MakesTheAnswerAKey)
{
    EXPECT_EQ(normaliseUniversalKey(GetParam().answer), GetParam().key);
}

// " < nom > " shows the order of the steps: it is trimmed to "< nom >", losing the brackets leaves
// " nom ", and its spaces become "_NOM_".
INSTANTIATE_TEST_SUITE_P(
    Table, NormaliseUniversalKeyTable,
    testing::Values(
        KeyCase{"nominal_inner_spaces_become_underscores", u"nom de jeune fille"_s,
                u"<NOM_DE_JEUNE_FILLE>"_s},
        KeyCase{"nominal_blanks_around_are_trimmed", u"  Age  "_s, u"<AGE>"_s},
        KeyCase{"nominal_only_ascii_letters_are_upper_cased", u"âge"_s, u"<âGE>"_s},
        KeyCase{"nominal_spaces_next_to_brackets_become_underscores", u" < nom > "_s,
                u"<_NOM_>"_s},
        KeyCase{"nominal_brackets_are_removed_then_put_back", u"<<ddn>>"_s, u"<DDN>"_s},
        KeyCase{"edge_empty_answer", QString(), u"<>"_s},
        KeyCase{"edge_tab_inside_stays_a_tab", u"nom\tcourt"_s, u"<NOM\tCOURT>"_s},
        KeyCase{"edge_tabs_and_line_breaks_around_are_trimmed", u"\tnom\r\n"_s, u"<NOM>"_s},
        KeyCase{"edge_only_blanks", u" \t "_s, u"<>"_s},
        KeyCase{"edge_only_brackets", u"<>"_s, u"<>"_s}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
