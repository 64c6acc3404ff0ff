/*
 * Tests KeyValueStrings, a list of "key=value" text lines whose non-empty keys must be unique
 * without regard to letter case and are found through an index. Tables of parameterized cases
 * cover splitting a line at its first equals sign, case-insensitive lookup, refusal of repeated
 * keys, the placement rule of setValue, and keeping the index right after inserts, removals, sorts
 * and clears. Later tests cover the before-change hook, the order in which observers are told,
 * UpdateScope folding changes into one reset, and errors on bad indexes. Most tests fill the list
 * through load() and end with expectIndexMatchesLines, so a stale index entry shows up as a wrong
 * position or value.
 */
#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Returns the same list so a test can fill it inside an expression; replaceAll throws on a
// repeated non-empty key, so callers pass only lists that satisfy that rule.
KeyValueStrings &load(KeyValueStrings &list, const QStringList &lines)
{
    list.replaceAll(lines);
    return list;
}

// Every non-empty key must be found, in any letter case, on exactly its own line: the check
// that catches a hash index left pointing at lines that have since moved.
void expectIndexMatchesLines(const KeyValueStrings &list)
{
    for (qsizetype i = 0; i < list.count(); ++i) {
        const QString key = list.key(i);
        if (key.isEmpty())
            continue;
        // Looking up the upper-case form must give exactly i, which also proves no earlier line
        // holds the same key; the lower-case value lookup then checks the other spelling on the
        // value path.
        EXPECT_EQ(list.indexOfKey(key.toUpper()), i) << "key " << key.toStdString();
        EXPECT_EQ(list.value(key.toLower()), list.valueAt(i)) << "key " << key.toStdString();
    }
}

QString duplicateMessage(const QString &key)
{
    // Must match the library's refusal text character for character, since the tests compare it
    // with EXPECT_EQ; the key is quoted as the refused line spells it, not as the line already
    // holding it.
    return u"Une clé nommée \""_s + key + u"\" existe déjà"_s;
}

// --- Reading a line ----------------------------------------------------------------------

struct LineCase
{
    const char *label;
    QString line;
    QString key;
    QString value;
    // Expected isEmptyLine result: per the cases below, true only when both key and value come out
    // empty, whether or not the line holds an equals sign.
    bool empty;
};

class KeyValueStringsLineParts : public ::testing::TestWithParam<LineCase> {};

// Everything before the first '=' is the key and everything after it is the value, so "a=b=c"
// gives key "a" and value "b=c".
TEST_P(KeyValueStringsLineParts, SplitsAtTheFirstEqualsSign)
{
    const LineCase &c = GetParam();
    KeyValueStrings list;
    list.append(c.line);
    EXPECT_EQ(list.key(0), c.key);
    EXPECT_EQ(list.valueAt(0), c.value);
    EXPECT_EQ(list.isEmptyLine(0), c.empty);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStringsLineParts,
    ::testing::Values(
        LineCase{"nominal: key and value", u"<NOM>=£[SG : nom]#"_s, u"<NOM>"_s, u"£[SG : nom]#"_s, false},
        LineCase{"nominal: further equals signs stay in the value", u"a=b=c"_s, u"a"_s, u"b=c"_s, false},
        LineCase{"nominal: a key with an empty value is no empty line", u"<K>="_s, u"<K>"_s, QString(), false},
        LineCase{"edge: a line without equals has no key and no value", u"abc"_s, QString(), QString(), true},
        LineCase{"edge: a value without key", u"=v"_s, QString(), u"v"_s, false},
        LineCase{"edge: a lone equals sign is an empty line", u"="_s, QString(), QString(), true},
        LineCase{"edge: a blank line is an empty line", QString(), QString(), QString(), true}),
    test::LabelledCaseName());

// --- Finding a value -----------------------------------------------------------------------

struct LookupCase
{
    const char *label;
    QString key;
    QString value;
    qsizetype index;
};

class KeyValueStringsLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(KeyValueStringsLookup, FindsTheFirstLineCarryingTheKeyIgnoringCase)
{
    const LookupCase &c = GetParam();
    KeyValueStrings list;
    load(list, {u"<NOM>=Dupont"_s, u"=first blank"_s, u"<Âge>=12"_s, u"abc"_s, u"=second blank"_s});
    EXPECT_EQ(list.value(c.key), c.value);
    EXPECT_EQ(list.indexOfKey(c.key), c.index);
}

// An absent key gives an empty QString and index -1, and only the whole key matches: "<NO" does
// not find "<NOM>".
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStringsLookup,
    ::testing::Values(
        LookupCase{"nominal: same spelling", u"<NOM>"_s, u"Dupont"_s, 0},
        LookupCase{"nominal: other letter case", u"<nom>"_s, u"Dupont"_s, 0},
        LookupCase{"nominal: accented letters in another case", u"<âGE>"_s, u"12"_s, 2},
        LookupCase{"edge: an absent key gives an empty value", u"<DDN>"_s, QString(), -1},
        LookupCase{"edge: a key is never matched by a prefix", u"<NO"_s, QString(), -1},
        LookupCase{"edge: the empty key finds the first line without key", QString(), u"first blank"_s, 1}),
    test::LabelledCaseName());

// --- Unique keys ---------------------------------------------------------------------------

struct DuplicateCase
{
    const char *label;
    // The mutation expected to throw; reportedKey is the key as that mutation spells it.
    std::function<void(KeyValueStrings &)> change;
    QString reportedKey;
};

class KeyValueStringsDuplicate : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(KeyValueStringsDuplicate, IsRefusedWithTheKeyAsTheNewLineHoldsItAndChangesNothing)
{
    const DuplicateCase &c = GetParam();
    KeyValueStrings list;
    const QStringList before{u"<NOM>=Dupont"_s, u"<AGE>=12"_s, u"="_s, u"abc"_s};
    load(list, before);
    try {
        c.change(list);
        // Reached only if the mutation returned normally instead of throwing.
        FAIL() << "no error raised";
    } catch (const PlatformError &error) {
        EXPECT_EQ(error.message(), duplicateMessage(c.reportedKey));
    }
    // A refused change must leave both the lines and the index exactly as before, not half
    // applied.
    EXPECT_EQ(list.lines(), before);
    expectIndexMatchesLines(list);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStringsDuplicate,
    ::testing::Values(
        DuplicateCase{"robustness: appending a key in another letter case",
                      [](KeyValueStrings &l) { l.append(u"<nom>=Durand"_s); }, u"<nom>"_s},
        DuplicateCase{"robustness: inserting at the front",
                      [](KeyValueStrings &l) { l.insert(0, u"<Age>=3"_s); }, u"<Age>"_s},
        DuplicateCase{"robustness: rewriting a key into another line's",
                      [](KeyValueStrings &l) { l.setKeyAt(1, u"<Nom>"_s); }, u"<Nom>"_s},
        DuplicateCase{"robustness: giving an empty line a used key",
                      [](KeyValueStrings &l) { l.setKeyAt(2, u"<AGE>"_s); }, u"<AGE>"_s},
        DuplicateCase{"robustness: a key holding an equals sign counts up to it",
                      [](KeyValueStrings &l) { l.setValue(u"<NOM>=x"_s, u"y"_s, 2); }, u"<NOM>"_s}),
    test::LabelledCaseName());

// All six lines have an empty key, so none of the repeats is refused.
TEST(KeyValueStrings, LinesWithoutKeyAreExemptFromUniqueness)
{
    KeyValueStrings list;
    for (const QString &line : {u"=a"_s, u"=a"_s, QString(), QString(), u"abc"_s, u"abc"_s})
        list.append(line);
    EXPECT_EQ(list.count(), 6);
    // Setting an empty key on "=a" leaves the line unchanged, and keyless lines never conflict
    // with each other.
    list.setKeyAt(0, QString());
    EXPECT_EQ(list.line(0), u"=a"_s);
}

