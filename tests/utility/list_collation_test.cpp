/*
 * Checks two helpers from list_collation.h through parameterised tables. listCollationLocale must
 * keep the user's language, or give French when the locale has none, such as C, POSIX or
 * AnyLanguage. listCollator's compare is used as the less-than predicate of std::stable_sort, and
 * the sorted result must equal each row's expected list. Both suites pass test::IntentName as the
 * gtest name generator for their rows.
 */
#include "utility/list_collation.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct LocaleRow
{
    // Labels the row; the "nominal:" and "edge:" prefixes say which kind of case it is.
    const char *intent;
    QLocale user;
    // Only a language is expected, so a row says nothing about the country or script of the
    // returned locale.
    QLocale::Language collatedIn;
};

class ListCollationLocaleTable : public testing::TestWithParam<LocaleRow>
{
};

TEST_P(ListCollationLocaleTable, CollatesInTheUsersLanguageOrFrenchWhenItHasNone)
{
    // Only language() is compared. For fr_FR, French passes whatever territory the returned locale
    // carries.
    EXPECT_EQ(listCollationLocale(GetParam().user).language(), GetParam().collatedIn);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListCollationLocaleTable,
    testing::Values(LocaleRow{"nominal: a French user", QLocale(u"fr_FR"_s), QLocale::French},
                    LocaleRow{"nominal: a German user keeps German", QLocale(u"de_DE"_s), QLocale::German},
                    LocaleRow{"edge: the C locale collates in French", QLocale::c(), QLocale::French},
                    LocaleRow{"edge: POSIX collates in French", QLocale(u"POSIX"_s), QLocale::French},
                    LocaleRow{"edge: no language collates in French", QLocale(QLocale::AnyLanguage),
                              QLocale::French}),
    test::IntentName{});

struct OrderRow
{
    const char *intent;
    QLocale user;
    QStringList texts;
    QStringList sorted;
};

class ListCollatorTable : public testing::TestWithParam<OrderRow>
{
};

TEST_P(ListCollatorTable, SortsAlphabeticallyIgnoringCase)
{
    // Built from the user's locale, so the C locale rows go through the same listCollationLocale
    // choice as the first table.
    const QCollator collator = listCollator(GetParam().user);
    QStringList texts = GetParam().texts;
    // stable_sort keeps the input order of items the collator calls equal, so a tie would surface
    // as the unsorted input order and fail the row.
    std::stable_sort(texts.begin(), texts.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    EXPECT_EQ(texts, GetParam().sorted);
}

// Under code-point order '<' 'C' (0x43) comes before 'b' (0x62), giving "<A>","<C>","<b>", and 'A'
// (0x41) comes before '_' (0x5F), giving "<AGE>" first. So each expected list here differs from
// plain code-point order, even for QLocale::c().
INSTANTIATE_TEST_SUITE_P(
    Table, ListCollatorTable,
    testing::Values(
        OrderRow{"nominal: letter case is ignored", QLocale(u"fr_FR"_s), {u"<b>"_s, u"<A>"_s, u"<C>"_s},
                 {u"<A>"_s, u"<b>"_s, u"<C>"_s}},
        OrderRow{"nominal: the C locale does not fall back to code points", QLocale::c(),
                 {u"<b>"_s, u"<A>"_s, u"<C>"_s}, {u"<A>"_s, u"<b>"_s, u"<C>"_s}},
        OrderRow{"nominal: an accented letter sorts beside its base letter", QLocale::c(),
                 {u"<F>"_s, u"<ÉTAT>"_s, u"<E>"_s}, {u"<E>"_s, u"<ÉTAT>"_s, u"<F>"_s}},
        OrderRow{"nominal: the underscore of header keys sorts before letters", QLocale::c(),
                 {u"<AGE>"_s, u"<_AUTEUR>"_s}, {u"<_AUTEUR>"_s, u"<AGE>"_s}}),
    test::IntentName{});

} // namespace
} // namespace orvanto
