// Reading and writing a large RTF letter, side by side with Qt's own HTML path on the same
// content: the rich editor must open and save letters no slower than QTextDocument does HTML.
// Then the cost of a long list, of many fonts and of many large pictures: a list or a font
// table four times as long must take about four times as long ("ratio", read and write at
// 16,000 against 4,000), and forty pictures of 5000 x 5000 pixels must stay within the
// pictures' budget ("decoded_MB", what the document holds of them once read).
#include "bench_main.h"

#include "platform/rtf/rtf.h"
#include "platform/rtf/rtf_format.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The same letter in two forms: RTF bytes for the rich editor's reader and HTML for
// QTextDocument::setHtml, so both paths load matching content.
struct Letter
{
    QByteArray rtf;
    QString html;
};

// About 5 MB of RTF: paragraphs of French text with bold, italic, colours and sizes mixed.
const Letter &letter()
{
    // Built once, on the first call, and shared by all four letter benchmarks; each of them
    // fetches it before its timed loop, so building is never timed.
    static const Letter generated = [] {
        const std::array<const char *, 6> words = {"consultation", "médecin", "traitement", "cœur", "à", "été"};
        const std::array<const char *, 4> colours = {"c00000", "1f4e9c", "2e7d32", "000000"};
        const std::array<int, 4> sizes = {10, 12, 14, 18};
        // The colour table starts with an empty entry, so \cf1 to \cf4 name the four colours in
        // the order of the colours array.
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                         "{\\colortbl;\\red192\\green0\\blue0;\\red31\\green78\\blue156;\\red46\\green125\\blue50;"
                         "\\red0\\green0\\blue0;}\r\n";
        QString html = u"<html><body>"_s;
        int n = 0;
        // The size is checked only between paragraphs, so the letter ends one paragraph past 5
        // MiB.
        while (rtf.size() < 5 * 1024 * 1024) {
            rtf += "\\pard\\plain\\ql ";
            html += u"<p>"_s;
            // n counts runs over the whole letter, not per paragraph, so the bold, italic, colour
            // and size cycles carry on across paragraph breaks.
            for (int run = 0; run < 8; ++run, ++n) {
                const bool bold = n % 3 == 0, italic = n % 5 == 0;
                const int colour = n % 4, size = sizes[size_t(n / 4 % 4)];
                QString text;
                for (int w = 0; w < 6; ++w)
                    text += QString::fromUtf8(words[size_t((n + w) % 6)]) + u' ';
                // colour + 1 skips the empty first table entry, so colour 1 gives \cf2, the 1f4e9c
                // blue. The size changes every four runs, and RTF sizes are in half-points, so 12
                // pt is written \fs24.
                rtf += "{\\f" + QByteArray::number(n % 2) + "\\fs" + QByteArray::number(size * 2) + "\\cf"
                       + QByteArray::number(colour + 1) + (bold ? "\\b" : "") + (italic ? "\\i" : "") + ' ';
                for (QChar c : text) {
                    if (c.unicode() < 0x80)
                        rtf += char(c.unicode());
                    else if (c == u'é')
                        rtf += "\\'e9";
                    else if (c == u'à')
                        rtf += "\\'e0";
                    else
                        rtf += "\\u" + QByteArray::number(c.unicode()) + '?';
                }
                rtf += '}';
                // The span repeats the run's font, size, colour, weight and style, so the HTML
                // shows what the RTF shows; the text is escaped because it goes into markup.
                html += u"<span style=\"font-family:'%1'; font-size:%2pt; color:#%3;%4%5\">%6</span>"_s.arg(
                    n % 2 ? u"Times New Roman"_s : u"Arial"_s, QString::number(size),
                    QString::fromLatin1(colours[size_t(colour)]), bold ? u" font-weight:700;"_s : QString(),
                    italic ? u" font-style:italic;"_s : QString(), text.toHtmlEscaped());
            }
            rtf += "\\par\r\n";
            html += u"</p>\n"_s;
        }
        // Closes the group that {\rtf1 opened.
        rtf += '}';
        html += u"</body></html>"_s;
        return Letter{rtf, html};
    }();
    return generated;
}

