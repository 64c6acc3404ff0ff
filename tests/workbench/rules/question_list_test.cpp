/*
 * Checks the rules behind the question list: whether a question occurs in a dictionary's text, how
 * appendMissingQuestions adds an empty "question=" line to a KeyValueStrings for each question it
 * does not find, which keys dictionaryKeys takes from raw lines, and the order questionSortOrder
 * gives. Presence is an exact, case-sensitive substring search over the whole text. The append
 * rows therefore depend on each appended line being searched for the questions after it. One test
 * shows the dictionary's own refusal of a key repeated in another letter case stopping an append
 * partway.
 */
#include "workbench/rules/question_list.h"

#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "utility/grid_sort.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct PresenceRow
{
    const char *intent;
    QString question;
    QString text;
    // present is the expected answer for question searched in text, which is written as a
    // dictionary's lines with \r\n between them.
    bool present;
};

class QuestionPresenceTable : public testing::TestWithParam<PresenceRow>
{
};

TEST_P(QuestionPresenceTable, IsAnExactCaseSensitiveSubstringSearch)
{
    EXPECT_EQ(questionPresentIn(GetParam().question, GetParam().text), GetParam().present);
}

// "<NOM>" counts in "<<NOM>>=x" because any occurrence counts, not only a whole key. An empty
// question is never present, although the empty string occurs in every text. "x\r\n<AGE>" matches
// the end of one line together with the start of the next.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionPresenceTable,
    testing::Values(
        PresenceRow{"nominal: the key of a line", u"<AGE>"_s, u"<NOM>=x\r\n<AGE>=y"_s, true},
        PresenceRow{"nominal: inside a value counts", u"<DDN>"_s, u"<AGE>=f(<DDN>)"_s, true},
        PresenceRow{"nominal: inside a longer key counts", u"<NOM>"_s, u"<<NOM>>=x"_s, true},
        PresenceRow{"nominal: another letter case does not count", u"<NOM>"_s, u"<nom>=x"_s, false},
        PresenceRow{"nominal: absent", u"<NOM>"_s, u"<AGE>=y"_s, false},
        PresenceRow{"edge: an empty question is never present", QString(), u"<AGE>=y"_s, false},
        PresenceRow{"edge: an empty dictionary holds nothing", u"<AGE>"_s, QString(), false},
        PresenceRow{"edge: a question spanning a line break", u"x\r\n<AGE>"_s, u"<NOM>=x\r\n<AGE>=y"_s, true}),
    test::IntentName{});

// A dictionary made of the given lines.
void fill(KeyValueStrings &dictionary, const QStringList &lines)
{
    dictionary.replaceAll(lines);
}

struct AppendRow
{
    const char *intent;
    QStringList lines;
    QStringList questions;
    QStringList after;
};

class AppendMissingQuestionsTable : public testing::TestWithParam<AppendRow>
{
};

TEST_P(AppendMissingQuestionsTable, AppendsAnEmptyValueForEachQuestionNotPresent)
{
    KeyValueStrings dictionary;
    fill(dictionary, GetParam().lines);
    const qsizetype appended = appendMissingQuestions(dictionary, GetParam().questions);
    EXPECT_EQ(dictionary.lines(), GetParam().after);
    // The returned count must equal the growth in line count, so it counts exactly the lines
    // added.
    EXPECT_EQ(appended, GetParam().after.size() - GetParam().lines.size());
}

