/*
 * KnownFiles writes files and remembers the bytes this run loaded or wrote for each file. Before
 * replacing a file, it copies the old bytes to NAME.bak only when the table's cases call for
 * keeping them. The tests trace that rule through loads, writes, outside edits and failed loads.
 * They also cover files reached through links or other spellings, and writes refused before or
 * while the copy is made.
 */
#include "platform/known_files.h"

#include "platform/platform_error.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using Write = KnownFiles::Write;

const QString kName = u"~EXTERNE.DICO"_s;
const QByteArray kNew = "<NOM>=nouveau\r\n";

// ---- When a write keeps the file it replaces --------------------------------------------------

struct KeepCase
{
    const char *intent;
    // What the run did with the file before the write; the file holds "ancien" unless it says.
    std::function<void(const test::TempFolder &, KnownFiles &, const QString &path)> before;
    Write kind;
    // The expected content of NAME.bak after the first write; nullopt when no copy may exist.
    std::optional<QByteArray> kept; // NAME.bak afterwards; nothing when none may be written
    friend void PrintTo(const KeepCase &c, std::ostream *os) { *os << c.intent; }
};

class KnownFilesKeep : public testing::TestWithParam<KeepCase>
{
};

TEST_P(KnownFilesKeep, KeepsOnlyBytesThisRunNeverLoadedNorWrote)
{
    const KeepCase &c = GetParam();
    test::TempFolder folder;
    const QString path = folder.write(kName, "ancien");
    KnownFiles files;
    c.before(folder, files, path);

    // Writes kNew in the case's mode (Faithful or Lossy).
    files.write(path, kNew, c.kind);

    EXPECT_EQ(folder.read(kName), kNew) << c.intent;
    if (c.kept) {
        EXPECT_EQ(folder.read(kName + u".bak"_s), *c.kept) << c.intent;
    } else {
        EXPECT_FALSE(folder.exists(kName + u".bak"_s)) << c.intent;
    }
    // Only the file and possibly its copy remain, so no temporary file is left beside them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), c.kept ? 2 : 1) << c.intent << ": no temporary file left";

    // The run now knows what it wrote: the next write keeps nothing more.
    files.write(path, "suite", c.kind);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), c.kept ? 2 : 1) << c.intent;
    if (c.kept) {
        EXPECT_EQ(folder.read(kName + u".bak"_s), *c.kept) << c.intent;
    }
}

void nothing(const test::TempFolder &, KnownFiles &, const QString &) {}

void loaded(const test::TempFolder &, KnownFiles &files, const QString &path)
{
    // Loads through a callback that accepts any bytes. A callback that throws makes the load fail,
    // as the case at 765 shows.
    files.load(path, [](const QByteArray &) {});
}

void written(const test::TempFolder &folder, KnownFiles &files, const QString &path)
{
    loaded(folder, files, path);
    files.write(path, "écrit ici");
}

// A copy is kept when the old bytes differ from what this run last loaded or wrote, or came from
// an outside edit. Lossy keeps even an unchanged loaded file, but not bytes this run wrote itself.
// An empty file, or one already holding the new bytes, gives no copy. An existing NAME.bak is
// overwritten, so one generation stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnownFilesKeep,
    testing::Values(
        KeepCase{"nominal: a file this run never loaded is kept", nothing, Write::Faithful, QByteArray("ancien")},
        KeepCase{"nominal: a file loaded and unchanged since is replaced without a copy", loaded, Write::Faithful,
                 std::nullopt},
        KeepCase{"nominal: a file changed by another program since its load is kept",
                 [](const test::TempFolder &folder, KnownFiles &files, const QString &path) {
                     loaded(folder, files, path);
                     folder.write(kName, "changé dehors");
                 },
                 Write::Faithful, QByteArray("changé dehors")},
        KeepCase{"nominal: what this run wrote is replaced without a copy", written, Write::Faithful, std::nullopt},
        KeepCase{"nominal: what this run wrote and a text editor changed since is kept",
                 [](const test::TempFolder &folder, KnownFiles &files, const QString &path) {
                     written(folder, files, path);
                     folder.write(kName, "édité dans le bloc-notes");
                 },
                 Write::Faithful, QByteArray("édité dans le bloc-notes")},
        KeepCase{"nominal: a load that failed leaves the file unknown",
                 [](const test::TempFolder &, KnownFiles &files, const QString &path) {
                     // The callback's PlatformError leaves load, and the file stays unknown, so
                     // the write keeps "ancien".
                     EXPECT_THROW(files.load(path, [](const QByteArray &) { throw PlatformError(u"refusé"_s); }),
                                  PlatformError);
                 },
                 Write::Faithful, QByteArray("ancien")},
        KeepCase{"nominal: a failed reload forgets an earlier load of the same file",
                 [](const test::TempFolder &folder, KnownFiles &files, const QString &path) {
                     loaded(folder, files, path);
                     // Forgets the load at 771, so the file is treated as never loaded.
                     files.noteLoadFailed(path);
                 },
                 Write::Faithful, QByteArray("ancien")},
        KeepCase{"edge: an empty file holds nothing to keep",
                 [](const test::TempFolder &folder, KnownFiles &, const QString &) { folder.write(kName, ""); },
                 Write::Faithful, std::nullopt},
        KeepCase{"edge: a file that already holds the new bytes loses nothing",
                 [](const test::TempFolder &folder, KnownFiles &, const QString &) { folder.write(kName, kNew); },
                 Write::Lossy, std::nullopt},
        KeepCase{"edge: an older copy is replaced, one generation is kept",
                 [](const test::TempFolder &folder, KnownFiles &, const QString &) {
                     folder.write(kName + u".bak"_s, "plus ancien");
                 },
                 Write::Faithful, QByteArray("ancien")},
        KeepCase{"lossy: a loaded file is kept before characters are written as ?", loaded, Write::Lossy,
                 QByteArray("ancien")},
        KeepCase{"lossy: what this run wrote itself is replaced without a copy", written, Write::Lossy,
                 std::nullopt}),
    test::IntentName());

