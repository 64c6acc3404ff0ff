// Re-reading the file list: every save of a dictionary or a script refreshes it, so a large
// working folder is read again and again while the user waits. Also the mask alone, on
// ordinary names and on a pattern built to make a backtracking matcher explode.
#include "bench_main.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/files/file_mask.h"
#include "platform/widgets/file_list_box.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A working folder of dictionaries, question lists and scripts in equal shares.
void fillFolder(const orvanto::test::TempFolder &folder, int files)
{
    static const QString extensions[] = {u"DICO"_s, u"DICU"_s, u"TRAMEL"_s, u"TXT"_s};
    for (int i = 0; i < files; ++i) {
        QFile file(folder.file(u"AUTEUR_%1.%2"_s.arg(i, 5, 10, QChar(u'0')).arg(extensions[i % 4])));
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
    }
    for (int i = 0; i < 20; ++i)
        folder.mkdir(u"Dossier %1"_s.arg(i));
}

void BM_FileListRefresh(benchmark::State &state)
{
    orvanto::test::TempFolder folder;
    fillFolder(folder, int(state.range(0)));
    orvanto::test::ScriptedDialogs dialogs;
    orvanto::CommandDispatcher dispatcher(dialogs);
    orvanto::FileListBox list(dispatcher, folder.path());
    for (auto _ : state) {
        list.refresh();
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["entries"] = list.count();
}
BENCHMARK(BM_FileListRefresh)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FileMaskOrdinaryNames(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < 10000; ++i)
        names.append(u"Auteur_%1_Dictionnaire.%2"_s.arg(i).arg(i % 2 ? u"DICO"_s : u"tramel"_s));
    const orvanto::FileMask mask(u"~*.dic?;*.tra*"_s);
    for (auto _ : state) {
        int matched = 0;
        for (const QString &name : std::as_const(names))
            matched += mask.matches(name);
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_FileMaskOrdinaryNames)->Unit(benchmark::kMillisecond);

void BM_FileMaskManyStars(benchmark::State &state)
{
    const QString name(int(state.range(0)), u'a');
    const orvanto::FileMask mask(u"*a*a*a*a*a*a*a*a*a*a*a*a*b"_s);
    for (auto _ : state)
        benchmark::DoNotOptimize(mask.matches(name));
}
BENCHMARK(BM_FileMaskManyStars)->Arg(255)->Arg(4096)->Arg(65536);

} // namespace

int main(int argc, char **argv)
{
    return orvanto::bench::runBenchmarks(argc, argv);
}
