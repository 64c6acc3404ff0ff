/*
 * Unit tests for the RTF reader: detection with isRtf, decoding of text and code pages, header
 * tables, character and paragraph formatting, tables, fields, pictures under a memory budget,
 * lists, the raw keeping of what cannot be shown, and the plain-text fallback of
 * readRichTextStream. Most tests wrap a body in the fixed header built by rtf(), read it with
 * test::readRtfDocument, and inspect the text, runs, blocks, tables or formats. Table-driven tests
 * stream each case's label into its expectation, so a failure names the case that broke.
 */
#include "platform/rtf/rtf.h"
#include "platform/rtf/rtf_format.h"

#include "rtf_test_support.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using test::readRtfDocument;

QByteArray rtf(const char *body)
{
    // Font 0 is Arial and font 1 Courier New; colour table entry 0 is empty, so \cf1 means red and
    // \cf2 or \cb2 blue. The closing brace of the document is appended after the body.
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}")
        + body + '}';
}

// The text as the document holds it: no-break spaces and line breaks stay what they are.
QString textOf(const char *body) { return readRtfDocument(rtf(body))->toRawText(); }

// ---- detection --------------------------------------------------------------------------

struct DetectionCase { const char *label; QByteArray bytes; bool expected; };

TEST(RtfDetection, RecognisesRtfByItsOpeningAfterBlanksOnly)
{
    // Only blanks, tabs and line breaks may come before the opening; "{\rtf" alone is enough,
    // "{\rt" is not, the control word is matched case-sensitively, and a UTF-8 byte-order mark
    // counts as content.
    const DetectionCase cases[] = {
        {"nominal: plain opening", "{\\rtf1\\ansi hello}", true},
        {"nominal: blanks and line breaks before", " \t\r\n{\\rtf1 x}", true},
        {"nominal: truncated right after the opening", "{\\rtf", true},
        {"robustness: empty stream", "", false},
        {"robustness: plain text", "Bonjour {\\rtf1}", false},
        {"robustness: opening cut short", "{\\rt", false},
        {"robustness: upper-case control word", "{\\RTF1 x}", false},
        {"robustness: byte-order mark is not a blank", "\xEF\xBB\xBF{\\rtf1 x}", false},
        {"robustness: group without rtf", "{\\ansi x}", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isRtf(c.bytes), c.expected) << c.label;
}

// ---- text and code pages ------------------------------------------------------------------

struct TextCase { const char *label; const char *body; QString expected; };

TEST(RtfReader, DecodesFrenchTextThroughHexBytesAndUnicodeEscapes)
{
    const TextCase cases[] = {
        {"nominal: Windows-1252 bytes", "\\'e9 \\'e8 \\'e0 \\'e7 \\'9c \\'80 \\'a3", u"é è à ç œ € £"_s},
        {"nominal: \\u with a one-byte fallback", "\\u233?\\u232?\\u224?\\u231?\\u339?\\u8364?\\u163?", u"éèàçœ€£"_s},
        {"nominal: \\u followed by its Windows-1252 fallback", "caf\\u233\\'e9 \\u8364\\'80", u"café €"_s},
        {"nominal: \\uc2 skips two fallback bytes", "\\uc2\\u339\\'6f\\'65ur", u"œur"_s},
        {"nominal: \\uc0 skips nothing", "\\uc0\\u233 x", u"éx"_s},
        {"nominal: negative N is a 16-bit value", "\\u-4064?", QString(QChar(0xF020))},
        {"nominal: surrogate pair", "\\u-10179?\\u-8704?", u"\U0001F600"_s},
        {"nominal: skip count ends with the group", "{\\uc3 a}\\u233?b", u"aéb"_s},
        {"nominal: fallback skip stops at a brace", "\\uc4\\u233{x}y", u"éxy"_s},
        {"nominal: escaped specials", "a\\\\b\\{c\\}d", u"a\\b{c}d"_s},
        {"nominal: symbols for spaces and dashes", "a\\~b\\emdash c\\endash d\\bullet", u"a\u00A0b\u2014c\u2013d\u2022"_s},
        // A lone surrogate is kept as it was written, so that a document holding one keeps it.
        {"robustness: unpaired high surrogate", "\\u-10179?x", QChar(0xD83D) + u"x"_s},
        {"robustness: pair split by a brace", "{\\u-10179?}\\u-8704?x", u"\U0001F600x"_s},
        {"robustness: surrogate left in a skipped group", "{\\*\\x \\u-10179?}x", u"x"_s},
        {"robustness: unpaired low surrogate", "\\u-8704?x", QChar(0xDE00) + u"x"_s},
        {"robustness: value beyond 16 bits", "\\u70000?x", u"\uFFFDx"_s},
        {"nominal: control characters spelt \\'hh or \\uN are text", "a\\'07b\\'0c\\u27?c",
         u"a\u0007b\u000C\u001Bc"_s},
        {"nominal: noncharacters and the object replacement character are text", "a\\u-4?\\u-1?b",
         u"a\uFFFC\uFFFFb"_s},
        {"robustness: control bytes standing in the stream are not text", "a\x07" "b\x0c" "c\x01", u"abc"_s},
        {"robustness: NUL is not text", "a\\'00\\u0?b", u"ab"_s},
        {"robustness: line ends as \\uN are not text: the document ends paragraphs there",
         "a\\u10?\\u13?\\'0a\\'0db", u"ab"_s},
        {"robustness: Qt's frame markers are not text", "a\\u-560?\\u-559?b", u"ab"_s},
    };
    // Each body is read through textOf, which compares the raw text, so no-break spaces and U+2028
    // stay as they are.
    for (const auto &c : cases)
        EXPECT_EQ(textOf(c.body), c.expected) << c.label;
}

TEST(RtfReader, DecodesOtherCodePagesAndFallsBackToWindows1252)
{
    // \fcharset204 on a font makes its text decode as code page 1251; an unknown \ansicpg number
    // falls back to Windows-1252 instead of failing.
    const TextCase cases[] = {
        {"nominal: document code page 1251", "\\ansicpg1251 \\'c0\\'e1", u"Аб"_s},
        {"nominal: font charset 204 decodes its text as 1251", "{\\f9\\'c0}\\'e9", u"Аé"_s},
        {"robustness: unknown code page reads as Windows-1252", "\\ansicpg99999 caf\\'e9", u"café"_s},
    };
    for (const auto &c : cases) {
        // This header already sets \ansicpg1252, so a body that sets \ansicpg1251 shows that the
        // later word wins. Font 9 is declared with \fcharset204, and there is no colour table.
        const QByteArray withCyrillicFont = QByteArray(
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f9\\fcharset204 Arial Cyr;}}") + c.body + '}';
        EXPECT_EQ(readRtfDocument(withCyrillicFont)->toPlainText(), c.expected) << c.label;
    }
}

