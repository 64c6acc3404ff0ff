/*
 * Tests that the RTF reader accepts damaged or unusual input and shows whatever text it could
 * read. It also checks that what it read survives being written by writeRtf and read again. Each
 * damaged case pairs input bytes with the plain text expected, before and after a write and
 * reread. The fuzz-corpus tests require every stored input to reread with the same raw text, to be
 * written as bytes that isRtf accepts, and to give identical bytes from the second write on. The
 * truncation test cuts one sample letter at every length and requires the text shown after a write
 * and reread to match the text shown before.
 */
#include "platform/rtf/rtf.h"

#include "rtf_test_support.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// label names the case in failure messages. shown is the expected toPlainText() result.
struct DamagedCase { const char *label; QByteArray rtf; QString shown; };

// Builds the long runs of braces used by the deep-nesting cases.
QByteArray repeated(const char *piece, int times) { return QByteArray(piece).repeated(times); }

std::vector<DamagedCase> damagedCases()
{
    // A minimal header with a one-font table whose outer group stays open. Each case adds a body,
    // and some close that group while others leave it open.
    const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}";
    return {
        {"robustness: closing brace too many", head + "avant}}} apr\\'e8s}", u"avant après"_s},
        {"robustness: closing braces missing", head + "{\\b gras {\\i italique", u"gras italique"_s},
        {"robustness: file cut inside a control word", head + "texte lu\\par suite\\fs2", u"texte lu\nsuite"_s},
        {"robustness: file cut inside \\'hh", head + "caf\\'e", u"cafe"_s},
        {"robustness: file cut after a backslash", head + "fin\\", u"fin"_s},
        {"robustness: file cut inside a picture", head + "image {\\pict\\pngblip 89504e47", u"image "_s},
        {"robustness: file cut inside a header", head + "a{\\header en-t\\'eate", u"a"_s},
        {"robustness: huge \\bin length", head + "lu{\\pict\\bin999999999999 abc}", u"lu"_s},
        {"robustness: negative \\bin length", head + "a{\\*\\x\\bin-5 }b", u"ab"_s},
        {"robustness: \\bin outside a picture", head + "a{\\*\\x\\bin3 }}}}b", u"ab"_s},
        {"robustness: 10,000 nested groups",
         head + repeated("{", 10000) + "profond" + repeated("}", 10000) + " fin", u"profond fin"_s},
        {"robustness: 10,000 nested groups never closed", head + repeated("{\\b ", 10000) + "profond",
         u"profond"_s},
        {"robustness: 200,000 nested groups",
         head + repeated("{", 200000) + "tr\\'e8s profond" + repeated("}", 200000) + " fin", u"très profond fin"_s},
        {"robustness: deep nesting inside a skipped group",
         head + "a{\\*\\inconnu " + repeated("{", 50000) + repeated("}", 50000) + "}b", u"ab"_s},
        {"robustness: absurd parameters",
         head + "\\fs99999999999999\\f-99999999999\\cf77777777\\li-2147483648\\uc99999 a\\u99999999999?b",
         u"a\uFFFD"_s},
        {"robustness: colour numbers at the limit of int", head + "\\cf2147483647\\cb2147483647 a\\cf-2147483648 b",
         u"ab"_s},
        {"robustness: a code page named in the body changes nothing", head + "a\\ansicpg1251\\deff5 \\'ff\\par b\\'ff",
         u"a\u00FF\nb\u00FF"_s},
        {"robustness: invalid hex escape", head + "a\\'zzb", u"azzb"_s},
        {"robustness: NUL bytes in text", head + QByteArray("a\0b", 3), u"ab"_s},
        {"robustness: cell and row without a table", head + "a\\cell b\\row c\\nestcell d", u"\na\nb\nc\n\nd"_s},
        {"robustness: row definition without cells", head + "\\trowd\\cellx-5\\cellx-10\\row\\pard apr\\'e8s", u"après"_s},
        {"robustness: cell boundaries at the limits of int",
         head + "\\trowd\\trleft-2147483648\\trgaph2147483647\\cellx2147483647\\cellx-2147483648\\pard\\intbl x\\cell y\\cell z\\cell\\row",
         u"\nx\ny\nz\n"_s},
        {"robustness: many cell boundaries", head + "\\trowd" + repeated("\\cellx1", 500) + "\\pard\\intbl x\\cell\\row",
         u"\nx\n"_s},
        {"robustness: field without instruction or result", head + "a{\\field}b{\\field{\\fldrslt}}c", u"abc"_s},
        {"robustness: list references nothing", head + "\\pard\\ls99\\ilvl77 item", u"item"_s},
        {"robustness: destinations after the closing brace", head + "a}\\*\\x{\\*\\y}\\info\\stylesheet b", u"ab"_s},
        {"robustness: destinations after text in their group",
         head + "{p\\shp{\\*\\shpinst x}}{q\\pict\\emfblip 00}{r\\*\\inconnu y}{s\\header h}{t\\field{\\*\\fldinst X}}", u"p\uFFFCq\uFFFCrst"_s},
        {"robustness: destination word inside a picture", head + "a{\\pict\\emfblip 00\\pn\\field 01}b", u"a\uFFFCb"_s},
        {"robustness: shape with text and a second destination", head + "x{\\shp)\\*\\shpinst{\\sv 1}}y", u"x\uFFFCy"_s},
        {"robustness: two fields in one group",
         head + "{\\field{\\*\\fldinst A}}\\field{\\*\\fldinst B}{t}}", u"t"_s},
        {"robustness: text before the information group", head + "{x\\info{\\title t}}y", u"xy"_s},
        {"robustness: empty field result holding a bookmark and a break",
         head + "a{\\field{\\*\\fldinst X}{\\fldrslt {\\*\\bkmkstart b}}}b{\\field{\\*\\fldinst Y}{\\fldrslt \\par}}c", u"ab\nc"_s},
        {"robustness: destinations in the wrong place", head + "{\\fonttbl{\\colortbl;\\red1;}}{\\listlevel x}t", u"xt"_s},
        // Found by fuzzing: each once came back changed after writing and reading again.
        {"robustness: DEL in a font of another code page",
         "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 a\\u127?b}", u"a\u007Fb"_s},
        {"robustness: field text, then an unknown destination in its group",
         head + "a{\\field r\\'e9sultat\\*\\inconnu x}b", u"arésultatb"_s},
        {"robustness: text, then a picture in a picture holder's group",
         head + "a{\\shppict\\'85\\pict\\wmetafile8 00}b", u"a…\uFFFCb"_s},
        {"robustness: list label inside a shape", head + "a{\\shp{\\*\\shpinst{\\pntext 1.\\tab}texte}}b",
         u"a\uFFFCb"_s},
        {"robustness: file cut inside a field instruction", head + "a{\\field{r\\'e9sultat}{\\*\\fldinst {PAGE",
         u"arésultat"_s},
        {"robustness: field result that ends a table cell",
         head + "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a{\\field{\\*\\fldinst X}{\\fldrslt \\cell}}b\\cell\\row",
         u"\na\nb\n"_s},
        {"robustness: hidden \\uN whose fallback count skips a cell end",
         head + "a{\\v\\uc2\\u36\\'24\\cell}b", u"ab"_s},
        {"robustness: field showing nothing, its fallback count set outside it",
         head + "a\\uc2{\\field{\\*\\fldinst X}{\\fldrslt \\u0\\par\\par}}b", u"ab"_s},
        {"robustness: list label holding noncharacters and a paragraph separator",
         head + "{\\pntext \\u-1?\\u-4?\\u8233?1.\\tab}texte", u"\uFFFF\uFFFC\n1.\ttexte"_s},
        {"robustness: field holding only hidden text, hidden from outside its group",
         head + "a{\\v\\field\\'8a}b", u"ab"_s},
        {"robustness: row definition inside a shape in a cell",
         head + "\\trowd\\cellx4100\\pard\\intbl a\\cell\\row\\trowd\\cellx2000\\cellx4000\\pard\\intbl "
                "{\\shp{\\*\\shpinst \\trowd\\cellx500}}\\cell b\\cell\\row",
         u"\na\n\uFFFC\nb\n\n"_s},
        {"robustness: list label inside a field that shows nothing",
         head + "a{\\field{\\*\\fldinst X}{\\listtext 1.\\tab}}b", u"ab"_s},
        {"robustness: source font numbered at the limit of int, then a font of its own",
         "{\\rtf1\\deff3{\\fonttbl{\\f0 A;}{\\f99999999999 B;}}ab}", u"ab"_s},
        {"robustness: font entry without a number after one with, then a double-byte lead byte",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\fJEF1\\fcharset128 J;}}\\'cf{\\shp \\'fa}x}", u"Ï\uFFFCx"_s},
        {"robustness: double-byte lead byte alone before a paragraph mark",
         "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 J;}}\\f0 a\\'fa\\par x}", u"a\nx"_s},
        {"robustness: font table inside a shape, then one in the body",
         "{\\rtf1{\\shp\\fonttbl{\\f\\fcharset204e}}{\\fonttbl\\f\\'ff}\\'ff}", u"\uFFFC\u00FF"_s},
        {"robustness: hidden \\uN whose fallback a brace cuts short, then a hidden symbol",
         head + "\\v\\u{\\u\\~", u""_s},
        {"robustness: list table inside a shape naming a list the body uses after a write",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
         "\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
         "{\\shp{\\*\\listtable{\\list{\\listlevel\\levelnfc255{\\leveltext\\'00;}}\\listid1}}}\\pard\\ls1 un\\par}",
         u"\uFFFCun"_s},
        {"robustness: field showing nothing that starts a row definition of its own",
         head + "\\cellx4\\cell`\\row{\\field\\trowd}b\\cell p", u"\n\n`\nb\n\np"_s},
        {"robustness: field holding only a row end, then a list label",
         head + "{\\field{\\row}}{\\pntext 1.}x", u"1.x"_s},
        {"robustness: list label, then a shape, in the group of a field",
         head + "a{\\field{\\listtext 1.}\\shp}b", u"1.a\uFFFCb"_s},
        {"robustness: list label, then a picture Qt cannot draw, in the group of a field",
         head + "a{\\field{\\listtext 1.}\\pict\\wmetafile8 00}b", u"1.a\uFFFCb"_s},
        {"robustness: list item in a cell that a merge empties, then the same list after the table",
         head + "{\\*\\listtable{\\list{\\listlevel\\levelnfc0}\\listid1}}\\ls1\\cellx100\\cell\\cell"
                "\\clmrg\\cellx200 x\\par}",
         u"\n\nx"_s},
        // A byte that shows nothing in one code page shows in another: a field made of such
        // bytes must not come back, written where another font is in force, as text.
        {"robustness: DEL ending \\field in a font of another code page",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 J;}}a{\\f1\\field\x7f}b}", u"a\u001Ab"_s},
        {"robustness: field holding a double-byte lead byte alone",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 J;}}a{\\f1\\field{\\fldrslt \\'81}}b}", u"ab"_s},
        {"robustness: field holding a control byte that another code page reads as DEL",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 J;}}\\f1 a{\\f0\\field\\'1c}b\\par}", u"a\u001Cb"_s},
    };
}

