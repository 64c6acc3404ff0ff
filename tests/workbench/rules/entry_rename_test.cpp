/*
 * Tests plannedRename, which builds a new path from a selected path and a typed name, and
 * renameEntry, which carries out that plan on disk and reports whether it did. The first table
 * checks only the path composition, under Windows and POSIX rules. A fixture then builds a
 * temporary folder with two files and two sub-folders. Successful renames are checked to change
 * one entry and keep its content; refused ones must leave every entry and every file content as
 * they were.
 */
#include "workbench/rules/entry_rename.h"

#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {


// windows picks PathRules::windows() instead of PathRules::posix(); intent doubles as the printed
// case name.
struct PlanCase
{
    const char *intent;
    bool windows;
    QString selected;
    QString typed;
    QString newPath;
};

// Makes gtest print only the intent for a failing row instead of the raw bytes of the struct.
void PrintTo(const PlanCase &c, std::ostream *out)
{
    *out << c.intent;
}

class PlannedRenameTable : public testing::TestWithParam<PlanCase>
{
};

TEST_P(PlannedRenameTable, NewPathIsFolderTypedNameAndOldExtensionAsWritten)
{
    const PlanCase &c = GetParam();
    // Only newPath of the plan is checked here; whether the plan can be carried out is left to the
    // fixture tests.
    EXPECT_EQ(plannedRename(c.selected, c.typed, c.windows ? PathRules::windows() : PathRules::posix()).newPath,
              c.newPath);
}

// Worked case: "/d/v1.2/a.b.dico" with "c" keeps the folder "/d/v1.2/" and takes ".dico" from the
// last dot of the name, giving "/d/v1.2/c.dico". An empty selection still yields "/abc";
// renameEntry must then refuse it, as NothingSelectedRenamesNothing checks.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlannedRenameTable,
    testing::Values(
        PlanCase{"nominal: extension keeps its case", false, u"/d/abc.dico"_s, u"ABC"_s, u"/d/ABC.dico"_s},
        PlanCase{"nominal: Windows path", true, u"C:\\Dicos\\abc.DiCo"_s, u"X"_s, u"C:\\Dicos\\X.DiCo"_s},
        PlanCase{"nominal: a name without extension", false, u"/d/archives"_s, u"anciens"_s, u"/d/anciens"_s},
        PlanCase{"edge: only the last dot of the name counts", false, u"/d/v1.2/a.b.dico"_s, u"c"_s, u"/d/v1.2/c.dico"_s},
        PlanCase{"edge: nothing selected gives the bare name after a delimiter", false, QString(), u"abc"_s,
                 u"/abc"_s}),
    test::IntentName());

// One folder with two files and a sub-folder.
class RenameEntryTest : public testing::Test
{
protected:
    // Each test gets a fresh folder. The two files hold different contents so a swap or overwrite
    // shows, and "vide" stays empty to test renaming onto an empty folder.
    RenameEntryTest()
    {
        m_folder.write(u"abc.dico"_s, "<NOM>=n");
        m_folder.write(u"autre.dico"_s, "<AGE>=a");
        m_folder.mkdir(u"archives"_s);
        m_folder.mkdir(u"vide"_s);
    }

    // The entry name is made relative to the temporary folder, while typed is passed on as is, so
    // it may hold "/" or "..".
    bool rename(const QString &name, const QString &typed) const
    {
        return renameEntry(plannedRename(m_folder.file(name), typed));
    }

    QStringList entries() const
    {
        // Sorted by name with "." and ".." left out, so whole listings can be compared before and
        // after.
        return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    test::TempFolder m_folder;
};

TEST_F(RenameEntryTest, RenamesAFileKeepingItsExtension)
{
    EXPECT_TRUE(rename(u"abc.dico"_s, u"ABC"_s));
    EXPECT_EQ(entries(), (QStringList{u"ABC.dico"_s, u"archives"_s, u"autre.dico"_s, u"vide"_s}));
    EXPECT_EQ(m_folder.read(u"ABC.dico"_s), "<NOM>=n");
}

TEST_F(RenameEntryTest, RenamesAFolder)
{
    EXPECT_TRUE(rename(u"archives"_s, u"2023"_s));
    EXPECT_TRUE(QFileInfo(m_folder.file(u"2023"_s)).isDir());
}

struct RefusedCase
{
    const char *intent;
    QString entry;
    QString typed;
};

void PrintTo(const RefusedCase &c, std::ostream *out)
{
    *out << c.intent;
}

// Joins the fixture with parameters so every refusal starts from the same four entries.
class RefusedRenameTable : public RenameEntryTest, public testing::WithParamInterface<RefusedCase>
{
};

// Besides the false return, the listing and both file contents are compared, so a partial move or
// an overwrite also fails the case.
TEST_P(RefusedRenameTable, NothingMovesAndEveryEntryStays)
{
    const QStringList before = entries();
    EXPECT_FALSE(rename(GetParam().entry, GetParam().typed));
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(m_folder.read(u"abc.dico"_s), "<NOM>=n");
    EXPECT_EQ(m_folder.read(u"autre.dico"_s), "<AGE>=a");
}

// Refusals cover collisions that differ only in letter case, such as "AUTRE" against "autre.dico",
// and typed names with separators that would move the entry out of its folder.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedRenameTable,
    testing::Values(RefusedCase{"robustness: onto an existing file", u"abc.dico"_s, u"autre"_s},
                    RefusedCase{"robustness: a folder onto an existing file", u"archives"_s, u"abc.dico"_s},
                    RefusedCase{"robustness: a folder onto an empty folder", u"archives"_s, u"vide"_s},
                    RefusedCase{"robustness: into a sub-folder", u"abc.dico"_s, u"archives/abc"_s},
                    RefusedCase{"robustness: out to the parent folder", u"abc.dico"_s, u"../abc"_s},
                    RefusedCase{"robustness: an entry that is gone", u"parti.dico"_s, u"revenu"_s},
                    RefusedCase{"robustness: onto a name taken in another letter case", u"abc.dico"_s, u"AUTRE"_s},
                    RefusedCase{"robustness: a folder onto a folder named in another letter case", u"archives"_s,
                                u"Vide"_s}),
    test::IntentName());

// The working copy "~EXTERNE.DICO" must not get a twin "~EXTERNE.dico": the program would then
// load one and write the other.
TEST_F(RenameEntryTest, NameDifferingOnlyInTheExtensionsLetterCaseIsTaken)
{
    m_folder.write(u"~EXTERNE.DICO"_s, "<NOM>=externe");
    EXPECT_FALSE(rename(u"abc.dico"_s, u"~EXTERNE"_s));
    // The existing "~EXTERNE.DICO" keeps its content, and no second entry appears beside it.
    EXPECT_EQ(entries(), (QStringList{u"abc.dico"_s, u"archives"_s, u"autre.dico"_s, u"vide"_s, u"~EXTERNE.DICO"_s}));
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO"_s), "<NOM>=externe");
    EXPECT_EQ(m_folder.read(u"abc.dico"_s), "<NOM>=n");
}

TEST_F(RenameEntryTest, NothingSelectedRenamesNothing)
{
    EXPECT_FALSE(renameEntry(plannedRename(QString(), u"abc"_s)));
}

TEST_F(RenameEntryTest, SameNameAgainIsNoChange)
{
    // Typing the current name back counts as success, and the file keeps its content.
    EXPECT_TRUE(rename(u"abc.dico"_s, u"abc"_s));
    EXPECT_EQ(m_folder.read(u"abc.dico"_s), "<NOM>=n");
}

} // namespace
} // namespace orvanto
