/*
 * Checks the text-file layer from end to end. It covers decodeTextLines splitting bytes into
 * lines, writeTextLines and readTextLines round-tripping each TextEncoding through a temporary
 * folder, and the exact bytes written. It also covers the switch from Ansi to UTF-8 when a line
 * holds something Windows-1252 cannot encode, and the PlatformError raised on undecodable input.
 * Most tests are gtest parameter tables whose label becomes the case name through the lambda given
 * to INSTANTIATE_TEST_SUITE_P. Each write test creates a KnownBytes first and hands it to
 * writeTextLines, while reads take only a path.
 */
#include "platform/text/text_file.h"

#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "support/temp_folder.h"
#include "support/text_test_helpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using orvanto::test::bytesFromHex;
using orvanto::test::hexBytes;
using orvanto::test::TempFolder;
using orvanto::test::utf8Lines;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// One row of the line-splitting table: raw file bytes and the lines decodeTextLines must yield
// from them.
struct LineBreakCase
{
    // Becomes the gtest case name, so it must be unique within its table and hold only letters,
    // digits and underscores.
    const char *label;
    QByteArray bytes;
    QStringList lines;
};

class TextLineBreaks : public testing::TestWithParam<LineBreakCase>
{
};

TEST_P(TextLineBreaks, SplitsLinesAsTheFileHoldsThem)
{
    const LineBreakCase &c = GetParam();
    // Decodes from memory with no file on disk; every case passes the same file name beside its
    // bytes.
    const TextLines read = decodeTextLines(c.bytes, u"dico.DICO"_s);
    // Both sides go through utf8Lines before comparison, so a mismatch prints as readable text.
    EXPECT_EQ(utf8Lines(read.lines), utf8Lines(c.lines));
}

