/*
 * Checks that RTF read into a QTextDocument and written back keeps what a reader sees, and that
 * the bytes settle after one write. Each sample is read with readRtfDocument, written with
 * writeRtf and read again. The two documents are compared through the runsOf and blocksOf
 * snapshots from the test support. Some tests pick samples by their place in samples(), so the
 * order of that list matters. Documents built through QTextCursor check the same trip for formats
 * that no RTF reader set and for characters that must be escaped.
 */
#include "platform/rtf/rtf.h"
#include "platform/rtf/rtf_format.h"

#include "rtf_test_support.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using test::readRtfDocument;

// The label is printed with each failing check; rtf is what the reader is given.
struct Sample { const char *label; QByteArray rtf; };

// Wraps a body in one fixed header with fonts f0 to f2 and a colour table whose first entry is
// empty, so cf1 or cb3 name the first and third colours listed; the body goes before the brace
// that closes the \rtf1 group.
QByteArray letter(const char *body)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}{\\f2\\fcharset2 Symbol;}}"
                      "{\\colortbl;\\red192\\green0\\blue0;\\red31\\green78\\blue156;\\red255\\green255\\blue0;}")
        + body + '}';
}

// Image bytes shared by the picture sample and the editor test, which expects them to load as a 2
// by 2 image; the picture test looks for their hex form in the output.
const QByteArray kPng = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001049444154789c63f8cf"
    "c000440c100a001fee03fd8b5f14d40000000049454e44ae426082");