TEST(KeyValueStrings, RewritingALineUnderItsOwnKeyInAnotherCaseIsAllowed)
{
    KeyValueStrings list;
    load(list, {u"<NOM>=Dupont"_s, u"<AGE>=12"_s});
    list.setKeyAt(0, u"<nom>"_s);
    EXPECT_EQ(list.line(0), u"<nom>=Dupont"_s);
    EXPECT_EQ(list.value(u"<NOM>"_s), u"Dupont"_s);
}

TEST(KeyValueStrings, AKeyFreedByARemovalOrARenameCanBeUsedAgain)
{
    KeyValueStrings list;
    load(list, {u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s});
    list.remove(1);
    list.append(u"<b>=again"_s);
    list.setKeyAt(0, u"<Z>"_s);
    list.append(u"<a>=again"_s);
    EXPECT_EQ(list.lines(), (QStringList{u"<Z>=1"_s, u"<C>=3"_s, u"<b>=again"_s, u"<a>=again"_s}));
    expectIndexMatchesLines(list);
}

// --- Replacing all lines -------------------------------------------------------------------

TEST(KeyValueStrings, ReplaceAllStopsAtARepeatedKeyKeepingTheLinesBeforeIt)
{
    // "<b>=3" repeats "<B>" when case is ignored, so replaceAll stops there: the three lines
    // before it stay and "<C>=4" never arrives.
    KeyValueStrings list;
    load(list, {u"<OLD>=gone"_s});
    try {
        list.replaceAll({u"<A>=1"_s, u"=x"_s, u"<B>=2"_s, u"<b>=3"_s, u"<C>=4"_s});
        FAIL() << "no error raised";
    } catch (const PlatformError &error) {
        EXPECT_EQ(error.message(), duplicateMessage(u"<b>"_s));
    }
    EXPECT_EQ(list.lines(), (QStringList{u"<A>=1"_s, u"=x"_s, u"<B>=2"_s}));
    // The index holds exactly the kept lines: the old list and the lines after the stop are gone.
    EXPECT_EQ(list.value(u"<OLD>"_s), QString());
    // Succeeds because "<C>" from the dropped tail never entered the index, while "<a>" still
    // clashes with the kept "<A>".
    list.append(u"<C>=5"_s);
    EXPECT_THROW(list.append(u"<a>="_s), PlatformError);
    expectIndexMatchesLines(list);
}

TEST(KeyValueStrings, ReplaceAllAcceptsRepeatedEmptyKeys)
{
    KeyValueStrings list;
    load(list, {u"<A>=1"_s, QString(), u"=v"_s, QString(), u"=v"_s});
    EXPECT_EQ(list.count(), 5);
    // text() joins the lines with CRLF and adds no final break; blank lines show up as nothing
    // between two breaks.
    EXPECT_EQ(list.text(), u"<A>=1\r\n\r\n=v\r\n\r\n=v"_s);
}

// --- Setting a value by key ----------------------------------------------------------------

struct SetValueCase
{
    const char *label;
    QString key;
    // The line the caller is on, or -1 for none; writtenLine is the index setValue must return.
    qsizetype currentLine;
    qsizetype writtenLine;
    QStringList after;
};

class KeyValueStringsSetValue : public ::testing::TestWithParam<SetValueCase> {};

TEST_P(KeyValueStringsSetValue, FollowsTheDictionaryRule)
{
    const SetValueCase &c = GetParam();
    KeyValueStrings list;
    load(list, {u"<NOM>=Dupont"_s, u"="_s, u"abc"_s, u"<AGE>=12"_s});
    EXPECT_EQ(list.setValue(c.key, u"v"_s, c.currentLine), c.writtenLine);
    EXPECT_EQ(list.lines(), c.after);
    expectIndexMatchesLines(list);
}