// ---- One file under several names --------------------------------------------------------------

TEST(KnownFiles, ALinkOrAnotherSpellingReachesTheSameFile)
{
    test::TempFolder folder;
    const QString path = folder.write(kName, "ancien");
    const QString link = folder.file(u"lien.DICO"_s);
    ASSERT_TRUE(QFile::link(path, link));
    KnownFiles files;

    files.load(link, [](const QByteArray &) {});
    // The path with "/./" names the same file as the link, so the loaded bytes count and no copy
    // is made.
    files.write(folder.path() + u"/./"_s + kName, "par un autre chemin");
    EXPECT_FALSE(folder.exists(kName + u".bak"_s));

    // Written through the link, the file it leads to is what the run knows.
    files.write(link, kNew);
    // Writing through the link replaces the bytes of its target and leaves the link a link.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(folder.read(kName), kNew);
    // The target's own path now matches what the link write recorded, so no copy is made under
    // either name.
    files.write(path, "encore");
    EXPECT_FALSE(folder.exists(kName + u".bak"_s));
    EXPECT_FALSE(folder.exists(u"lien.DICO.bak"_s));
}

// ---- A copy that cannot be made ----------------------------------------------------------------

TEST(KnownFiles, ACopyThatCannotBeWrittenLeavesTheFileAndSaysWhy)
{
    test::TempFolder folder;
    const QString path = folder.write(kName, "jamais chargé");
    const QString copy = folder.write(kName + u".bak"_s, "ancienne copie");
    // A read-only NAME.bak makes the copy impossible, so the write must stop before touching the
    // file.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner));
    KnownFiles files;

    try {
        files.write(path, kNew);
        FAIL() << "the write should have been refused";
    } catch (const FileError &error) {
        // The message names both paths with native separators, and reason() gives why the copy
        // failed.
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.what();
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(copy))) << error.what();
        EXPECT_EQ(error.reason(), u"le fichier est en lecture seule"_s);
    }
    EXPECT_EQ(folder.read(kName), QByteArray("jamais chargé"));
    EXPECT_EQ(folder.read(kName + u".bak"_s), QByteArray("ancienne copie"));

    // The file is still unknown: once the copy can be written, the write keeps it.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The refused write recorded nothing, so the file is still unknown and its old bytes now go to
    // NAME.bak.
    files.write(path, kNew);
    EXPECT_EQ(folder.read(kName + u".bak"_s), QByteArray("jamais chargé"));
}

TEST(KnownFiles, AWriteRefusedBeforeItStartsLeavesNoCopy)
{
    test::TempFolder folder;
    const QString path = folder.write(kName, "jamais chargé");
    // A read-only target is refused before any copy is made, so no NAME.bak appears.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    KnownFiles files;

    EXPECT_THROW(files.write(path, kNew), FileError);
    EXPECT_EQ(folder.read(kName), QByteArray("jamais chargé"));
    EXPECT_FALSE(folder.exists(kName + u".bak"_s));
}

} // namespace
} // namespace orvanto
