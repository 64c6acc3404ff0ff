/*
 * Checks FailedLoads, which remembers files whose load failed and, before a save replaces one,
 * copies it once to the same name with ".bak" added and then forgets it. Each test gets a fresh
 * temp folder holding one such file with known bytes. The fixture members are initialized in
 * declaration order, so the folder exists before the file is written into it.
 */
#include "platform/failed_loads.h"
#include "platform/platform_error.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

class FailedLoadsTest : public testing::Test
{
protected:
    test::TempFolder m_folder;
    QByteArray m_unread = "jamais chargé";
    QString m_path = m_folder.write(u"~ORVANTO.DICU"_s, m_unread);
    FailedLoads m_failed;
};

TEST_F(FailedLoadsTest, AFileThatFailedIsCopiedOnceBeforeItIsReplaced)
{
    m_failed.remember(m_path);
    m_failed.keepBeforeReplacing(m_path);
    EXPECT_EQ(m_folder.read(u"~ORVANTO.DICU.bak"_s), m_unread);
    EXPECT_FALSE(m_failed.contains(m_path));

    // The copy is of the file that failed, never of what a save wrote over it afterwards.
    m_folder.write(u"~ORVANTO.DICU"_s, "sauvé");
    // The first call forgot the path, so this one copies nothing and the .bak still holds the
    // bytes that failed to load.
    m_failed.keepBeforeReplacing(m_path);
    EXPECT_EQ(m_folder.read(u"~ORVANTO.DICU.bak"_s), m_unread);
}

TEST_F(FailedLoadsTest, OtherFilesAndFilesLoadedAfterAllAreReplacedWithoutACopy)
{
    const QString other = m_folder.write(u"autre.DICU"_s, "autre");
    m_failed.remember(m_path);
    m_failed.keepBeforeReplacing(other);
    EXPECT_FALSE(m_folder.exists(u"autre.DICU.bak"_s));

    // After forget, the file counts as loaded, so replacing it makes no copy.
    m_failed.forget(m_path);
    m_failed.keepBeforeReplacing(m_path);
    EXPECT_FALSE(m_folder.exists(u"~ORVANTO.DICU.bak"_s));
}

TEST_F(FailedLoadsTest, AnotherSpellingOfTheSameFileIsTheSameFile)
{
    const QString link = m_folder.file(u"lien.DICU"_s);
    ASSERT_TRUE(QFile::link(m_path, link));
    m_failed.remember(link);
    // The path is remembered through a link and replaced through a "/./" spelling; both name one
    // file, so the copy is still made.
    m_failed.keepBeforeReplacing(m_folder.path() + u"/./~ORVANTO.DICU"_s);
    EXPECT_EQ(m_folder.read(u"~ORVANTO.DICU.bak"_s), m_unread);
}

TEST_F(FailedLoadsTest, AFileThatIsNotThereIsNotRemembered)
{
    m_failed.remember(m_folder.file(u"absent.DICU"_s));
    EXPECT_FALSE(m_failed.contains(m_folder.file(u"absent.DICU"_s)));
}

TEST_F(FailedLoadsTest, ACopyThatCannotBeWrittenStopsTheSaveAndKeepsTheGuard)
{
    const QString copy = m_folder.write(u"~ORVANTO.DICU.bak"_s, "ancienne copie");
    // The existing .bak is made read-only so that writing the copy fails; the save must then throw
    // and the path stays remembered.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner));
    m_failed.remember(m_path);
    EXPECT_THROW(m_failed.keepBeforeReplacing(m_path), PlatformError);
    EXPECT_TRUE(m_failed.contains(m_path));
}

} // namespace
} // namespace orvanto
