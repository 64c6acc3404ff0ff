/*
 * Tests KnownBytes, which decides whether a write must first keep the file it replaces as
 * NAME.bak. A file is replaced without a copy when its bytes are ones this page last loaded or
 * wrote itself, or when it is empty or already holds the new bytes. It is kept when those bytes
 * were never shown by this page, or when a LosesText check names text the new bytes would drop. A
 * table of cases sets up the page and the file, then makes two writes; the second proves the page
 * has learnt its own bytes. Further tests cover the onKept notice, paths reached through links or
 * other spellings, and copies or writes the system refuses.
 */
#include "platform/files/known_bytes.h"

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

const QString kName = u"~EXTERNE.DICO"_s;
const QByteArray kNew = "<NOM>=nouveau\r\n";

// A write that puts "?" for "≥": the file's present text is lost when it holds one.
QStringList losesGreaterOrEqual(QByteArrayView present)
{
    // The search is on the raw bytes of the present file. For example, "Tension ≥ 12" gives {"≥"}
    // and "ancien" gives an empty list, which means nothing is lost.
    if (present.contains(QByteArrayView("\xE2\x89\xA5")))
        return {u"≥"_s};
    return {};
}

// ---- When a write keeps the file it replaces --------------------------------------------------

struct KeepCase
{
    const char *intent;
    // What the page writing, and anything else, did with the file before the write; the file
    // holds "ancien" unless it says otherwise.
    std::function<void(const test::TempFolder &, KnownBytes &page, const QString &path)> before;
    // Chooses whether the write under test passes losesGreaterOrEqual or no loss check at all.
    bool lossy;
    std::optional<QByteArray> kept; // NAME.bak afterwards; nothing when none may be written
    friend void PrintTo(const KeepCase &c, std::ostream *os) { *os << c.intent; }
};

class KnownBytesKeep : public testing::TestWithParam<KeepCase>
{
};

TEST_P(KnownBytesKeep, KeepsOnlyBytesThePageWritingNeverShowed)
{
    const KeepCase &c = GetParam();
    test::TempFolder folder;
    const QString path = folder.write(kName, "ancien");
    KnownBytes page;
    c.before(folder, page, path);
    // Non-lossy cases pass a null check, so only what the page knows decides whether a copy is
    // kept.
    const KnownBytes::LosesText losesText = c.lossy ? KnownBytes::LosesText(losesGreaterOrEqual) : nullptr;

    page.write(path, kNew, losesText);

    EXPECT_EQ(folder.read(kName), kNew) << c.intent;
    if (c.kept) {
        EXPECT_EQ(folder.read(kName + u".bak"_s), *c.kept) << c.intent;
    } else {
        EXPECT_FALSE(folder.exists(kName + u".bak"_s)) << c.intent;
    }
    // Counts the target plus an optional .bak. The "ailleurs" and "sous-dossier" folders that some
    // cases create are directories, which QDir::Files leaves out of the count.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), c.kept ? 2 : 1) << c.intent << ": no temporary file left";

    // The page now knows what it wrote: its next write keeps nothing more.
    page.write(path, "suite", losesText);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), c.kept ? 2 : 1) << c.intent;
    if (c.kept) {
        EXPECT_EQ(folder.read(kName + u".bak"_s), *c.kept) << c.intent;
    }
}

// Leaves the page as it was built, knowing no bytes at all.
void nothing(const test::TempFolder &, KnownBytes &, const QString &) {}

void loaded(const test::TempFolder &, KnownBytes &page, const QString &path)
{
    // The callback accepts any bytes, so the load succeeds and the page knows "ancien".
    page.load(path, [](const QByteArray &) {});
}

