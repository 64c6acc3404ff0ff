/*
 * Checks the rules for merging several dictionary files into one. groupedDictionaryLines drops
 * every line holding a header mark and sorts the remaining lines with a comparison the caller
 * supplies. It puts a three-line header in front: an author line or an empty line, "<_CODE>=0",
 * and the title "G L O B A L". It keeps each key once in any letter case and reports the lines it
 * leaves out. The file checks how the merged file is named and placed, and the French texts shown
 * around the merge. The fixture's comparison is a case-insensitive French collator.
 */
#include "workbench/rules/dictionary_grouping.h"

#include "platform/text/key_value_strings.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <QCollator>
#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// The collation the dictionary grids sort with: French, case ignored.
class DictionaryGrouping : public testing::Test
{
protected:
    // Without case insensitivity the collator would separate "B=2" and "a=1" differently from how
    // the dictionary grids sort.
    DictionaryGrouping() { m_collator.setCaseSensitivity(Qt::CaseInsensitive); }

    // groupAll returns both the merged lines and the left-out lines; group keeps only the merged
    // lines for tests that need nothing more.
    GroupedDictionary groupAll(const QList<QStringList> &files) const
    {
        return groupedDictionaryLines(files, [this](const QString &a, const QString &b) {
            return m_collator.compare(a, b);
        });
    }
    QStringList group(const QList<QStringList> &files) const { return groupAll(files).lines; }

    QCollator m_collator{QLocale(QLocale::French, QLocale::France)};
};

TEST_F(DictionaryGrouping, JoinsFilesWithoutTheirHeadersAndAddsTheGlobalHeader)
{
    // Both files begin with an author line, and the later file's "Dr Durand" is the one kept. The
    // first file's "<_CODE>=12" is dropped, and the header gets "<_CODE>=0" instead.
    const QStringList grouped =
        group({{u"<_AUTEUR>=Dr Martin"_s, u"<_TITRE>=Bilan"_s, u"<NOM>=£[SG : nom]#"_s,
                u"<_CODE>=12"_s},
               {u"<_AUTEUR>=Dr Durand"_s, u"<AGE>=£[SG : age]#"_s}});
    // The three header lines come first and are not sorted with the body, which follows in
    // collation order.
    const QStringList expected = {u"<_AUTEUR>=Dr Durand"_s, u"<_CODE>=0"_s,
                                  u"<_TITRE>=G L O B A L"_s, u"<AGE>=£[SG : age]#"_s,
                                  u"<NOM>=£[SG : nom]#"_s};
    EXPECT_EQ(grouped, expected);
}

TEST_F(DictionaryGrouping, AuthorLineCountsOnlyAsAFilesFirstLine)
{
    const QStringList grouped =
        group({{u"<_AUTEUR>=Dr Martin"_s, u"<NOM>=n"_s},
               {u"<AGE>=a"_s, u"<_AUTEUR>=Dr Durand"_s}});
    // "Dr Martin" opens the first file and is kept. "Dr Durand" is the second file's second line,
    // so it counts as no author and is dropped like any header-mark line.
    EXPECT_TRUE(grouped.contains(u"<_AUTEUR>=Dr Martin"_s));
    EXPECT_FALSE(grouped.contains(u"<_AUTEUR>=Dr Durand"_s));
}

TEST_F(DictionaryGrouping, NoAuthorLineLeavesAnEmptyLine)
{
    // The only author line is not a first line, so the author slot stays an empty QString.
    const QStringList grouped = group({{u"<NOM>=n"_s, u"<_AUTEUR>=Dr Martin"_s}, {u"<AGE>=a"_s}});
    const QStringList expected = {QString(), u"<_CODE>=0"_s, u"<_TITRE>=G L O B A L"_s,
                                  u"<AGE>=a"_s, u"<NOM>=n"_s};
    EXPECT_EQ(grouped, expected);
}

TEST_F(DictionaryGrouping, LineHoldingAHeaderMarkAnywhereIsDropped)
{
    // The mark "<_TITRE>" sits inside a value, yet the whole line still goes. The empty second
    // file adds nothing.
    const QStringList grouped = group({{u"<NOM>=voir <_TITRE>"_s, u"<AGE>=a"_s}, {}});
    EXPECT_FALSE(grouped.contains(u"<NOM>=voir <_TITRE>"_s));
    EXPECT_TRUE(grouped.contains(u"<AGE>=a"_s));
}