// The rule: a present key is rewritten on its own line; otherwise the current line is used if it
// is empty; otherwise, or if the current line is -1 or out of range, a new line is appended at
// index 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStringsSetValue,
    ::testing::Values(
        SetValueCase{"nominal: a present key is written on its line, keeping its spelling",
                     u"<nom>"_s, 1, 0, {u"<NOM>=v"_s, u"="_s, u"abc"_s, u"<AGE>=12"_s}},
        SetValueCase{"nominal: a missing key goes into the current empty line",
                     u"<DDN>"_s, 1, 1, {u"<NOM>=Dupont"_s, u"<DDN>=v"_s, u"abc"_s, u"<AGE>=12"_s}},
        SetValueCase{"edge: a current line without equals sign counts as empty",
                     u"<DDN>"_s, 2, 2, {u"<NOM>=Dupont"_s, u"="_s, u"<DDN>=v"_s, u"<AGE>=12"_s}},
        SetValueCase{"nominal: a current line with content gets a new last line instead",
                     u"<DDN>"_s, 3, 4, {u"<NOM>=Dupont"_s, u"="_s, u"abc"_s, u"<AGE>=12"_s, u"<DDN>=v"_s}},
        SetValueCase{"edge: no current line appends",
                     u"<DDN>"_s, -1, 4, {u"<NOM>=Dupont"_s, u"="_s, u"abc"_s, u"<AGE>=12"_s, u"<DDN>=v"_s}},
        SetValueCase{"robustness: a current line past the end appends",
                     u"<DDN>"_s, 99, 4, {u"<NOM>=Dupont"_s, u"="_s, u"abc"_s, u"<AGE>=12"_s, u"<DDN>=v"_s}},
        SetValueCase{"edge: the empty key writes the first line without key",
                     QString(), 3, 1, {u"<NOM>=Dupont"_s, u"=v"_s, u"abc"_s, u"<AGE>=12"_s}}),
    test::LabelledCaseName());

TEST(KeyValueStrings, WritingAKeyOrAValueRewritesTheLineWithAnEqualsSign)
{
    KeyValueStrings list;
    // Giving "abc" a key turns it into "<NEW>=" with an empty value, and setting the value of
    // "<K>=x=y" replaces everything after the first '=', giving "<K>=z".
    load(list, {u"abc"_s, u"<K>=x=y"_s});
    list.setKeyAt(0, u"<NEW>"_s);
    list.setValueAt(1, u"z"_s);
    EXPECT_EQ(list.lines(), (QStringList{u"<NEW>="_s, u"<K>=z"_s}));
}

// --- Lines that move -----------------------------------------------------------------------

struct ShiftCase
{
    const char *label;
    std::function<void(KeyValueStrings &)> change;
    QStringList after;
};

