#include "utility/system_routines.h"

#include "support/case_names.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

QStringList folderContent(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A program folder as a backup finds it: three files, one hidden and one read-only, and two
// sub-folders, beside an empty backup folder.
class CopyFolderFilesTest : public testing::Test
{
protected:
    CopyFolderFilesTest()
    {
        m_folder.write(u"program/~EXTERNE.DICO"_s, "<NOM>=nom");
        m_folder.write(u"program/.orvanto.ini"_s, "[OPTIONS]");
        m_folder.write(u"program/notes.txt"_s, "lecture seule");
        QFile::setPermissions(m_folder.file(u"program/notes.txt"_s), kReadOnly);
        m_folder.write(u"program/SAUVE/old.dico"_s, "old");
        m_folder.mkdir(u"program/empty.d"_s);
        m_folder.mkdir(u"backup"_s);
    }

    QString program() const { return m_folder.file(u"program"_s); }
    QString backup() const { return m_folder.file(u"backup"_s); }

    test::TempFolder m_folder;
};

TEST_F(CopyFolderFilesTest, CopiesEveryFileHiddenAndReadOnlyIncludedAndLeavesSubFoldersAlone)
{
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 3);

    EXPECT_EQ(folderContent(backup()), (QStringList{u".orvanto.ini"_s, u"notes.txt"_s, u"~EXTERNE.DICO"_s}));
    EXPECT_EQ(m_folder.read(u"backup/~EXTERNE.DICO"_s), "<NOM>=nom");
    EXPECT_EQ(m_folder.read(u"backup/notes.txt"_s), "lecture seule");
}

// The executable has no extension on this host, and a backup must take it too.
TEST_F(CopyFolderFilesTest, StarDotStarTakesNamesWithoutADotAsAWindowsSearchDoes)
{
    m_folder.write(u"program/orvanto"_s, "\x7f" "ELF");

    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 4);
    EXPECT_EQ(m_folder.read(u"backup/orvanto"_s), "\x7f" "ELF");
    EXPECT_EQ(CopyFolderFiles(u"*.dico;*.*"_s, program(), m_folder.mkdir(u"second"_s)), 4);
    EXPECT_EQ(CopyFolderFiles(u"*.txt;*.dico"_s, program(), m_folder.mkdir(u"third"_s)), 2)
        << "a mask of its own still chooses by name";
}

TEST_F(CopyFolderFilesTest, SecondRunReplacesTheCopiesAndGivesTheSameCount)
{
    ASSERT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 3);
    m_folder.write(u"program/~EXTERNE.DICO"_s, "<NOM>=nom du patient");

    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 3);
    EXPECT_EQ(m_folder.read(u"backup/~EXTERNE.DICO"_s), "<NOM>=nom du patient");
    EXPECT_EQ(folderContent(backup()).size(), 3) << "no temporary file is left behind";
}

TEST_F(CopyFolderFilesTest, MissingTargetFolderCopiesNothing)
{
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), m_folder.file(u"nowhere"_s)), 0);
    EXPECT_FALSE(m_folder.exists(u"nowhere"_s));
}

TEST_F(CopyFolderFilesTest, MissingSourceFolderCopiesNothing)
{
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, m_folder.file(u"nowhere"_s), backup()), 0);
    EXPECT_EQ(folderContent(backup()), QStringList());
}

TEST_F(CopyFolderFilesTest, OnlyNamesMatchingTheMaskAreCopied)
{
    EXPECT_EQ(CopyFolderFiles(u"*.dico;*.txt"_s, program(), backup()), 2);
    EXPECT_EQ(folderContent(backup()), (QStringList{u"notes.txt"_s, u"~EXTERNE.DICO"_s}));
}

TEST_F(CopyFolderFilesTest, ReadOnlyTargetIsLeftAloneAndNotCounted)
{
    m_folder.write(u"backup/notes.txt"_s, "ancienne copie");
    QFile::setPermissions(m_folder.file(u"backup/notes.txt"_s), kReadOnly);

    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 2);
    EXPECT_EQ(m_folder.read(u"backup/notes.txt"_s), "ancienne copie");
}

struct SeparatorCase
{
    const char *intent;
    bool sourceSeparator;
    bool targetSeparator;
};

void PrintTo(const SeparatorCase &c, std::ostream *out)
{
    *out << c.intent;
}

class CopyFolderSeparatorTable : public CopyFolderFilesTest, public testing::WithParamInterface<SeparatorCase>
{
};