TEST(RtfReader, ReadsHeaderTablesWithoutShowingThem)
{
    // None of these header groups adds text: the font table with its nested panose group, colour
    // table, stylesheet, info, generator and an unknown \* destination. \deff1 makes Arial the
    // default, and \cf1 is green because colour entry 0 is empty.
    const QByteArray source =
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman{\\*\\panose 0000}Times;}{\\f1\\fswiss Arial;}}"
        "{\\colortbl;\\red0\\green128\\blue0;}"
        "{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}"
        "{\\info{\\title Lettre}{\\author Dr X}}"
        "{\\*\\generator Writer;}{\\*\\unknownheader data}"
        "\\cf1 Texte}";
    const auto document = readRtfDocument(source);
    EXPECT_EQ(document->toPlainText(), u"Texte"_s);
    const auto runs = test::runsOf(*document);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].family, u"Arial"_s) << "\\deff1 names the default font";
    EXPECT_EQ(runs[0].foreground, QColor(0, 128, 0));
}

struct FontTableCase { const char *label; const char *table; QString family; QString shown; };

TEST(RtfReader, FontEntryWithoutNumberNeverReplacesAnother)
{
    // The body's \'c0 shows which charset the font ended with: "À" in 1252, "А" in 1251.
    const FontTableCase cases[] = {
        {"nominal: entries without groups", "\\f0 Arial;\\f1\\fcharset204 Cyr;", u"Cyr"_s, u"А"_s},
        {"robustness: group entry with an unknown word in place of its number",
         "{\\f1 Arial;}{\\fX1\\fcharset204 Cyr;}", u"Arial"_s, u"À"_s},
        {"robustness: second name after a semicolon, without a number",
         "\\f1 Arial;\\fcharset204 Cyr;", u"Arial"_s, u"À"_s},
    };
    for (const auto &c : cases) {
        // The body switches to \f1, so the run shows whichever entry ended up under number 1 and
        // the charset it carries.
        const QByteArray source =
            QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl") + c.table + "}\\f1 \\'c0}";
        const auto document = readRtfDocument(source);
        EXPECT_EQ(document->toPlainText(), c.shown) << c.label;
        const auto runs = test::runsOf(*document);
        ASSERT_EQ(runs.size(), 1u) << c.label;
        EXPECT_EQ(runs[0].family, c.family) << c.label;
    }
}