class KeyValueStringsShift : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(KeyValueStringsShift, KeepsEveryKeyFoundOnItsLine)
{
    const ShiftCase &c = GetParam();
    KeyValueStrings list;
    load(list, {u"<A>=1"_s, u"<B>=2"_s, u"=blank"_s, u"<C>=3"_s, u"<D>=4"_s});
    // A first lookup so that the index has positions to get wrong.
    ASSERT_EQ(list.indexOfKey(u"<D>"_s), 4);
    // Each change below moves lines after the index was filled, so a position the index failed to
    // update shows up in expectIndexMatchesLines.
    c.change(list);
    EXPECT_EQ(list.lines(), c.after);
    expectIndexMatchesLines(list);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStringsShift,
    ::testing::Values(
        ShiftCase{"nominal: insertion at the front",
                  [](KeyValueStrings &l) { l.insert(0, u"<Z>=0"_s); },
                  {u"<Z>=0"_s, u"<A>=1"_s, u"<B>=2"_s, u"=blank"_s, u"<C>=3"_s, u"<D>=4"_s}},
        ShiftCase{"nominal: removal in the middle",
                  [](KeyValueStrings &l) { l.remove(1); },
                  {u"<A>=1"_s, u"=blank"_s, u"<C>=3"_s, u"<D>=4"_s}},
        ShiftCase{"nominal: removal then insertion then a rename",
                  [](KeyValueStrings &l) {
                      l.remove(0);
                      l.insert(2, u"<E>=5"_s);
                      l.setKeyAt(3, u"<F>"_s);
                  },
                  {u"<B>=2"_s, u"=blank"_s, u"<E>=5"_s, u"<F>=3"_s, u"<D>=4"_s}},
        ShiftCase{"nominal: scattered lines removed at once",
                  [](KeyValueStrings &l) {
                      // The predicate sees the indexes as they were before removal: 0, 2 and 4 go,
                      // which leaves <B> and <C> and a count of 3.
                      EXPECT_EQ(l.removeIf([](const KeyValueStrings &, qsizetype i) { return i % 2 == 0; }), 3);
                  },
                  {u"<B>=2"_s, u"<C>=3"_s}},
        ShiftCase{"nominal: one run removed at once",
                  [](KeyValueStrings &l) {
                      EXPECT_EQ(l.removeIf([](const KeyValueStrings &, qsizetype i) { return i == 1 || i == 2; }), 2);
                  },
                  {u"<A>=1"_s, u"<C>=3"_s, u"<D>=4"_s}},
        ShiftCase{"nominal: sorted by value, descending",
                  [](KeyValueStrings &l) {
                      l.sort([](const KeyValueStrings &s, qsizetype i, qsizetype j) {
                          // The comparator returns a negative, zero or positive int; comparing j
                          // against i reverses the order, and "blank" sorts above the digits.
                          return s.valueView(j).compare(s.valueView(i));
                      });
                  },
                  {u"=blank"_s, u"<D>=4"_s, u"<C>=3"_s, u"<B>=2"_s, u"<A>=1"_s}},
        ShiftCase{"edge: cleared, then filled again",
                  [](KeyValueStrings &l) {
                      // After clear no key is held, so the lower-case "<a>" is accepted.
                      l.clear();
                      l.append(u"<a>=1"_s);
                  },
                  {u"<a>=1"_s}}),
    test::LabelledCaseName());

TEST(KeyValueStrings, TheEmptyKeyFollowsLinesThatGainOrLoseTheirKey)
{
    KeyValueStrings list;
    load(list, {u"<A>=1"_s, u"<B>=2"_s, u"=first"_s, u"=second"_s});
    EXPECT_EQ(list.value(QString()), u"first"_s);
    list.setKeyAt(1, QString());
    EXPECT_EQ(list.value(QString()), u"2"_s);
    list.remove(0);
    EXPECT_EQ(list.indexOfKey(QString()), 0);
    list.setKeyAt(0, u"<X>"_s);
    list.setKeyAt(1, u"<Y>"_s);
    EXPECT_EQ(list.value(QString()), u"second"_s);
}

// --- Sorting -------------------------------------------------------------------------------

TEST(KeyValueStrings, SortingFewerThanTwoLinesNeitherComparesNorChanges)
{
    // Runs once with no lines and once with a single line.
    for (const QStringList &lines : {QStringList(), QStringList{u"<A>=1"_s}}) {
        KeyValueStrings list;
        load(list, lines);
        int comparisons = 0;
        // The comma expression counts the call and then returns 0.
        list.sort([&](const KeyValueStrings &, qsizetype, qsizetype) { return ++comparisons, 0; });
        EXPECT_EQ(comparisons, 0);
        EXPECT_EQ(list.lines(), lines);
    }
}

TEST(KeyValueStrings, ASortWhoseComparisonFailsLeavesTheLinesAsTheyWere)
{
    KeyValueStrings list;
    const QStringList lines{u"<B>=2"_s, u"<A>=1"_s, u"<C>=3"_s};
    load(list, lines);
    const auto failing = [](const KeyValueStrings &, qsizetype, qsizetype) -> int {
        // A throwing comparison must not leave the lines partly reordered.
        throw PlatformError(u"comparaison impossible"_s);
    };
    EXPECT_THROW(list.sort(failing), PlatformError);
    EXPECT_EQ(list.lines(), lines);
}

