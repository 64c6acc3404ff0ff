/*
 * Checks the rules that tie a question to its information file: the key taken from the question
 * text, whether that key may name a file under POSIX or Windows path rules, the text of the lookup
 * error, the file's path, and the sixteen-line template written into a new file. Each table test
 * passes every row through one function and compares the result with the row's expected value,
 * naming the instance after the row's label. The template is checked three ways: as exact bytes,
 * as the sizes of its field and rule lines, and as a byte round trip for a key the code page
 * cannot hold.
 */
#include "workbench/rules/question_info_file.h"

#include "platform/text/text_file.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::hexBytes;
using orvanto::test::PrintTo;

struct KeyCase
{
    // The label becomes the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // each label must be unique and made only of letters, digits and underscores, as gtest
    // requires.
    const char *label;
    QString question;
    QString key;
};

class QuestionInfoKeyTable : public testing::TestWithParam<KeyCase>
{
};

TEST_P(QuestionInfoKeyTable, TakesTheTextUpToTheFirstClosingBracket)
{
    // By the rows, the first character is dropped whatever it is, and the key runs up to the first
    // '>': "<A>B>" gives "A". With no '>' at all, or with the first '>' at the start (">NOM") or
    // straight after the first character ("<>"), the key is empty.
    EXPECT_EQ(questionInfoKey(GetParam().question), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuestionInfoKeyTable,
    testing::Values(KeyCase{"nominal_normalised_key", u"<NOM>"_s, u"NOM"_s},
                    KeyCase{"nominal_header_key", u"<_AUTEUR>"_s, u"_AUTEUR"_s},
                    KeyCase{"nominal_first_closing_bracket_ends_the_key", u"<A>B>"_s, u"A"_s},
                    KeyCase{"nominal_first_character_is_skipped_whatever_it_is", u"XNOM>"_s,
                            u"NOM"_s},
                    KeyCase{"edge_no_closing_bracket", u"NOM"_s, QString()},
                    KeyCase{"edge_empty_brackets", u"<>"_s, QString()},
                    KeyCase{"edge_closing_bracket_first", u">NOM"_s, QString()},
                    KeyCase{"edge_empty_question", QString(), QString()}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.label); });

struct SafetyCase
{
    const char *label;
    QString key;
    PathRules rules;
    // namesAFile is the expected answer: true when the key may be used as it stands to name a file
    // inside the folder.
    bool namesAFile;
};

class QuestionInfoKeySafetyTable : public testing::TestWithParam<SafetyCase>
{
};

TEST_P(QuestionInfoKeySafetyTable, KeyThatWouldLeaveTheFolderNamesNoFile)
{
    EXPECT_EQ(questionInfoKeyNamesAFile(GetParam().key, GetParam().rules), GetParam().namesAFile);
}

// Separators refuse a key under both rule sets, the backslash even under POSIX rules. Two dots
// stay allowed, alone or inside a key, since the key always gets "@" before it and ".TXT" after
// it, so ".." names "@...TXT". A colon is refused only under Windows rules, as in "C:x".
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionInfoKeySafetyTable,
    testing::Values(SafetyCase{"nominal_plain_key", u"NOM_DE_JEUNE_FILLE"_s, PathRules::posix(), true},
                    SafetyCase{"nominal_empty_key", QString(), PathRules::posix(), true},
                    SafetyCase{"nominal_single_dots_and_colon_on_posix", u"A.B:C"_s, PathRules::posix(), true},
                    SafetyCase{"robustness_climbing_out", u"../../etc/x"_s, PathRules::posix(), false},
                    SafetyCase{"robustness_sub_folder", u"A/B"_s, PathRules::posix(), false},
                    SafetyCase{"robustness_backslash_on_every_host", u"A\\B"_s, PathRules::posix(), false},
                    SafetyCase{"nominal_two_dots_inside_cannot_leave_the_folder", u"A..B"_s, PathRules::posix(),
                               true},
                    SafetyCase{"nominal_two_dots_alone_name_the_file_at_dots", u".."_s, PathRules::posix(), true},
                    SafetyCase{"robustness_drive_colon_on_windows", u"C:x"_s, PathRules::windows(), false}),
    [](const testing::TestParamInfo<SafetyCase> &info) { return std::string(info.param.label); });