std::vector<Sample> samples()
{
    // Entries 4, 7, 8 and 9 (merged-cell table, fields, pictures, headers) are reached by index in
    // later tests, so new samples belong at the end.
    return {
        {"nominal: French text through \\'hh",
         letter("Ch\\'e8re cons\\'9cur, \\'e9t\\'e9 \\'e0 Fran\\'e7ois : 25 \\'80 ou 21 \\'a3.\\par")},
        {"nominal: French text through \\uN",
         letter("\\u233?\\u232?\\u224?\\u231?\\u339?\\u8364?\\u163? \\u937?\\u-10179?\\u-8704?\\par")},
        {"nominal: character formatting",
         letter("n {\\b gras} {\\i italique} {\\ul soulign\\'e9} {\\strike barr\\'e9} {\\fs40 grand} "
                "{\\f1 mono} {\\cf1 rouge} {\\cb3 surlign\\'e9} x{\\super 2} H{\\sub 2}O {\\b\\i\\ul\\cf2 tout}\\par")},
        {"nominal: paragraph formatting",
         letter("\\pard\\qc centr\\'e9\\par\\pard\\qr\\li720\\ri360\\fi-180\\sb120\\sa240 droite\\par"
                "\\pard\\qj justifi\\'e9 ligne\\line suivante\\tab tab\\par\\pard avant\\page apr\\'e8s\\par")},
        {"nominal: table with merged cells and a coloured cell",
         letter("avant\\par\\trowd\\trgaph108\\cellx2000\\clcbpat3\\cellx4000\\cellx6000"
                "\\pard\\intbl {\\b a}\\cell b\\cell c\\cell\\row"
                "\\trowd\\cellx4000\\cellx6000\\pard\\intbl large\\cell d\\par e\\cell\\row"
                "\\trowd\\clvmgf\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl haut\\cell f\\cell g\\cell\\row"
                "\\trowd\\clvmrg\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl \\cell h\\cell i\\cell\\row"
                "\\pard apr\\'e8s\\par")},
        {"nominal: table opening the letter", letter("\\trowd\\cellx3000\\pard\\intbl seule\\cell\\row\\pard fin\\par")},
        {"nominal: lists",
         letter("{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}"
                "{\\listlevel\\levelnfc23{\\leveltext\\'01o;}}\\listid7}"
                "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid8}}"
                "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}}"
                "\\pard\\ls1 un\\par\\pard\\ls1\\ilvl1 sous\\par\\pard\\ls1 deux\\par"
                "\\pard\\ls2 premier\\par\\pard\\ls2 second\\par\\pard fin\\par")},
        {"nominal: fields",
         letter("{\\field{\\*\\fldinst HYPERLINK \"https://exemple.fr/a?b=1\"}{\\fldrslt {\\ul\\cf2 lien}}} "
                "et {\\field{\\*\\fldinst { PAGE }}{\\fldrslt 3}} et {\\field{\\*\\fldinst DATE}{\\fldrslt }}.\\par")},
        {"nominal: pictures",
         letter(QByteArray("image {\\pict\\pngblip\\picw2\\pich2\\picwgoal300\\pichgoal300 " + kPng.toHex()
                           + "} et m\\'e9tafichier {\\pict\\wmetafile8\\picwgoal500\\pichgoal200 010203}.\\par")
                    .constData())},
        {"nominal: headers, sections and unknown groups kept raw",
         letter("\\paperw11906\\margl1134\\sectd{\\header\\pard en-t\\'eate\\par}{\\footer\\pard {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                "Bon{\\*\\bkmkstart m}jour{\\v cach\\'e9}.\\par suite{\\*\\bkmkend m}\\sect\\sectd\\sbkpage nouvelle\\par")},
        {"robustness: text in fonts of other code pages",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 \\'c0rial;}{\\f1\\fcharset238 Arial CE;}}"
         "\\'c0\\'e1 {\\f1 \\'9a\\'e8} {\\f2 caf\\'e9}\\par}"},
        {"robustness: empty paragraphs with their own size", letter("un\\par{\\fs48\\par}\\par trois\\par")},
        {"robustness: field whose result is only hidden text",
         letter("a{\\field{\\*\\fldinst X}{\\fldrslt {\\v cach\\'e9}}}b\\par")},
        {"robustness: hidden \\uN fallbacks cut short by a brace, a \\bin or a line break",
         letter("a{\\v\\uc2\\u65{x}y\\u66\\bin1 zw\\u67}{\\v\\u68\r\nk}b\\par")},
    };
}

TEST(RtfRoundTrip, WritingAndReadingBackKeepsTextRunsAndParagraphs)
{
    // The first read, not the source RTF, is the reference, so only what the trip itself could
    // lose is compared.
    for (const Sample &sample : samples()) {
        const auto first = readRtfDocument(sample.rtf);
        const QByteArray written = writeRtf(*first);
        const auto second = readRtfDocument(written);
        // toRawText keeps separators and special characters that toPlainText would turn into
        // something else, so these must match exactly too.
        EXPECT_EQ(second->toRawText(), first->toRawText()) << sample.label;
        // Runs compare character formatting with same-looking fragments joined; blocks compare
        // paragraph layout; the label names the sample in any failure.
        EXPECT_EQ(test::runsOf(*second), test::runsOf(*first)) << sample.label;
        EXPECT_EQ(test::blocksOf(*second), test::blocksOf(*first)) << sample.label;
        // Once written by us, a letter is written the same way again: nothing drifts or piles up.
        EXPECT_EQ(writeRtf(*second), written) << sample.label;
    }
}

TEST(RtfRoundTrip, KeepsTablesPicturesAndRawGroupsInPlace)
{
    // Sample 4 is the merged-cell table, checked after one full trip.
    const auto tables = readRtfDocument(writeRtf(*readRtfDocument(samples()[4].rtf)));
    QTextTable *table = nullptr;
    // The loop ends at the first block whose cursor reports an enclosing table.
    for (QTextBlock b = tables->begin(); b.isValid() && !table; b = b.next())
        table = QTextCursor(b).currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->columns(), 3);
    // The second row sets cell edges at 4000 and 6000 while the other rows use 2000, 4000 and
    // 6000, so its first cell covers the first two columns.
    EXPECT_EQ(table->cellAt(1, 0).columnSpan(), 2);
    // clvmgf on the third row's first cell starts a vertical merge that clvmrg on the fourth row
    // continues, giving a span of two rows.
    EXPECT_EQ(table->cellAt(2, 0).rowSpan(), 2);
    // clcbpat3 shades the first row's second cell with the third colour of letter()'s table, 255,
    // 255, 0.
    EXPECT_EQ(table->cellAt(0, 1).format().background().color(), QColor(255, 255, 0));

    // Sample 8 holds a PNG picture with its size and a metafile picture of three hex bytes.
    const QByteArray pictures = writeRtf(*readRtfDocument(samples()[8].rtf));
    EXPECT_TRUE(pictures.contains("\\pngblip")) << "the PNG is written as PNG";
    // replace works in place, so it runs on a copy; removing CR LF lets the hex be found even if
    // the writer split it across lines.
    EXPECT_TRUE(QByteArray(pictures).replace("\r\n", "").contains(kPng.toHex())) << "with its original bytes";
    // The metafile group must come out byte for byte as in the source.
    EXPECT_TRUE(pictures.contains("{\\pict\\wmetafile8\\picwgoal500\\pichgoal200 010203}"));

    // Sample 9 holds a header, a footer, a bookmark, hidden text and a second section.
    const QByteArray raw = writeRtf(*readRtfDocument(samples()[9].rtf));
    const qsizetype header = raw.indexOf("{\\header\\pard en-t\\'eate\\par}");
    const qsizetype footer = raw.indexOf("{\\footer\\pard {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}");
    const qsizetype bookmark = raw.indexOf("{\\*\\bkmkstart m}");
    // ASSERT stops the test if the header is missing, since the order checks below compare against
    // -1 otherwise.
    ASSERT_GE(header, 0);
    EXPECT_LT(header, footer);
    EXPECT_LT(footer, bookmark);
    // The bookmark stays between "Bon" and "jour".
    EXPECT_GT(raw.lastIndexOf("on}", bookmark), footer);
    // With the check above, whose backward search from the bookmark must land past the footer so a
    // match in the header or footer cannot pass it, this forward search pins the bookmark between
    // the two words.
    EXPECT_GT(raw.indexOf("our}", bookmark), bookmark);
    // Hidden text is written back with its \v group and its escaped letter.
    EXPECT_TRUE(raw.contains("{\\v cach\\'e9}"));
    EXPECT_TRUE(raw.contains("\\sect")) << "the section break stays a section break";
}

TEST(RtfRoundTrip, FieldWithoutResultIsKeptWhole)
{
    // Sample 7 has a hyperlink, a PAGE field with result 3 and a DATE field with an empty result.
    const QByteArray raw = writeRtf(*readRtfDocument(samples()[7].rtf));
    // The DATE field's empty result group is kept, not dropped.
    EXPECT_TRUE(raw.contains("{\\field{\\*\\fldinst DATE}{\\fldrslt }}"));
    // For PAGE only the instruction with its inner braces and the start of a grouped result are
    // fixed; the result's content is not checked.
    EXPECT_TRUE(raw.contains("{\\field{\\*\\fldinst { PAGE }}{\\fldrslt {"));

    // Also when an unknown destination ends the field's group.
    const QByteArray skipped = writeRtf(*readRtfDocument(letter("a{\\field{\\*\\fldinst DATE}\\*\\inconnu x}b\\par")));
    // This field has an instruction and an unknown \* destination but no \fldrslt; the whole group
    // must come back as read, and the output is printed on failure.
    EXPECT_TRUE(skipped.contains("{\\field{\\*\\fldinst DATE}\\*\\inconnu x}")) << skipped.constData();
}

// A letter typed in the editor (formats set by Qt, not read from RTF) survives the trip too.
TEST(RtfRoundTrip, DocumentMadeInTheEditorSurvives)
{
    // Every format here is set through QTextCursor, so the writer meets properties Qt chose rather
    // than ones the RTF reader chose.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(u"Madame, "_s);
    cursor.insertText(u"important"_s, bold);
    QTextCharFormat red;
    red.setForeground(QColor(200, 0, 0));
    red.setFontFamilies({u"Courier New"_s});
    red.setFontPointSize(14);
    // Ω lies outside Windows-1252 and € inside it, so this run needs both kinds of escape.
    cursor.insertText(u" Ω €"_s, red);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // centred starts the second block, which then holds "centré".
    cursor.insertBlock(centred);
    cursor.insertText(u"centré"_s);
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    // createList makes the third block the first item of a decimal list; the plain insertBlock
    // after it stays in the list, so "second" is its second item.
    cursor.createList(numbered);
    cursor.insertText(u"premier"_s);
    cursor.insertBlock();
    cursor.insertText(u"second"_s);
    cursor.insertBlock(QTextBlockFormat());  // a plain block format leaves the list
    QTextTable *table = cursor.insertTable(2, 2);
    // Only cell (1, 1) gets text; the other cells stay empty.
    table->cellAt(1, 1).firstCursorPosition().insertText(u"cellule"_s);
    cursor.movePosition(QTextCursor::End);
    // The image is registered as a resource under a name with a non-ASCII letter, and the image
    // format refers to it by that name.
    document.addResource(QTextDocument::ImageResource, QUrl(u"collée"_s), QImage::fromData(kPng));
    QTextImageFormat image;
    image.setName(u"collée"_s);
    cursor.insertImage(image);

    // One trip only; the checks look at what a reader sees, not at the bytes.
    const auto back = readRtfDocument(writeRtf(document));
    EXPECT_EQ(back->toPlainText(), document.toPlainText());
    const auto runs = test::runsOf(*back);
    // "important" sits in the middle of the first block, so runsOf gives it alone, without the
    // line break it adds to a block's last run.
    const auto it = std::find_if(runs.begin(), runs.end(), [](const test::Run &r) { return r.text == u"important"_s; });
    ASSERT_NE(it, runs.end());
    EXPECT_TRUE(it->bold);
    // This run ends the first block, so runsOf appends a line break to its text; startsWith allows
    // for that.
    const auto redRun = std::find_if(runs.begin(), runs.end(), [](const test::Run &r) { return r.text.startsWith(u" Ω €"_s); });
    ASSERT_NE(redRun, runs.end());
    EXPECT_EQ(redRun->foreground, QColor(200, 0, 0));
    EXPECT_EQ(redRun->family, u"Courier New"_s);
    EXPECT_EQ(redRun->points, 14);
    const auto blocks = test::blocksOf(*back);
    // Blocks 1 to 4 are "centré", the two list items and the first block after the list, which
    // must be in no list.
    EXPECT_EQ(blocks[1].alignment, int(Qt::AlignHCenter));
    EXPECT_EQ(blocks[2].listStyle, int(QTextListFormat::ListDecimal));
    EXPECT_EQ(blocks[3].listStyle, int(QTextListFormat::ListDecimal));
    EXPECT_EQ(blocks[4].listStyle, 0);
    // Every image fragment must resolve to a 2 by 2 resource in the reread document, and exactly
    // one must be found, so the picture is neither lost nor doubled.
    int images = 0;
    for (QTextBlock b = back->begin(); b.isValid(); b = b.next()) {
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextCharFormat format = f.fragment().charFormat();
            if (format.isImageFormat()) {
                ++images;
                const QVariant resource = back->resource(QTextDocument::ImageResource,
                                                         QUrl(format.toImageFormat().name()));
                EXPECT_EQ(resource.value<QImage>().size(), QSize(2, 2));
            }
        }
    }
    EXPECT_EQ(images, 1);
}

// Every character a document holds as text comes back after a write, in a Windows-1252 font
// and in a font whose code page is another: control characters, noncharacters, the object
// replacement character as text, lone surrogates.
TEST(RtfRoundTrip, ControlCharactersAndLoneSurrogatesComeBack)
{
    // Two halves of one surrogate pair, kept apart so each can be placed alone or out of order.
    const QString high(QChar(0xD83D)), low(QChar(0xDE00));
    struct Case { const char *label; QString text; };
    const Case cases[] = {
        {"nominal: form feed, vertical tab, escape, unit separator", u"a\u000Cb\u000Bc\u001Bd\u001Fe\u0001"_s},
        {"nominal: DEL and C1 controls", u"a\u007Fb\u0080c\u0081d\u009F"_s},
        {"nominal: object replacement character as text, noncharacters", u"\uFFFCa\uFFFEb\uFFFF"_s},
        {"robustness: lone high surrogate", u"a"_s + high + u"b"_s},
        {"robustness: lone low surrogate", u"a"_s + low + u"b"_s},
        {"robustness: surrogates in the wrong order", low + high},
        {"robustness: surrogates of one pair in two paragraphs", u"a"_s + high + QChar(QChar::ParagraphSeparator) + low},
    };
    // Each case runs twice: once in Arial and once in Cyr, the font the label calls Cyrillic, so
    // escaping is tried under both code pages.
    for (const bool foreign : {false, true}) {
        for (const Case &c : cases) {
            QTextDocument document;
            QTextFrameFormat root = document.rootFrame()->frameFormat();
            // frameFormat returns a copy, so it is changed and set back; SourceFonts lists Arial
            // with 0 and Cyr with 204.
            root.setProperty(rtf::SourceFonts, QVariantList{QVariantList{0, u"Arial"_s, 0}, QVariantList{1, u"Cyr"_s, 204}});
            document.rootFrame()->setFrameFormat(root);
            QTextCharFormat format;
            format.setFontFamilies({foreign ? u"Cyr"_s : u"Arial"_s});
            QTextCursor(&document).insertText(c.text, format);
            const QByteArray written = writeRtf(document);
            // Raw text must match exactly, so every control character, noncharacter and lone
            // surrogate has to be escaped and read back as itself.
            EXPECT_EQ(readRtfDocument(written)->toRawText(), c.text) << c.label << (foreign ? " (Cyrillic font)" : "");
            // char may be signed; a byte of 0x80 or more is then negative and fails the 0x20 lower
            // bound, so such a byte is rejected either way.
            for (char byte : written) {
                EXPECT_TRUE(byte == '\r' || byte == '\n' || (byte >= 0x20 && byte < 0x7F))
                    << c.label << ": written as seven-bit text, " << int(byte);
            }
        }
    }
    // NUL alone is left out: it would end the text of a script.
    QTextDocument document;
    // The explicit length 3 keeps the NUL inside the string; only that character is expected to
    // drop out, leaving "ab".
    QTextCursor(&document).insertText(QString::fromUtf16(u"a\0b", 3));
    EXPECT_EQ(readRtfDocument(writeRtf(document))->toRawText(), u"ab"_s);
}

// A letter made in the editor settles at its first save: reopened and saved again, it gives
// the same bytes (table edges stay where they were, "1." keeps its dot).
TEST(RtfRoundTrip, DocumentMadeInTheEditorIsWrittenTheSameFromItsFirstSave)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // Each pass builds a two-item list and leaves it, so the upper-alpha list numbers its own
    // items A and B.
    for (const auto style : {QTextListFormat::ListDecimal, QTextListFormat::ListUpperAlpha}) {
        QTextListFormat list;
        list.setStyle(style);
        cursor.createList(list);
        cursor.insertText(u"premier"_s);
        cursor.insertBlock();
        cursor.insertText(u"second"_s);
        cursor.insertBlock(QTextBlockFormat());  // leaves the list
    }
    cursor.insertTable(2, 7);  // no widths: the page is shared out
    cursor.movePosition(QTextCursor::End);
    QTextTableFormat fixed;
    // Fractional widths (100.3, 77.7 and 33.3 percent) check that the edges written at the first
    // save read back to the same edges.
    fixed.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100.3),
                                     QTextLength(QTextLength::FixedLength, 77.7),
                                     QTextLength(QTextLength::PercentageLength, 33.3)});
    cursor.insertTable(1, 3, fixed);

    const QByteArray first = writeRtf(document);
    // Item numbers are written before a tab: " 1." is the decimal list's first item, " B." the
    // alpha list's second.
    EXPECT_TRUE(first.contains(" 1.\\tab}")) << first.constData();
    EXPECT_TRUE(first.contains(" B.\\tab}")) << first.constData();
    EXPECT_TRUE(first.contains("{\\leveltext\\'02\\'00.;}")) << "Qt shows \"1.\" for a list that names no suffix";
    const auto reopened = readRtfDocument(first);
    // After reading back, the first block shows "1." again, the text Qt gave before the trip.
    EXPECT_EQ(reopened->begin().textList()->itemText(reopened->begin()), u"1."_s);
    // A second write of the reread document must equal the first, byte for byte.
    EXPECT_EQ(writeRtf(*reopened), first);
}

