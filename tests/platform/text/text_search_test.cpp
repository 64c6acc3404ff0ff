// Case folding and the forward search that the editors' find and the translations share.

#include "platform/text/text_search.h"
#include "support/qt_printers.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// foldCase folds each UTF-16 unit, or each surrogate pair, to one folded character of the same
// width. Offsets in the folded text therefore stay valid in the original. Foldings that would
// lengthen the text, such as sharp s to "ss", are not applied.
TEST(CaseFolding, FoldsEachCharacterWithoutChangingTheLength)
{
    struct Case { const char *intent; QString text; QString folded; };
    // A final sigma folds to the ordinary small sigma and the Kelvin sign to ASCII k. A
    // supplementary capital folds as a whole pair. Lone surrogates are left as they are without
    // stopping the letters after them.
    const Case cases[] = {
        {"nominal: ASCII capitals", u"£[SG : NOM]#"_s, u"£[sg : nom]#"_s},
        {"nominal: accented capitals", u"ÉLÈVE Ça"_s, u"élève ça"_s},
        {"nominal: both Greek sigmas fold to one", u"ΣΑΣ ς"_s, u"σασ σ"_s},
        {"nominal: the Kelvin sign folds to k", u"\u212A"_s, u"k"_s},
        {"edge: sharp s keeps its one character", u"Straße STRASSE"_s, u"straße strasse"_s},
        {"edge: a surrogate pair folds by its code point", u"\U00010400x"_s, u"\U00010428x"_s},
        {"robustness: a lone high surrogate stays", QString(QChar(0xD801)) + u"A"_s, QString(QChar(0xD801)) + u"a"_s},
        {"robustness: a lone low surrogate stays", QString(QChar(0xDC00)), QString(QChar(0xDC00))},
        {"edge: line breaks and digits stay", u"A\n1\r\n"_s, u"a\n1\r\n"_s},
    };
    for (const Case &c : cases) {
        const QString folded = foldCase(c.text);
        EXPECT_EQ(folded, c.folded) << c.intent;
        // Length in code units must equal the input's for every case, checked apart from the text
        // itself.
        EXPECT_EQ(folded.size(), c.text.size()) << c.intent;
    }
}

TEST(CaseFolding, FoldingFromInsideAPairFoldsTheWholePair)
{
    QString text = u"A\U00010400B"_s;  // A, high, low, B
    // Offset 2 is the low surrogate. The fold reaches back to take the high half with it and goes
    // on to the end, so B is folded while the A before the offset stays capital.
    foldCaseInPlace(text, 2);
    EXPECT_EQ(text, u"A\U00010428b"_s);
}

// TextSearch is built once from the pattern. indexIn returns the first match starting at or after
// from, or -1, with letter case significant.
TEST(TextSearchTest, FindsTheFirstOccurrenceAtOrAfterTheStart)
{
    struct Case { const char *intent; QString text; QString pattern; qsizetype from; qsizetype expected; };
    // A negative start is clamped to 0, and a start past the last place a match could begin gives
    // -1. Overlapping candidates are still found, and an empty pattern never matches.
    const Case cases[] = {
        {"nominal: at the start", u"abcabc"_s, u"abc"_s, 0, 0},
        {"nominal: from inside the first occurrence", u"abcabc"_s, u"abc"_s, 1, 3},
        {"nominal: at the very end", u"xxxxab"_s, u"ab"_s, 0, 4},
        {"nominal: one character", u"xyz"_s, u"z"_s, 0, 2},
        {"edge: overlapping candidates", u"aaaa"_s, u"aa"_s, 1, 1},
        {"edge: letter case counts", u"ABC abc"_s, u"abc"_s, 0, 4},
        {"robustness: absent", u"abcabc"_s, u"abd"_s, 0, -1},
        {"robustness: pattern longer than the text", u"ab"_s, u"abc"_s, 0, -1},
        {"robustness: start past the last possible match", u"abcabc"_s, u"abc"_s, 4, -1},
        {"robustness: negative start counts as 0", u"abc"_s, u"abc"_s, -5, 0},
        {"robustness: empty pattern never matches", u"abc"_s, QString(), 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextSearch(c.pattern).indexIn(c.text, c.from), c.expected) << c.intent;
}

// The skip table is indexed by the low byte of a code unit; units that share one must never
// make the search jump over a match. Checked against Qt's own search on random texts drawn
// from units that collide ("a", "š", "ɡ" all end in 0x61).
TEST(TextSearchTest, AgreesWithAPlainSearchWhenCodeUnitsShareTheirLowByte)
{
    // 'a', U+0161 and U+0261 share one low byte, and 'b' and U+0162 share another, so two
    // collision groups are mixed.
    const char16_t alphabet[] = {u'a', u'\u0161', u'\u0261', u'b', u'\u0162'};
    // A fixed seed draws the same 5000 cases on every run, so any failure repeats.
    QRandomGenerator random(20240611);
    auto randomText = [&](int maxLength) {
        QString text;
        // bounded(n) returns 0 to n-1, so lengths run from 0 to maxLength inclusive, the empty
        // text included.
        const int length = random.bounded(maxLength + 1);
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        const QString text = randomText(40);
        QString pattern = randomText(5);
        // TextSearch never matches an empty pattern, so one character is used instead to keep both
        // searches comparable.
        if (pattern.isEmpty())
            pattern = u"a"_s;
        // The start runs from 0 to text.size() inclusive, so a start at the very end is tried too.
        const qsizetype from = random.bounded(int(text.size()) + 1);
        // ASSERT stops at the first disagreement and prints the text, pattern and start that
        // produced it.
        ASSERT_EQ(TextSearch(pattern).indexIn(text, from), text.indexOf(pattern, from))
            << "text " << text.toStdString() << " pattern " << pattern.toStdString() << " from " << from;
    }
}

// indexOfIgnoringCase finds the pattern whatever the letter case on either side and returns the
// position in the original text, or -1.
TEST(TextSearchTest, IgnoringCaseFindsEveryCaseVariantFromTheStart)
{
    struct Case { const char *intent; QString text; QString search; qsizetype from; qsizetype expected; };
    // Starting at offset 1 on the supplementary character's high half still folds the full pair. A
    // start equal to the length, 3 on "abc", gives -1.
    const Case cases[] = {
        {"nominal: capitals in the text", u"Le NOM du patient"_s, u"nom"_s, 0, 3},
        {"nominal: capitals in the search", u"le nom"_s, u"NoM"_s, 0, 3},
        {"nominal: accented variants", u"Âge ÂGE"_s, u"âge"_s, 1, 4},
        {"nominal: inside a longer word", u"PRENOMS"_s, u"nom"_s, 0, 3},
        {"edge: a pair after the start is folded whole", u"x\U00010400"_s, u"\U00010428"_s, 1, 1},
        {"robustness: empty search", u"abc"_s, QString(), 0, -1},
        {"robustness: start past the end", u"abc"_s, u"a"_s, 3, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(indexOfIgnoringCase(c.text, c.search, c.from), c.expected) << c.intent;
}

} // namespace
} // namespace orvanto
