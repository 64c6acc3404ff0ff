/*
 * Checks loadDictionaryFile and saveDictionaryFile on a KeyValueStrings list. A load replaces the
 * list's lines and records the file's encoding, which the next save reuses, ending every line with
 * CR LF. Refused files leave the list untouched and name the file in the error. A load that meets
 * a repeated key keeps the lines before it and throws PartialLoadError. The next save to that same
 * path first copies the file as it was to a .bak beside it, once, and only a later whole load of
 * that path lifts this guard.
 */
#include "platform/text/dictionary_file.h"

#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "platform/text/text_file.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"
#include "support/text_test_helpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using orvanto::test::bytesFromHex;
using orvanto::test::hexBytes;
using orvanto::test::TempFolder;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// The partial-load test compares the whole message, so this wording must match the loader's text
// exactly.
QString duplicateText(const QString &key)
{
    return u"Une clé nommée \""_s + key + u"\" existe déjà"_s;
}

// --- A file read into a list and written back ----------------------------------------------

struct RoundTripCase
{
    const char *label;
    const char *hex; // the file as it lies on disk, written back byte for byte
    // The encoding the load must detect.
    TextEncoding encoding;
    // The lines expected after the load; an empty list means the file gave no line.
    QStringList lines;
};

// Parameterised over the table below; each case's label becomes its test name.
class DictionaryFileRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

TEST_P(DictionaryFileRoundTrip, LoadsTheLinesAndWritesTheSameBytesBack)
{
    KnownBytes files;
    const RoundTripCase &c = GetParam();
    TempFolder folder;
    const QByteArray bytes = bytesFromHex(c.hex);
    const QString path = folder.write(u"~EXTERNE.DICO"_s, bytes);
    KeyValueStrings list;
    // A line already in the list shows that the load replaces the contents rather than adding to
    // them.
    list.append(u"<ANCIEN>=remplacé"_s);

    loadDictionaryFile(list, path, files);
    EXPECT_EQ(list.lines(), c.lines);
    EXPECT_EQ(list.encoding(), c.encoding);

    // Saving to the same path must rebuild the bytes, mark and line breaks included; comparing hex
    // shows any difference readably.
    saveDictionaryFile(list, path, files);
    EXPECT_EQ(hexBytes(folder.read(u"~EXTERNE.DICO"_s)), hexBytes(bytes));
}

// The last two cases: a file with no bytes reads as Ansi with no line, while a UTF-8 mark alone
// gives no line but keeps Utf8, so the save writes the mark back.
INSTANTIATE_TEST_SUITE_P(
    Table, DictionaryFileRoundTrip,
    testing::Values(
        // "<N>=é£€œ" in each encoding.
        RoundTripCase{"nominal_windows1252_without_mark", "3C4E3E3D E9A3809C 0D0A", TextEncoding::Ansi,
                      {u"<N>=é£€œ"_s}},
        RoundTripCase{"nominal_utf8_with_mark", "EFBBBF 3C4E3E3D C3A9 C2A3 E282AC C593 0D0A", TextEncoding::Utf8,
                      {u"<N>=é£€œ"_s}},
        RoundTripCase{"nominal_utf16le_with_mark", "FFFE 3C004E003E003D00 E900A300AC205301 0D000A00",
                      TextEncoding::Utf16LE, {u"<N>=é£€œ"_s}},
        RoundTripCase{"nominal_utf16be_with_mark", "FEFF 003C004E003E003D 00E900A320AC0153 000D000A",
                      TextEncoding::Utf16BE, {u"<N>=é£€œ"_s}},
        RoundTripCase{"edge_empty_line_before_the_final_break_is_an_empty_last_row", "3C413E3D31 0D0A 0D0A",
                      TextEncoding::Ansi, {u"<A>=1"_s, QString()}},
        RoundTripCase{"edge_repeated_empty_keys_are_all_kept", "3D61 0D0A 78 0D0A 3D62 0D0A", TextEncoding::Ansi,
                      {u"=a"_s, u"x"_s, u"=b"_s}},
        RoundTripCase{"edge_empty_file_gives_no_line", "", TextEncoding::Ansi, {}},
        RoundTripCase{"edge_utf8_mark_alone_gives_no_line_and_keeps_the_mark", "EFBBBF", TextEncoding::Utf8, {}}),
    [](const testing::TestParamInfo<RoundTripCase> &info) { return std::string(info.param.label); });

TEST(DictionaryFile, ALineBreakOfAnyKindEndsALineAndTheWriteUsesCrLf)
{
    KnownBytes files;
    TempFolder folder;
    // One line ends in CR, one in LF, one in CR LF and the last in nothing.
    const QString path = folder.write(u"melange.DICO"_s, "<A>=1\r<B>=2\n<C>=3\r\n<D>=4");
    KeyValueStrings list;
    loadDictionaryFile(list, path, files);
    EXPECT_EQ(list.lines(), (QStringList{u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s, u"<D>=4"_s}));
    saveDictionaryFile(list, path, files);
    // The save ends every line, the last included, with CR LF.
    EXPECT_EQ(folder.read(u"melange.DICO"_s), QByteArray("<A>=1\r\n<B>=2\r\n<C>=3\r\n<D>=4\r\n"));
}