TEST(RtfDamagedInput, ShowsWhatCouldBeReadAndNeverFails)
{
    // The cases are checked one after another and each failure names its label, so one broken case
    // does not hide the others.
    for (const auto &c : damagedCases()) {
        const auto document = test::readRtfDocument(c.rtf);
        EXPECT_EQ(document->toPlainText(), c.shown) << c.label;
        // Whatever was read can be written and read again.
        const QByteArray written = writeRtf(*document);
        // The written form must show exactly the text first read, so the writer neither drops nor
        // invents text.
        EXPECT_EQ(test::readRtfDocument(written)->toPlainText(), c.shown) << c.label;
    }
}

// What the fuzz target checks, on every input it keeps: whatever was read is read back the same
// after a write.
TEST(RtfDamagedInput, EveryFuzzCorpusInputReadsBackTheSameAfterAWrite)
{
    const auto corpus = test::fuzzCorpus();
    // Fails on an empty corpus instead of passing without checking anything.
    ASSERT_FALSE(corpus.empty());
    for (const auto &[name, bytes] : corpus) {
        const auto first = test::readRtfDocument(bytes);
        const QByteArray written = writeRtf(*first);
        // The written output must itself be recognised as RTF.
        EXPECT_TRUE(isRtf(written)) << name.toStdString();
        // Compares the raw text of the first read with that of the reread.
        EXPECT_EQ(test::readRtfDocument(written)->toRawText(), first->toRawText()) << name.toStdString();
    }
}

