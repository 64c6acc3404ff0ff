// Loading and saving a large dictionary (100,000 lines, about 4 MB) in each encoding: the
// reads and writes the user waits for at start, at close and on every dictionary save.
#include "platform/files/known_bytes.h"
#include "platform/text/text_file.h"
#include "support/temp_folder.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace orvanto;

namespace {

// The line count of the benchmark dictionary, about 4 MB of text.
constexpr int kLines = 100000;

const QStringList &dictionaryLines()
{
    static const QStringList lines = [] {
        QStringList out;
        out.reserve(kLines);
        for (int i = 0; i < kLines; ++i)
            out.append(u"<CLE_%1>=£[SG : réponse n° %2 du patient]#"_s.arg(i, 6, 10, QChar(u'0')).arg(i));
        return out;
    }();
    return lines;
}

TextEncoding encodingArg(const benchmark::State &state)
{
    // The argument holds the enumerator as an int, the way allEncodings registered it.
    return static_cast<TextEncoding>(state.range(0));
}

void setLabel(benchmark::State &state)
{
    state.SetLabel(textEncodingName(encodingArg(state)).toStdString());
}

void BM_ReadTextLines(benchmark::State &state)
{
    const test::TempFolder folder;
    const QString path = folder.file(u"grand.DICO"_s);
    KnownBytes files;
    // Written once and untimed in the encoding under test; only readTextLines runs inside the
    // loop.
    writeTextLines(path, dictionaryLines(), encodingArg(state), files);
    const qint64 size = QFileInfo(path).size();
    for (auto _ : state) {
        TextLines read = readTextLines(path);
        benchmark::DoNotOptimize(read);
    }
    // Uses the size on disk, so two-byte encodings report more bytes for the same lines.
    state.SetBytesProcessed(state.iterations() * size);
    setLabel(state);
}

void BM_WriteTextLines(benchmark::State &state)
{
    const test::TempFolder folder;
    const QString path = folder.file(u"grand.DICO"_s);
    KnownBytes files;
    // Each iteration overwrites the same path through the same KnownBytes.
    for (auto _ : state)
        benchmark::DoNotOptimize(writeTextLines(path, dictionaryLines(), encodingArg(state), files));
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    setLabel(state);
}

void allEncodings(benchmark::internal::Benchmark *bench)
{
    for (const TextEncoding e : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE})
        bench->Arg(static_cast<int>(e));
    bench->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_ReadTextLines)->Apply(allEncodings);
BENCHMARK(BM_WriteTextLines)->Apply(allEncodings);

// BENCHMARK_MAIN creates no Qt application object, unlike the programs that use runBenchmarks.
BENCHMARK_MAIN();