TEST_F(DictionaryGrouping, NoFilesGiveTheHeaderAlone)
{
    // With no files there is no author, so the empty author slot still opens the header.
    const QStringList expected = {QString(), u"<_CODE>=0"_s, u"<_TITRE>=G L O B A L"_s};
    EXPECT_EQ(group({}), expected);
}

// Chosen so that the grouped file loads back into a grid, which refuses a key that repeats in
// any letter case: a line found in several files loses nothing and stays once; of different
// lines with one key, the first in list order stays and the others are told.
TEST_F(DictionaryGrouping, KeyStandsOnceInAnyLetterCaseAndTheLinesLeftOutAreTold)
{
    // "<AGE>=a" and "sans clé" repeat unchanged and stay once without being reported. "<nom>=x",
    // "<NOM>=y" and "<Age>=âge" repeat a kept key in another form, so they are reported. The
    // second "<nom>=x" is not reported a second time.
    const GroupedDictionary grouped =
        groupAll({{u"<NOM>=x"_s, QString(), u"<AGE>=a"_s, u"sans clé"_s},
                  {u"<nom>=x"_s, QString(), u"<NOM>=y"_s, u"<AGE>=a"_s, u"sans clé"_s, u"<nom>=x"_s, u"=libre"_s},
                  {u"<Age>=âge"_s, u"<DDN>=d"_s}});
    const QStringList expected = {QString(), u"<_CODE>=0"_s, u"<_TITRE>=G L O B A L"_s, u"<AGE>=a"_s,
                                  u"<DDN>=d"_s, u"<NOM>=x"_s, u"=libre"_s, u"sans clé"_s};
    EXPECT_EQ(grouped.lines, expected);
    EXPECT_EQ(grouped.leftOut, (QStringList{u"<nom>=x"_s, u"<NOM>=y"_s, u"<Age>=âge"_s}))
        << "in list order, each once";

    KeyValueStrings grid;
    grid.replaceAll(grouped.lines);
    // A throw from replaceAll would fail the test, so getting the same lines back shows the grid
    // accepted every key.
    EXPECT_EQ(grid.lines(), expected) << "the whole file loads back into a grid";
}

TEST_F(DictionaryGrouping, SortsWithTheComparisonGiven)
{
    // Code-point order would put "B=2" before "a=1"; the collation ignores case.
    const QStringList grouped = group({{u"B=2"_s, u"a=1"_s}});
    EXPECT_LT(grouped.indexOf(u"a=1"_s), grouped.indexOf(u"B=2"_s));

    // Reversing the arguments reverses the order, which shows the order comes from the comparison
    // passed in and from nothing built in.
    const QStringList reversed = groupedDictionaryLines(
        {{u"a=1"_s, u"B=2"_s}},
        [this](const QString &x, const QString &y) { return m_collator.compare(y, x); }).lines;
    EXPECT_LT(reversed.indexOf(u"B=2"_s), reversed.indexOf(u"a=1"_s));
}

struct NameCase
{
    const char *label;
    QString chosenPath;
    QString fileName;
};

class GroupedDictionaryNameTable : public testing::TestWithParam<NameCase>
{
};

TEST_P(GroupedDictionaryNameTable, PutsAnUnderscoreInFrontAndUpperCasesAscii)
{
    // PathRules::posix makes "/" the folder separator whatever the host system is.
    EXPECT_EQ(groupedDictionaryFileName(GetParam().chosenPath, PathRules::posix()),
              GetParam().fileName);
}

// Only ASCII letters are upper-cased: "été.dico" gives "_éTé.DICO". A path ending in a separator
// has an empty file name, so no underscore is added.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupedDictionaryNameTable,
    testing::Values(
        NameCase{"nominal_underscore_added", u"/home/u/global.DICO"_s, u"_GLOBAL.DICO"_s},
        NameCase{"nominal_underscore_not_doubled", u"/home/u/_abc.dico"_s, u"_ABC.DICO"_s},
        NameCase{"nominal_accented_letters_keep_their_case", u"/home/u/été.dico"_s,
                 u"_éTé.DICO"_s},
        NameCase{"nominal_folder_part_is_dropped", u"/home/dossier/x.dico"_s, u"_X.DICO"_s},
        NameCase{"edge_name_without_folder", u"x.dico"_s, u"_X.DICO"_s},
        NameCase{"edge_empty_name_gets_no_underscore", u"/home/u/"_s, QString()}),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.label); });

