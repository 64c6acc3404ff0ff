/*
 * Tests examineFile, which splits a path into its upper-cased form, its upper-cased file name and
 * its extension, and loadTargetFor, which picks where a file goes from that result and the page
 * now shown. The second table feeds examineFile's output straight into loadTargetFor under POSIX
 * rules, so a change in how examineFile splits paths can shift both tables. The decision order the
 * cases pin is the extension first, then words found in the upper-cased path, then the shown page.
 */
#include "workbench/rules/file_by_type.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {


struct ExamineCase
{
    const char *intent;
    // windows picks PathRules::windows(), so a backslash is the separator; otherwise only "/"
    // separates.
    bool windows;
    QString path;
    QString upperPath;
    QString upperFileName;
    // The extension keeps its leading dot and is upper-cased; an empty QString means there is
    // none.
    QString extension;
};

void PrintTo(const ExamineCase &c, std::ostream *out)
{
    *out << c.intent;
}

class ExamineFileTable : public testing::TestWithParam<ExamineCase>
{
};

TEST_P(ExamineFileTable, UpperCasesThePathAndTakesNameAndExtension)
{
    const ExamineCase &c = GetParam();
    const FileUnderTest file = examineFile(c.path, c.windows ? PathRules::windows() : PathRules::posix());
    EXPECT_EQ(file.upperPath, c.upperPath);
    EXPECT_EQ(file.upperFileName, c.upperFileName);
    EXPECT_EQ(file.extension, c.extension);
}

// Only ASCII letters are upper-cased, so "été" becomes "éTé". The extension starts at the last dot
// of the name: "abc.dico.bak" gives ".BAK", and a name that is only ".dico" is its own extension.
// A dot that is only in a folder gives no extension. A trailing separator makes the folder's own
// name the file name, and "/" gives an empty name.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExamineFileTable,
    testing::Values(
        ExamineCase{"nominal: extension in any case", false, u"/home/dr/abc.Dico"_s, u"/HOME/DR/ABC.DICO"_s,
                    u"ABC.DICO"_s, u".DICO"_s},
        ExamineCase{"nominal: accented letters keep their case", false, u"/home/dr/été.tramel"_s,
                    u"/HOME/DR/éTé.TRAMEL"_s, u"éTé.TRAMEL"_s, u".TRAMEL"_s},
        ExamineCase{"nominal: Windows path", true, u"C:\\Dicos\\Interne\\abc.dicu"_s, u"C:\\DICOS\\INTERNE\\ABC.DICU"_s,
                    u"ABC.DICU"_s, u".DICU"_s},
        ExamineCase{"nominal: the last dot makes the extension", false, u"/d/abc.dico.bak"_s, u"/D/ABC.DICO.BAK"_s,
                    u"ABC.DICO.BAK"_s, u".BAK"_s},
        ExamineCase{"edge: a name that is only an extension", false, u"/d/.dico"_s, u"/D/.DICO"_s, u".DICO"_s,
                    u".DICO"_s},
        ExamineCase{"edge: no extension", false, u"/d/notes"_s, u"/D/NOTES"_s, u"NOTES"_s, QString()},
        ExamineCase{"edge: a dot in a folder name only", false, u"/d/v1.dico/notes"_s, u"/D/V1.DICO/NOTES"_s,
                    u"NOTES"_s, QString()},
        ExamineCase{"edge: a folder given with its separator has its own name and no extension", false,
                    u"/d/lettres.rtf/"_s, u"/D/LETTRES.RTF/"_s, u"LETTRES.RTF"_s, QString()},
        ExamineCase{"robustness: empty path", false, QString(), QString(), QString(), QString()},
        ExamineCase{"robustness: the root folder", false, u"/"_s, u"/"_s, QString(), QString()}),
    test::IntentName());

struct TargetCase
{
    const char *intent;
    QString path;
    // shownPage takes one of the page constants ExternalPage, InternalPage, VelmoraPage or
    // FusionPage.
    int shownPage;
    LoadTarget expected;
};

