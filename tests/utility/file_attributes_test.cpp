/*
 * Table tests for two system routines. HasFlags is expected to hold only when every bit of the
 * mask is set in the value, and IsDirectory to be true only for a path that names an existing
 * folder, following symbolic links. Each row's intent string names its generated test through
 * test::IntentName and prints in failure messages through the PrintTo beside the row type.
 */
#include "utility/system_routines.h"

#include "support/case_names.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

struct FlagsCase
{
    // Names the generated test and is what PrintTo writes for the row.
    const char *intent;
    quint32 value;
    // Bits that must all be present in value; holds is the expected result.
    quint32 mask;
    bool holds;
};

void PrintTo(const FlagsCase &c, std::ostream *out)
{
    *out << c.intent;
}

class HasFlagsTable : public testing::TestWithParam<FlagsCase>
{
};

TEST_P(HasFlagsTable, HoldsWhenEveryBitOfTheMaskIsSet)
{
    // Holding means (value & mask) == mask. For the row 0x10 with mask 0x30, 0x10 & 0x30 is 0x10,
    // not 0x30, so the result is false; a zero mask holds for any value.
    EXPECT_EQ(HasFlags(GetParam().value, GetParam().mask), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(
    Bits, HasFlagsTable,
    testing::Values(FlagsCase{"nominal: folder bit among others", 0x31, 0x10, true},
                    FlagsCase{"nominal: folder bit missing", 0x21, 0x10, false},
                    FlagsCase{"nominal: empty mask on zero", 0, 0, true},
                    FlagsCase{"nominal: empty mask on all bits", 0xFFFFFFFF, 0, true},
                    FlagsCase{"robustness: only part of the mask set", 0x10, 0x30, false},
                    FlagsCase{"robustness: all bits", 0xFFFFFFFF, 0xFFFFFFFF, true},
                    FlagsCase{"robustness: top bit missing", 0x7FFFFFFF, 0x80000000, false}),
    test::IntentName());

struct PathCase
{
    const char *intent;
    QString name; // in the test's folder; empty: the empty path
    bool isFolder;
};

void PrintTo(const PathCase &c, std::ostream *out)
{
    *out << c.intent;
}

class IsDirectoryTable : public testing::TestWithParam<PathCase>
{
protected:
    // Each test gets a fresh folder with a file, a plain folder, a hidden folder and three
    // symbolic links. The "gone" target is never created, so that last link is broken.
    IsDirectoryTable()
    {
        m_folder.write(u"file.dico"_s, "x");
        m_folder.mkdir(u"folder"_s);
        m_folder.mkdir(u".hidden"_s);
        QFile::link(m_folder.file(u"folder"_s), m_folder.file(u"link-to-folder"_s));
        QFile::link(m_folder.file(u"file.dico"_s), m_folder.file(u"link-to-file"_s));
        QFile::link(m_folder.file(u"gone"_s), m_folder.file(u"broken-link"_s));
    }
    test::TempFolder m_folder;
};

TEST_P(IsDirectoryTable, TrueOnlyForAnExistingFolder)
{
    // An empty name maps to an empty path, not to the test folder itself, which would be a folder
    // and give true.
    const QString path = GetParam().name.isEmpty() ? QString() : m_folder.file(GetParam().name);
    EXPECT_EQ(IsDirectory(path), GetParam().isFolder);
}

// The trailing separator row checks that "folder/" still counts as the folder.
INSTANTIATE_TEST_SUITE_P(Paths, IsDirectoryTable,
                         testing::Values(PathCase{"nominal: folder", u"folder"_s, true},
                                         PathCase{"nominal: folder with trailing separator", u"folder/"_s, true},
                                         PathCase{"nominal: hidden folder", u".hidden"_s, true},
                                         PathCase{"nominal: file", u"file.dico"_s, false},
                                         PathCase{"nominal: missing path", u"missing"_s, false},
                                         PathCase{"nominal: link to a folder is followed", u"link-to-folder"_s, true},
                                         PathCase{"robustness: link to a file", u"link-to-file"_s, false},
                                         PathCase{"robustness: broken link", u"broken-link"_s, false},
                                         PathCase{"robustness: empty path", QString(), false}),
                         test::IntentName());

} // namespace
} // namespace orvanto