TEST(GroupedDictionaryPath, IsInTheFileListFolderWhateverFolderWasChosen)
{
    // Only the file name comes from the chosen path; the folder is the file-list folder. A
    // trailing separator on that folder is not doubled.
    EXPECT_EQ(groupedDictionaryPath(u"/work/dicos"_s, u"/ailleurs/global.DICO"_s,
                                    PathRules::posix()),
              u"/work/dicos/_GLOBAL.DICO"_s);
    EXPECT_EQ(groupedDictionaryPath(u"/work/dicos/"_s, u"/ailleurs/global.DICO"_s,
                                    PathRules::posix()),
              u"/work/dicos/_GLOBAL.DICO"_s);
    // Under PathRules::windows the backslash separates folders, so the result is joined with one.
    EXPECT_EQ(groupedDictionaryPath(u"C:\\dicos"_s, u"D:\\autre\\global.DICO"_s,
                                    PathRules::windows()),
              u"C:\\dicos\\_GLOBAL.DICO"_s);
}

TEST(GroupingTexts, ConfirmationHasItsFifteenLines)
{
    const QString stars = QString(80, u'*');
    // Lines end in CRLF, the count stands before "  Dictionnaires ?", and the final line has no
    // line break after it.
    const QString expected =
        u"Vous allez regrouper : \r\n"_s
        + u"\r\n"_s
        + u"2  Dictionnaires ?\r\n"_s
        + u"\r\n"_s
        + stars + u"\r\n"_s
        + u"\r\n"_s
        + u"Il est fortement recommandé de ne regrouper que les dictionnaires du \"MEME AUTEUR\"\r\n"_s
        + u"Regrouper les dictionnaires d'auteurs différents n'a pas de sens !\r\n"_s
        + u"\r\n"_s
        + u"Le Regroupement des Dictionnaires, permettra ensuite de n'utiliser qu'un seul _DICO\r\n"_s
        + u"pour tous les scripts/tramel du même auteur\r\n"_s
        + u"\r\n"_s
        + stars + u"\r\n"_s
        + u"\r\n"_s
        + u"Utilisez le Filtre ou pointez les fichiers (CTRL+CLIC) pour modifier la sélection"_s;
    EXPECT_EQ(groupingConfirmationText(2), expected);
    // A count of zero is formatted like any other count.
    EXPECT_TRUE(groupingConfirmationText(0).contains(u"\r\n0  Dictionnaires ?\r\n"_s));
}

TEST(GroupingTexts, LeftOutLinesAreCountedAndTheFirstTwentyNamed)
{
    // The saved path is shown with native separators. The count comes next, then each left-out
    // line on its own CRLF-separated line.
    EXPECT_EQ(groupingLeftOutText(u"/dicos/_GLOBAL.DICO"_s, {u"<nom>=x"_s, u"<NOM>=y"_s}),
              u"Le regroupement a été enregistré dans :\r\n"_s
                  + QDir::toNativeSeparators(u"/dicos/_GLOBAL.DICO"_s)
                  + u"\r\n\r\n2 ligne(s) laissée(s) de côté : leur clé figure déjà, quelle que soit la casse, "
                    u"sur une ligne gardée (la première ligne de chaque clé est gardée) :\r\n"
                    u"<nom>=x\r\n<NOM>=y"_s);

    QStringList many;
    // Twenty-five lines are more than the twenty listed, so the text stops after "<K20>=v" and
    // ends with "et 5 autre(s)", the 25 − 20 lines not shown.
    for (int i = 1; i <= 25; ++i)
        many.append(u"<K%1>=v"_s.arg(i));
    const QString text = groupingLeftOutText(u"/dicos/_GLOBAL.DICO"_s, many);
    EXPECT_TRUE(text.contains(u"\r\n25 ligne(s) laissée(s) de côté"_s));
    EXPECT_TRUE(text.contains(u"\r\n<K20>=v\r\n"_s));
    EXPECT_FALSE(text.contains(u"<K21>"_s));
    EXPECT_TRUE(text.endsWith(u"\r\n<K20>=v\r\net 5 autre(s)"_s));
}

TEST(GroupingTexts, OneChosenFileNotice)
{
    EXPECT_EQ(groupingNeedsTwoFilesText(),
              u"Vous devez selectionner au moins 2 dicos pour pouvoir les Fusionner"_s);
}

} // namespace
} // namespace orvanto
