// The presence test behind the import of the external keys into the internal dictionary.

#include "workbench/rules/missing_keys.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// One table row: intent describes the case, keys are the external dictionary's keys in their
// order, lines are the internal dictionary's lines, and missing holds the keys expected back, in
// the order they are taken.
struct MissingKeysCase
{
    const char *intent;
    QStringList keys;
    QStringList lines;
    QStringList missing;
};

class MissingKeys : public testing::TestWithParam<MissingKeysCase>
{
};

TEST_P(MissingKeys, TakesTheKeysWhoseTextOccursNowhereInTheLines)
{
    const MissingKeysCase &c = GetParam();
    // Whole lists are compared, so order and repeats count as much as membership does.
    EXPECT_EQ(keysMissingFrom(c.keys, c.lines), c.missing);
}

// In the first row <AGE> and <SEXE> occur in "<AGE>=$AGE" and "<SEXE>=", so only <NOM> and <DDN>
// come back. In the repeat row, by the rule missingByRereading spells out, the second <NOM> finds
// the "<NOM>=" line added when the first one was taken.
INSTANTIATE_TEST_SUITE_P(
    Table, MissingKeys,
    testing::Values(
        MissingKeysCase{"nominal: absent keys are taken in their order, present ones left",
                        {u"<NOM>"_s, u"<AGE>"_s, u"<DDN>"_s, u"<SEXE>"_s},
                        {u"<AGE>=$AGE"_s, u"<SEXE>="_s},
                        {u"<NOM>"_s, u"<DDN>"_s}},
        MissingKeysCase{"nominal: every key is taken into an empty dictionary",
                        {u"<NOM>"_s, u"<AGE>"_s}, {}, {u"<NOM>"_s, u"<AGE>"_s}},
        MissingKeysCase{"edge: a key whose text stands inside a value counts as present",
                        {u"<NOM>"_s}, {u"<IDENTITE>=<NOM> <PRENOM>"_s}, {}},
        MissingKeysCase{"edge: a key whose text stands inside a longer key counts as present",
                        {u"<NOM"_s}, {u"<NOM_USAGE>=x"_s}, {}},
        MissingKeysCase{"edge: the test is case-sensitive",
                        {u"<nom>"_s}, {u"<NOM>=x"_s}, {u"<nom>"_s}},
        MissingKeysCase{"edge: a key repeated in the external dictionary is taken once",
                        {u"<NOM>"_s, u"<AGE>"_s, u"<NOM>"_s}, {u"<DDN>="_s}, {u"<NOM>"_s, u"<AGE>"_s}},
        MissingKeysCase{"edge: a key found inside a key taken just before is not taken again",
                        {u"<NOM_USAGE>"_s, u"<NOM"_s}, {}, {u"<NOM_USAGE>"_s}},
        MissingKeysCase{"edge: an empty key is never present, so every one is taken",
                        {u""_s, u"<NOM>"_s, u""_s}, {u"=x"_s, u"="_s}, {u""_s, u"<NOM>"_s, u""_s}}),
    test::IntentName());

// The rule as it reads: the whole text joined again for every key.
QStringList missingByRereading(const QStringList &keys, QStringList lines)
{
    // lines is taken by value, so the lines appended below grow only this copy and never the
    // caller's list.
    QStringList missing;
    for (const QString &key : keys) {
        // An empty key is taken even though every text contains the empty string. The lines are
        // joined with \r\n, so a key such as "\n<" matches across two lines: "A" and "<B" join to
        // "A\r\n<B".
        if (!key.isEmpty() && lines.join(u"\r\n"_s).contains(key, Qt::CaseSensitive))
            continue;
        missing.append(key);
        // The appended "key=" line makes each taken key present for the keys after it: a repeated
        // key finds its own line, and "<NOM" finds "<NOM_USAGE>=".
        lines.append(key + u'=');
    }
    return missing;
}

QString randomText(std::mt19937 &random, QStringView alphabet, int maxLength)
{
    QString text;
    // The length is drawn from 0 to maxLength inclusive, so empty texts and empty keys come up
    // too.
    const int length = std::uniform_int_distribution<int>(0, maxLength)(random);
    for (int i = 0; i < length; ++i)
        text += alphabet[std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(random)];
    return text;
}

// Few letters make keys that overlap, repeat, stand inside one another and across line breaks.
TEST(MissingKeysSearch, FindsWhatRereadingTheWholeTextForEveryKeyFinds)
{
    // A fixed seed replays the same 2000 rounds on every run, so a failing round comes back each
    // time.
    std::mt19937 random(20261213);
    for (int round = 0; round < 2000; ++round) {
        QStringList lines;
        const int lineCount = std::uniform_int_distribution<int>(0, 6)(random);
        for (int i = 0; i < lineCount; ++i)
            lines.append(randomText(random, u"<>AB=\n", 7));
        QStringList keys;
        const int keyCount = std::uniform_int_distribution<int>(0, 8)(random);
        for (int i = 0; i < keyCount; ++i)
            keys.append(randomText(random, u"<>AB\n", 4));

        // ASSERT_EQ ends the test at the first round that differs and prints that round's keys and
        // lines, each list joined with '|'.
        ASSERT_EQ(keysMissingFrom(keys, lines), missingByRereading(keys, lines))
            << "keys " << keys.join(u'|').toStdString() << " lines " << lines.join(u'|').toStdString();
    }
}

} // namespace
} // namespace orvanto
