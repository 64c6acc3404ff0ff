/*
 * Checks CompressDictionary, which tidies a KeyValueStrings grid in place. It trims blanks, tabs
 * and the trailing control character around keys and values, and can cut each value at its first
 * colon. It deletes keyless lines and drops the old-style "<AUTEUR>", "<TITRE>" and "<CODE>"
 * entries. It adds any missing header entry and sorts. The refusal table shows the rows are worked
 * through in order, so a refused key leaves the grid part-way tidied. valuesCutAtColon is then
 * checked on how it names the file values that the tidied lines hold cut.
 */
#include "workbench/rules/dictionary_tidying.h"

#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// The three header entries with empty values, in the order tidying adds them ahead of the other
// lines.
const QStringList kHeaders = {u"<_AUTEUR>="_s, u"<_CODE>="_s, u"<_TITRE>="_s};

struct TidyCase
{
    const char *label;
    QStringList lines;
    // When true, each value is cut at its first colon. Keys are never cut.
    bool colonCut;
    QStringList tidied;
};

class CompressDictionaryTable : public testing::TestWithParam<TidyCase>
{
};

TEST_P(CompressDictionaryTable, BringsTheLinesIntoDictionaryForm)
{
    const TidyCase &c = GetParam();
    KeyValueStrings lines;
    lines.replaceAll(c.lines);
    // The grid is changed in place, so the expected lines are read back from the same object.
    CompressDictionary(lines, c.colonCut);
    EXPECT_EQ(lines.lines(), c.tidied);
}

// The colon cut keeps the blank before the colon ("£[SG " from "£[SG : nom]#"), and only a second
// tidying trims it. Old-style keys count only in upper case, and a header key found anywhere in a
// line, even inside a value, counts as that entry already present.
INSTANTIATE_TEST_SUITE_P(
    Table, CompressDictionaryTable,
    testing::Values(
        TidyCase{"edge_empty_grid_gets_the_three_header_lines_in_order", {}, true, kHeaders},
        TidyCase{"nominal_blanks_and_tabs_around_keys_and_values_go_inner_ones_stay",
                 {u" \t<NOM DE>\t = \tDu pont \x01"_s}, false, kHeaders + QStringList{u"<NOM DE>=Du pont"_s}},
        TidyCase{"nominal_lines_without_key_go_with_their_values",
                 {u"<A>=1"_s, QString(), u"sans signe"_s, u"=valeur"_s, u"  \t =autre"_s, u"<B>=2"_s, u"="_s}, true,
                 kHeaders + QStringList{u"<A>=1"_s, u"<B>=2"_s}},
        TidyCase{"nominal_old_style_author_goes_and_its_name_is_not_carried_over",
                 {u"<AUTEUR>=Dupont"_s, u"<TITRE>=Cardio"_s, u"<CODE>=12"_s}, true, kHeaders},
        TidyCase{"nominal_old_style_keys_in_another_case_are_ordinary_keys",
                 {u"<Auteur>=Dupont"_s, u"<titre>=x"_s}, true,
                 kHeaders + QStringList{u"<Auteur>=Dupont"_s, u"<titre>=x"_s}},
        TidyCase{"nominal_a_value_holding_a_header_key_counts_as_that_entry",
                 {u"<_AUTEUR>=a"_s, u"<NOTE>=voir <_TITRE> et <_CODE>"_s}, false,
                 {u"<_AUTEUR>=a"_s, u"<NOTE>=voir <_TITRE> et <_CODE>"_s}},
        TidyCase{"nominal_header_entries_already_there_are_not_added_again",
                 {u"<NOM>=n"_s, u"<_CODE>=7"_s, u"<_TITRE>=t"_s, u"<_AUTEUR>=a"_s}, true,
                 {u"<_AUTEUR>=a"_s, u"<_CODE>=7"_s, u"<_TITRE>=t"_s, u"<NOM>=n"_s}},
        TidyCase{"nominal_colon_cut_leaves_the_blank_before_the_colon", {u"<NOM>=£[SG : nom]#"_s}, true,
                 kHeaders + QStringList{u"<NOM>=£[SG "_s}},
        TidyCase{"nominal_second_tidying_trims_that_blank", {u"<NOM>=£[SG "_s}, true,
                 kHeaders + QStringList{u"<NOM>=£[SG"_s}},
        TidyCase{"nominal_without_the_cut_values_keep_their_colons", {u"<NOM>=£[SG : nom]#"_s}, false,
                 kHeaders + QStringList{u"<NOM>=£[SG : nom]#"_s}},
        TidyCase{"edge_value_beginning_with_a_colon_becomes_empty_and_its_line_stays", {u"<X>=:reste"_s}, true,
                 kHeaders + QStringList{u"<X>="_s}},
        TidyCase{"edge_only_values_are_cut_a_key_keeps_its_colon", {u"£[SG : nom]#=£[SG : name]#"_s}, true,
                 kHeaders + QStringList{u"£[SG : nom]#=£[SG "_s}},
        TidyCase{"edge_cut_at_the_first_colon_of_a_value_with_several", {u"<D>=a:b:c"_s}, true,
                 kHeaders + QStringList{u"<D>=a"_s}},
        TidyCase{"edge_a_run_of_keyless_lines_goes_entirely",
                 {QString(), QString(), u"x"_s, u"=y"_s, QString(), u"<A>=1"_s, QString(), QString()}, false,
                 kHeaders + QStringList{u"<A>=1"_s}},
        TidyCase{"edge_tidying_a_tidied_grid_changes_nothing",
                 {u"<_AUTEUR>=a"_s, u"<_CODE>=0"_s, u"<_TITRE>=t"_s, u"<AGE>=âge"_s, u"<NOM>=n"_s}, true,
                 {u"<_AUTEUR>=a"_s, u"<_CODE>=0"_s, u"<_TITRE>=t"_s, u"<AGE>=âge"_s, u"<NOM>=n"_s}}),
    [](const testing::TestParamInfo<TidyCase> &info) { return std::string(info.param.label); });