// CR LF, a lone CR and a lone LF each end a line. A final break adds no empty line after it, and
// LF followed by CR counts as two breaks. A leading UTF-8 mark is dropped before splitting, and in
// UTF-16 LE the breaks are found among decoded characters. The UTF-16 row passes an explicit
// length of 12 so the embedded NUL bytes are kept rather than ending the literal.
INSTANTIATE_TEST_SUITE_P(
    Table, TextLineBreaks,
    testing::Values(
        LineBreakCase{"nominal_crlf", "a=1\r\nb=2", {u"a=1"_s, u"b=2"_s}},
        LineBreakCase{"nominal_lone_cr", "a=1\rb=2", {u"a=1"_s, u"b=2"_s}},
        LineBreakCase{"nominal_lone_lf", "a=1\nb=2", {u"a=1"_s, u"b=2"_s}},
        LineBreakCase{"nominal_mixed", "a\r\nb\rc\nd", {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        LineBreakCase{"nominal_lf_then_cr_is_two_breaks", "a\n\rb", {u"a"_s, QString(), u"b"_s}},
        LineBreakCase{"nominal_final_crlf_adds_no_line", "a\r\n", {u"a"_s}},
        LineBreakCase{"nominal_final_cr_adds_no_line", "a\r", {u"a"_s}},
        LineBreakCase{"nominal_empty_line_before_final_break", "a\r\n\r\n", {u"a"_s, QString()}},
        LineBreakCase{"edge_break_alone_is_one_empty_line", "\r\n", {QString()}},
        LineBreakCase{"edge_blank_lines_only", "\n\n", {QString(), QString()}},
        LineBreakCase{"edge_empty_file_has_no_line", "", {}},
        LineBreakCase{"edge_utf8_mark_alone_has_no_line", "\xEF\xBB\xBF", {}},
        LineBreakCase{"edge_breaks_inside_utf16le", QByteArray("\xFF\xFE" "a\0\r\0\n\0\r\0b\0", 12),
                      {u"a"_s, QString(), u"b"_s}}),
    [](const testing::TestParamInfo<LineBreakCase> &info) { return std::string(info.param.label); });

// One row of the round-trip table: the encoding requested and the lines written in it.
struct RoundTripCase
{
    const char *label;
    TextEncoding encoding;
    QStringList lines;
};

class TextFileRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

TEST_P(TextFileRoundTrip, WrittenLinesReadBackWithTheirEncoding)
{
    KnownBytes files;
    const RoundTripCase &c = GetParam();
    TempFolder folder;
    const QString path = folder.file(u"~EXTERNE.DICO"_s);
    // writeTextLines returns the encoding it actually used. For these rows it must be the one
    // requested, since the Ansi rows only hold characters Windows-1252 has bytes for.
    ASSERT_EQ(writeTextLines(path, c.lines, c.encoding, files), c.encoding);
    // The written file must begin with whatever byteOrderMark gives for the encoding, and the read
    // below must then report that same encoding.
    EXPECT_TRUE(folder.read(u"~EXTERNE.DICO"_s).startsWith(byteOrderMark(c.encoding)));
    const TextLines read = readTextLines(path);
    EXPECT_EQ(read.encoding, c.encoding);
    EXPECT_EQ(utf8Lines(read.lines), utf8Lines(c.lines));
}

// Every character here fits Windows-1252, including ones from its 0x80–0x9F range such as €, œ, ‰
// and the dash. The empty string checks that an empty line survives in the middle.
const QStringList kFrenchDictionary = {u"<_AUTEUR>=Élodie Lefèvre"_s, u"<NOM>=£[SG : nom]#"_s, QString(),
                                        u"<PRIX>=5 € « œuvre » — ‰"_s};
// Characters Windows-1252 has no byte for, one of them outside the Basic Multilingual Plane so
// UTF-16 stores it as a surrogate pair. Only the Unicode rows use this list.
const QStringList kBeyondWindows1252 = {u"<NOM>=Erdős"_s, u"<FLECHE>=→"_s, u"<RIRE>=😀"_s};

// With no lines the Unicode file holds only its mark, which must still be enough for the read to
// return UTF-8 or UTF-16 BE. The single empty line in Ansi makes a file of one CR LF.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFileRoundTrip,
    testing::Values(RoundTripCase{"nominal_windows1252", TextEncoding::Ansi, kFrenchDictionary},
                    RoundTripCase{"nominal_utf8", TextEncoding::Utf8, kFrenchDictionary + kBeyondWindows1252},
                    RoundTripCase{"nominal_utf16le", TextEncoding::Utf16LE, kFrenchDictionary + kBeyondWindows1252},
                    RoundTripCase{"nominal_utf16be", TextEncoding::Utf16BE, kFrenchDictionary + kBeyondWindows1252},
                    RoundTripCase{"edge_empty_list_keeps_utf8", TextEncoding::Utf8, {}},
                    RoundTripCase{"edge_empty_list_keeps_utf16be", TextEncoding::Utf16BE, {}},
                    RoundTripCase{"edge_one_empty_line", TextEncoding::Ansi, {QString()}}),
    [](const testing::TestParamInfo<RoundTripCase> &info) { return std::string(info.param.label); });

// One row of the exact-bytes table: lines, encoding and the expected file content written as hex.
struct ExactBytesCase
{
    const char *label;
    TextEncoding encoding;
    QStringList lines;
    // Hex digits grouped by spaces; bytesFromHex turns the string into the expected bytes.
    const char *hex;
};

class TextFileBytes : public testing::TestWithParam<ExactBytesCase>
{
};

TEST_P(TextFileBytes, WritesMarkAndCrLfAfterEveryLine)
{
    KnownBytes files;
    const ExactBytesCase &c = GetParam();
    TempFolder folder;
    // The returned encoding is not checked here, because every row only uses characters its own
    // encoding can hold.
    writeTextLines(folder.file(u"liste.DICU"_s), c.lines, c.encoding, files);
    EXPECT_EQ(hexBytes(folder.read(u"liste.DICU"_s)), hexBytes(bytesFromHex(c.hex)));
}

// CR LF follows every line, including the last and empty ones. It is encoded at the file's own
// width, so two bytes each in UTF-16 in the mark's byte order. Ansi gets no mark, so no lines
// gives an empty file, while UTF-8 with no lines still gets its three-byte mark.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFileBytes,
    testing::Values(
        ExactBytesCase{"nominal_windows1252_without_mark", TextEncoding::Ansi, {u"é£"_s, u"€œ"_s}, "E9A3 0D0A 809C 0D0A"},
        ExactBytesCase{"nominal_utf8_with_mark", TextEncoding::Utf8, {u"é"_s, u"a"_s}, "EFBBBF C3A9 0D0A 61 0D0A"},
        ExactBytesCase{"nominal_utf16le_with_mark", TextEncoding::Utf16LE, {u"a€"_s}, "FFFE 6100 AC20 0D00 0A00"},
        ExactBytesCase{"nominal_utf16be_with_mark", TextEncoding::Utf16BE, {u"a€"_s}, "FEFF 0061 20AC 000D 000A"},
        ExactBytesCase{"nominal_empty_line_still_ends_with_crlf", TextEncoding::Ansi, {u"a"_s, QString()}, "61 0D0A 0D0A"},
        ExactBytesCase{"edge_no_lines_gives_empty_file", TextEncoding::Ansi, {}, ""},
        ExactBytesCase{"edge_no_lines_in_utf8_gives_mark_alone", TextEncoding::Utf8, {}, "EFBBBF"}),
    [](const testing::TestParamInfo<ExactBytesCase> &info) { return std::string(info.param.label); });

