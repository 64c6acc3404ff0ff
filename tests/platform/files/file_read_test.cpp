// Only regular files are read: a named pipe or a device, reached directly or through links, is
// refused at once with its path and nothing of it is read, copied or written over. The reader's
// limit counts the bytes read, so it holds on a source that reports no size.

#include "platform/files/file_io.h"
#include "platform/files/file_read.h"

#include "platform/platform_error.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/special_files.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// ---- The limit counts the bytes read ------------------------------------------------------------

char patternByte(qint64 at)
{
    return char(at % 251);
}

// A source as a device or a file still being written gives it: it announces one size and holds
// another, in short pieces; endless when it holds no end.
struct FakeSource
{
    std::optional<qint64> holds;
    std::optional<qint64> failsAfter;
    qint64 taken = 0;

    qint64 read(char *into, qint64 room, std::error_code &error)
    {
        if (failsAfter && taken >= *failsAfter) {
            error = std::make_error_code(std::errc::io_error);
            return -1;
        }
        qint64 count = std::min<qint64>(room, 1000);
        if (holds)
            count = std::min(count, *holds - taken);
        for (qint64 i = 0; i < count; ++i)
            into[i] = patternByte(taken + i);
        taken += count;
        return count;
    }
};

constexpr qint64 kLimit = 1024 * 1024;

struct CapCase
{
    const char *intent;
    qint64 announced;
    std::optional<qint64> holds; // nothing: endless
    std::optional<qint64> failsAfter;
    bool overLimit;
    friend void PrintTo(const CapCase &c, std::ostream *os) { *os << c.intent; }
};

class ReadAtMost : public testing::TestWithParam<CapCase>
{
};

TEST_P(ReadAtMost, TakesAtMostAPageOverTheLimitWhateverWasAnnounced)
{
    const CapCase &c = GetParam();
    FakeSource source{c.holds, c.failsAfter};

    const CappedRead read = readAtMost(
        [&](char *into, qint64 room, std::error_code &error) { return source.read(into, room, error); }, c.announced,
        kLimit);

    EXPECT_LE(source.taken, kLimit + 4096) << "never reads on past the limit";
    EXPECT_EQ(read.overLimit, c.overLimit);
    EXPECT_EQ(bool(read.error), c.failsAfter.has_value());
    if (c.overLimit || c.failsAfter) {
        EXPECT_TRUE(read.bytes.isEmpty()) << "no part of a source that cannot be read whole";
        return;
    }
    ASSERT_EQ(read.bytes.size(), *c.holds);
    QByteArray expected(*c.holds, Qt::Uninitialized);
    for (qint64 i = 0; i < *c.holds; ++i)
        expected[i] = patternByte(i);
    EXPECT_EQ(read.bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAtMost,
    testing::Values(
        CapCase{"robustness: an endless source that reports no size stops past the limit", 0, std::nullopt,
                std::nullopt, true},
        CapCase{"robustness: an endless source that reports a small size", 100, std::nullopt, std::nullopt, true},
        CapCase{"nominal: a source that reports no size is read whole", 0, 300000, std::nullopt, false},
        CapCase{"nominal: a source that holds less than it reported", kLimit, 5000, std::nullopt, false},
        CapCase{"edge: exactly the limit is read", 0, kLimit, std::nullopt, false},
        CapCase{"edge: one byte over the limit, though the limit was reported", kLimit, kLimit + 1, std::nullopt,
                true},
        CapCase{"edge: an empty source", 0, 0, std::nullopt, false},
        CapCase{"robustness: a failure part-way gives the error and no bytes", 0, 100000, 50000, false}),
    test::IntentName{});

// A regular file that reports the size 0 and holds more than any memory: on Linux, the page map
// of the process (8 bytes for each page of its address space).
TEST(ReadWholeFile, StopsAtItsLimitOnAFileThatReportsNoSize)
{
    const QString pageMap = u"/proc/self/pagemap"_s;
    const QFileInfo info(pageMap);
    if (!info.isFile() || info.size() != 0 || !info.isReadable())
        GTEST_SKIP() << "the host has no such file";
    try {
        readWholeFile(pageMap, kLimit);
        ADD_FAILURE() << "read whole";
    } catch (const FileError &error) {
        EXPECT_EQ(error.reason(), u"fichier trop volumineux (1 Mo au plus)"_s);
    }
}

// ---- What stands at the path ------------------------------------------------------------------

QString cannotReadText(const QString &path, const QString &reason)
{
    return u"Impossible de lire le fichier \"%1\" : %2"_s.arg(QDir::toNativeSeparators(path), reason);
}

const QString kPipeReason = u"c'est un tube nommé (FIFO), pas un fichier ordinaire"_s;
const QString kDeviceReason = u"c'est un périphérique, pas un fichier ordinaire"_s;

struct RefusedCase
{
    const char *intent;
    // Makes the entry in the folder and gives its path; empty when the host cannot.
    std::function<QString(const test::TempFolder &)> make;
    QString reason;
    friend void PrintTo(const RefusedCase &c, std::ostream *os) { *os << c.intent; }
};

QString pipeIn(const test::TempFolder &folder)
{
    return test::makePipe(folder.file(u"tube"_s));
}

class NotARegularFile : public testing::TestWithParam<RefusedCase>
{
protected:
    void SetUp() override
    {
        path = GetParam().make(folder);
        if (path.isEmpty())
            GTEST_SKIP() << "the host has no such entry";
        pipe = folder.file(u"tube"_s);
    }

    // Runs the read, which must raise a FileError that names the path and the reason, without
    // waiting on the pipe.
    void expectRefused(const std::function<void()> &read)
    {
        const test::PipeRelease release(pipe);
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), cannotReadText(path, GetParam().reason));
        }
    }

    test::TempFolder folder;
    QString path;
    QString pipe;
};

