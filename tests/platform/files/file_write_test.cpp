// Writing a file whole: names up to the host's limit, and the system's reason when a write fails.

#include "platform/files/file_io.h"

#include "platform/files/known_bytes.h"
#include "platform/files/system_reason.h"
#include "platform/platform_error.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Lists the regular files in the folder sorted by name, hidden ones included, so a temporary file
// left beside the target shows up in the count even if its name starts with a dot.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// ---- Names near the limit of 255 bytes ---------------------------------------------------------

struct LongNameCase
{
    const char *intent;
    QString name;
    friend void PrintTo(const LongNameCase &c, std::ostream *os) { *os << c.intent; }
};

class LongFileName : public testing::TestWithParam<LongNameCase>
{
};

// The temporary file beside the target once took the target's name and seven more characters:
// a file of 249 to 255 bytes loaded, but every save of it failed.
TEST_P(LongFileName, IsCreatedAndReplacedInPlace)
{
    const LongNameCase &c = GetParam();
    test::TempFolder folder;
    const QString path = folder.file(c.name);

    // The first write creates the file and the second replaces a file that already exists, which
    // is the path that needs a temporary name beside the target.
    writeWholeFile(path, "premier");
    writeWholeFile(path, "second");

    EXPECT_EQ(folder.read(c.name), QByteArray("second")) << c.intent;
    // Exactly one file must remain: a temporary file that was never renamed into place would make
    // a second entry.
    EXPECT_EQ(filesIn(folder.path()), QStringList{c.name}) << c.intent;
}

// A name of the given length in UTF-8 bytes, made of ASCII letters after the given start.
QString nameOfBytes(const QString &start, qsizetype bytes)
{
    // Counts UTF-8 bytes, not characters, and adds one 'A' at a time until the start plus ".DICO"
    // (5 bytes) reaches the count. For example, "DUPONT_" is 7 bytes, so 249 gives 7 + 237 letters
    // + 5 = 249 bytes.
    QString name = start;
    const QString extension = u".DICO"_s;
    while (name.toUtf8().size() + extension.toUtf8().size() < bytes)
        name += u'A';
    return name + extension;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongFileName,
    testing::Values(LongNameCase{"edge: 249 bytes", nameOfBytes(u"DUPONT_"_s, 249)},
                    LongNameCase{"edge: 252 bytes", nameOfBytes(u"DUPONT_"_s, 252)},
                    LongNameCase{"edge: 255 bytes, the longest name a folder holds", nameOfBytes(u"DUPONT_"_s, 255)},
                    LongNameCase{"edge: 255 bytes with accented letters of two bytes each",
                                 nameOfBytes(u"ÉLODIE_HÉLÈNE_ÉTÉ_"_s, 255)}),
    test::IntentName());

