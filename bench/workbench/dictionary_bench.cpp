// The dictionary work users wait for, on grids shown as the window holds them (offscreen):
// loading a 100,000-line dictionary file and saving it, each set against merely reading the
// file's bytes and splitting them into lines in the same run (counter "x_read_split", which
// should stay under 10); tidying four grids of 20,000 lines; tidying and sorting 10,000 and
// 100,000 lines, whose times should grow about tenfold, never a hundredfold.
#include "bench_grids.h"
#include "bench_main.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/files/file_io.h"
#include "platform/files/known_bytes.h"
#include "platform/text/dictionary_file.h"
#include "platform/widgets/key_value_grid.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "utility/grid_sort.h"
#include "workbench/rules/dictionary_tidying.h"

#include <QApplication>
#include <QByteArrayList>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using namespace orvanto;
using orvanto::bench::ShownGrid;

namespace {

// Lines as authors write them: blanks to trim, values cut at ":", a few keyless lines, and
// in no particular order.
QStringList untidyLines(int count, int seed)
{
    QStringList lines;
    lines.reserve(count + count / 50);
    for (int i = 0; i < count; ++i) {
        lines.append(u" <QUESTION_%1_%2> = £[SG : réponse n° %3 du patient]# "_s.arg(seed).arg(i).arg(count - i));
        if (i % 50 == 0)
            lines.append(QString());
    }
    std::mt19937 random(seed);
    std::shuffle(lines.begin(), lines.end(), random);
    return lines;
}

// The floor of any load: the file's bytes, cut into lines at CR LF, CR or LF.
QByteArrayList readAndSplit(const QString &path)
{
    const QByteArray bytes = readWholeFile(path);
    QByteArrayList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(bytes.sliced(start));
    return lines;
}

double bestSecondsOf(int runs, const std::function<void()> &work)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

struct DictionaryFile
{
    explicit DictionaryFile(TextEncoding encoding)
    {
        KeyValueStrings list;
        list.replaceAll(untidyLines(100'000, 1));
        list.setEncoding(encoding);
        KnownBytes files;
        saveDictionaryFile(list, path, files);
    }
    test::TempFolder folder;
    QString path = folder.file(u"~EXTERNE.DICO"_s);
};

void setEncodingLabel(benchmark::State &state)
{
    state.SetLabel(textEncodingName(TextEncoding(state.range(0))).toStdString());
}

void BM_ReadBytesAndSplitLines(benchmark::State &state)
{
    const DictionaryFile file(TextEncoding(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readAndSplit(file.path));
    setEncodingLabel(state);
}

// The best time of the work over the iterations, against the best time of the floor over as
// many runs: the best times are the ones least disturbed by other work on the machine.
void compareWithReadAndSplit(benchmark::State &state, const QString &path, const std::function<void()> &work)
{
    double best = 1e9;
    int runs = 0;
    for (auto _ : state) {
        best = std::min(best, bestSecondsOf(1, work));
        ++runs;
    }
    const double floor = bestSecondsOf(std::max(runs, 3), [&] { benchmark::DoNotOptimize(readAndSplit(path)); });
    state.counters["x_read_split"] = best / floor;
    setEncodingLabel(state);
}

void BM_LoadDictionaryFileIntoGrid(benchmark::State &state)
{
    const DictionaryFile file(TextEncoding(state.range(0)));
    ShownGrid shown;
    KnownBytes files;
    compareWithReadAndSplit(state, file.path, [&] {
        loadDictionaryFile(shown.grid.strings(), file.path, files);
        QCoreApplication::processEvents();
    });
}

void BM_SaveDictionaryFileFromGrid(benchmark::State &state)
{
    const DictionaryFile file(TextEncoding(state.range(0)));
    ShownGrid shown;
    KnownBytes files;
    loadDictionaryFile(shown.grid.strings(), file.path, files);
    compareWithReadAndSplit(state, file.path, [&] { saveDictionaryFile(shown.grid.strings(), file.path, files); });
}

void encodings(benchmark::internal::Benchmark *bench)
{
    for (const TextEncoding e : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16LE})
        bench->Arg(int(e));
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadBytesAndSplitLines)->Apply(encodings);
BENCHMARK(BM_LoadDictionaryFileIntoGrid)->Apply(encodings);
BENCHMARK(BM_SaveDictionaryFileFromGrid)->Apply(encodings);

// The save of the external or internal dictionary tidies all four grids first.
void BM_TidyFourGrids(benchmark::State &state)
{
    const int count = int(state.range(0));
    std::array<std::unique_ptr<ShownGrid>, 4> grids;
    std::array<QStringList, 4> lines;
    for (int g = 0; g < 4; ++g) {
        grids[g] = std::make_unique<ShownGrid>();
        lines[g] = untidyLines(count, g + 1);
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int g = 0; g < 4; ++g)
            grids[g]->grid.strings().replaceAll(lines[g]);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int g = 0; g < 4; ++g)
            CompressDictionary(grids[g]->grid, g < 3);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TidyFourGrids)->Arg(20'000)->Unit(benchmark::kMillisecond);

void BM_TidyGrid(benchmark::State &state)
{
    const QStringList lines = untidyLines(int(state.range(0)), 1);
    ShownGrid shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        CompressDictionary(shown.grid, true);
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TidyGrid)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

template<void (*Sort)(KeyValueGrid &)>
void BM_SortGrid(benchmark::State &state)
{
    QStringList lines = untidyLines(int(state.range(0)), 1);
    lines.removeAll(QString());
    ShownGrid shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Sort(shown.grid);
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortGrid<SortByKey>)->Name("BM_SortByKey")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortGrid<SortByValue>)->Name("BM_SortByValue")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return orvanto::bench::runBenchmarks(argc, argv);
}