TEST(KeyValueStrings, AnInconsistentComparisonStillYieldsTheSameLines)
{
    KeyValueStrings list;
    QStringList lines;
    for (int i = 0; i < 500; ++i)
        lines.append(u"<K%1>=%2"_s.arg(i).arg(i % 7));
    load(list, lines);
    std::mt19937 random(1234);
    // A fixed seed keeps the random -1, 0 or 1 answers reproducible; even with an order that
    // contradicts itself the result must be a permutation of the input, checked by sorting both
    // copies.
    list.sort([&](const KeyValueStrings &, qsizetype, qsizetype) { return int(random() % 3) - 1; });
    QStringList after = list.lines();
    after.sort();
    lines.sort();
    EXPECT_EQ(after, lines);
    expectIndexMatchesLines(list);
}

// --- Hooks and observers -------------------------------------------------------------------

TEST(KeyValueStrings, TheBeforeChangeHookSeesTheOldLinesAndCanAbandonTheChange)
{
    KeyValueStrings list;
    load(list, {u"<A>=1"_s});
    QStringList seen;
    // The hook runs before the change is applied, so it still sees the old value 1.
    list.onBeforeChange = [&] { seen = list.lines(); };
    list.setValueAt(0, u"2"_s);
    EXPECT_EQ(seen, QStringList{u"<A>=1"_s});

    // A throwing hook abandons every kind of change, append and clear alike, and the lines keep
    // the value 2 written before.
    list.onBeforeChange = [] { throw PlatformError(u"refusé"_s); };
    EXPECT_THROW(list.append(u"<B>=3"_s), PlatformError);
    EXPECT_THROW(list.clear(), PlatformError);
    EXPECT_EQ(list.lines(), QStringList{u"<A>=2"_s});
}