// Every byte but the two that break lines must come back from a read and a write unchanged,
// or a dictionary in an unexpected code page would be damaged by merely being saved.
TEST(TextFile, EveryWindows1252ByteSurvivesReadAndWrite)
{
    KnownBytes files;
    QByteArray bytes;
    // Builds the 254 byte values other than CR and LF in increasing order; the single line is then
    // closed with CR LF.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes.append(char(b));
    }
    bytes.append("\r\n");
    TempFolder folder;
    const QString path = folder.write(u"tous.DICO"_s, bytes);
    const TextLines read = readTextLines(path);
    // With no mark at the start, the read must settle on Ansi.
    ASSERT_EQ(read.encoding, TextEncoding::Ansi);
    ASSERT_EQ(read.lines.size(), 1);
    // 254 characters, one per byte: no byte was dropped, merged or expanded in decoding.
    EXPECT_EQ(read.lines.first().size(), 254);
    // Writing back must stay Ansi, since every decoded character has a byte; a switch to UTF-8
    // would rewrite the file.
    EXPECT_EQ(writeTextLines(path, read.lines, read.encoding, files), TextEncoding::Ansi);
    // Equal byte for byte, the closing CR LF included.
    EXPECT_EQ(hexBytes(folder.read(u"tous.DICO"_s)), hexBytes(bytes));
}

// One row of the fallback table: lines written with Ansi requested, and the encoding
// writeTextLines must actually choose.
struct FallbackCase
{
    const char *label;
    QStringList lines;
    TextEncoding written;
};

class TextFileAnsiFallback : public testing::TestWithParam<FallbackCase>
{
};

TEST_P(TextFileAnsiFallback, KeepsEveryCharacterByChoosingUtf8WhenNeeded)
{
    KnownBytes files;
    const FallbackCase &c = GetParam();
    TempFolder folder;
    const QString path = folder.file(u"~INTERNE.DICO"_s);
    // The return value is the encoding chosen, which may differ from the Ansi requested.
    EXPECT_EQ(writeTextLines(path, c.lines, TextEncoding::Ansi, files), c.written);
    // A UTF-8 result must carry the UTF-8 mark, and a file kept in Ansi must not begin with those
    // bytes.
    EXPECT_EQ(folder.read(u"~INTERNE.DICO"_s).startsWith("\xEF\xBB\xBF"), c.written == TextEncoding::Utf8);
    const TextLines read = readTextLines(path);
    EXPECT_EQ(read.encoding, c.written);
    EXPECT_EQ(utf8Lines(read.lines), utf8Lines(c.lines));
}