// Qt lists cost the square of their length to build: the reader holds a long list in several,
// which must still be one list, numbered on, in the file.
TEST(RtfRoundTrip, LongListStaysOneListNumberedOnWhenWritten)
{
    // One decimal level under listid 1, reached through override ls1; both samples share this
    // header.
    const QByteArray head = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\listtable{\\list{\\listlevel\\levelnfc0"
                            "{\\leveltext\\'02\\'00.;}}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
    // Each sample has 2500 items: once through \ls1, once through old-style \pn numbering with no
    // list-table reference.
    const Sample samples[] = {
        {"nominal: list of the list table", head + QByteArray("\\pard\\ls1 item\\par").repeated(2500) + "}"},
        {"nominal: old-style numbering",
         head + QByteArray("\\pard{\\*\\pn\\pnlvlbody\\pndec}item\\par").repeated(2500) + "}"},
    };
    for (const Sample &sample : samples) {
        const auto document = readRtfDocument(sample.rtf);
        const auto blocks = test::blocksOf(*document);
        // All 2500 items must read as decimal, however the reader splits them inside.
        EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(),
                                [](const test::BlockShape &b) { return b.listStyle == QTextListFormat::ListDecimal; }),
                  2500) << sample.label;
        const QByteArray written = writeRtf(*document);
        // Exactly 2500 ls1 level-0 markers and no ls2 show the pieces were written as one list.
        EXPECT_EQ(written.count("\\ls1\\ilvl0"), 2500) << sample.label;
        EXPECT_FALSE(written.contains("\\ls2")) << sample.label;
        // Numbers 1001 and 2500 show the counting runs on to the last item instead of starting
        // again.
        EXPECT_TRUE(written.contains(" 1001.\\tab}")) << sample.label;
        EXPECT_TRUE(written.contains(" 2500.\\tab}")) << sample.label;
        // The long list must also settle after one write, like any letter.
        EXPECT_EQ(writeRtf(*readRtfDocument(written)), written) << sample.label;
    }
}

} // namespace
} // namespace orvanto
