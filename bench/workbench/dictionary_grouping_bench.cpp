// Grouping the dictionaries of one author: 20 files of 2,000 lines, half of them shared, sorted
// with the grids' collation (French, case ignored), as the window passes it.
#include "workbench/rules/dictionary_grouping.h"

#include <QCollator>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace orvanto;

namespace {

constexpr int kFiles = 20;
constexpr int kLinesPerFile = 2000;

const QList<QStringList> &authorFiles()
{
    static const QList<QStringList> files = [] {
        QList<QStringList> out;
        for (int f = 0; f < kFiles; ++f) {
            QStringList lines = {u"<_AUTEUR>=Dr Martin"_s, u"<_TITRE>=Dossier %1"_s.arg(f),
                                 u"<_CODE>=%1"_s.arg(f)};
            for (int i = 0; i < kLinesPerFile; ++i) {
                // Even lines are common to every file; odd ones belong to this file alone.
                const int id = i % 2 == 0 ? i : f * kLinesPerFile + i;
                lines.append(u"<CLÉ_%1>=£[SG : réponse n° %2]#"_s.arg(id, 6, 10, QChar(u'0')).arg(id));
            }
            out.append(lines);
        }
        return out;
    }();
    return files;
}

QCollator gridCollator()
{
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

void BM_GroupWithCollatorCompare(benchmark::State &state)
{
    const QCollator collator = gridCollator();
    for (auto _ : state) {
        GroupedDictionary grouped = groupedDictionaryLines(
            authorFiles(), [&collator](const QString &a, const QString &b) { return collator.compare(a, b); });
        benchmark::DoNotOptimize(grouped);
    }
}
BENCHMARK(BM_GroupWithCollatorCompare)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