TEST(QuestionInfoLookupError, ShowsTheErrorThenTheOperationWithPathAndKeyThenTheLine)
{
    // The parts are joined by \r\n with a blank line between them: the message, the procedure line
    // carrying path and key separated by ";", then "LIGNE 471". The key "%1" comes back as
    // written, and an empty path leaves "(;%1)".
    EXPECT_EQ(questionInfoLookupErrorText(u"Erreur"_s, QString(), u"%1"_s),
              u"Erreur\r\n\r\nprocedure TForm1.GetFile_QuestionInfo(;%1)\r\n\r\nLIGNE 471"_s);
    EXPECT_EQ(questionInfoLookupErrorText(u"Erreur"_s, u"/d/@A.TXT"_s, u"A"_s),
              u"Erreur\r\n\r\nprocedure TForm1.GetFile_QuestionInfo(/d/@A.TXT;A)\r\n\r\nLIGNE 471"_s);
}

TEST(QuestionInfoPath, JoinsFolderDelimiterAtKeyAndExtensionAsTheyAre)
{
    // Folder, the separator of the rules, "@", key and ".TXT" are joined with no cleanup: a
    // trailing '/' in the folder gives "//", and an empty key gives "@.TXT".
    EXPECT_EQ(questionInfoPath(u"/work/dicos"_s, u"NOM"_s, PathRules::posix()),
              u"/work/dicos/@NOM.TXT"_s);
    EXPECT_EQ(questionInfoPath(u"C:\\dicos"_s, u"NOM"_s, PathRules::windows()),
              u"C:\\dicos\\@NOM.TXT"_s);
    EXPECT_EQ(questionInfoPath(u"/work/dicos/"_s, u"NOM"_s, PathRules::posix()),
              u"/work/dicos//@NOM.TXT"_s);
    EXPECT_EQ(questionInfoPath(u"/work/dicos"_s, QString(), PathRules::posix()),
              u"/work/dicos/@.TXT"_s);
}

TEST(QuestionInfoTemplate, IsSixteenWindows1252LinesEachEndedByCrLf)
{
    // Each literal is cut right after its \xE9 escape, because a hex escape would otherwise
    // swallow the following letters that are hex digits, such as the "f" of "finition" or the "c"
    // of "cision".
    const QByteArray expected =
        "*** <NOM> ***\r\n"
        "D\xE9" "finition : \r\n"
        "--------------------------------------------------------------------------------\r\n"
        "== QUESTION =={NOM} : Valeur/D\xE9" "faut\r\n"
        "--------------------------------------------------------------------------------\r\n"
        "Type           : \r\n"
        "Unit\xE9" "          : \r\n"
        "Pr\xE9" "cision      : \r\n"
        "Minimum        : \r\n"
        "Maximum        : \r\n"
        "Obligatoire    : \r\n"
        "Lecture seule  : \r\n"
        "--------------------------------------------------------------------------------\r\n"
        "Note           : \r\n"
        "\r\n"
        "Incidence Velmora :\r\n";
    EXPECT_EQ(hexBytes(questionInfoTemplateBytes(u"NOM"_s)), hexBytes(expected));
}

TEST(QuestionInfoTemplate, FieldLinesAreSeventeenCharactersAndRulesEighty)
{
    const QStringList lines = questionInfoTemplateLines(u"NOM"_s);
    ASSERT_EQ(lines.size(), 16);
    // Numbers count lines from 1 as a reader does, hence number - 1. Each field line pads its
    // label with spaces to 17 characters, as in "Type" plus 11 spaces plus ": ".
    for (int number : {6, 7, 8, 9, 10, 11, 12, 14}) {
        EXPECT_EQ(lines.at(number - 1).size(), 17) << "line " << number;
        EXPECT_TRUE(lines.at(number - 1).endsWith(u": "_s)) << "line " << number;
    }
    for (int number : {3, 5, 13})
        EXPECT_EQ(lines.at(number - 1), QString(80, u'-')) << "line " << number;
}

// A key that the code page cannot hold must not come back as "?" in the file made for it.
TEST(QuestionInfoTemplate, KeyOutsideWindows1252IsKeptWhole)
{
    // Reading the written bytes back with decodeTextLines, under the file's own name, must give
    // exactly the template's lines, with the key unchanged in the first one.
    const QString key = u"ΔPOIDS"_s;
    const TextLines read = decodeTextLines(questionInfoTemplateBytes(key), u"@ΔPOIDS.TXT"_s);
    EXPECT_EQ(read.lines, questionInfoTemplateLines(key));
    EXPECT_EQ(read.lines.front(), u"*** <ΔPOIDS> ***"_s);
}

} // namespace
} // namespace orvanto