TEST_P(CopyFolderSeparatorTable, TrailingSeparatorMakesNoDifference)
{
    const QString source = program() + (GetParam().sourceSeparator ? u"/"_s : QString());
    const QString target = backup() + (GetParam().targetSeparator ? u"/"_s : QString());
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, source, target), 3);
    EXPECT_EQ(folderContent(backup()).size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Separators, CopyFolderSeparatorTable,
                         testing::Values(SeparatorCase{"nominal: neither", false, false},
                                         SeparatorCase{"nominal: both", true, true},
                                         SeparatorCase{"nominal: source only", true, false},
                                         SeparatorCase{"nominal: target only", false, true}),
                         test::IntentName());

// One source file and the target names that a copy may meet.
class CopyFileToTest : public testing::Test
{
protected:
    CopyFileToTest() { m_source = m_folder.write(u"ABC.DICO"_s, "<NOM>=nom"); }

    test::TempFolder m_folder;
    QString m_source;
};

TEST_F(CopyFileToTest, CopiesIntoANewFile)
{
    EXPECT_TRUE(CopyFileTo(m_source, m_folder.file(u"copie.dico"_s)));
    EXPECT_EQ(m_folder.read(u"copie.dico"_s), "<NOM>=nom");
}

TEST_F(CopyFileToTest, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    const QString target = m_folder.write(u"copie.dico"_s, "ancien contenu bien plus long");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(target, permissions);

    EXPECT_TRUE(CopyFileTo(m_source, target));
    EXPECT_EQ(m_folder.read(u"copie.dico"_s), "<NOM>=nom");
    EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), permissions);
}

TEST_F(CopyFileToTest, CopyOfAReadOnlyFileCanBeReplacedLater)
{
    QFile::setPermissions(m_source, kReadOnly);
    const QString target = m_folder.file(u"copie.dico"_s);

    ASSERT_TRUE(CopyFileTo(m_source, target));
    EXPECT_TRUE(QFile::permissions(target) & QFileDevice::WriteOwner);
    EXPECT_TRUE(CopyFileTo(m_source, target));
}

struct FailedCopyCase
{
    const char *intent;
    QString target;        // in the test's folder
    QByteArray targetHad;  // written before the copy when not empty
    bool targetReadOnly;
    bool fromMissingSource;
};

void PrintTo(const FailedCopyCase &c, std::ostream *out)
{
    *out << c.intent;
}

class FailedCopyTable : public CopyFileToTest, public testing::WithParamInterface<FailedCopyCase>
{
};

TEST_P(FailedCopyTable, FailsAndLeavesTheTargetAsItWas)
{
    const FailedCopyCase &c = GetParam();
    const QString target = m_folder.file(c.target);
    if (!c.targetHad.isEmpty())
        m_folder.write(c.target, c.targetHad);
    if (c.targetReadOnly)
        QFile::setPermissions(target, kReadOnly);
    const QString source = c.fromMissingSource ? m_folder.file(u"missing.dico"_s) : m_source;

    EXPECT_FALSE(CopyFileTo(source, target));
    if (c.targetHad.isEmpty())
        EXPECT_FALSE(QFile::exists(target) && QFileInfo(target).isFile());
    else
        EXPECT_EQ(m_folder.read(c.target), c.targetHad);
    EXPECT_EQ(m_folder.read(u"ABC.DICO"_s), "<NOM>=nom") << "the source is never touched";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedCopyTable,
    testing::Values(FailedCopyCase{"robustness: read-only target", u"copie.dico"_s, "protégé", true, false},
                    FailedCopyCase{"robustness: missing source", u"copie.dico"_s, {}, false, true},
                    FailedCopyCase{"robustness: missing source keeps an existing target", u"copie.dico"_s,
                                   "existant", false, true},
                    FailedCopyCase{"robustness: missing target folder", u"nowhere/copie.dico"_s, {}, false, false},
                    FailedCopyCase{"robustness: onto itself", u"ABC.DICO"_s, "<NOM>=nom", false, false}),
    test::IntentName());

TEST_F(CopyFileToTest, TargetThatIsAFolderIsNotReplaced)
{
    const QString folder = m_folder.mkdir(u"dossier"_s);
    EXPECT_FALSE(CopyFileTo(m_source, folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(CopyFileToTest, SourceThatIsAFolderIsNotCopied)
{
    EXPECT_FALSE(CopyFileTo(m_folder.mkdir(u"dossier"_s), m_folder.file(u"copie"_s)));
    EXPECT_FALSE(m_folder.exists(u"copie"_s));
}

TEST_F(CopyFileToTest, CopyOntoItselfThroughALinkFails)
{
    const QString link = m_folder.file(u"lien.dico"_s);
    ASSERT_TRUE(QFile::link(m_source, link));
    EXPECT_FALSE(CopyFileTo(m_source, link));
    EXPECT_EQ(m_folder.read(u"ABC.DICO"_s), "<NOM>=nom");
}

} // namespace
} // namespace orvanto