// ---- character and paragraph formatting ----------------------------------------------------

TEST(RtfReader, AppliesCharacterFormatting)
{
    const auto document = readRtfDocument(rtf(
        "n{\\b b}{\\i i}{\\ul u}{\\ul x\\ulnone y}{\\strike s}{\\fs36 big}{\\f1 mono}{\\cf1 red}"
        "{\\cb2 blue}{\\highlight1 hl}{\\super up}{\\sub down}{\\b\\i\\plain plain}{\\b bold}"));
    const auto runs = test::runsOf(*document);
    auto find = [&](const QString &text) {
        for (const auto &r : runs) {
            // Run text is compared trimmed. When no run matches, a failure is recorded and a
            // default Run is returned, so the remaining checks still run.
            if (r.text.trimmed() == text)
                return r;
        }
        ADD_FAILURE() << "no run " << text.toStdString();
        return test::Run{};
    };
    EXPECT_FALSE(find(u"n"_s).bold);
    EXPECT_TRUE(find(u"b"_s).bold);
    EXPECT_TRUE(find(u"i"_s).italic);
    EXPECT_TRUE(find(u"ux"_s).underline);
    EXPECT_FALSE(find(u"y"_s).underline);
    EXPECT_TRUE(find(u"s"_s).strike);
    EXPECT_EQ(find(u"big"_s).points, 18);
    EXPECT_EQ(find(u"n"_s).points, 12) << "RTF's default size is 12 points";
    EXPECT_EQ(find(u"mono"_s).family, u"Courier New"_s);
    EXPECT_EQ(find(u"red"_s).foreground, QColor(255, 0, 0));
    EXPECT_EQ(find(u"blue"_s).background, QColor(0, 0, 255));
    EXPECT_EQ(find(u"hl"_s).background, QColor(255, 0, 0));
    EXPECT_EQ(find(u"up"_s).vertical, int(QTextCharFormat::AlignSuperScript));
    EXPECT_EQ(find(u"down"_s).vertical, int(QTextCharFormat::AlignSubScript));
    EXPECT_FALSE(find(u"plain"_s).bold);
    EXPECT_FALSE(find(u"plain"_s).italic);
}