TEST_P(NotARegularFile, IsNeitherReadNorTakenForAMissingFile)
{
    expectRefused([&] { readWholeFile(path); });
    expectRefused([&] { fileToReadExists(path); });
}

TEST_P(NotARegularFile, IsNotCopiedAndTheTargetStaysAsItWas)
{
    const QString target = folder.write(u"copie.dico"_s, "ancien");
    expectRefused([&] { copyWholeFile(path, target); });
    EXPECT_EQ(folder.read(u"copie.dico"_s), QByteArray("ancien"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotARegularFile,
    testing::Values(
        RefusedCase{"robustness: a named pipe", pipeIn, kPipeReason},
        RefusedCase{"robustness: a link to a named pipe",
                    [](const test::TempFolder &folder) { return test::makeLink(folder.file(u"x.dico"_s), pipeIn(folder)); },
                    kPipeReason},
        RefusedCase{"robustness: a link to a link to a named pipe",
                    [](const test::TempFolder &folder) {
                        return test::makeLink(folder.file(u"y.dico"_s),
                                              test::makeLink(folder.file(u"x.dico"_s), pipeIn(folder)));
                    },
                    kPipeReason},
        RefusedCase{"robustness: a link to a device that never ends",
                    [](const test::TempFolder &folder) {
                        return test::makeLink(folder.file(u"zero.dico"_s), test::endlessDevice());
                    },
                    kDeviceReason}),
    test::IntentName{});

TEST(RegularFileThroughLinks, IsReadAndAMissingOneOrAFolderIsNothingToRead)
{
    test::TempFolder folder;
    const QString file = folder.write(u"vrai.dico"_s, "<NOM>=nom\r\n");
    const QString link = test::makeLink(folder.file(u"lien.dico"_s), test::makeLink(folder.file(u"l1"_s), file));
    if (link.isEmpty())
        GTEST_SKIP() << "the host makes no links";

    EXPECT_EQ(readWholeFile(link), QByteArray("<NOM>=nom\r\n"));
    EXPECT_TRUE(fileToReadExists(link));

    const QString dangling = test::makeLink(folder.file(u"perdu.dico"_s), folder.file(u"absent"_s));
    EXPECT_FALSE(fileToReadExists(dangling)) << "a link that leads nowhere is a missing file";
    EXPECT_FALSE(fileToReadExists(folder.file(u"absent"_s)));
    const QString folderLink = test::makeLink(folder.file(u"dossier.dico"_s), folder.mkdir(u"dossier"_s));
    EXPECT_FALSE(fileToReadExists(folderLink)) << "a folder is no file, and not an error either";
    try {
        readWholeFile(folderLink);
        ADD_FAILURE() << "read";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), cannotReadText(folderLink, u"c'est un dossier"_s));
    }
    try {
        readWholeFile(dangling);
        ADD_FAILURE() << "read";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), cannotReadText(dangling, u"le fichier n'existe pas"_s));
    }
}

TEST(LinksThatLeadToEachOther, AreNamedWithAReasonInFrench)
{
    test::TempFolder folder;
    const QString loop = test::makeLink(folder.file(u"a.dico"_s), folder.file(u"b.dico"_s));
    if (loop.isEmpty() || test::makeLink(folder.file(u"b.dico"_s), loop).isEmpty())
        GTEST_SKIP() << "the host makes no links";
    try {
        readWholeFile(loop);
        ADD_FAILURE() << "read";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
                  cannotReadText(loop, u"trop de liens symboliques à suivre (des liens qui tournent en rond ?)"_s));
    }
}

// A save through a link to a pipe must not put a file in the pipe's place. (Never tried on a
// device: if the rule failed, root would replace it.)
TEST(WriteThroughALinkToAPipe, IsRefusedAndThePipeStays)
{
    test::TempFolder folder;
    const QString pipe = test::makePipe(folder.file(u"tube"_s));
    const QString link = test::makeLink(folder.file(u"x.dico"_s), pipe);
    if (link.isEmpty())
        GTEST_SKIP() << "the host has no named pipes";

    try {
        writeWholeFile(link, "<NOM>=nom\r\n");
        ADD_FAILURE() << "written";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), u"Impossible d'écrire le fichier \"%1\" : %2"_s.arg(link, kPipeReason));
    }
    EXPECT_EQ(entryKindOf(link), EntryKind::Pipe);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

} // namespace
} // namespace orvanto
