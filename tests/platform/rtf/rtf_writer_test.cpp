/*
 * Checks the bytes writeRtf gives for small documents: the header and CR LF line ends, escaping of
 * text beyond Windows-1252 and of RTF's own characters, the font and colour tables, the default
 * font, and an empty document. Most cases also read the output back to show nothing was lost.
 */
#include "platform/rtf/rtf.h"

#include "rtf_test_support.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Writes a one-block document; an empty format leaves the text in the document's defaults.
QByteArray written(const QString &text, const QTextCharFormat &format = {})
{
    QTextDocument document;
    QTextCursor(&document).insertText(text, format);
    return writeRtf(document);
}

TEST(RtfWriter, OpensWithTheAnsiHeaderAndEndsLinesWithCrLf)
{
    // U+2028 is Qt's line separator inside a block and must be written as \line.
    const QByteArray rtf = written(u"ligne\u2028suite"_s);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
    EXPECT_GT(rtf.count('\n'), 2);
    // Counting LF and CR LF alike proves there is no bare LF.
    EXPECT_EQ(rtf.count('\n'), rtf.count("\r\n")) << "every line break is CR LF";
    EXPECT_TRUE(rtf.contains("ligne\\line suite"));
}

struct EncodingCase { const char *label; QString text; QByteArray expected; };

TEST(RtfWriter, WritesWindows1252TextAndEscapesTheRest)
{
    // N is the UTF-16 unit taken as signed: U+FF21 is 65313, and 65313 - 65536 = -223. A pair goes
    // unit by unit: 0xD83D gives 55357 - 65536 = -10179, and 0xDE00 gives 56832 - 65536 = -8704.
    const EncodingCase cases[] = {
        {"nominal: French letters as \\'hh", u"éèàçœ€£"_s, "\\'e9\\'e8\\'e0\\'e7\\'9c\\'80\\'a3"},
        {"nominal: beyond Windows-1252 as \\uN?", u"Ω"_s, "\\u937?"},
        {"nominal: N is signed 16-bit", u"\uFF21"_s, "\\u-223?"},
        {"nominal: surrogate pair as two escapes", u"\U0001F600"_s, "\\u-10179?\\u-8704?"},
        {"nominal: RTF's own characters escaped", u"a\\b{c}d"_s, "a\\\\b\\{c\\}d"},
        {"nominal: tab and special spaces", u"a\tb\u00A0c\u00ADd"_s, "a\\tab b\\~c\\-d"},
    };
    for (const auto &c : cases) {
        const QByteArray rtf = written(c.text);
        EXPECT_TRUE(rtf.contains(c.expected)) << c.label << ": " << rtf.toStdString();
        EXPECT_EQ(test::readRtfDocument(rtf)->toRawText(), c.text) << c.label;
        // The cast keeps a signed char from hiding high bytes as negative values.
        for (char byte : rtf)
            EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << c.label << ": RTF is 7-bit";
    }
}

TEST(RtfWriter, BuildsFontAndColourTablesFromTheDocument)
{
    QTextCharFormat format;
    format.setFontFamilies({u"Courier New"_s});
    format.setForeground(QColor(12, 34, 56));
    format.setBackground(QColor(255, 255, 0));
    const QByteArray rtf = written(u"x"_s, format);
    EXPECT_TRUE(rtf.contains(" Courier New;}"));
    EXPECT_TRUE(rtf.contains("\\red12\\green34\\blue56;"));
    EXPECT_TRUE(rtf.contains("\\red255\\green255\\blue0;"));
}

TEST(RtfWriter, UsesTheDocumentDefaultFontForUnformattedText)
{
    QTextDocument document;
    document.setDefaultFont(QFont(u"DejaVu Serif"_s, 10));
    document.setPlainText(u"brut"_s);
    // setPlainText gives the text no font of its own, so the family and size read back must come
    // from setDefaultFont.
    const auto back = test::readRtfDocument(writeRtf(document));
    const auto runs = test::runsOf(*back);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].family, u"DejaVu Serif"_s);
    EXPECT_EQ(runs[0].points, 10);
}

TEST(RtfWriter, EmptyDocumentStaysOneEmptyParagraph)
{
    QTextDocument document;
    const auto back = test::readRtfDocument(writeRtf(document));
    // A QTextDocument always has at least one block; the output must read back as exactly that
    // one.
    EXPECT_EQ(back->blockCount(), 1);
    EXPECT_TRUE(back->toPlainText().isEmpty());
}

} // namespace
} // namespace orvanto