void PrintTo(const TargetCase &c, std::ostream *out)
{
    *out << c.intent;
}

class LoadTargetTable : public testing::TestWithParam<TargetCase>
{
};

TEST_P(LoadTargetTable, ExtensionThenWordsOfThePathThenShownPageDecide)
{
    const TargetCase &c = GetParam();
    EXPECT_EQ(loadTargetFor(examineFile(c.path, PathRules::posix()), c.shownPage), c.expected);
}

// Worked order: "/home/Internet/EXTERNE.dico" upper-cases to a path holding "INTERNE" inside
// "INTERNET". That word is tested first, so the file loads as internal by name although it is
// named EXTERNE. ".dicu" always gives QuestionList, and ".rtf" stays external even with INTERNE,
// while ".txt" with INTERNE goes internal. With no side word, the page decides: external and
// fusion pages load external, the internal page loads internal, and the Velmora page loads
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Targets, LoadTargetTable,
    testing::Values(
        TargetCase{"nominal: INTERNE anywhere in the path is tested before EXTERNE", u"/home/Internet/EXTERNE.dico"_s,
                   ExternalPage, LoadTarget::InternalDictionaryByName},
        TargetCase{"nominal: INTERNE is tested before VELMORA.DICO", u"/d/interne/~velmora.dico"_s, ExternalPage,
                   LoadTarget::InternalDictionaryByName},
        TargetCase{"nominal: Velmora's dictionary", u"/d/~Velmora.dico"_s, InternalPage, LoadTarget::VelmoraDictionary},
        TargetCase{"nominal: EXTERNE whatever page is shown", u"/d/~externe.dico"_s, VelmoraPage,
                   LoadTarget::ExternalDictionaryByName},
        TargetCase{"nominal: no side named, external page", u"/d/dupont.dico"_s, ExternalPage,
                   LoadTarget::ExternalDictionaryByPage},
        TargetCase{"nominal: no side named, fusion page goes external", u"/d/dupont.dico"_s, FusionPage,
                   LoadTarget::ExternalDictionaryByPage},
        TargetCase{"nominal: no side named, internal page", u"/d/dupont.dico"_s, InternalPage,
                   LoadTarget::InternalDictionaryByPage},
        TargetCase{"nominal: no side named, Velmora page loads nothing", u"/d/dupont.dico"_s, VelmoraPage,
                   LoadTarget::Nothing},
        TargetCase{"nominal: extension in mixed case", u"/d/abc.Dico"_s, ExternalPage,
                   LoadTarget::ExternalDictionaryByPage},
        TargetCase{"nominal: question list whatever the path names", u"/d/interne/orvanto.dicu"_s, InternalPage,
                   LoadTarget::QuestionList},
        TargetCase{"nominal: script", u"/d/bilan.tramel"_s, InternalPage, LoadTarget::ExternalScript},
        TargetCase{"nominal: letter with INTERNE goes to the internal editor", u"/d/Internet/lettre.txt"_s,
                   ExternalPage, LoadTarget::InternalScript},
        TargetCase{"nominal: universal script", u"/d/interne/bilan.trau"_s, ExternalPage, LoadTarget::UniversalScript},
        TargetCase{"nominal: RTF with INTERNE still goes to the external editor", u"/d/interne/lettre.rtf"_s,
                   InternalPage, LoadTarget::RichExternalScript},
        TargetCase{"edge: fusion dictionary file loads nothing", u"/d/A_B.OVX"_s, ExternalPage, LoadTarget::Nothing},
        TargetCase{"edge: folder without a dot loads nothing", u"/d/archives"_s, ExternalPage, LoadTarget::Nothing},
        TargetCase{"edge: an empty path loads nothing", QString(), ExternalPage, LoadTarget::Nothing},
        TargetCase{"edge: the extension must be whole", u"/d/abc.dicom"_s, ExternalPage, LoadTarget::Nothing}),
    test::IntentName());

} // namespace
} // namespace orvanto