// Ansi is kept for text that fits Windows-1252. A character without a byte makes the write switch
// to UTF-8. So does text whose Windows-1252 bytes at the start would equal a UTF-8, UTF-16 LE or
// UTF-16 BE mark, since a read would take them as that mark.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFileAnsiFallback,
    testing::Values(FallbackCase{"nominal_code_page_text_stays_ansi", {u"<A>=Œuvre 5 €"_s}, TextEncoding::Ansi},
                    FallbackCase{"robustness_double_acute", {u"<A>=x"_s, u"<NOM>=Erdős"_s}, TextEncoding::Utf8},
                    FallbackCase{"robustness_arrow", {u"<A>=a → b"_s}, TextEncoding::Utf8},
                    FallbackCase{"robustness_ansi_bytes_would_read_as_utf8_mark", {u"ï»¿<A>=1"_s}, TextEncoding::Utf8},
                    FallbackCase{"robustness_ansi_bytes_would_read_as_utf16le_mark", {u"ÿþ<A>=1"_s}, TextEncoding::Utf8},
                    FallbackCase{"robustness_ansi_bytes_would_read_as_utf16be_mark", {u"þÿ"_s}, TextEncoding::Utf8}),
    [](const testing::TestParamInfo<FallbackCase> &info) { return std::string(info.param.label); });

// encodeTextLines produces the bytes and chosen encoding in memory, so the switch can be checked
// without a file.
TEST(TextFile, FallbackWritesUtf8WithMarkExactly)
{
    const EncodedTextLines encoded = encodeTextLines({u"ő"_s}, TextEncoding::Ansi);
    EXPECT_EQ(encoded.encoding, TextEncoding::Utf8);
    // The UTF-8 mark, the two-byte UTF-8 form of the character, then CR LF.
    EXPECT_EQ(hexBytes(encoded.bytes), hexBytes(bytesFromHex("EFBBBF C591 0D0A")));
}

// One row of the refusal table: bytes that cannot be decoded in the encoding their mark names, and
// that encoding's name as the message must give it.
struct RefusedCase
{
    const char *label;
    QByteArray bytes;
    const char *encodingName;
};

class TextFileRefusesInvalidBytes : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(TextFileRefusesInvalidBytes, WithAnErrorNamingTheFile)
{
    const RefusedCase &c = GetParam();
    TempFolder folder;
    // The file name has non-ASCII letters, and the message must still contain the path.
    const QString path = folder.write(u"abîmé.DICO"_s, c.bytes);
    try {
        readTextLines(path);
        // Reached only if readTextLines returned instead of throwing PlatformError.
        FAIL() << "the read should have been refused";
    } catch (const PlatformError &error) {
        EXPECT_TRUE(error.message().startsWith(u"Impossible de lire le fichier \""_s)) << error.what();
        // The path appears with the platform's native separators, so it is compared after
        // QDir::toNativeSeparators.
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(path))) << error.what();
        EXPECT_TRUE(error.message().contains(QString::fromLatin1(c.encodingName))) << error.what();
    }
}

// Three ways to be undecodable: a Windows-1252 byte inside text marked UTF-8, UTF-16 with an odd
// byte count after the mark, and a high surrogate followed by an ordinary character. The explicit
// lengths keep the embedded NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFileRefusesInvalidBytes,
    testing::Values(RefusedCase{"robustness_invalid_utf8_after_mark", "\xEF\xBB\xBF<NOM>=caf\xE9\r\n", "UTF-8"},
                    RefusedCase{"robustness_utf16le_odd_byte_count", QByteArray("\xFF\xFE" "a\0b", 5), "UTF-16 LE"},
                    RefusedCase{"robustness_utf16be_unpaired_surrogate", QByteArray("\xFE\xFF\xD8\x3D\0a", 6),
                                "UTF-16 BE"}),
    [](const testing::TestParamInfo<RefusedCase> &info) { return std::string(info.param.label); });

// A write that cannot open the file must throw PlatformError and leave the old content in place.
TEST(TextFile, WriteLeavesReadOnlyFileUntouched)
{
    KnownBytes files;
    TempFolder folder;
    const QString path = folder.write(u"~ORVANTO.DICU"_s, "<NOM>\r\n");
    // Read-only for owner, group and others, so opening for write fails. ASSERT stops the test if
    // the permissions cannot be set.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_THROW(writeTextLines(path, {u"<AGE>"_s}, TextEncoding::Ansi, files), PlatformError);
    // The content is unchanged, so nothing was truncated or partly written before the failure.
    EXPECT_EQ(folder.read(u"~ORVANTO.DICU"_s), QByteArray("<NOM>\r\n"));
}

} // namespace
} // namespace orvanto
