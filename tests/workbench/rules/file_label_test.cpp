/*
 * Checks GetFileLabel, which reduces a path to its upper-cased file name without folder or
 * extension under Windows or POSIX separator rules, through one loop over a local table of cases.
 */
#include "workbench/rules/file_label.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

TEST(GetFileLabel, UpperCasedNameWithoutFolderAndExtension)
{
    // Each row carries its own PathRules because both rule sets are mixed in one table.
    struct Case { const char *intent; QString path; PathRules rules; QString label; };
    // Worked cases: "C:Dupont.dico" under Windows rules drops the drive prefix though no separator
    // follows it. A backslash stays a plain character under POSIX. A lone "\n" and a "\r\n" pair
    // each become one blank, so "a\r\nb" gives "A B".
    const Case cases[] = {
        {"nominal: Windows path", u"C:\\Dicos\\Dupont.dico"_s, PathRules::windows(), u"DUPONT"_s},
        {"nominal: only the last dot starts the extension", u"C:\\Dicos\\a.b.dico"_s, PathRules::windows(), u"A.B"_s},
        {"nominal: accented letters keep their case", u"élodie.dico"_s, PathRules::windows(), u"éLODIE"_s},
        {"edge: a leading dot is part of the name", u"C:\\Dicos\\.dico"_s, PathRules::windows(), u".DICO"_s},
        {"edge: no extension", u"C:\\Dicos\\NOTES"_s, PathRules::windows(), u"NOTES"_s},
        {"edge: a path ending with the separator", u"C:\\Dicos\\"_s, PathRules::windows(), QString()},
        {"edge: a drive without separator", u"C:Dupont.dico"_s, PathRules::windows(), u"DUPONT"_s},
        {"nominal: POSIX path", u"/home/med/Dicos/Dupont.dico"_s, PathRules::posix(), u"DUPONT"_s},
        {"nominal: a dot in a folder is no extension", u"/home/med/v1.2/Dupont"_s, PathRules::posix(), u"DUPONT"_s},
        {"edge: a backslash is a plain character on POSIX", u"/tmp/a\\b.dico"_s, PathRules::posix(), u"A\\B"_s},
        {"robustness: a line break in the name is a blank, as the settings store it", u"/tmp/a\nb.dico"_s,
         PathRules::posix(), u"A B"_s},
        {"robustness: CR LF in the name is one blank", u"C:\\Dicos\\a\r\nb.dico"_s, PathRules::windows(), u"A B"_s},
    };
    // A plain loop instead of a parameterised test: the streamed intent names the failing row, and
    // EXPECT_EQ lets every row run after a failure.
    for (const Case &c : cases)
        EXPECT_EQ(GetFileLabel(c.path, c.rules), c.label) << c.intent;
}

} // namespace
} // namespace orvanto