struct FailureCase
{
    const char *label;
    QStringList lines;
    QString repeatedKey;
    QStringList left; // the lines as the failed tidying leaves them
};

class CompressDictionaryRefused : public testing::TestWithParam<FailureCase>
{
};

TEST_P(CompressDictionaryRefused, StopsWhereTheGridRefusesARepeatedKey)
{
    const FailureCase &c = GetParam();
    KeyValueStrings lines;
    lines.replaceAll(c.lines);
    try {
        // FAIL() is reached only when no PlatformError escapes; the message names the key as it
        // stands after trimming.
        CompressDictionary(lines, true);
        FAIL() << "the tidying should have been refused";
    } catch (const PlatformError &error) {
        EXPECT_EQ(error.message(), u"Une clé nommée \""_s + c.repeatedKey + u"\" existe déjà"_s);
    }
    // Checked after the throw to pin down how far the tidying got. The first case shows an empty
    // row already turned into "=" and " <a> =2" left untouched, because its trimmed key repeats
    // "<A>" in another letter case.
    EXPECT_EQ(lines.lines(), c.left);
}

// In the second case, "<_auteur>" in lower case does not count as the author header, yet the grid
// refuses the added "<_AUTEUR>" beside it.
INSTANTIATE_TEST_SUITE_P(
    Table, CompressDictionaryRefused,
    testing::Values(
        // The rows before the refused one are tidied; nothing is deleted, added or sorted.
        FailureCase{"robustness_trimming_makes_a_key_repeat_another",
                    {u"<Z> = z : y "_s, QString(), u"<A>=1"_s, u" <a> =2"_s, u"<B> = b"_s},
                    u"<a>"_s,
                    {u"<Z>=z "_s, u"="_s, u"<A>=1"_s, u" <a> =2"_s, u"<B> = b"_s}},
        // Keyless lines are already gone and the sort never comes.
        FailureCase{"robustness_a_header_key_in_another_case_refuses_the_added_header",
                    {u"<NOM>=n"_s, QString(), u"<_auteur>=Dupont"_s},
                    u"<_AUTEUR>"_s,
                    {u"<NOM>=n"_s, u"<_auteur>=Dupont"_s}}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.label); });

// ---- What a write of tidied lines loses to the colon cut ----------------------------------------

struct CutCase
{
    const char *intent;
    // The values as the file holds them before the write.
    QStringList fileLines;
    // The lines about to be written, usually a tidied and sorted grid.
    QStringList newLines;
    // The file's values, in file order and trimmed, that the new lines carry only in cut form.
    QStringList cut;
};

class ValuesCutAtColon : public testing::TestWithParam<CutCase>
{
};

TEST_P(ValuesCutAtColon, NamesTheFilesValuesThatTheNewLinesHoldCut)
{
    const CutCase &c = GetParam();
    // A key is matched ignoring letter case and surrounding blanks. A file value counts as cut
    // when the new value for that key equals its text before the first colon, whether or not the
    // blank before the colon was trimmed. A value kept whole, changed some other way, or whose key
    // is gone is not reported.
    EXPECT_EQ(valuesCutAtColon(c.fileLines, c.newLines), c.cut) << c.intent;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValuesCutAtColon,
    testing::Values(
        CutCase{"nominal: an author's expression cut by the first tidying, blank before the colon kept",
                {u"<_AUTEUR>=Dupont"_s, u"<NOM>=£[SG : nom]#"_s, u"<AGE>=£[SG : âge]#"_s},
                {u"<_AUTEUR>=Dupont"_s, u"<AGE>=£[SG "_s, u"<NOM>=£[SG "_s},
                {u"£[SG : nom]#"_s, u"£[SG : âge]#"_s}},
        CutCase{"nominal: cut by a second tidying that trimmed the blank, key in another letter case",
                {u" <nom> = £[SG : nom]# "_s}, {u"<NOM>=£[SG"_s}, {u"£[SG : nom]#"_s}},
        CutCase{"nominal: a value that begins with a colon is cut to nothing", {u"<NOM>=:nom"_s}, {u"<NOM>="_s},
                {u":nom"_s}},
        CutCase{"nominal: the file already cut loses nothing more", {u"<NOM>=£[SG"_s}, {u"<NOM>=£[SG"_s}, {}},
        CutCase{"edge: a value the new lines keep whole is not cut (a save under a chosen name does not tidy)",
                {u"<NOM>=£[SG : nom]#"_s}, {u"<NOM>=£[SG : nom]#"_s}, {}},
        CutCase{"edge: a value the user changed otherwise is no cut", {u"<NOM>=£[SG : nom]#"_s},
                {u"<NOM>=£[NOM]#"_s}, {}},
        CutCase{"edge: a key the new lines no longer carry is no cut", {u"<NOM>=£[SG : nom]#"_s}, {u"<AGE>=£[SG"_s},
                {}},
        CutCase{"edge: a colon in the key alone cuts nothing", {u"<A:B>=valeur"_s}, {u"<A:B>=valeur"_s}, {}},
        CutCase{"edge: lines without \"=\" on either side are no values", {u"£[SG : nom]#"_s, QString()},
                {u"£[SG "_s, u"="_s}, {}}),
    test::IntentName());

} // namespace
} // namespace orvanto
