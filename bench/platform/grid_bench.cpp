// What users wait for in a dictionary grid: loading a large dictionary, the tidying's writes
// by key, deleting many rows, sorting. Loading is set against merely splitting the same text
// into lines, the floor that any grid sits on.
#include "bench_grids.h"
#include "bench_main.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/widgets/key_value_grid.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using orvanto::bench::dictionaryLines;
using orvanto::bench::ShownGrid;

namespace {

// Joins the same lines as dictionaryLines with CR LF and no trailing break; no line holds CR LF
// itself, so splitting at CR LF gives back exactly count lines.
QString dictionaryText(int count)
{
    return dictionaryLines(count).join(u"\r\n"_s);
}

// The baseline: splitting the text alone, with no grid, for the load below to be set against.
void BM_SplitTextIntoLines(benchmark::State &state)
{
    const QString text = dictionaryText(int(state.range(0)));
    for (auto _ : state) {
        QStringList lines = text.split(u"\r\n"_s);
        // DoNotOptimize keeps the list alive, so the split cannot be dropped as unused work.
        benchmark::DoNotOptimize(lines);
    }
    // The line count as N lets the library fit oN across 25,000, 50,000 and 100,000 lines.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplitTextIntoLines)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_LoadTextIntoGrid(benchmark::State &state)
{
    const QString text = dictionaryText(int(state.range(0)));
    // Built and shown once per argument, outside the timed loop; each iteration replaces all of
    // its rows.
    ShownGrid shown;
    for (auto _ : state) {
        shown.grid.strings().replaceAll(text.split(u"\r\n"_s));
        // Events are run inside the timed region, so work the grid posts as events while taking
        // the rows is counted too.
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadTextIntoGrid)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_SetValuesByKey(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QStringList lines = dictionaryLines(count);
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys.append(u"<question_%1>"_s.arg(count - 1 - i));
    ShownGrid shown;
    for (auto _ : state) {
        // The grid is refilled untimed each iteration, so every pass writes into the same full
        // grid.
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (const QString &key : keys)
            shown.grid.setValue(key, u"£[SG"_s);
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SetValuesByKey)->Arg(5'000)->Arg(10'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Each removal told to the view on its own: Qt's header then walks all its rows, so this one
// grows with the size of the grid as well as with the rows removed.
void BM_DeleteRowsFromTheEnd(benchmark::State &state)
{
    const int removed = int(state.range(0));
    const QStringList lines = dictionaryLines(100'000);
    ShownGrid shown;
    for (auto _ : state) {
        // All 100,000 rows are restored untimed each iteration; without this, later passes would
        // remove rows from an ever smaller grid.
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // The index is read again after each removal, so it follows the shrinking count: 100,000,
        // then 99,999, and so on.
        for (int i = 0; i < removed; ++i)
            shown.grid.deleteRow(int(shown.grid.strings().count()));
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(removed);
}
BENCHMARK(BM_DeleteRowsFromTheEnd)->Arg(2'500)->Arg(5'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The same removals inside one update: the view hears of them once.
void BM_DeleteRowsFromTheEndInOneUpdate(benchmark::State &state)
{
    const int removed = int(state.range(0));
    const QStringList lines = dictionaryLines(100'000);
    ShownGrid shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        {
            // The braces close the scope before processEvents, so the scope's closing is timed and
            // comes ahead of the event pass.
            orvanto::KeyValueStrings::UpdateScope update(shown.grid.strings());
            for (int i = 0; i < removed; ++i)
                shown.grid.deleteRow(int(shown.grid.strings().count()));
        }
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(removed);
}
// Unlike the per-removal variant, no complexity fit is asked for here.
BENCHMARK(BM_DeleteRowsFromTheEndInOneUpdate)->Arg(2'500)->Arg(5'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_SortLinesByValueInPlace(benchmark::State &state)
{
    const QStringList lines = dictionaryLines(int(state.range(0)));
    ShownGrid shown;
    // A three-way comparison of the two rows' value views as text with case ignored, so a value
    // holding "numéro 10" orders before one holding "numéro 9".
    const auto byValue = [](const orvanto::KeyValueStrings &list, qsizetype i, qsizetype j) {
        return list.valueView(i).compare(list.valueView(j), Qt::CaseInsensitive);
    };
    for (auto _ : state) {
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        shown.grid.strings().sort(byValue);
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(0));
}
// Fitted against n log n, the shape of a comparison sort.
BENCHMARK(BM_SortLinesByValueInPlace)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

} // namespace

int main(int argc, char **argv)
{
    // runBenchmarks creates the QApplication that the shown grids need before any benchmark runs.
    return orvanto::bench::runBenchmarks(argc, argv);
}