TEST(DictionaryFile, AListNeverReadWritesTheDefaultCodePageWithoutMark)
{
    KnownBytes files;
    TempFolder folder;
    KeyValueStrings list;
    list.append(u"<NOM>=Hélène"_s);
    saveDictionaryFile(list, folder.file(u"neuf.DICO"_s), files);
    // No byte-order mark, and each accented letter as a single byte.
    EXPECT_EQ(folder.read(u"neuf.DICO"_s), QByteArray("<NOM>=H\xE9l\xE8ne\r\n"));
    // Saving does not change the encoding of a list never loaded.
    EXPECT_EQ(list.encoding(), TextEncoding::Ansi);
}

TEST(DictionaryFile, TextTheCodePageCannotHoldIsWrittenInUtf8AndTheListKeepsUtf8)
{
    KnownBytes files;
    TempFolder folder;
    const QString path = folder.write(u"ansi.DICO"_s, "<NOM>=Erd\xF6s\r\n");
    KeyValueStrings list;
    loadDictionaryFile(list, path, files);
    // The new value holds characters the single-byte code page lacks.
    list.setValue(u"<NOM>"_s, u"Erdős → Pál"_s);

    saveDictionaryFile(list, path, files);
    // The whole file is rewritten in UTF-8 with its mark, and the list's encoding becomes Utf8.
    EXPECT_EQ(hexBytes(folder.read(u"ansi.DICO"_s)),
              hexBytes(QByteArray("\xEF\xBB\xBF<NOM>=Erd\xC5\x91s \xE2\x86\x92 P\xC3\xA1l\r\n")));
    EXPECT_EQ(list.encoding(), TextEncoding::Utf8);

    // Once the text fits the code page again, the list still writes what it last wrote.
    list.setValue(u"<NOM>"_s, u"Erdos"_s);
    saveDictionaryFile(list, path, files);
    EXPECT_EQ(folder.read(u"ansi.DICO"_s), QByteArray("\xEF\xBB\xBF<NOM>=Erdos\r\n"));
}

// --- Files refused ------------------------------------------------------------------------

struct RefusedCase
{
    const char *label;
    QByteArray bytes;
};

class DictionaryFileRefused : public testing::TestWithParam<RefusedCase>
{
};

// The list gets a line and UTF-16 BE first, so a refused load can be seen to change neither.
TEST_P(DictionaryFileRefused, LeavesTheListAsItWasAndNamesTheFile)
{
    KnownBytes files;
    const RefusedCase &c = GetParam();
    TempFolder folder;
    const QString path = folder.write(u"abîmé.DICO"_s, c.bytes);
    KeyValueStrings list;
    list.append(u"<GARDE>=ceci"_s);
    list.setEncoding(TextEncoding::Utf16BE);

    try {
        loadDictionaryFile(list, path, files);
        // Reached only if the load threw nothing.
        FAIL() << "the load should have been refused";
    } catch (const PlatformError &error) {
        // The path is expected in native separators, as the message shows it.
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.what();
    }
    EXPECT_EQ(list.lines(), QStringList{u"<GARDE>=ceci"_s});
    EXPECT_EQ(list.encoding(), TextEncoding::Utf16BE);
}

// The UTF-16 cases give explicit byte counts because their data holds NUL bytes, which would end a
// plain C string; each has an odd length, so it cannot be whole two-byte units.
INSTANTIATE_TEST_SUITE_P(
    Table, DictionaryFileRefused,
    testing::Values(RefusedCase{"robustness_utf8_mark_then_bytes_that_are_not_utf8", "\xEF\xBB\xBF<A>=caf\xE9\r\n"},
                    RefusedCase{"robustness_utf16le_of_odd_length", QByteArray("\xFF\xFE<\0A\0>", 7)},
                    RefusedCase{"robustness_utf16be_of_odd_length", QByteArray("\xFE\xFF\0<\0", 5)}),
    [](const testing::TestParamInfo<RefusedCase> &info) { return std::string(info.param.label); });

TEST(DictionaryFile, AMissingFileIsAnErrorThatNamesIt)
{
    KnownBytes files;
    TempFolder folder;
    KeyValueStrings list;
    list.append(u"<A>=1"_s);
    // A missing file throws and leaves the list as it was.
    EXPECT_THROW(loadDictionaryFile(list, folder.file(u"absent.DICO"_s), files), PlatformError);
    EXPECT_EQ(list.lines(), QStringList{u"<A>=1"_s});
}

// --- A load that stops at a repeated key -----------------------------------------------------

class DictionaryFileRepeatedKey : public testing::Test
{
protected:
    // The fourth line repeats the second's key in another letter case.
    const QByteArray m_bytes = "\xEF\xBB\xBF<A>=1\r\n<Nom>=x\r\n\r\n<NOM>=y\r\n<Z>=z\r\n";
    TempFolder m_folder;
    // m_folder is declared before m_path, so the folder is built before this initialiser writes
    // the file into it.
    QString m_path = m_folder.write(u"~EXTERNE.DICO"_s, m_bytes);
    KeyValueStrings m_list;
    // Each test gets a new fixture, so no test shares a folder, list or KnownBytes with another.
    KnownBytes files;
};

