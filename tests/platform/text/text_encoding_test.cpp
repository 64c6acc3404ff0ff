/*
 * Tests the encoding functions directly, without files. decodeByMark picks UTF-8, UTF-16LE or
 * UTF-16BE only from a mark at the very start and otherwise reads the bytes as Ansi
 * (Windows-1252), returning the text without the mark; on bytes that break the marked encoding it
 * returns false with an error naming the byte offset and leaves the output untouched. encodeText
 * writes the chosen encoding's mark, none for Ansi, then the text, replacing each character it
 * cannot represent and listing the replaced characters once each.
 */
#include "platform/text/text_encoding.h"

#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using orvanto::test::bytesFromHex;
using orvanto::test::hexBytes;
using orvanto::test::utf8Lines;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct MarkCase
{
    const char *label;
    const char *hex;
    TextEncoding encoding;
    QString text;
};

class DecodeByMark : public testing::TestWithParam<MarkCase>
{
};

TEST_P(DecodeByMark, MarkDecidesEncodingAndIsNotPartOfTheText)
{
    const MarkCase &c = GetParam();
    DecodedText decoded;
    QString error;
    // ASSERT stops the test before reading a result that was never filled in, and prints the error
    // text when decoding fails.
    ASSERT_TRUE(decodeByMark(bytesFromHex(c.hex), &decoded, &error)) << error.toStdString();
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(decoded.text.toStdString(), c.text.toStdString());
}

// A mark counts only when complete at offset 0: a cut "EFBB" falls back to Ansi, a second mark
// stays in the text as U+FEFF, "FFFE 0000" is UTF-16LE holding one NUL, and the four-byte F48FBFBF
// decodes to the last code point as the pair DBFF DFFF.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeByMark,
    testing::Values(
        MarkCase{"nominal_utf8_mark", "EFBBBF C3A9 E282AC", TextEncoding::Utf8, u"é€"_s},
        MarkCase{"nominal_utf16le_mark", "FFFE E900 AC20", TextEncoding::Utf16LE, u"é€"_s},
        MarkCase{"nominal_utf16be_mark", "FEFF 00E9 20AC", TextEncoding::Utf16BE, u"é€"_s},
        MarkCase{"nominal_no_mark_is_windows1252", "E9 80", TextEncoding::Ansi, u"é€"_s},
        MarkCase{"nominal_utf8_four_byte_and_last_code_point", "EFBBBF F09F9880 F48FBFBF", TextEncoding::Utf8,
                 u"😀"_s + QChar(0xDBFF) + QChar(0xDFFF)},
        MarkCase{"nominal_utf16le_surrogate_pair", "FFFE 3DD8 00DE", TextEncoding::Utf16LE, u"😀"_s},
        MarkCase{"nominal_utf16be_surrogate_pair", "FEFF D83D DE00", TextEncoding::Utf16BE, u"😀"_s},
        MarkCase{"nominal_mark_alone_is_empty_text", "EFBBBF", TextEncoding::Utf8, QString()},
        MarkCase{"nominal_second_mark_is_text", "EFBBBF EFBBBF 61", TextEncoding::Utf8, QChar(0xFEFF) + u"a"_s},
        MarkCase{"edge_utf16le_mark_wins_over_utf32", "FFFE 0000", TextEncoding::Utf16LE, QString(QChar(0))},
        MarkCase{"edge_cut_utf8_mark_is_windows1252", "EFBB 61", TextEncoding::Ansi, u"ï»a"_s},
        MarkCase{"edge_mark_later_in_file_is_text", "61 FFFE", TextEncoding::Ansi, u"aÿþ"_s},
        MarkCase{"edge_empty_bytes", "", TextEncoding::Ansi, QString()}),
    [](const testing::TestParamInfo<MarkCase> &info) { return std::string(info.param.label); });

struct InvalidCase
{
    const char *label;
    const char *hex;
    const char *offsetText; // the offset from the start of the file, as the message names it
};

class DecodeByMarkRefuses : public testing::TestWithParam<InvalidCase>
{
};

TEST_P(DecodeByMarkRefuses, BytesThatBreakTheMarkedEncoding)
{
    const InvalidCase &c = GetParam();
    DecodedText decoded;
    // A preset text proves a refusal does not overwrite the output.
    decoded.text = u"avant"_s;
    QString error;
    EXPECT_FALSE(decodeByMark(bytesFromHex(c.hex), &decoded, &error));
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.offsetText))) << error.toStdString();
    EXPECT_EQ(decoded.text, u"avant"_s) << "nothing is handed back from refused bytes";
}