// Saving a letter again and again settles: once written by us, it is written the same way.
TEST(RtfDamagedInput, EveryFuzzCorpusInputWritesTheSameBytesFromTheSecondWriteOn)
{
    for (const auto &[name, bytes] : test::fuzzCorpus()) {
        // The first write comes from the original input. Later writes come from rereading our own
        // output.
        const QByteArray first = writeRtf(*test::readRtfDocument(bytes));
        const QByteArray second = writeRtf(*test::readRtfDocument(first));
        const QByteArray third = writeRtf(*test::readRtfDocument(second));
        // A fixed point from the second write on: writing our own output again changes no byte.
        EXPECT_EQ(third, second) << name.toStdString();
        EXPECT_EQ(second, first) << name.toStdString() << " (first)";
    }
}

TEST(RtfDamagedInput, TruncationAtEveryByteOfALetterNeverFails)
{
    const QByteArray letter =
        "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}{\\header en-t\\'eate}"
        "\\pard\\qc{\\b Ch\\'e8re} {\\cf1 cons\\u339?ur}\\par\\pard\\ls1 item\\par"
        "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell\\row"
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt lien}}{\\pict\\pngblip\\bin4 \x89PNG}fin\\par}";
    QString previous;
    // n runs from 0 to the full size, so the empty input and the whole letter are both covered.
    for (qsizetype n = 0; n <= letter.size(); ++n) {
        const auto document = test::readRtfDocument(letter.left(n));
        const QString text = document->toPlainText();
        const auto again = test::readRtfDocument(writeRtf(*document));
        // The text of each cut is not fixed in advance. It only has to match itself after a write
        // and a second read.
        EXPECT_EQ(again->toPlainText(), text) << "cut at " << n;
    }
}

} // namespace
} // namespace orvanto