void readRtfLetter(benchmark::State &state)
{
    const Letter &l = letter();
    for (auto _ : state) {
        // A fresh document in each iteration, so every read starts from empty.
        QTextDocument document;
        orvanto::readRtf(l.rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    // Counting the RTF size as bytes processed turns the timing into a read rate.
    state.SetBytesProcessed(qint64(state.iterations()) * l.rtf.size());
}

void setHtmlLetter(benchmark::State &state)
{
    const Letter &l = letter();
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(l.html);
        benchmark::DoNotOptimize(document.characterCount());
    }
}

void writeRtfLetter(benchmark::State &state)
{
    // Both write benchmarks serialize a document read once from the RTF outside timing, so the two
    // writers work on the same content.
    QTextDocument document;
    orvanto::readRtf(letter().rtf, document);
    for (auto _ : state)
        benchmark::DoNotOptimize(orvanto::writeRtf(document));
}

void toHtmlLetter(benchmark::State &state)
{
    QTextDocument document;
    orvanto::readRtf(letter().rtf, document);
    for (auto _ : state)
        benchmark::DoNotOptimize(document.toHtml());
}

// ---- cost that grows with the letter ---------------------------------------------------------

QByteArray listLetter(int items)
{
    // One list is defined in the list table and applied with \ls1 to every item paragraph.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\listtable{\\list{\\listlevel\\levelnfc0"
           "{\\leveltext\\'02\\'00.;}}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
           + QByteArray("\\pard\\ls1 item\\par").repeated(items) + '}';
}

QByteArray oldStyleListLetter(int items)
{
    // Each item paragraph carries its own \pn numbering group instead of pointing at a list table
    // entry.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
           + QByteArray("\\pard{\\*\\pn\\pnlvlbody\\pndec}item\\par").repeated(items) + '}';
}

// One paragraph whose every word is in a font of its own.
QByteArray fontLetter(int fonts)
{
    QByteArray table, body;
    for (int i = 0; i < fonts; ++i) {
        // With 2 fonts the table is {\f0 Police0;}{\f1 Police1;} and the body is {\f0 mot} {\f1
        // mot} .
        table += "{\\f" + QByteArray::number(i) + " Police" + QByteArray::number(i) + ";}";
        body += "{\\f" + QByteArray::number(i) + " mot} ";
    }
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl" + table + '}' + body + "\\par}";
}

// One paragraph whose every word follows a bookmark of its own: raw RTF the reader keeps.
QByteArray bookmarkLetter(int bookmarks)
{
    QByteArray body;
    for (int i = 0; i < bookmarks; ++i)
        body += "{\\*\\bkmkstart m" + QByteArray::number(i) + "}mot ";
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}" + body + "\\par}";
}

double readAndWriteMilliseconds(const QByteArray &rtf)
{
    // The time covers creating the document, reading and writing, taken in nanoseconds and
    // converted to milliseconds.
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    orvanto::readRtf(rtf, document);
    benchmark::DoNotOptimize(orvanto::writeRtf(document));
    return double(timer.nsecsElapsed()) / 1e6;
}

void readAndWriteAt4000And16000(benchmark::State &state, const std::function<QByteArray(int)> &letterOf)
{
    // Both letters are built before the loop, so building them is never timed.
    const QByteArray small = letterOf(4000), large = letterOf(16000);
    // Only the minimum over the iterations is kept, the run least disturbed by other load.
    double best4000 = std::numeric_limits<double>::max(), best16000 = best4000;
    for (auto _ : state) {
        best4000 = std::min(best4000, readAndWriteMilliseconds(small));
        best16000 = std::min(best16000, readAndWriteMilliseconds(large));
    }
    state.counters["ms_4000"] = best4000;
    state.counters["ms_16000"] = best16000;
    // Linear work gives a ratio near 4, for example 20 ms at 4,000 and 80 ms at 16,000; quadratic
    // work would give near 16.
    state.counters["ratio"] = best16000 / best4000;
}

