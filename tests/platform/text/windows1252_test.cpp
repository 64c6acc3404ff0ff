/*
 * Checks the Windows-1252 code page in both directions. decodeWindows1252 turns bytes into
 * characters, and windows1252ByteFor gives the byte for one UTF-16 unit or a negative value.
 * encodeWindows1252 returns bytes together with the characters it could not map. A table covers
 * chosen bytes, including the five the code page leaves undefined, which decode to the C1 control
 * of the same value. Exhaustive loops then show the 256 bytes and their characters form a
 * one-to-one mapping, and a last table covers how unmappable characters are replaced and reported.
 */
#include "platform/text/windows1252.h"

#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using orvanto::test::hexBytes;
using orvanto::test::utf8Lines;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// One row: a byte and the single UTF-16 character it stands for in the code page.
struct CodePageCase
{
    const char *label;
    unsigned char byte;
    char16_t character;
};

class Windows1252CodePage : public testing::TestWithParam<CodePageCase>
{
};

TEST_P(Windows1252CodePage, MapsByteAndCharacterBothWays)
{
    const CodePageCase &c = GetParam();
    // A one-byte array holding exactly that byte, NUL included.
    const QByteArray byte(1, char(c.byte));
    EXPECT_EQ(decodeWindows1252(byte), QString(QChar(c.character)));
    // The byte comes back as an int, so it is compared with the unsigned value widened, 0x80 and
    // above included.
    EXPECT_EQ(windows1252ByteFor(c.character), int(c.byte));
}

// Covers ASCII, NUL, the characters of the 0x80–0x9F range that lie outside Latin-1, Latin-1
// letters at the top, and the five undefined bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252CodePage,
    testing::Values(CodePageCase{"nominal_ascii_letter", 0x41, u'A'},
                    CodePageCase{"nominal_nul", 0x00, 0x0000},
                    CodePageCase{"nominal_euro", 0x80, 0x20AC},
                    CodePageCase{"nominal_ellipsis", 0x85, 0x2026},
                    CodePageCase{"nominal_per_mille", 0x89, 0x2030},
                    CodePageCase{"nominal_oe_ligature_capital", 0x8C, 0x0152},
                    CodePageCase{"nominal_right_single_quote", 0x92, 0x2019},
                    CodePageCase{"nominal_en_dash", 0x96, 0x2013},
                    CodePageCase{"nominal_trade_mark", 0x99, 0x2122},
                    CodePageCase{"nominal_oe_ligature_small", 0x9C, 0x0153},
                    CodePageCase{"nominal_y_diaeresis_capital", 0x9F, 0x0178},
                    CodePageCase{"nominal_pound", 0xA3, 0x00A3},
                    CodePageCase{"nominal_e_acute", 0xE9, 0x00E9},
                    CodePageCase{"nominal_y_diaeresis_small", 0xFF, 0x00FF},
                    CodePageCase{"undefined_81_is_its_control", 0x81, 0x0081},
                    CodePageCase{"undefined_8D_is_its_control", 0x8D, 0x008D},
                    CodePageCase{"undefined_8F_is_its_control", 0x8F, 0x008F},
                    CodePageCase{"undefined_90_is_its_control", 0x90, 0x0090},
                    CodePageCase{"undefined_9D_is_its_control", 0x9D, 0x009D}),
    [](const testing::TestParamInfo<CodePageCase> &info) { return std::string(info.param.label); });

TEST(Windows1252, EveryByteDecodesToItsOwnCharacterAndEncodesBack)
{
    // All 256 byte values in order, so character i of the decoded text belongs to byte i.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeWindows1252(all);
    // One character per byte: no byte expands or vanishes.
    ASSERT_EQ(text.size(), 256);
    // 256 distinct characters, so no two bytes decode alike and encoding back has a single answer
    // for each.
    EXPECT_EQ(std::set<char16_t>(text.utf16(), text.utf16() + text.size()).size(), 256u);
    const Windows1252Text back = encodeWindows1252(text);
    EXPECT_EQ(hexBytes(back.bytes), hexBytes(all));
    // Every decoded character has a byte, so nothing is reported as unmappable.
    EXPECT_TRUE(back.unmappable.isEmpty());
}

// The reverse table must be the exact inverse: no character outside the 256 decoded ones may
// claim a byte (U+0080 taking 0x80 would come back as "€").
TEST(Windows1252, OnlyTheDecodedCharactersHaveAByte)
{
    int mappable = 0;
    // A char32_t counter can pass 0xFFFF and end the loop; a char16_t one would always stay at or
    // below it. Surrogate units are tried as well.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const int byte = windows1252ByteFor(char16_t(c));
        if (byte < 0)
            continue;
        ++mappable;
        // Any byte claimed must decode back to the very unit that asked for it.
        ASSERT_EQ(decodeWindows1252(QByteArray(1, char(byte))), QString(QChar(char16_t(c)))) << "U+" << std::hex << unsigned(c);
    }
    // 256 units with a byte, as many as there are bytes, each checked above, so the reverse table
    // is the exact inverse.
    EXPECT_EQ(mappable, 256);
}

// One row: input text, the bytes expected, and the distinct unmappable characters in order of
// first appearance.
struct UnmappableCase
{
    const char *label;
    QString text;
    QByteArray bytes;
    QStringList unmappable;
};

class Windows1252Unmappable : public testing::TestWithParam<UnmappableCase>
{
};

TEST_P(Windows1252Unmappable, WritesQuestionMarksAndReportsDistinctCharactersInOrder)
{
    const UnmappableCase &c = GetParam();
    const Windows1252Text encoded = encodeWindows1252(c.text);
    EXPECT_EQ(hexBytes(encoded.bytes), hexBytes(c.bytes));
    EXPECT_EQ(utf8Lines(encoded.unmappable), utf8Lines(c.unmappable));
}

// Each unmappable character becomes one question mark, a surrogate pair counting as one character.
// A repeated one is reported once. U+0080 has no byte, because 0x80 belongs to the euro sign. A
// lone surrogate is reported as itself.
INSTANTIATE_TEST_SUITE_P(
    Table, Windows1252Unmappable,
    testing::Values(
        UnmappableCase{"nominal_french_text_fits", u"Œuvre à 5 € – «été»"_s,
                       QByteArray("\x8Cuvre \xE0 5 \x80 \x96 \xAB\xE9t\xE9\xBB"), {}},
        UnmappableCase{"robustness_each_character_reported_once", u"a→b→c"_s, QByteArray("a?b?c"), {u"→"_s}},
        UnmappableCase{"robustness_order_of_first_appearance", u"ő→ő"_s, QByteArray("???"), {u"ő"_s, u"→"_s}},
        UnmappableCase{"robustness_c1_control_without_byte", QString(QChar(0x0080)), QByteArray("?"),
                       {QString(QChar(0x0080))}},
        UnmappableCase{"robustness_surrogate_pair_is_one_character", u"x😀y"_s, QByteArray("x?y"), {u"😀"_s}},
        UnmappableCase{"robustness_unpaired_surrogate", u"a"_s + QChar(0xD83D), QByteArray("a?"),
                       {QString(QChar(0xD83D))}}),
    [](const testing::TestParamInfo<UnmappableCase> &info) { return std::string(info.param.label); });

} // namespace
} // namespace orvanto