TEST(RtfReader, AppliesParagraphFormatting)
{
    // Distances are twips at 15 per pixel: \li1440 is 96, \ri720 48, \fi-360 -24, \sb300 20 and
    // \sa150 10. \page ends "before" and starts "after" on a new page, so the five \pard
    // paragraphs give six blocks.
    const auto document = readRtfDocument(rtf(
        "\\pard\\qc centre\\par"
        "\\pard\\qr\\li1440\\ri720\\fi-360\\sb300\\sa150 right\\par"
        "\\pard\\qj justified\\line second\\tab x\\par"
        "\\pard before\\page after\\par"
        "\\pard\\ql plain"));
    const auto blocks = test::blocksOf(*document);
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_EQ(blocks[0].alignment, int(Qt::AlignHCenter));
    EXPECT_EQ(blocks[1].alignment, int(Qt::AlignRight));
    EXPECT_EQ(blocks[1].left, 96) << "1440 twips are one inch, 96 pixels";
    EXPECT_EQ(blocks[1].right, 48);
    EXPECT_EQ(blocks[1].indent, -24);
    EXPECT_EQ(blocks[1].top, 20);
    EXPECT_EQ(blocks[1].bottom, 10);
    EXPECT_EQ(blocks[2].alignment, int(Qt::AlignJustify));
    // \line becomes U+2028 inside the block, and \tab a tab character.
    EXPECT_EQ(blocks[2].text, u"justified\u2028second\tx"_s) << "\\line is a line break inside the paragraph";
    EXPECT_EQ(blocks[3].text, u"before"_s);
    EXPECT_EQ(blocks[4].text, u"after"_s);
    EXPECT_TRUE(blocks[4].pageBreakBefore) << "a page break starts a new paragraph on a new page";
    EXPECT_EQ(blocks[5].alignment, int(Qt::AlignLeft));
}

TEST(RtfReader, ParagraphFormattingFollowsGroups)
{
    // A \pard inside a group lasts only as long as the group, so "outer" goes back to left
    // alignment.
    const auto blocks = test::blocksOf(*readRtfDocument(rtf("{\\pard\\qc inner\\par}outer\\par")));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].alignment, int(Qt::AlignHCenter));
    EXPECT_EQ(blocks[1].alignment, int(Qt::AlignLeft));
}

TEST(RtfReader, FinalParagraphMarkAddsNoEmptyParagraph)
{
    // A trailing \par adds no empty block, but two \par in a row still leave one empty paragraph
    // after "one".
    EXPECT_EQ(readRtfDocument(rtf("one\\par two\\par"))->blockCount(), 2);
    EXPECT_EQ(readRtfDocument(rtf("one\\par two"))->blockCount(), 2);
    EXPECT_EQ(readRtfDocument(rtf("one\\par\\par"))->blockCount(), 2);
}

// ---- tables ---------------------------------------------------------------------------------

QTextTable *firstTable(QTextDocument &document)
{
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (QTextTable *table = QTextCursor(b).currentTable())
            return table;
    }
    return nullptr;
}

TEST(RtfReader, BuildsTablesFromRows)
{
    // Each \cellx gives a cell's right edge in twips. \clcbpat1 before the second \cellx gives
    // that cell colour 1, red, as its background. The \par inside the second cell splits it into
    // the blocks "A2" and "suite". Column 1 runs from 2000 to 5000 twips, which is 3000 twips or
    // 200 pixels.
    const auto document = readRtfDocument(rtf(
        "avant\\par"
        "\\trowd\\trgaph108\\cellx2000\\clcbpat1\\cellx5000\\pard\\intbl A1\\cell A2\\par suite\\cell\\row"
        "\\trowd\\cellx2000\\cellx5000\\pard\\intbl B1\\cell B2\\cell\\row"
        "\\pard apr\\'e8s"));
    QTextTable *table = firstTable(*document);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(document->toPlainText(), u"avant\nA1\nA2\nsuite\nB1\nB2\naprès"_s);
    EXPECT_EQ(table->cellAt(0, 1).format().background().color(), QColor(255, 0, 0));
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_NEAR(widths[1].rawValue(), 200, 0.5) << "3000 twips";
}

