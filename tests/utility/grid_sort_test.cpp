/*
 * Tests for the dictionary collation and for sorting key-value lines. collationLocaleFor chooses
 * the locale to collate in, CompareLines and CompareValues order whole lines and their values, and
 * SortByKey and SortByValue reorder a KeyValueStrings list or a KeyValueGrid.
 * dictionaryCollatorFor gives a collator for sorting any list. Rows print by their label through
 * the shared PrintTo.
 */
#include "utility/grid_sort.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/text/key_value_strings.h"
#include "platform/widgets/key_value_grid.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/scripted_dialogs.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// --- The collation ------------------------------------------------------------------------

struct LocaleCase
{
    const char *label;
    QLocale user;
    // Expected language of the chosen locale.
    QLocale::Language collatedIn;
};

class CollationLocale : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(CollationLocale, IsTheUsersUnlessItHasNoDictionaryOrder)
{
    const LocaleCase &c = GetParam();
    const QLocale chosen = collationLocaleFor(c.user);
    EXPECT_EQ(chosen.language(), c.collatedIn) << chosen.name().toStdString();
    // Whatever the user's locale, the chosen one must collate dictionaries; the C, POSIX and
    // no-language rows expect French.
    EXPECT_TRUE(collatesDictionaries(chosen));
}

// Labels use underscores because they become the test names as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, CollationLocale,
    testing::Values(LocaleCase{"nominal_french_user", QLocale(QLocale::French, QLocale::Belgium), QLocale::French},
                    LocaleCase{"nominal_german_user", QLocale(QLocale::German, QLocale::Germany), QLocale::German},
                    LocaleCase{"nominal_english_user", QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale::English},
                    LocaleCase{"robustness_c_locale_orders_by_code_point", QLocale::c(), QLocale::French},
                    LocaleCase{"robustness_posix_locale_is_c", QLocale(u"POSIX"_s), QLocale::French},
                    LocaleCase{"robustness_no_language_collates_in_french", QLocale(QLocale::AnyLanguage),
                               QLocale::French}),
    [](const testing::TestParamInfo<LocaleCase> &info) { return std::string(info.param.label); });

struct OrderCase
{
    const char *label;
    QString first;
    QString second;
    int sign; // of CompareLines(first, second)
};

class DictionaryCollation : public testing::TestWithParam<OrderCase>
{
};

TEST_P(DictionaryCollation, OrdersWholeLines)
{
    const OrderCase &c = GetParam();
    const int result = CompareLines(c.first, c.second);
    // (result > 0) - (result < 0) reduces any result to -1, 0 or 1; 37 gives 1. The reversed call
    // must give the opposite sign.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << result;
    const int reverse = CompareLines(c.second, c.first);
    EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << reverse;
}

// In "<A>=zzz" against "<AB>=a", the symbol '>' meets 'B' and sorts before the letter, so the
// shorter key comes first.
INSTANTIATE_TEST_SUITE_P(
    Table, DictionaryCollation,
    testing::Values(OrderCase{"nominal_header_key_before_ordinary_key", u"<_AUTEUR>=x"_s, u"<AGE>=a"_s, -1},
                    OrderCase{"nominal_letter_case_ignored", u"<nom>=dupont"_s, u"<NOM>=DUPONT"_s, 0},
                    OrderCase{"nominal_lower_a_before_upper_b", u"a"_s, u"B"_s, -1},
                    OrderCase{"nominal_equals_sign_before_digits", u"="_s, u"0"_s, -1},
                    OrderCase{"nominal_underscore_before_digits", u"_"_s, u"9"_s, -1},
                    OrderCase{"nominal_angle_bracket_before_letters", u"<"_s, u"A"_s, -1},
                    OrderCase{"nominal_digits_before_letters", u"9"_s, u"a"_s, -1},
                    OrderCase{"nominal_accented_letter_beside_its_base_letter", u"étage"_s, u"fenêtre"_s, -1},
                    OrderCase{"nominal_shorter_key_first_as_its_closing_bracket_is_a_symbol", u"<A>=zzz"_s,
                              u"<AB>=a"_s, -1},
                    OrderCase{"edge_empty_line_first", QString(), u"="_s, -1}),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.label); });