void written(const test::TempFolder &folder, KnownBytes &page, const QString &path)
{
    loaded(folder, page, path);
    // After this write, the bytes the page knows are the ones it wrote itself, not the ones it
    // loaded.
    page.write(path, "écrit ici");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KnownBytesKeep,
    testing::Values(
        KeepCase{"nominal: a file the page never loaded is kept", nothing, false, QByteArray("ancien")},
        KeepCase{"nominal: a file loaded and unchanged since is replaced without a copy", loaded, false,
                 std::nullopt},
        KeepCase{"nominal: a file changed by another program since its load is kept",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     loaded(folder, page, path);
                     // Changes the file behind the page's back after the load, so the bytes on
                     // disk are no longer ones the page showed.
                     folder.write(kName, "changé dehors");
                 },
                 false, QByteArray("changé dehors")},
        KeepCase{"nominal: what the page wrote is replaced without a copy", written, false, std::nullopt},
        KeepCase{"nominal: what the page wrote and a text editor changed since is kept",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     written(folder, page, path);
                     folder.write(kName, "édité dans le bloc-notes");
                 },
                 false, QByteArray("édité dans le bloc-notes")},
        KeepCase{"nominal: a file whose load failed was never shown",
                 [](const test::TempFolder &, KnownBytes &page, const QString &path) {
                     // The callback throws, so the load fails and the page never learns "ancien";
                     // the write then treats the file as unknown.
                     EXPECT_THROW(page.load(path, [](const QByteArray &) { throw PlatformError(u"refusé"_s); }),
                                  PlatformError);
                 },
                 false, QByteArray("ancien")},
        KeepCase{"nominal: a load of another file refused whole leaves the page knowing its file",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     loaded(folder, page, path);
                     // A load of another file refused by its callback must not change what the
                     // page knew of its own file, so no copy is kept.
                     const QString other = folder.write(u"ailleurs/ABIME.DICO"_s, "\xEF\xBB\xBF\xFF");
                     EXPECT_THROW(page.load(other, [](const QByteArray &) { throw PlatformError(u"abîmé"_s); }),
                                  PlatformError);
                 },
                 false, std::nullopt},
        KeepCase{"nominal: a load of another file that stopped part-way leaves the page knowing nothing",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     loaded(folder, page, path);
                     const QString other = folder.write(u"sous-dossier/~EXTERNE.DICO"_s, "<A>=1\r\n<a>=2\r\n");
                     EXPECT_THROW(page.load(other,
                                            [&](const QByteArray &) {
                                                // forget() before the throw is what makes the page
                                                // know nothing. Compare the case above, where a
                                                // failed load alone leaves the first file known.
                                                page.forget();
                                                throw PlatformError(u"clé répétée"_s);
                                            }),
                                  PlatformError);
                 },
                 false, QByteArray("ancien")},
        KeepCase{"nominal: the copy of an outside edit outlives a failed load and the next write",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     loaded(folder, page, path);
                     folder.write(kName, "ancien\r\nligne ajoutée dehors");
                     // This write keeps the outside edit as the .bak. The failed load that follows
                     // must neither erase that copy nor make the page forget "écrit ici", so the
                     // tested write keeps nothing new.
                     page.write(path, "écrit ici");
                     EXPECT_THROW(page.load(folder.write(u"ailleurs/ABIME.DICO"_s, "abîmé"),
                                            [](const QByteArray &) { throw PlatformError(u"abîmé"_s); }),
                                  PlatformError);
                 },
                 false, QByteArray("ancien\r\nligne ajoutée dehors")},
        KeepCase{"nominal: the file the page showed before it loaded another is kept",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     loaded(folder, page, path);
                     // A successful load of another file replaces what the page knows, so the
                     // first file's "ancien" becomes unknown again.
                     page.load(folder.write(u"ailleurs/autre.DICO"_s, "autre"), [](const QByteArray &) {});
                 },
                 false, QByteArray("ancien")},
        KeepCase{"nominal: bytes another page wrote are kept",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     loaded(folder, page, path);
                     // What a page knows belongs to each instance: bytes written by a second
                     // KnownBytes count as outside bytes for this one.
                     KnownBytes otherPage;
                     otherPage.load(path, [](const QByteArray &) {});
                     otherPage.write(path, "<NOM>=saisi dans l'autre page\r\n");
                 },
                 false, QByteArray("<NOM>=saisi dans l'autre page\r\n")},
        KeepCase{"nominal: bytes a copy put over the page's file are kept",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     loaded(folder, page, path);
                     // The target is removed first so that QFile::copy, which does not overwrite,
                     // can put the new bytes in its place.
                     ASSERT_TRUE(QFile::remove(path));
                     ASSERT_TRUE(QFile::copy(folder.write(u"ailleurs/original.DICO"_s, "copié"), path));
                 },
                 false, QByteArray("copié")},
        KeepCase{"nominal: the page's own bytes renamed by the program are replaced without a copy",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     const QString before = folder.write(u"abc.dico"_s, "ancien");
                     ASSERT_TRUE(QFile::remove(path));
                     page.load(before, [](const QByteArray &) {});
                     // The page loaded these bytes under another name. Once they are renamed onto
                     // the path, the page still recognises them, so nothing is kept.
                     ASSERT_TRUE(QFile::rename(before, path));
                 },
                 false, std::nullopt},
        KeepCase{"edge: an empty file holds nothing to keep",
                 [](const test::TempFolder &folder, KnownBytes &, const QString &) { folder.write(kName, ""); },
                 false, std::nullopt},
        KeepCase{"edge: a file that already holds the new bytes loses nothing",
                 [](const test::TempFolder &folder, KnownBytes &, const QString &) { folder.write(kName, kNew); },
                 true, std::nullopt},
        KeepCase{"edge: an older copy is replaced, one generation is kept",
                 [](const test::TempFolder &folder, KnownBytes &, const QString &) {
                     // The existing .bak holds an older generation; the write overwrites it with
                     // the current "ancien".
                     folder.write(kName + u".bak"_s, "plus ancien");
                 },
                 false, QByteArray("ancien")},
        KeepCase{"lossy: a loaded file whose text the write loses is kept",
                 [](const test::TempFolder &folder, KnownBytes &page, const QString &path) {
                     // The "≥" text is written before the load so the page knows it; the copy is
                     // then kept only because the loss check names the lost text.
                     folder.write(kName, "Tension \xE2\x89\xA5 12");
                     loaded(folder, page, path);
                 },
                 true, QByteArray("Tension \xE2\x89\xA5 12")},
        KeepCase{"lossy: a loaded file that holds none of the lost text is replaced without a copy", loaded, true,
                 std::nullopt},
        KeepCase{"lossy: a file the page never loaded is kept, lost text or not", nothing, true,
                 QByteArray("ancien")}),
    test::IntentName());

