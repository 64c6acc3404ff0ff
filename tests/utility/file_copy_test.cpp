/*
 * Tests for CopyFolderFiles and CopyFileTo. CopyFolderFiles copies the files of one folder whose
 * names match a semicolon-separated mask into another folder and returns how many it copied.
 * CopyFileTo copies one file and gives a reason when it fails. CopyFolderFilesTest lays out a
 * program folder and an empty backup folder, and CopyFolderSeparatorTable reuses it through
 * WithParamInterface; FailedCopyTable reuses CopyFileToTest's source file the same way. The checks
 * cover counts, target contents, permissions, modification times and the reason texts.
 */
#include "utility/system_routines.h"

#include "platform/files/file_io.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Read bits for owner, group and others with no write bit, used to make a source or a target
// read-only.
constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    // Append mode opens the file without truncating it, so only its time changes. A failed ASSERT
    // here returns from this helper only, and the test goes on.
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

QStringList folderContent(const QString &path)
{
    // Lists every entry, including hidden and system entries and sub-folders, without "." and
    // "..", sorted by name. A copied sub-folder would therefore show up in the expected lists.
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
        // A read-only source must still be copied, since only the target needs to be writable.
        QFile::setPermissions(m_folder.file(u"program/notes.txt"_s), kReadOnly);
        // SAUVE and empty.d are the two sub-folders; neither they nor old.dico inside SAUVE may
        // reach the backup.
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
    // 3 counts only the top-level files; old.dico, one folder down, is not counted.
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 3);

    // Sorting by name puts '.' before 'n' and 'n' before '~', which gives this expected order.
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
    // The file matches both patterns, yet the count stays 4, so a file is copied and counted once
    // however many patterns it matches.
    EXPECT_EQ(CopyFolderFiles(u"*.dico;*.*"_s, program(), m_folder.mkdir(u"second"_s)), 4);
    // The two matches are notes.txt and ~EXTERNE.DICO, so "*.dico" also takes an upper-case
    // extension.
    EXPECT_EQ(CopyFolderFiles(u"*.txt;*.dico"_s, program(), m_folder.mkdir(u"third"_s)), 2)
        << "a mask of its own still chooses by name";
}

TEST_F(CopyFolderFilesTest, SecondRunReplacesTheCopiesAndGivesTheSameCount)
{
    ASSERT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 3);
    // Changing the source between runs shows that the second run really rewrites the copy rather
    // than skipping a target that already exists.
    m_folder.write(u"program/~EXTERNE.DICO"_s, "<NOM>=nom du patient");

    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 3);
    EXPECT_EQ(m_folder.read(u"backup/~EXTERNE.DICO"_s), "<NOM>=nom du patient");
    EXPECT_EQ(folderContent(backup()).size(), 3) << "no temporary file is left behind";
}

TEST_F(CopyFolderFilesTest, MissingTargetFolderCopiesNothing)
{
    // The target folder is not created when it is missing; the count is 0.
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

TEST_F(CopyFolderFilesTest, ReadOnlyTargetIsLeftAloneNotCountedAndTold)
{
    m_folder.write(u"backup/notes.txt"_s, "ancienne copie");
    // The only read-only target is notes.txt, so 2 of the 3 files are copied and one reason is
    // added to notCopied.
    QFile::setPermissions(m_folder.file(u"backup/notes.txt"_s), kReadOnly);

    QStringList notCopied;
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup(), &notCopied), 2);
    EXPECT_EQ(m_folder.read(u"backup/notes.txt"_s), "ancienne copie");
    // The reason quotes the target path in native separators.
    EXPECT_EQ(notCopied, QStringList{u"Impossible d'écrire le fichier \"%1\" : le fichier est en lecture seule"_s.arg(
                             QDir::toNativeSeparators(backup() + u"/notes.txt"_s))});
    EXPECT_EQ(m_folder.read(u"backup/~EXTERNE.DICO"_s), "<NOM>=nom") << "the other files are copied";
}

TEST_F(CopyFolderFilesTest, CopiesKeepTheTimeTheirOriginalWasLastChanged)
{
    const QDateTime changed(QDate(2019, 3, 14), QTime(9, 26, 53), Qt::UTC);
    setModified(m_folder.file(u"program/~EXTERNE.DICO"_s), changed);
    // The existing target is newer than its source and is still replaced; its time then becomes
    // the source's.
    setModified(m_folder.write(u"backup/~EXTERNE.DICO"_s, "copie de la veille"), QDateTime::currentDateTimeUtc());

    ASSERT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup()), 3);

    EXPECT_EQ(m_folder.read(u"backup/~EXTERNE.DICO"_s), "<NOM>=nom");
    // The value is compared in UTC because the stored time was set in UTC and lastModified returns
    // local time.
    EXPECT_EQ(QFileInfo(m_folder.file(u"backup/~EXTERNE.DICO"_s)).lastModified().toUTC(), changed);
    // The read-only notes.txt keeps its time too, although its permissions differ from those of a
    // writable copy.
    EXPECT_EQ(QFileInfo(m_folder.file(u"backup/notes.txt"_s)).lastModified(),
              QFileInfo(m_folder.file(u"program/notes.txt"_s)).lastModified());
}