TEST(FileWrite, ANameOverTheLimitIsRefusedAsTooLong)
{
    test::TempFolder folder;
    // 256 bytes is one byte over the 255 that the longest case above shows a folder can hold.
    const QString path = folder.file(nameOfBytes(u"DUPONT_"_s, 256));
    try {
        writeWholeFile(path, "texte");
        FAIL() << "the write should have been refused";
    } catch (const FileError &error) {
        // reason() is the short system wording alone, and message() wraps it with the path in
        // native separators.
        EXPECT_EQ(error.reason(), u"nom trop long"_s);
        EXPECT_EQ(error.message(),
                  u"Impossible d'écrire le fichier \"%1\" : nom trop long"_s.arg(QDir::toNativeSeparators(path)));
    }
    // A refused name leaves the folder empty, with neither the target nor any temporary file in
    // it.
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

// ---- The reason the user reads -------------------------------------------------------------------

struct ReasonCase
{
    const char *intent;
    int error;
    QString reason;
    friend void PrintTo(const ReasonCase &c, std::ostream *os) { *os << c.intent; }
};

class SystemReason : public testing::TestWithParam<ReasonCase>
{
};

TEST_P(SystemReason, IsFrenchForWhatTheUserCanActOn)
{
    const ReasonCase &c = GetParam();
    // Each case builds a generic-category error_code from the raw errno value, as the write code
    // would receive it.
    EXPECT_EQ(systemReason(std::error_code(c.error, std::generic_category())), c.reason) << c.intent;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemReason,
    testing::Values(ReasonCase{"nominal: a full disk", ENOSPC, u"disque plein"_s},
                    ReasonCase{"nominal: a name too long", ENAMETOOLONG, u"nom trop long"_s},
                    ReasonCase{"nominal: access refused", EACCES, u"accès refusé"_s},
                    ReasonCase{"nominal: an operation not permitted is access refused too", EPERM, u"accès refusé"_s},
                    ReasonCase{"nominal: a medium mounted read-only", EROFS, u"support en lecture seule"_s},
                    ReasonCase{"nominal: a file over the size the system allows", EFBIG, u"fichier trop volumineux"_s}),
    test::IntentName());

TEST(SystemReasonText, AnErrorTheProgramDoesNotWordKeepsTheSystemsText)
{
    // EXDEV has no wording of its own in the table above, so the result falls back on the system's
    // message, decoded from the local 8-bit encoding and never empty.
    const std::error_code error(EXDEV, std::generic_category());
    EXPECT_EQ(systemReason(error), QString::fromLocal8Bit(error.message()));
    EXPECT_FALSE(systemReason(error).isEmpty());
}

// ---- A full disk -------------------------------------------------------------------------------
// Run by with_full_disk.sh, which gives these tests a folder on a 64 KiB file system of their own
// (ORVANTO_FULL_DISK_DIR); without it they are skipped.

class FullDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        // An empty variable means the small file system was not provided, so the tests skip
        // instead of trying to fill the real disk.
        folder = qEnvironmentVariable("ORVANTO_FULL_DISK_DIR");
        if (folder.isEmpty())
            GTEST_SKIP() << "needs a small file system of its own: run through with_full_disk.sh";
        // Emptying and recreating the folder before each test keeps files from an earlier test
        // from using the 64 KiB.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }

    QString folder;
};

// The reason was once lost on the way ("Unknown error").
TEST_F(FullDisk, AWriteThatDoesNotFitSaysTheDiskIsFullAndLeavesTheOldFile)
{
    const QString path = folder + u"/~EXTERNE.DICO"_s;
    // The small first write fits, so the old content is on disk before the write that cannot fit.
    writeWholeFile(path, "<A>=ancien\r\n");
    try {
        // 200 KiB cannot fit on a 64 KiB file system, so this replacement must fail part-way.
        writeWholeFile(path, QByteArray(200 * 1024, 'x'));
        FAIL() << "the write should not fit";
    } catch (const FileError &error) {
        EXPECT_EQ(error.reason(), u"disque plein"_s);
        EXPECT_TRUE(error.message().endsWith(u" : disque plein"_s)) << error.what();
    }
    // After the failure, only the original name is left: no partial temporary file stays behind.
    EXPECT_EQ(filesIn(folder), QStringList{u"~EXTERNE.DICO"_s});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<A>=ancien\r\n"));
}

TEST_F(FullDisk, ACopyThatDoesNotFitStopsTheWrite)
{
    const QString path = folder + u"/~EXTERNE.DICO"_s;
    // 40 KiB that no KnownBytes has loaded, so the write below must first copy it to a .bak. The
    // original plus its copy, about 80 KiB, is more than the 64 KiB available.
    const QByteArray unknown(40 * 1024, 'a');
    writeWholeFile(path, unknown);
    KnownBytes files;
    try {
        files.write(path, "<A>=nouveau\r\n");
        FAIL() << "the copy should not fit";
    } catch (const FileError &error) {
        EXPECT_EQ(error.reason(), u"disque plein"_s);
    }
    // The copy failed, so the write stopped before touching the original: no .bak and no new
    // content.
    EXPECT_EQ(filesIn(folder), QStringList{u"~EXTERNE.DICO"_s});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), unknown);
}

} // namespace
} // namespace orvanto
