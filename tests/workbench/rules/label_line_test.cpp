#include "workbench/rules/label_line.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct LabelCase
{
    const char *label;
    // side chooses which end marker applies: caret for External, blank-hyphen-blank for Internal.
    ScriptSide side;
    QString script;
    // nullopt means no label line at all; an empty QString means a label line with no usable
    // label.
    std::optional<QString> pageLabel;
};

class ScriptLabelTable : public testing::TestWithParam<LabelCase>
{
};

TEST_P(ScriptLabelTable, ReadsTheLabelOfTheFirstLine)
{
    EXPECT_EQ(scriptLabel(GetParam().script, GetParam().side), GetParam().pageLabel);
}

// Short aliases keep each table row readable on one or two lines.
constexpr ScriptSide kExt = ScriptSide::External;
constexpr ScriptSide kInt = ScriptSide::Internal;

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptLabelTable,
    testing::Values(
        LabelCase{"nominal_external_label_before_caret", kExt, u"/* |ABC^ suite\r\nscript"_s, u"ABC"_s},
        LabelCase{"nominal_external_blanks_and_case_kept", kExt, u"/* | AbC ^"_s, u" AbC "_s},
        LabelCase{"nominal_external_first_caret_ends_the_label", kExt, u"/* |A^B^C"_s, u"A"_s},
        LabelCase{"edge_external_no_caret_gives_an_empty_label", kExt, u"/* |ABC"_s, QString()},
        LabelCase{"edge_external_caret_at_once_gives_an_empty_label", kExt, u"/* |^ABC"_s, QString()},
        LabelCase{"nominal_external_caret_on_a_later_line_does_not_count", kExt, u"/* |ABC\r\n^"_s,
                  QString()},
        LabelCase{"nominal_external_lone_line_feed_ends_the_first_line", kExt, u"/* |ABC\n^"_s,
                  QString()},
        LabelCase{"nominal_external_internal_marker_is_no_end", kExt, u"/* |ABC - 12"_s, QString()},
        LabelCase{"nominal_internal_label_before_blank_hyphen_blank", kInt, u"/* |ABC - 12\r\nx"_s,
                  u"ABC"_s},
        LabelCase{"nominal_internal_caret_is_part_of_the_label", kInt, u"/* |A^B - 1"_s, u"A^B"_s},
        LabelCase{"nominal_internal_hyphen_without_blanks_is_no_end", kInt, u"/* |ABC-12"_s, QString()},
        LabelCase{"edge_internal_no_marker_gives_an_empty_label", kInt, u"/* |ABC"_s, QString()},
        LabelCase{"edge_internal_marker_at_once_gives_an_empty_label", kInt, u"/* | - 12"_s,
                  QString()},
        LabelCase{"edge_no_label_line_when_a_blank_comes_first", kExt, u" /* |ABC^"_s, std::nullopt},
        LabelCase{"edge_no_label_line_when_it_is_not_the_first_line", kExt, u"x\r\n/* |ABC^"_s,
                  std::nullopt},
        LabelCase{"edge_no_label_line_when_the_first_line_is_empty", kInt, u"\r\n/* |ABC - 1"_s,
                  std::nullopt},
        LabelCase{"edge_no_label_line_for_an_ordinary_comment", kExt, u"/* ABC^ */"_s, std::nullopt},
        LabelCase{"edge_no_label_line_in_an_empty_script", kExt, QString(), std::nullopt}),
    [](const testing::TestParamInfo<LabelCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