// Reads are limited for the files the program takes into memory; a copy goes a piece at a time
// and has no such limit. The source is sparse, so it costs no disk space; the copy does.
TEST_F(CopyFolderFilesTest, FileOverTheReadLimitIsCopiedWhole)
{
    const QString big = m_folder.file(u"program/archive.bin"_s);
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing to kMaxReadableFileBytes + 1 leaves zero bytes at offsets 0 through
        // kMaxReadableFileBytes. "FIN" then fills the next three, so the size is
        // kMaxReadableFileBytes + 4.
        ASSERT_TRUE(file.resize(kMaxReadableFileBytes + 1));
        ASSERT_TRUE(file.seek(kMaxReadableFileBytes + 1));
        ASSERT_EQ(file.write("FIN"), 3);
    }

    QStringList notCopied;
    // The three fixture files plus archive.bin make 4, and no reason is given for the large file.
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, program(), backup(), &notCopied), 4);
    EXPECT_EQ(notCopied, QStringList());

    QFile copy(m_folder.file(u"backup/archive.bin"_s));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.size(), kMaxReadableFileBytes + 4);
    // Reading from kMaxReadableFileBytes - 2 returns the last three zero bytes and then "FIN": 6
    // bytes, which shows that the copy reaches the end of the file.
    ASSERT_TRUE(copy.seek(kMaxReadableFileBytes - 2));
    EXPECT_EQ(copy.readAll(), QByteArray("\0\0\0FIN", 6));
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

// Takes the program and backup layout from CopyFolderFilesTest and adds a row parameter.
class CopyFolderSeparatorTable : public CopyFolderFilesTest, public testing::WithParamInterface<SeparatorCase>
{
};

TEST_P(CopyFolderSeparatorTable, TrailingSeparatorMakesNoDifference)
{
    const QString source = program() + (GetParam().sourceSeparator ? u"/"_s : QString());
    const QString target = backup() + (GetParam().targetSeparator ? u"/"_s : QString());
    EXPECT_EQ(CopyFolderFiles(u"*.*"_s, source, target), 3);
    // The count uses the backup path without a separator, so every row must land in the same
    // folder.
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
    // write returns the full path of the file it wrote, which becomes the source for every test.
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
    // The user bits are masked off because QFile::permissions also reports the current user's
    // access, which the permissions that were set do not name.
    EXPECT_EQ(QFile::permissions(target) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), permissions);
}

TEST_F(CopyFileToTest, CopyOfAReadOnlyFileCanBeReplacedLater)
{
    QFile::setPermissions(m_source, kReadOnly);
    const QString target = m_folder.file(u"copie.dico"_s);

    ASSERT_TRUE(CopyFileTo(m_source, target));
    // The copy of a read-only source gets an owner write bit; without it the second copy below
    // could not replace the target.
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
    // An empty targetHad means the target does not exist before the copy.
    if (!c.targetHad.isEmpty())
        m_folder.write(c.target, c.targetHad);
    if (c.targetReadOnly)
        QFile::setPermissions(target, kReadOnly);
    const QString source = c.fromMissingSource ? m_folder.file(u"missing.dico"_s) : m_source;

    QString error;
    EXPECT_FALSE(CopyFileTo(source, target, &error));
    // The reason names the file at fault: the source that cannot be read, else the target.
    const QString atFault = c.fromMissingSource ? source : target;
    // Only the quoted native path is checked, not the whole wording of the reason.
    EXPECT_TRUE(error.contains(u'"' + QDir::toNativeSeparators(atFault) + u'"')) << error.toStdString();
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
    // A folder in the target's place stays a folder and the copy is refused.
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
    // The link and the source name the same file, so the copy must fail even though the two paths
    // differ as text.
    ASSERT_TRUE(QFile::link(m_source, link));
    EXPECT_FALSE(CopyFileTo(m_source, link));
    EXPECT_EQ(m_folder.read(u"ABC.DICO"_s), "<NOM>=nom");
}

} // namespace
} // namespace orvanto
