// Selecting the internal dictionary page brings every external key the internal dictionary
// lacks: the user waits for it at each selection. Set against joining the internal text once
// (the floor of any search over it) and against reading the whole text again for every key.
#include "workbench/rules/missing_keys.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QStringList keys(int count)
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(u"<QUESTION_%1>"_s.arg(i));
    return list;
}

// The internal dictionary holds every other external key, so half of them are searched for
// through the whole text and appended.
QStringList internalLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; i += 2)
        lines.append(u"<QUESTION_%1>=$VALEUR_%2"_s.arg(i).arg(count - i));
    return lines;
}

void BM_JoinInternalText(benchmark::State &state)
{
    const QStringList lines = internalLines(int(state.range(0)));
    for (auto _ : state) {
        QString text = lines.join(u"\r\n"_s);
        benchmark::DoNotOptimize(text);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JoinInternalText)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_KeysMissingHalf(benchmark::State &state)
{
    const QStringList external = keys(int(state.range(0)));
    const QStringList lines = internalLines(int(state.range(0)));
    for (auto _ : state) {
        QStringList missing = orvanto::keysMissingFrom(external, lines);
        benchmark::DoNotOptimize(missing);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeysMissingHalf)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The second selection of the page: every key is there already.
void BM_KeysMissingNone(benchmark::State &state)
{
    const QStringList external = keys(int(state.range(0)));
    QStringList lines = internalLines(int(state.range(0)));
    for (const QString &key : orvanto::keysMissingFrom(external, lines))
        lines.append(key + u'=');
    for (auto _ : state) {
        QStringList missing = orvanto::keysMissingFrom(external, lines);
        benchmark::DoNotOptimize(missing);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeysMissingNone)->Arg(5'000)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_RereadTextForEveryKey(benchmark::State &state)
{
    const QStringList external = keys(int(state.range(0)));
    const QStringList start = internalLines(int(state.range(0)));
    for (auto _ : state) {
        QStringList lines = start;
        for (const QString &key : external) {
            if (!lines.join(u"\r\n"_s).contains(key))
                lines.append(key + u'=');
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RereadTextForEveryKey)->Arg(1'000)->Arg(2'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNSquared);

} // namespace

BENCHMARK_MAIN();