TEST_F(DictionaryFileRepeatedKey, KeepsTheLinesBeforeItAndSaysWhereTheLoadStopped)
{
    try {
        // The fourth line repeats <Nom> in capitals, so keys match regardless of case and the load
        // stops there.
        loadDictionaryFile(m_list, m_path, files);
        FAIL() << "the load should have stopped";
    } catch (const PartialLoadError &error) {
        EXPECT_EQ(error.message(), duplicateText(u"<NOM>"_s) + u"\r\n"_s + incompleteLoadText(m_path, 4));
    }
    EXPECT_EQ(m_list.lines(), (QStringList{u"<A>=1"_s, u"<Nom>=x"_s, QString()}));
    EXPECT_EQ(m_list.encoding(), TextEncoding::Utf8);
}

TEST(DictionaryFile, TheIncompleteLoadLineNamesTheFileAndTheLine)
{
    const QString text = incompleteLoadText(u"/dicos/~EXTERNE.DICO"_s, 12);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(u"/dicos/~EXTERNE.DICO"_s))) << text.toStdString();
    EXPECT_TRUE(text.contains(u"ligne 12"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"n'a été chargé que jusqu'à cette ligne"_s)) << text.toStdString();
}

TEST_F(DictionaryFileRepeatedKey, TheNextSaveKeepsTheOldFileBesideItOnce)
{
    EXPECT_THROW(loadDictionaryFile(m_list, m_path, files), PlatformError);
    m_list.setValue(u"<A>"_s, u"2"_s);

    // The first save after the stopped load copies the file as it was on disk to .bak, then writes
    // only the loaded lines with the new value.
    saveDictionaryFile(m_list, m_path, files);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO.bak"_s), m_bytes);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO"_s), QByteArray("\xEF\xBB\xBF<A>=2\r\n<Nom>=x\r\n\r\n"));

    // The copy is of the file the load stopped in, not of what the first save wrote.
    m_list.setValue(u"<A>"_s, u"3"_s);
    saveDictionaryFile(m_list, m_path, files);
    // A second save leaves .bak as it is.
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO.bak"_s), m_bytes);
}

TEST_F(DictionaryFileRepeatedKey, ASaveElsewhereLeavesTheGuardForTheFileItself)
{
    EXPECT_THROW(loadDictionaryFile(m_list, m_path, files), PlatformError);

    // Saving to another path makes no copy there or of the stopped file, and the guard stays.
    saveDictionaryFile(m_list, m_folder.file(u"autre.DICO"_s), files);
    EXPECT_FALSE(m_folder.exists(u"autre.DICO.bak"_s));
    EXPECT_FALSE(m_folder.exists(u"~EXTERNE.DICO.bak"_s));

    // The guard still fires for the stopped file's own path.
    saveDictionaryFile(m_list, m_path, files);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO.bak"_s), m_bytes);
}

TEST_F(DictionaryFileRepeatedKey, OnlyAWholeLoadOfThatFileLiftsTheGuard)
{
    EXPECT_THROW(loadDictionaryFile(m_list, m_path, files), PlatformError);
    // Another file loaded whole says nothing of the one that stopped.
    loadDictionaryFile(m_list, m_folder.write(u"entier.DICO"_s, "<A>=1\r\n"), files);
    saveDictionaryFile(m_list, m_path, files);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO.bak"_s), m_bytes);

    const QByteArray mended = "<A>=1\r\n<Nom>=x\r\n";
    m_folder.write(u"~EXTERNE.DICO"_s, mended);
    m_folder.write(u"~EXTERNE.DICO.bak"_s, "ancienne copie");
    // A whole load of the mended file ends the guard, so the next save leaves the prepared .bak
    // alone.
    loadDictionaryFile(m_list, m_path, files);
    m_list.setValue(u"<A>"_s, u"2"_s);
    saveDictionaryFile(m_list, m_path, files);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO.bak"_s), QByteArray("ancienne copie"));
}

TEST_F(DictionaryFileRepeatedKey, ASaveThatCannotWriteTheCopyWritesNothing)
{
    EXPECT_THROW(loadDictionaryFile(m_list, m_path, files), PlatformError);
    const QString copy = m_folder.write(u"~EXTERNE.DICO.bak"_s, "ancienne copie");
    // With .bak read-only for its owner, writing the copy fails.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner));

    // The save throws before touching the file itself, which keeps the stopped bytes.
    EXPECT_THROW(saveDictionaryFile(m_list, m_path, files), PlatformError);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO"_s), m_bytes);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO.bak"_s), QByteArray("ancienne copie"));

    // The guard holds on: once the copy can be written, the next save makes it.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    saveDictionaryFile(m_list, m_path, files);
    EXPECT_EQ(m_folder.read(u"~EXTERNE.DICO.bak"_s), m_bytes);
}

} // namespace
} // namespace orvanto
