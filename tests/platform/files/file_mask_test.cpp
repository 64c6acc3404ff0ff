/*
 * A table of masks and names run through matchesFileMask. The cases pin its rules. A mask matches
 * the whole name, letter case ignored, accented letters included. "*" takes any run, none
 * included, and "?" takes exactly one character, a dot included. ";" splits alternatives and skips
 * empty ones, and an empty mask matches nothing.
 */
#include "platform/files/file_mask.h"

#include "support/case_names.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// One row: the mask and name handed to matchesFileMask, the answer it must give, and a sentence
// saying what the row checks.
struct MaskCase
{
    const char *intent;
    QString mask;
    QString name;
    bool matches;
};

// gtest finds this overload by argument lookup and prints a failing parameter as its intent
// instead of as raw bytes.
void PrintTo(const MaskCase &c, std::ostream *out)
{
    *out << c.intent;
}

class FileMaskTable : public testing::TestWithParam<MaskCase>
{
};

TEST_P(FileMaskTable, MatchesWholeNamesIgnoringCase)
{
    const MaskCase &c = GetParam();
    // matchesFileMask takes the name first and the mask second, the reverse of the row's field
    // order; the streamed text adds both values to the failure message.
    EXPECT_EQ(matchesFileMask(c.name, c.mask), c.matches)
        << "mask \"" << c.mask.toStdString() << "\" name \"" << c.name.toStdString() << "\"";
}

// Worked rows: "ab*ba" on "aba" fails because the prefix takes characters 1–2 and the suffix would
// need 2–3, reusing the "b", while "abba" has room for both. "*a*b*c" on "xcxbxaxc" fails because
// no "b" follows the first "a" at position 6. "*ab*abc" on "xabxabxabc" matches with "abc" at 8–10
// and "ab" at 2–3. The last row needs a final "b" that 5000 "a" letters never supply, however the
// stars are spread.
INSTANTIATE_TEST_SUITE_P(
    Masks, FileMaskTable,
    testing::Values(
        // The start mask lists dictionaries and question lists, nothing shorter or longer.
        MaskCase{"nominal: start mask takes a dictionary", u"*.dic?"_s, u"~EXTERNE.DICO"_s, true},
        MaskCase{"nominal: start mask takes a question list", u"*.dic?"_s, u"~ORVANTO.DICU"_s, true},
        MaskCase{"nominal: start mask ignores case", u"*.dic?"_s, u"abc.Dico"_s, true},
        MaskCase{"nominal: start mask refuses a bare .DIC", u"*.dic?"_s, u"ABC.DIC"_s, false},
        MaskCase{"nominal: start mask refuses .DICOX", u"*.dic?"_s, u"ABC.DICOX"_s, false},
        MaskCase{"nominal: start mask refuses a name without the extension", u"*.dic?"_s, u"DICO"_s, false},
        // The mask that a typed filter builds: the filter text, "*.", the type word and "*".
        MaskCase{"nominal: filter with a tilde takes working copies", u"~*.DIC*"_s, u"~INTERNE.DICO"_s, true},
        MaskCase{"nominal: filter with a tilde refuses other dictionaries", u"~*.DIC*"_s, u"ABC.DICO"_s, false},
        MaskCase{"nominal: filter with type word dico keeps .DICO", u"*.dico*"_s, u"ABC.DICO"_s, true},
        MaskCase{"nominal: filter with type word dico drops .DICU", u"*.dico*"_s, u"ABC.DICU"_s, false},
        MaskCase{"nominal: filter prefix OVX", u"OVX*.DIC*"_s, u"ovx_abc.dico"_s, true},
        MaskCase{"nominal: filter prefix OVX refuses other names", u"OVX*.DIC*"_s, u"abc_ovx.dico"_s, false},
        // "*" may match nothing; "*.*" needs a dot.
        MaskCase{"nominal: *.* takes a name with a dot", u"*.*"_s, u"notes.txt"_s, true},
        MaskCase{"nominal: *.* takes a name that is only a dot", u"*.*"_s, u"."_s, true},
        MaskCase{"nominal: *.* refuses a name without a dot", u"*.*"_s, u"README"_s, false},
        MaskCase{"nominal: star matches the empty run", u"abc*"_s, u"abc"_s, true},
        MaskCase{"nominal: lone star takes anything", u"*"_s, u"x"_s, true},
        // "?" is exactly one character.
        MaskCase{"nominal: ? takes one character", u"a?c"_s, u"abc"_s, true},
        MaskCase{"nominal: ? does not take none", u"a?c"_s, u"ac"_s, false},
        MaskCase{"nominal: ? does not take two", u"a?c"_s, u"abbc"_s, false},
        MaskCase{"nominal: ? takes a dot", u"a?c"_s, u"a.c"_s, true},
        // ";" separates alternatives; empty ones are ignored.
        MaskCase{"nominal: first alternative", u"*.txt;*.rtf"_s, u"a.TXT"_s, true},
        MaskCase{"nominal: second alternative", u"*.txt;*.rtf"_s, u"a.rtf"_s, true},
        MaskCase{"nominal: no alternative", u"*.txt;*.rtf"_s, u"a.doc"_s, false},
        MaskCase{"robustness: empty alternatives ignored", u";;*.rtf;"_s, u"a.rtf"_s, true},
        MaskCase{"robustness: empty alternative does not match an empty name", u"a;"_s, u""_s, false},
        MaskCase{"robustness: empty mask matches nothing", u""_s, u"a"_s, false},
        // Whole names, not parts of them.
        MaskCase{"robustness: no star means the whole name", u"abc"_s, u"xabcx"_s, false},
        MaskCase{"robustness: prefix and suffix may not overlap", u"ab*ba"_s, u"aba"_s, false},
        MaskCase{"robustness: prefix and suffix side by side", u"ab*ba"_s, u"abba"_s, true},
        MaskCase{"robustness: middle pieces in order", u"*a*b*c"_s, u"xcxbxaxc"_s, false},
        MaskCase{"robustness: middle pieces placed leftmost", u"*ab*abc"_s, u"xabxabxabc"_s, true},
        MaskCase{"robustness: ? inside a middle piece", u"*a?c*"_s, u"xxabxaxcx"_s, true},
        MaskCase{"robustness: star runs count as one", u"a**b"_s, u"ab"_s, true},
        MaskCase{"robustness: accented letters ignore case", u"*É*.dico"_s, u"été.DICO"_s, true},
        MaskCase{"robustness: a long name of one letter and many stars",
                 u"*a*a*a*a*a*a*a*a*a*a*b"_s, QString(5000, u'a'), false}),
    test::IntentName());

} // namespace
} // namespace orvanto
