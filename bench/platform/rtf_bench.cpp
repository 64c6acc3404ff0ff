// Reading and writing a large RTF letter, side by side with Qt's own HTML path on the same
// content: the rich editor must open and save letters no slower than QTextDocument does HTML.
#include "bench_main.h"

#include "platform/rtf/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Letter
{
    QByteArray rtf;
    QString html;
};

// About 5 MB of RTF: paragraphs of French text with bold, italic, colours and sizes mixed.
const Letter &letter()
{
    static const Letter generated = [] {
        const std::array<const char *, 6> words = {"consultation", "médecin", "traitement", "cœur", "à", "été"};
        const std::array<const char *, 4> colours = {"c00000", "1f4e9c", "2e7d32", "000000"};
        const std::array<int, 4> sizes = {10, 12, 14, 18};
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                         "{\\colortbl;\\red192\\green0\\blue0;\\red31\\green78\\blue156;\\red46\\green125\\blue50;"
                         "\\red0\\green0\\blue0;}\r\n";
        QString html = u"<html><body>"_s;
        int n = 0;
        while (rtf.size() < 5 * 1024 * 1024) {
            rtf += "\\pard\\plain\\ql ";
            html += u"<p>"_s;
            for (int run = 0; run < 8; ++run, ++n) {
                const bool bold = n % 3 == 0, italic = n % 5 == 0;
                const int colour = n % 4, size = sizes[size_t(n / 4 % 4)];
                QString text;
                for (int w = 0; w < 6; ++w)
                    text += QString::fromUtf8(words[size_t((n + w) % 6)]) + u' ';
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
                html += u"<span style=\"font-family:'%1'; font-size:%2pt; color:#%3;%4%5\">%6</span>"_s.arg(
                    n % 2 ? u"Times New Roman"_s : u"Arial"_s, QString::number(size),
                    QString::fromLatin1(colours[size_t(colour)]), bold ? u" font-weight:700;"_s : QString(),
                    italic ? u" font-style:italic;"_s : QString(), text.toHtmlEscaped());
            }
            rtf += "\\par\r\n";
            html += u"</p>\n"_s;
        }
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
        QTextDocument document;
        orvanto::readRtf(l.rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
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

BENCHMARK(readRtfLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(setHtmlLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(writeRtfLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(toHtmlLetter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return orvanto::bench::runBenchmarks(argc, argv);
}