// In the last row the blank line is followed by the appended "<A>=". The question "\r\n<A>=" is
// then found, so the searched text puts \r\n after a blank first line as it does between any two
// lines. In the fourth row "<AGE" is found in the "<AGE_MERE>=" line appended for the question
// before it.
INSTANTIATE_TEST_SUITE_P(
    Table, AppendMissingQuestionsTable,
    testing::Values(
        AppendRow{"nominal: only the absent questions go in, in list order",
                  {u"<NOM>=x"_s},
                  {u"<AGE>"_s, u"<NOM>"_s, u"<DDN>"_s},
                  {u"<NOM>=x"_s, u"<AGE>="_s, u"<DDN>="_s}},
        AppendRow{"nominal: a question found inside a value is not appended",
                  {u"<AGE>=f(<DDN>)"_s},
                  {u"<DDN>"_s},
                  {u"<AGE>=f(<DDN>)"_s}},
        AppendRow{"nominal: a question twice in the list is appended once",
                  {u"<NOM>=x"_s},
                  {u"<AGE>"_s, u"<AGE>"_s},
                  {u"<NOM>=x"_s, u"<AGE>="_s}},
        AppendRow{"nominal: a line appended earlier holds a later question",
                  {},
                  {u"<AGE_MERE>"_s, u"<AGE"_s},
                  {u"<AGE_MERE>="_s}},
        AppendRow{"edge: an empty question appends a lone = every time",
                  {u"<NOM>=x"_s},
                  {QString(), u"<AGE>"_s, QString()},
                  {u"<NOM>=x"_s, u"="_s, u"<AGE>="_s, u"="_s}},
        AppendRow{"edge: an empty dictionary takes every question",
                  {},
                  {u"<_AUTEUR>"_s, u"<_TITRE>"_s},
                  {u"<_AUTEUR>="_s, u"<_TITRE>="_s}},
        AppendRow{"edge: the text searched after an append to a blank first line",
                  {QString()},
                  {u"<A>"_s, u"\r\n<A>="_s},
                  {QString(), u"<A>="_s}}),
    test::IntentName{});

// The dictionary refuses a key that repeats another in other letter case: the question is not
// present by the case-sensitive test, and its line cannot go in either.
TEST(AppendMissingQuestions, KeyInOtherLetterCaseIsRefusedAndStopsTheRest)
{
    KeyValueStrings dictionary;
    fill(dictionary, {u"<nom>=x"_s});
    try {
        appendMissingQuestions(dictionary, {u"<AGE>"_s, u"<NOM>"_s, u"<DDN>"_s});
        // FAIL() is reached only if appendMissingQuestions returns without throwing.
        FAIL() << "the repeated key went in";
    } catch (const PlatformError &error) {
        EXPECT_EQ(error.message(), u"Une clé nommée \"<NOM>\" existe déjà"_s);
    }
    // Questions before the refused one stay appended, and those after it are never tried: "<AGE>="
    // went in, "<NOM>" threw, and "<DDN>" never came.
    EXPECT_EQ(dictionary.lines(), (QStringList{u"<nom>=x"_s, u"<AGE>="_s}));
}

TEST(DictionaryKeys, TakesEveryKeyAsItStands)
{
    KeyValueStrings dictionary;
    fill(dictionary, {u"<_AUTEUR>=moi"_s, u"nom=x"_s, u"sans egal"_s, u"=valeur"_s, u"<AGE>=a=b"_s});
    // Each key is the text before a line's first '=': "<AGE>=a=b" gives "<AGE>". A line with no
    // '=' and a line starting with '=' both give an empty key, so the list keeps one entry per
    // line.
    EXPECT_EQ(dictionaryKeys(dictionary),
              (QStringList{u"<_AUTEUR>"_s, u"nom"_s, QString(), QString(), u"<AGE>"_s}));
}

TEST(QuestionSortOrder, OrdersIgnoringCaseAndKeepsEqualQuestionsInPlace)
{
    const QStringList questions{u"<b>"_s, u"<A>"_s, u"<a>"_s, u"<C>"_s, u"<B>"_s};
    // The result lists the questions' indexes in sorted order, ignoring case: <A>(1), <a>(2),
    // <b>(0), <B>(4), <C>(3). Questions equal but for case keep the order they had, so 1 comes
    // before 2 and 0 before 4.
    EXPECT_EQ(questionSortOrder(questions, dictionaryCollatorFor(QLocale::c())), (QList<int>{1, 2, 0, 4, 3}));
}

TEST(QuestionSortOrder, EmptyAndSingleListsStayAsTheyAre)
{
    const QCollator collator = dictionaryCollatorFor(QLocale::c());
    // An empty list gives an empty order, and one question gives {0}.
    EXPECT_TRUE(questionSortOrder({}, collator).isEmpty());
    EXPECT_EQ(questionSortOrder({u"<A>"_s}, collator), QList<int>{0});
}

} // namespace
} // namespace orvanto