TEST(RtfReader, LinesUpMergedAndUnevenRows)
{
    // The columns come from the union of the right edges 2000, 4000 and 6000. The second row's
    // first cell ends at 4000 and so covers two columns. \clvmgf starts a vertical merge and
    // \clvmrg continues it in the next row.
    const auto document = readRtfDocument(rtf(
        "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
        "\\trowd\\cellx4000\\cellx6000\\pard\\intbl wide\\cell d\\cell\\row"
        "\\trowd\\clvmgf\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl tall\\cell e\\cell f\\cell\\row"
        "\\trowd\\clvmrg\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl \\cell g\\cell h\\cell\\row"));
    QTextTable *table = firstTable(*document);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(1, 0).columnSpan(), 2) << "a cell as wide as two spans both columns";
    EXPECT_EQ(table->cellAt(1, 2).firstCursorPosition().block().text(), u"d"_s);
    EXPECT_EQ(table->cellAt(2, 0).rowSpan(), 2) << "a vertical merge joins the rows";
    EXPECT_EQ(table->cellAt(3, 2).firstCursorPosition().block().text(), u"h"_s);
}

TEST(RtfReader, FlattensNestedTablesIntoTheirCell)
{
    // The nested cells' text lands in the outer cell as paragraphs, and neither the
    // \nesttableprops group nor the \nonesttables group adds text.
    const auto document = readRtfDocument(rtf(
        "\\trowd\\cellx4000\\pard\\intbl outer"
        "\\par\\itap2 in1\\nestcell in2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}"
        "{\\nonesttables \\par}\\itap1\\cell\\row"));
    EXPECT_EQ(document->toPlainText().split(u'\n'), (QStringList{u""_s, u"outer"_s, u"in1"_s, u"in2"_s, u""_s, u""_s}));
}

// ---- fields, pictures, lists ------------------------------------------------------------------

TEST(RtfReader, ShowsFieldResultsNotInstructions)
{
    // Only \fldrslt text is shown. A HYPERLINK instruction's URL becomes the href of its result
    // run, and the DATE field shows its stored result unchanged.
    const auto document = readRtfDocument(rtf(
        "Voir {\\field{\\*\\fldinst { HYPERLINK \"https://exemple.fr/\" }}{\\fldrslt {\\ul le site}}} "
        "le {\\field{\\*\\fldinst DATE \\\\@ \"dd/MM\"}{\\fldrslt 03/03}}."));
    EXPECT_EQ(document->toPlainText(), u"Voir le site le 03/03."_s);
    const auto runs = test::runsOf(*document);
    const auto link = std::find_if(runs.begin(), runs.end(), [](const test::Run &r) { return r.text == u"le site"_s; });
    ASSERT_NE(link, runs.end());
    EXPECT_EQ(link->href, u"https://exemple.fr/"_s);
}

// A PNG spelt in hex, as a \pict group carries it; the test expects it to decode to 2 by 2 pixels.
const char kPngHex[] =
    "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001049444154789c63f8cf"
    "c000440c100a001fee03fd8b5f14d40000000049454e44ae426082";

TEST(RtfReader, ShowsPngPicturesAndPlaceholdersForOtherKinds)
{
    // \picwgoal600 and \pichgoal300 are twips, giving 40 by 20 pixels. The EMF picture cannot be
    // drawn, so it becomes a placeholder that keeps its whole group raw. Each picture is one
    // U+FFFC in the text.
    const QByteArray body = QByteArray("a{\\pict\\pngblip\\picw2\\pich2\\picwgoal600\\pichgoal300 ") + kPngHex
                            + "}b{\\pict\\emfblip\\picwgoal300\\pichgoal300 0102}c";
    const auto document = readRtfDocument(rtf(body.constData()));
    EXPECT_EQ(document->toPlainText(), u"a\uFFFCb\uFFFCc"_s);
    std::vector<QTextImageFormat> images;
    // Only the first block is walked, because the whole body is one paragraph.
    for (auto it = document->begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            images.push_back(it.fragment().charFormat().toImageFormat());
    }
    ASSERT_EQ(images.size(), 2u);
    const QVariant png = document->resource(QTextDocument::ImageResource, QUrl(images[0].name()));
    ASSERT_EQ(png.typeId(), QMetaType::QImage);
    EXPECT_EQ(png.value<QImage>().size(), QSize(2, 2));
    EXPECT_DOUBLE_EQ(images[0].width(), 40) << "600 twips";
    EXPECT_DOUBLE_EQ(images[0].height(), 20);
    EXPECT_TRUE(images[1].property(rtf::RawObject).toByteArray().startsWith("{\\pict\\emfblip"))
        << "the picture Qt cannot draw is kept raw";
}