// --- Sorting -------------------------------------------------------------------------------

struct SortCase
{
    const char *label;
    QStringList lines;
    QStringList byKey;
    QStringList byValue;
};

class GridSort : public testing::TestWithParam<SortCase>
{
};

TEST_P(GridSort, ReordersTheLinesByKeyOrByValue)
{
    const SortCase &c = GetParam();
    KeyValueStrings byKey;
    // Each sort starts from the input order in a list of its own, so one sort cannot feed the
    // other.
    byKey.replaceAll(c.lines);
    SortByKey(byKey);
    EXPECT_EQ(byKey.lines(), c.byKey);

    KeyValueStrings byValue;
    byValue.replaceAll(c.lines);
    SortByValue(byValue);
    EXPECT_EQ(byValue.lines(), c.byValue);
}

// A line without '=' has no value and sorts first by value. The value starts after the first '=',
// so "<A>=b=a" sorts by "b=a". Values that collate alike keep their input order.
INSTANTIATE_TEST_SUITE_P(
    Table, GridSort,
    testing::Values(
        SortCase{"edge_empty_list", {}, {}, {}},
        SortCase{"edge_one_line", {u"<B>=1"_s}, {u"<B>=1"_s}, {u"<B>=1"_s}},
        SortCase{"nominal_header_entries_first_by_key",
                 {u"<AGE>=£[SG : age]#"_s, u"<_TITRE>=t"_s, u"<NOM>=n"_s, u"<_AUTEUR>=a"_s, u"<_CODE>=0"_s},
                 {u"<_AUTEUR>=a"_s, u"<_CODE>=0"_s, u"<_TITRE>=t"_s, u"<AGE>=£[SG : age]#"_s, u"<NOM>=n"_s},
                 // A currency sign is a symbol: before digits and letters.
                 {u"<AGE>=£[SG : age]#"_s, u"<_CODE>=0"_s, u"<_AUTEUR>=a"_s, u"<NOM>=n"_s, u"<_TITRE>=t"_s}},
        // Keys that differ only in case cannot share a grid; keys that differ only by an accent
        // can, and the whole-line order puts the rest of the line before the accent.
        SortCase{"nominal_keys_that_collate_alike_are_ordered_by_the_rest_of_the_line",
                 {u"<a>=2"_s, u"<À>=1"_s, u"<A>x"_s}, {u"<À>=1"_s, u"<a>=2"_s, u"<A>x"_s},
                 {u"<A>x"_s, u"<À>=1"_s, u"<a>=2"_s}},
        SortCase{"nominal_lines_without_value_come_first_by_value",
                 {u"<B>=b"_s, u"sans signe"_s, u"<A>="_s, u"<C>=a"_s},
                 {u"<A>="_s, u"<B>=b"_s, u"<C>=a"_s, u"sans signe"_s},
                 {u"sans signe"_s, u"<A>="_s, u"<C>=a"_s, u"<B>=b"_s}},
        SortCase{"nominal_values_differing_in_case_keep_their_order", {u"<Z>=Dupont"_s, u"<A>=dupont"_s},
                 {u"<A>=dupont"_s, u"<Z>=Dupont"_s}, {u"<Z>=Dupont"_s, u"<A>=dupont"_s}},
        SortCase{"nominal_value_after_the_first_equals_sign", {u"<A>=b=a"_s, u"<B>=a=b"_s},
                 {u"<A>=b=a"_s, u"<B>=a=b"_s}, {u"<B>=a=b"_s, u"<A>=b=a"_s}}),
    [](const testing::TestParamInfo<SortCase> &info) { return std::string(info.param.label); });

TEST(GridSort, CompareValuesComparesTheValuesOfTwoLines)
{
    KeyValueStrings list;
    list.replaceAll({u"<Z>=abc"_s, u"<A>=ABC"_s, u"<M>=abd"_s, u"pas de valeur"_s});
    // Values "abc" and "ABC" compare equal. Row 3 has no value and sorts before row 0.
    EXPECT_EQ(CompareValues(list, 0, 1), 0);
    EXPECT_LT(CompareValues(list, 1, 2), 0);
    EXPECT_GT(CompareValues(list, 2, 0), 0);
    EXPECT_LT(CompareValues(list, 3, 0), 0);
}