// ---- What the user is told ---------------------------------------------------------------------

TEST(KnownBytes, EachCopyKeptIsToldWithTheTextTheWriteLoses)
{
    test::TempFolder folder;
    const QString path = folder.write(kName, "Tension \xE2\x89\xA5 12");
    QList<KnownBytes::Kept> told;
    KnownBytes page;
    // onKept is called once for each copy kept, with the file, its .bak and the lost text.
    page.onKept = [&](const KnownBytes::Kept &kept) { told.append(kept); };

    // Never loaded: kept for that alone.
    page.write(path, "premier");
    ASSERT_EQ(told.size(), 1);
    // Both paths are given in native separators, ready to show to the user.
    EXPECT_EQ(told.first().file, QDir::toNativeSeparators(path));
    EXPECT_EQ(told.first().backup, QDir::toNativeSeparators(path + u".bak"_s));
    // No loss check was passed to this write, so the lost list is empty.
    EXPECT_TRUE(told.first().lost.isEmpty());

    // Known, but holding text the write loses: kept, and the text named.
    folder.write(kName, "Tension \xE2\x89\xA5 12");
    page.load(path, [](const QByteArray &) {});
    // The file holds the "≥" text again and the page has just loaded it, so only the loss check
    // makes this write keep a copy.
    page.write(path, "Tension ? 12", losesGreaterOrEqual);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told.last().lost, QStringList{u"≥"_s});

    // Its own bytes, replaced: nothing kept, nothing told.
    page.write(path, "suite", losesGreaterOrEqual);
    EXPECT_EQ(told.size(), 2);
}

// ---- One file under several names --------------------------------------------------------------

TEST(KnownBytes, ALinkOrAnotherSpellingReachesTheSameBytes)
{
    test::TempFolder folder;
    const QString path = folder.write(kName, "ancien");
    const QString link = folder.file(u"lien.DICO"_s);
    ASSERT_TRUE(QFile::link(path, link));
    KnownBytes page;

    // The page loads through the link, so the bytes it knows belong to the file the link leads to.
    page.load(link, [](const QByteArray &) {});
    // The "/./" spelling names the same file; no .bak means it was recognised as the one the page
    // loaded.
    page.write(folder.path() + u"/./"_s + kName, "par un autre chemin");
    EXPECT_FALSE(folder.exists(kName + u".bak"_s));

    // Written through the link, the file it leads to is what changes.
    page.write(link, kNew);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(folder.read(kName), kNew);
    // The write through the link taught the page these bytes, so a write by the real path keeps
    // nothing under either name.
    page.write(path, "encore");
    EXPECT_FALSE(folder.exists(kName + u".bak"_s));
    EXPECT_FALSE(folder.exists(u"lien.DICO.bak"_s));
}

// ---- A copy that cannot be made ----------------------------------------------------------------

TEST(KnownBytes, ACopyThatCannotBeWrittenLeavesTheFileAndSaysWhy)
{
    test::TempFolder folder;
    const QString path = folder.write(kName, "jamais chargé");
    const QString copy = folder.write(kName + u".bak"_s, "ancienne copie");
    // A read-only .bak cannot be overwritten, so the copy that this never-loaded file needs must
    // fail.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner));
    KnownBytes page;

    try {
        page.write(path, kNew);
        FAIL() << "the write should have been refused";
    } catch (const FileError &error) {
        // The message names both the file being written and the copy that could not be made.
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.what();
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(copy))) << error.what();
        EXPECT_EQ(error.reason(), u"le fichier est en lecture seule"_s);
    }
    // The failed copy stopped the write: both the file and the old copy are unchanged.
    EXPECT_EQ(folder.read(kName), QByteArray("jamais chargé"));
    EXPECT_EQ(folder.read(kName + u".bak"_s), QByteArray("ancienne copie"));

    // The page still knows nothing: once the copy can be written, the write keeps the file.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The refused write taught the page nothing, so once the .bak is writable again the
    // never-loaded file is still copied before it is replaced.
    page.write(path, kNew);
    EXPECT_EQ(folder.read(kName + u".bak"_s), QByteArray("jamais chargé"));
}

TEST(KnownBytes, AWriteRefusedBeforeItStartsLeavesNoCopy)
{
    test::TempFolder folder;
    const QString path = folder.write(kName, "jamais chargé");
    // The target itself is read-only, so the write is refused.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    KnownBytes page;

    EXPECT_THROW(page.write(path, kNew), FileError);
    EXPECT_EQ(folder.read(kName), QByteArray("jamais chargé"));
    // The refusal comes before any copy is made, so no .bak exists.
    EXPECT_FALSE(folder.exists(kName + u".bak"_s));
}

} // namespace
} // namespace orvanto
