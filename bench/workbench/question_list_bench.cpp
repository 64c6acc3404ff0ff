// What users wait for in the question list: "Ajouter toute les clés" on a large list against a
// large external dictionary on screen, set against joining the dictionary's text afresh for
// every question; "Trier" on a large list; filling the list from a large ".DICU" file.
#include "bench_grids.h"
#include "bench_main.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "support/scripted_dialogs.h"
#include "utility/grid_sort.h"
#include "workbench/rules/question_list.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using orvanto::bench::dictionaryLines;

namespace {

// Half the questions are in the dictionary, half are not; in no particular order.
QStringList questionList(int count)
{
    QStringList questions;
    questions.reserve(count);
    for (int i = 0; i < count; ++i)
        questions.append(u"<QUESTION_%1>"_s.arg((i * 7919) % count + (i % 2 ? count : 0)));
    return questions;
}

struct Shown
{
    Shown()
    {
        grid.resize(600, 400);
        grid.show();
        list.resize(200, 400);
        list.show();
        QCoreApplication::processEvents();
    }
    orvanto::test::ScriptedDialogs dialogs;
    orvanto::CommandDispatcher dispatcher{dialogs};
    orvanto::KeyValueGrid grid{dispatcher};
    orvanto::CheckListBox list{dispatcher};
};

void BM_CompleteDictionaryFromQuestions(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QStringList lines = dictionaryLines(n);
    const QStringList questions = questionList(n);
    Shown shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        state.ResumeTiming();
        benchmark::DoNotOptimize(orvanto::appendMissingQuestions(shown.grid.strings(), questions));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CompleteDictionaryFromQuestions)->Arg(1'000)->Arg(2'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Complexity();

// The same appends, joining the whole text again before every question.
void BM_CompleteDictionaryJoiningAfresh(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QStringList lines = dictionaryLines(n);
    const QStringList questions = questionList(n);
    Shown shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.grid.strings().replaceAll(lines);
        state.ResumeTiming();
        orvanto::KeyValueStrings &dictionary = shown.grid.strings();
        const orvanto::KeyValueStrings::UpdateScope update(dictionary);
        for (const QString &question : questions) {
            if (!orvanto::questionPresentIn(question, dictionary.text()))
                dictionary.append(question + u'=');
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_CompleteDictionaryJoiningAfresh)->Arg(1'000)->Arg(2'000)->Arg(4'000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SortQuestions(benchmark::State &state)
{
    const QStringList questions = questionList(int(state.range(0)));
    const QCollator collator = orvanto::dictionaryCollator();
    for (auto _ : state)
        benchmark::DoNotOptimize(orvanto::questionSortOrder(questions, collator));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortQuestions)->Arg(10'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_FillListFromFileLines(benchmark::State &state)
{
    const QStringList questions = questionList(int(state.range(0)));
    Shown shown;
    for (auto _ : state)
        shown.list.setItems(questions);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillListFromFileLines)->Arg(10'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv)
{
    return orvanto::bench::runBenchmarks(argc, argv);
}