TEST(GridSort, SortingKeepsTheKeysFoundOnTheirLinesAndTheEncoding)
{
    KeyValueStrings list;
    list.replaceAll({u"<C>=1"_s, u"<B>=3"_s, u"<A>=2"_s});
    list.setEncoding(TextEncoding::Utf16LE);
    SortByKey(list);
    // After SortByKey the order is A, B, C, and indexOfKey finds keys whatever their letter case.
    EXPECT_EQ(list.indexOfKey(u"<a>"_s), 0);
    EXPECT_EQ(list.indexOfKey(u"<c>"_s), 2);
    SortByValue(list);
    // By value the order is <C>=1, <A>=2, <B>=3, so <B> is at 2.
    EXPECT_EQ(list.indexOfKey(u"<B>"_s), 2);
    EXPECT_EQ(list.encoding(), TextEncoding::Utf16LE);
    // The key index still holds <B> after both sorts, so a key differing only in case is refused.
    EXPECT_THROW(list.append(u"<b>=4"_s), PlatformError);
}

TEST(GridSort, AGridShowsItsRowsInTheNewOrder)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    KeyValueGrid grid(dispatcher);
    grid.strings().replaceAll({u"<NOM>=a"_s, u"<AGE>=n"_s});
    // Column 1 holds the key and column 2 the value. By key, <AGE>=n comes first and <NOM>=a
    // second.
    SortByKey(grid);
    EXPECT_EQ(grid.cellText(0, 1), u"<AGE>"_s);
    EXPECT_EQ(grid.cellText(1, 2), u"a"_s);
    // By value, "a" comes before "n", so <NOM> moves to row 0.
    SortByValue(grid);
    EXPECT_EQ(grid.cellText(0, 1), u"<NOM>"_s);
    EXPECT_EQ(grid.cellText(1, 2), u"n"_s);
}

// --- Sorting a whole list with the collator of a given user ------------------------------------

struct ListOrderCase
{
    const char *intent;
    QLocale user;
    QStringList texts;
    QStringList sorted;
};

class CollatorForUser : public testing::TestWithParam<ListOrderCase>
{
};

TEST_P(CollatorForUser, SortsAlphabeticallyIgnoringCase)
{
    const QCollator collator = dictionaryCollatorFor(GetParam().user);
    QStringList texts = GetParam().texts;
    // A stable sort keeps strings the collator finds equal in their input order, so each row's
    // expected list is fixed.
    std::stable_sort(texts.begin(), texts.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    EXPECT_EQ(texts, GetParam().sorted);
}

// C-locale rows expect dictionary order with case ignored, accented letters beside their base
// letter and the underscore before letters.
INSTANTIATE_TEST_SUITE_P(
    Table, CollatorForUser,
    testing::Values(
        ListOrderCase{"nominal: letter case is ignored", QLocale(u"fr_FR"_s), {u"<b>"_s, u"<A>"_s, u"<C>"_s},
                      {u"<A>"_s, u"<b>"_s, u"<C>"_s}},
        ListOrderCase{"nominal: the C locale does not fall back to code points", QLocale::c(),
                      {u"<b>"_s, u"<A>"_s, u"<C>"_s}, {u"<A>"_s, u"<b>"_s, u"<C>"_s}},
        ListOrderCase{"nominal: an accented letter sorts beside its base letter", QLocale::c(),
                      {u"<F>"_s, u"<ÉTAT>"_s, u"<E>"_s}, {u"<E>"_s, u"<ÉTAT>"_s, u"<F>"_s}},
        ListOrderCase{"nominal: the underscore of header keys sorts before letters", QLocale::c(),
                      {u"<AGE>"_s, u"<_AUTEUR>"_s}, {u"<_AUTEUR>"_s, u"<AGE>"_s}}),
    test::IntentName{});

} // namespace
} // namespace orvanto
