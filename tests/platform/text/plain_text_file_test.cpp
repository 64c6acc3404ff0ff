/*
 * Tests readPlainText and writePlainText against files written to and read back from a temporary
 * folder. Reading chooses the encoding from a leading byte-order mark and drops it, falls back to
 * Windows-1252 when there is none, and keeps each CR, LF and CRLF exactly as stored; bytes that
 * break a marked encoding raise PlatformError naming the file. Writing gives Windows-1252 with no
 * mark and no added final break, puts '?' in place of each character it cannot map, and returns
 * each such character once.
 */
#include "platform/text/plain_text_file.h"

#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "support/temp_folder.h"
#include "support/text_test_helpers.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using orvanto::test::bytesFromHex;
using orvanto::test::hexBytes;
using orvanto::test::TempFolder;
using orvanto::test::utf8Lines;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct PlainReadCase
{
    const char *label;
    const char *hex;
    QString text;
};

class PlainTextRead : public testing::TestWithParam<PlainReadCase>
{
};

TEST_P(PlainTextRead, GivesTheWholeTextWithItsLineBreaks)
{
    const PlainReadCase &c = GetParam();
    TempFolder folder;
    const QString path = folder.write(u"~EXTERNE.TRAMEL"_s, bytesFromHex(c.hex));
    // Comparing as std::string makes a mismatch print as readable text.
    EXPECT_EQ(readPlainText(path).toStdString(), c.text.toStdString());
}

// UTF-8 without a mark is not detected: "C3A9" is read as the two Windows-1252 characters "Ã©".
INSTANTIATE_TEST_SUITE_P(
    Table, PlainTextRead,
    testing::Values(
        PlainReadCase{"nominal_windows1252_breaks_kept", "E9 0D0A 80 0D 9C 0A 0A", u"é\r\n€\rœ\n\n"_s},
        PlainReadCase{"nominal_utf8_mark_dropped", "EFBBBF C3A9 0D0A", u"é\r\n"_s},
        PlainReadCase{"nominal_utf16le_mark_dropped", "FFFE E900 0A00", u"é\n"_s},
        PlainReadCase{"nominal_utf16be_mark_dropped", "FEFF 00E9 000D", u"é\r"_s},
        PlainReadCase{"edge_utf8_without_mark_is_windows1252", "C3A9", u"Ã©"_s},
        PlainReadCase{"edge_empty_file", "", QString()}),
    [](const testing::TestParamInfo<PlainReadCase> &info) { return std::string(info.param.label); });

TEST(PlainText, ReadRefusesInvalidBytesAfterAMarkNamingTheFile)
{
    TempFolder folder;
    const QString path = folder.write(u"lettre.TXT"_s, bytesFromHex("EFBBBF 4D 8E"));
    try {
        readPlainText(path);
        FAIL() << "the read should have been refused";
    } catch (const PlatformError &error) {
        // The path must appear in the platform's own separators, as QDir::toNativeSeparators gives
        // it.
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.what();
    }
}

struct PlainWriteCase
{
    const char *label;
    QString text;
    const char *hex;
    QStringList unmappable;
};

class PlainTextWrite : public testing::TestWithParam<PlainWriteCase>
{
};

TEST_P(PlainTextWrite, WritesWindows1252WithoutMarkAndReportsQuestionMarks)
{
    KnownBytes files;
    const PlainWriteCase &c = GetParam();
    TempFolder folder;
    // The returned list holds the characters that could not be written; the file's raw bytes are
    // then read back for comparison.
    const QStringList unmappable = writePlainText(folder.file(u"~ORVANTO.TRAU"_s), c.text, files);
    EXPECT_EQ(hexBytes(folder.read(u"~ORVANTO.TRAU"_s)), hexBytes(bytesFromHex(c.hex)));
    EXPECT_EQ(utf8Lines(unmappable), utf8Lines(c.unmappable));
}

// In the last case "ő" appears twice yet is listed once, and each unmappable character becomes
// byte 3F.
INSTANTIATE_TEST_SUITE_P(
    Table, PlainTextWrite,
    testing::Values(
        PlainWriteCase{"nominal_breaks_as_the_text_holds_them", u"é\n€\r\nœ\r"_s, "E9 0A 80 0D0A 9C 0D", {}},
        PlainWriteCase{"nominal_no_final_break_added", u"£"_s, "A3", {}},
        PlainWriteCase{"nominal_empty_text_gives_empty_file", QString(), "", {}},
        PlainWriteCase{"robustness_unmappable_reported_once_each", u"ő → ő"_s, "3F 20 3F 20 3F", {u"ő"_s, u"→"_s}}),
    [](const testing::TestParamInfo<PlainWriteCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