// Writes each notice, prefixed with the observer's name, to one shared log, so the order across
// observers can be checked; the log must outlive the observer.
class RecordingObserver : public KeyValueStringsObserver
{
public:
    RecordingObserver(QString name, QStringList &log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    void linesAboutToBeInserted(qsizetype f, qsizetype l) override { note(u"about-insert %1-%2"_s.arg(f).arg(l)); }
    void linesInserted() override { note(u"inserted"_s); }
    void linesAboutToBeRemoved(qsizetype f, qsizetype l) override { note(u"about-remove %1-%2"_s.arg(f).arg(l)); }
    void linesRemoved() override { note(u"removed"_s); }
    void linesChanged(qsizetype f, qsizetype l) override { note(u"changed %1-%2"_s.arg(f).arg(l)); }
    void linesAboutToBeReset() override { note(u"about-reset"_s); }
    void linesReset() override { note(u"reset"_s); }

private:
    void note(const QString &what) { m_log.append(m_name + u' ' + what); }
    QString m_name;
    QStringList &m_log;
};

TEST(KeyValueStrings, ObserversAreToldInNestedPairs)
{
    KeyValueStrings list;
    QStringList log;
    RecordingObserver outer(u"outer"_s, log);
    RecordingObserver inner(u"inner"_s, log);
    list.addObserver(&outer);
    list.addObserver(&inner);

    list.append(u"<A>=1"_s);
    list.setValueAt(0, u"2"_s);
    list.replaceAll({u"<B>=1"_s, u"<C>=2"_s});
    list.remove(1);

    // "About" notices go out in registration order and completion notices in reverse, so inner's
    // pair nests inside outer's; ranges are first and last index, both included, so the first
    // append is 0-0, and replaceAll is reported as a reset.
    EXPECT_EQ(log, (QStringList{
                       u"outer about-insert 0-0"_s, u"inner about-insert 0-0"_s,
                       u"inner inserted"_s, u"outer inserted"_s,
                       u"inner changed 0-0"_s, u"outer changed 0-0"_s,
                       u"outer about-reset"_s, u"inner about-reset"_s,
                       u"inner reset"_s, u"outer reset"_s,
                       u"outer about-remove 1-1"_s, u"inner about-remove 1-1"_s,
                       u"inner removed"_s, u"outer removed"_s,
                   }));
}

TEST(KeyValueStrings, AnUpdateFoldsItsChangesIntoOneResetEvenWhenOneFails)
{
    KeyValueStrings list;
    load(list, {u"<A>=1"_s, u"<B>=2"_s});
    QStringList log;
    RecordingObserver observer(u"o"_s, log);
    list.addObserver(&observer);

    {
        // A scope that sees no change sends nothing at all.
        KeyValueStrings::UpdateScope nothingChanged(list);
    }
    EXPECT_TRUE(log.isEmpty());

    {
        // The first change inside the outermost scope sends about-reset; reset comes only when the
        // outermost scope ends, even though the inner scope closed with a refused append.
        KeyValueStrings::UpdateScope outer(list);
        list.setValueAt(0, u"9"_s);
        {
            KeyValueStrings::UpdateScope inner(list);
            list.remove(1);
            list.append(u"<C>=3"_s);
            EXPECT_THROW(list.append(u"<c>=4"_s), PlatformError);
        }
        EXPECT_EQ(log, QStringList{u"o about-reset"_s});
    }
    EXPECT_EQ(log, (QStringList{u"o about-reset"_s, u"o reset"_s}));
    // The changes made before the refusal stay: the value 9, the removal of <B> and the append of
    // <C>.
    EXPECT_EQ(list.lines(), (QStringList{u"<A>=9"_s, u"<C>=3"_s}));
    expectIndexMatchesLines(list);
}

TEST(KeyValueStrings, ARefusedChangeTellsNoObserver)
{
    KeyValueStrings list;
    load(list, {u"<A>=1"_s, u"<B>=2"_s});
    QStringList log;
    RecordingObserver observer(u"o"_s, log);
    list.addObserver(&observer);
    // Both changes are refused before any observer hears of them, so the log stays empty.
    EXPECT_THROW(list.append(u"<a>="_s), PlatformError);
    EXPECT_THROW(list.setKeyAt(1, u"<A>"_s), PlatformError);
    EXPECT_TRUE(log.isEmpty()) << log.join(u", "_s).toStdString();
}

// --- Bad indexes ---------------------------------------------------------------------------

struct BadIndexCase
{
    const char *label;
    std::function<void(KeyValueStrings &)> call;
    QString message;
};

class KeyValueStringsBadIndex : public ::testing::TestWithParam<BadIndexCase> {};

// The message names the bad index, and the list must still hold its two lines afterwards.
TEST_P(KeyValueStringsBadIndex, RaisesTheListIndexError)
{
    const BadIndexCase &c = GetParam();
    KeyValueStrings list;
    load(list, {u"<A>=1"_s, u"<B>=2"_s});
    try {
        c.call(list);
        FAIL() << "no error raised";
    } catch (const PlatformError &error) {
        EXPECT_EQ(error.message(), c.message);
    }
    EXPECT_EQ(list.count(), 2);
}

// insert accepts an index up to count, here 2, so 3 is the first index it refuses; negative
// indexes are refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueStringsBadIndex,
    ::testing::Values(
        BadIndexCase{"robustness: reading past the end", [](KeyValueStrings &l) { (void)l.line(2); },
                     u"Indice de liste hors limites (2)"_s},
        BadIndexCase{"robustness: a negative index", [](KeyValueStrings &l) { l.remove(-1); },
                     u"Indice de liste hors limites (-1)"_s},
        BadIndexCase{"robustness: inserting beyond the end", [](KeyValueStrings &l) { l.insert(3, u"x"_s); },
                     u"Indice de liste hors limites (3)"_s},
        BadIndexCase{"robustness: a value past the end", [](KeyValueStrings &l) { l.setValueAt(5, u"x"_s); },
                     u"Indice de liste hors limites (5)"_s}),
    test::LabelledCaseName());

} // namespace
} // namespace orvanto