QByteArray blankPng(int side)
{
    // A one-bit image filled with zeros is encoded as PNG in memory, so even a large side gives a
    // short file.
    QImage image(side, side, QImage::Format_Mono);
    image.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The pictures of one document decode into a few hundred MB at most, whatever the file asks:
// a picture far larger than it is shown is kept at twice its shown size, and the pictures past
// the budget (each counted at its full size, four bytes a pixel) stay grey placeholders. Each
// is written back with its own bytes.
TEST(RtfReader, PicturesTakeBoundedMemory)
{
    // Each picture is asked to show at 1500 twips, which is 100 pixels square. The 400-pixel
    // picture is more than twice that, so it is kept at 200 by 200 pixels.
    const QByteArray shown = blankPng(400);
    // Its header and no data, asking for 5500 x 5500 pixels: 121 MB, decoded or not.
    const QByteArray large = blankPng(5500);
    // Keeps the bytes up to the "IDAT" tag plus the next four, so the header states 5500 by 5500
    // pixels but no image data follows; the two copies count 242 MB against the budget.
    const QByteArray claim = large.left(large.indexOf("IDAT") + 8);
    const QByteArray past = blankPng(3000);  // 36 MB, when 25 MB are left
    QByteArray body;
    for (const QByteArray &png : {shown, claim, claim, past})
        body += "{\\pict\\pngblip\\picwgoal1500\\pichgoal1500 " + png.toHex() + "}";
    const auto document = readRtfDocument(rtf(body.constData()));

    std::vector<QTextImageFormat> images;
    for (auto it = document->begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            images.insert(images.end(), size_t(it.fragment().length()), it.fragment().charFormat().toImageFormat());
    }
    ASSERT_EQ(images.size(), 4u);
    const QVariant kept = document->resource(QTextDocument::ImageResource, QUrl(images[0].name()));
    ASSERT_EQ(kept.typeId(), QMetaType::QImage);
    EXPECT_EQ(kept.value<QImage>().size(), QSize(200, 200)) << "shown at 100 pixels: kept at twice that";
    for (size_t i : {1, 2, 3}) {
        EXPECT_TRUE(images[i].property(rtf::RawObject).toByteArray().startsWith("{\\pict\\pngblip")) << i;
        // 1500 twips is 100 pixels: the placeholder keeps the size the picture was asked to show
        // at.
        EXPECT_DOUBLE_EQ(images[i].width(), 100) << "a placeholder in the picture's place and size";
    }
    // Line ends are removed so that hex broken across lines in the written output still matches
    // whole; claim is searched once because contains covers both copies.
    const QByteArray written = QByteArray(writeRtf(*document)).replace("\r\n", "");
    for (const QByteArray &png : {shown, claim, past})
        EXPECT_TRUE(written.contains(png.toHex()));
}

TEST(RtfReader, ReadsListsWithTheirLabels)
{
    // List 10 has \levelnfc23, read as a disc, and list 20 has \levelnfc0, decimal, with ")" after
    // the number. The override table maps \ls1 to list 10 and \ls2 to list 20. \ls9 has no
    // override, so its \listtext stays as text. The older \pn group with \pnlvlblt gives a disc
    // list, and its \pntext is dropped.
    const auto document = readRtfDocument(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
        "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid10}"
        "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}}\\listid20}}"
        "{\\*\\listoverridetable{\\listoverride\\listid10\\ls1}{\\listoverride\\listid20\\ls2}}"
        "\\pard\\ls1{\\listtext \\'95\\tab}un\\par"
        "\\pard\\ls1{\\listtext \\'95\\tab}deux\\par"
        "\\pard\\ls2{\\listtext 1)\\tab}premier\\par"
        "\\pard\\ls9{\\listtext 9.\\tab}inconnue\\par"
        "{\\pntext \\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb \\'b7}}ancienne\\par}");
    EXPECT_EQ(document->toPlainText(), u"un\ndeux\npremier\n9.\tinconnue\nancienne"_s)
        << "a known list's label is drawn by the list; an unknown one stays as text";
    const auto blocks = test::blocksOf(*document);
    ASSERT_EQ(blocks.size(), 5u);
    EXPECT_EQ(blocks[0].listStyle, int(QTextListFormat::ListDisc));
    // Both \ls1 paragraphs join one QTextList, so the list numbers on across them.
    EXPECT_EQ(document->begin().textList(), document->begin().next().textList()) << "one list, numbered on";
    EXPECT_EQ(blocks[2].listStyle, int(QTextListFormat::ListDecimal));
    EXPECT_EQ(document->begin().next().next().textList()->format().numberSuffix(), u")"_s);
    EXPECT_EQ(blocks[3].listStyle, 0);
    EXPECT_EQ(blocks[4].listStyle, int(QTextListFormat::ListDisc));
}

// ---- what is kept raw --------------------------------------------------------------------------

TEST(RtfReader, KeepsWhatTheDocumentCannotShowWithoutShowingIt)
{
    // Page size, margins, header and footer are kept raw on the first fragment, because they come
    // before any text. Hidden \v text and bookmarks are kept raw too and not shown. The closing
    // bookmark has no fragment after it, so it is kept on the block as RawTail.
    const auto document = readRtfDocument(rtf(
        "\\paperw11906\\margl1134{\\header en-t\\'eate}{\\footer pied}"
        "Bon{\\*\\bkmkstart m1}jour{\\v cach\\'e9\\~\\tab\\emdash}!{\\*\\bkmkend m1}\\par"));
    EXPECT_EQ(document->toPlainText(), u"Bonjour!"_s);
    const QTextBlock block = document->begin();
    auto it = block.begin();
    const QByteArray first = it.fragment().charFormat().property(rtf::RawBefore).toByteArray();
    EXPECT_EQ(first, "\\paperw11906\\margl1134{\\header en-t\\'eate}{\\footer pied}");
    QByteArray kept;
    for (; !it.atEnd(); ++it)
        kept += it.fragment().charFormat().property(rtf::RawBefore).toByteArray();
    kept += block.blockFormat().property(rtf::RawTail).toByteArray();
    EXPECT_TRUE(kept.contains("{\\*\\bkmkstart m1}"));
    // The kept bytes are written out again and not copied: a space now ends each control word that
    // was followed by another backslash.
    EXPECT_TRUE(kept.contains("{\\v cach\\'e9\\~\\tab \\emdash }"));
    EXPECT_TRUE(kept.endsWith("{\\*\\bkmkend m1}"));
}

TEST(RtfReader, ReplacesThePreviousContent)
{
    QTextDocument document;
    document.setPlainText(u"ancien"_s);
    // readRtf removes the document's earlier text rather than adding to it.
    readRtf(rtf("nouveau"), document);
    EXPECT_EQ(document.toPlainText(), u"nouveau"_s);
}

TEST(RtfReader, StreamWithoutRichTextIsTakenAsPlainText)
{
    QTextDocument document;
    // Bytes that are not RTF are read as plain text: CRLF and a lone CR each become a newline, the
    // byte 0xE9 becomes é, and the final newline is kept. The RTF stream read next then replaces
    // that text.
    readRichTextStream("ligne 1\r\nligne \xe9\rfin\n", document);
    EXPECT_EQ(document.toPlainText(), u"ligne 1\nligne é\nfin\n"_s);
    readRichTextStream(rtf("{\\b riche}"), document);
    EXPECT_EQ(document.toPlainText(), u"riche"_s);
}

} // namespace
} // namespace orvanto