void listOf4000And16000Items(benchmark::State &state) { readAndWriteAt4000And16000(state, listLetter); }
void oldStyleListOf4000And16000Items(benchmark::State &state) { readAndWriteAt4000And16000(state, oldStyleListLetter); }
void wordsIn4000And16000Fonts(benchmark::State &state) { readAndWriteAt4000And16000(state, fontLetter); }
void wordsAfter4000And16000Bookmarks(benchmark::State &state) { readAndWriteAt4000And16000(state, bookmarkLetter); }

// Forty pictures that each decode to 5000 x 5000 pixels (100 MB apiece at full size), shown
// 5 cm wide.
const QByteArray &pictureLetter()
{
    static const QByteArray rtf = [] {
        // One image in a single colour, encoded to PNG once; all forty pictures carry the same
        // bytes.
        QImage image(5000, 5000, QImage::Format_RGB32);
        image.fill(QColor(0x1f, 0x4e, 0x9c));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // \pict data is written in hex. \picw and \pich give 5000 pixels, and 2835 twips at 1440
        // to the inch is 5 cm.
        const QByteArray picture = "{\\pict\\pngblip\\picw5000\\pich5000\\picwgoal2835\\pichgoal2835 " + png.toHex() + '}';
        QByteArray out = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}";
        for (int i = 0; i < 40; ++i)
            out += "image " + QByteArray::number(i) + ' ' + picture + "\\par\r\n";
        out += '}';
        return out;
    }();
    return rtf;
}

void readFortyLargePictures(benchmark::State &state)
{
    // Reset in each iteration, so the counters report the last read.
    qint64 decoded = 0;
    int placeholders = 0;
    for (auto _ : state) {
        QTextDocument document;
        orvanto::readRtf(pictureLetter(), document);
        // The walk over fragments is paused, so only readRtf is timed.
        state.PauseTiming();
        decoded = 0;
        placeholders = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                // Fragments marked RawObject count as placeholders and have no image to look up.
                if (format.hasProperty(orvanto::rtf::RawObject)) {
                    ++placeholders;
                    continue;
                }
                // The resource is looked up under the format's name as a URL; if none is
                // registered, the QVariant holds no image and adds 0 bytes.
                const QVariant image = document.resource(QTextDocument::ImageResource,
                                                         QUrl(format.toImageFormat().name()));
                // At full size each picture takes 5000 × 5000 × 4 = 100,000,000 bytes, about 95.4
                // in decoded_MB.
                decoded += image.value<QImage>().sizeInBytes();
            }
        }
        state.ResumeTiming();
    }
    // Bytes converted to MiB.
    state.counters["decoded_MB"] = double(decoded) / (1024 * 1024);
    state.counters["placeholders"] = placeholders;
    state.SetBytesProcessed(qint64(state.iterations()) * pictureLetter().size());
}

BENCHMARK(readRtfLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(setHtmlLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(writeRtfLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(toHtmlLetter)->Unit(benchmark::kMillisecond);
// Three fixed iterations, because each one runs two reads and two writes and only the best of each
// size is reported.
BENCHMARK(listOf4000And16000Items)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(oldStyleListOf4000And16000Items)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(wordsIn4000And16000Fonts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(wordsAfter4000And16000Bookmarks)->Unit(benchmark::kMillisecond)->Iterations(3);
// Three iterations, because each read decodes forty large pictures.
BENCHMARK(readFortyLargePictures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // runBenchmarks creates the QApplication before any benchmark runs.
    return orvanto::bench::runBenchmarks(argc, argv);
}