// Offsets count from 0 at the file start, mark included, and point at the byte that opens the bad
// sequence: in "EFBBBF 61 80" the stray 80 is byte 4, and in "EFBBBF 61 E282" the cut sequence
// starts at byte 4; an odd UTF-16 byte count is reported with "impair" instead of an offset.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeByMarkRefuses,
    testing::Values(InvalidCase{"robustness_utf8_lone_continuation", "EFBBBF 61 80", "octet 4"},
                    InvalidCase{"robustness_utf8_windows1252_behind_mark", "EFBBBF 636166 E9 0D0A", "octet 6"},
                    InvalidCase{"robustness_utf8_overlong_two_bytes", "EFBBBF C0AF", "octet 3"},
                    InvalidCase{"robustness_utf8_overlong_three_bytes", "EFBBBF E080AF", "octet 3"},
                    InvalidCase{"robustness_utf8_overlong_four_bytes", "EFBBBF F08282AC", "octet 3"},
                    InvalidCase{"robustness_utf8_encoded_surrogate", "EFBBBF EDA080", "octet 3"},
                    InvalidCase{"robustness_utf8_beyond_last_code_point", "EFBBBF F4908080", "octet 3"},
                    InvalidCase{"robustness_utf8_lead_byte_F5", "EFBBBF F5808080", "octet 3"},
                    InvalidCase{"robustness_utf8_sequence_cut_at_end", "EFBBBF 61 E282", "octet 4"},
                    InvalidCase{"robustness_utf8_continuation_missing", "EFBBBF E28261", "octet 3"},
                    InvalidCase{"robustness_utf16le_odd_byte_count", "FFFE 6100 62", "impair"},
                    InvalidCase{"robustness_utf16be_odd_byte_count", "FEFF 0061 00", "impair"},
                    InvalidCase{"robustness_utf16le_lone_low_surrogate", "FFFE 6100 00DE", "octet 4"},
                    InvalidCase{"robustness_utf16le_high_surrogate_at_end", "FFFE 3DD8", "octet 2"},
                    InvalidCase{"robustness_utf16be_high_surrogate_then_letter", "FEFF D83D 0061", "octet 2"}),
    [](const testing::TestParamInfo<InvalidCase> &info) { return std::string(info.param.label); });

struct EncodeCase
{
    const char *label;
    QString text;
    TextEncoding encoding;
    const char *hex;
    QStringList replaced;
};

class EncodeText : public testing::TestWithParam<EncodeCase>
{
};

TEST_P(EncodeText, WritesMarkThenTextAndReportsWhatItReplaced)
{
    const EncodeCase &c = GetParam();
    // The preset entry shows encodeText replaces the list rather than adding to it.
    QStringList replaced{u"stale"_s};
    EXPECT_EQ(hexBytes(encodeText(c.text, c.encoding, &replaced)), hexBytes(bytesFromHex(c.hex)));
    EXPECT_EQ(utf8Lines(replaced), utf8Lines(c.replaced));
}

// Under Ansi an unmappable character becomes 3F; under UTF-8 or UTF-16 an unpaired surrogate
// becomes U+FFFD, written EFBFBD or FDFF, and two identical surrogates are listed once.
INSTANTIATE_TEST_SUITE_P(
    Table, EncodeText,
    testing::Values(
        EncodeCase{"nominal_ansi_has_no_mark", u"é€"_s, TextEncoding::Ansi, "E980", {}},
        EncodeCase{"nominal_utf8", u"aé€😀"_s, TextEncoding::Utf8, "EFBBBF 61 C3A9 E282AC F09F9880", {}},
        EncodeCase{"nominal_utf16le", u"a😀"_s, TextEncoding::Utf16LE, "FFFE 6100 3DD8 00DE", {}},
        EncodeCase{"nominal_utf16be", u"a😀"_s, TextEncoding::Utf16BE, "FEFF 0061 D83D DE00", {}},
        EncodeCase{"robustness_ansi_unmappable_becomes_question_mark", u"ő"_s, TextEncoding::Ansi, "3F", {u"ő"_s}},
        EncodeCase{"robustness_utf8_unpaired_surrogate_becomes_replacement", u"a"_s + QChar(0xDC00) + QChar(0xDC00),
                   TextEncoding::Utf8, "EFBBBF 61 EFBFBD EFBFBD", {QString(QChar(0xDC00))}},
        EncodeCase{"robustness_utf16le_unpaired_surrogate_becomes_replacement", QChar(0xD800) + u"a"_s,
                   TextEncoding::Utf16LE, "FFFE FDFF 6100", {QString(QChar(0xD800))}}),
    [](const testing::TestParamInfo<EncodeCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
