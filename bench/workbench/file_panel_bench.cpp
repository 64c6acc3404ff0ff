// The file panel's commands that users wait for, run through a window as the user runs them
// (offscreen, scripted answers):
// - the backup of a program folder of 400 working files and a 40 MB executable, set against
//   copying the same files with QFile::copy in the same run (counter "x_plain_copy", which
//   should stay under 3: the backup writes each copy whole beside its target and renames it);
// - "Regrouper les dictionnaires" on twenty files of 2,000 lines of one author, set against
//   grouping the same lines already in memory (counter "x_in_memory": what reading, writing
//   and re-reading the list add).
#include "bench_main.h"
#include "platform/host/registry.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/file_list_box.h"
#include "support/fixed_clock.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "utility/grid_sort.h"
#include "workbench/rules/dictionary_grouping.h"
#include "workbench/tform1.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto;

namespace {

double secondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A main window on a program folder of its own, with scripted dialogs.
struct BenchWindow
{
    BenchWindow()
    {
        environment.executablePath = folder.file(u"orvanto"_s);
        environment.currentFolder = folder.path();
        environment.dialogs = &dialogs;
        environment.shell = &shell;
        environment.registry = &registry;
        environment.clock = &clock;
        environment.workArea = [] { return QRect(0, 0, 1920, 1040); };
    }

    TForm1 &window()
    {
        if (!m_window) {
            m_window = std::make_unique<TForm1>(environment);
            m_window->show();
            QCoreApplication::processEvents();
        }
        return *m_window;
    }

    void choose(const QString &name)
    {
        window().findChild<QAction *>(name)->trigger();
        if (!dialogs.errors().isEmpty() || dialogs.pendingAnswers() != 0)
            std::abort();
    }

    test::TempFolder folder;
    test::ScriptedDialogs dialogs;
    test::RecordingShell shell;
    HostRegistry registry;
    test::FixedClock clock;
    WorkbenchEnvironment environment;

private:
    std::unique_ptr<TForm1> m_window;
};

void BM_Backup(benchmark::State &state)
{
    BenchWindow bench;
    QStringList names{u"orvanto"_s};
    bench.folder.write(u"orvanto"_s, QByteArray(40 * 1024 * 1024, '\x90'));
    const QByteArray dictionary = QByteArray("<QUESTION>=\xA3[SG : r\xE9ponse du patient]#\r\n").repeated(1000);
    for (int i = 0; i < 400; ++i) {
        names.append(u"AUTEUR_%1.DICO"_s.arg(i, 3, 10, QChar(u'0')));
        bench.folder.write(names.back(), dictionary);
    }
    TForm1 &window = bench.window();

    for (auto _ : state) {
        bench.dialogs.answerOk();
        bench.choose(u"BACKUP"_s);
    }

    // The floor: the same files copied by Qt, best of three.
    const QString plain = bench.folder.mkdir(u"copie"_s);
    double floor = 1e9;
    for (int run = 0; run < 3; ++run) {
        floor = std::min(floor, secondsOf([&] {
            for (const QString &name : std::as_const(names)) {
                QFile::remove(plain + u'/' + name);
                QFile::copy(window.programFolder() + name, plain + u'/' + name);
            }
        }));
    }
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        bench.dialogs.answerOk();
        best = std::min(best, secondsOf([&] { bench.choose(u"BACKUP"_s); }));
    }
    state.counters["files"] = double(names.size());
    state.counters["x_plain_copy"] = best / floor;
}
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(5);

QList<QStringList> authorFiles()
{
    QList<QStringList> files;
    for (int f = 0; f < 20; ++f) {
        QStringList lines = {u"<_AUTEUR>=Dr Martin"_s, u"<_TITRE>=Dossier %1"_s.arg(f), u"<_CODE>=%1"_s.arg(f)};
        for (int i = 0; i < 2000; ++i) {
            // Even lines are common to every file; odd ones belong to this file alone.
            const int id = i % 2 == 0 ? i : f * 2000 + i;
            lines.append(u"<CLE_%1>=\u00a3[SG : r\u00e9ponse n\u00b0 %2]#"_s.arg(id, 6, 10, QChar(u'0')).arg(id));
        }
        files.append(lines);
    }
    return files;
}

void BM_GroupingCommand(benchmark::State &state)
{
    BenchWindow bench;
    const QList<QStringList> files = authorFiles();
    const QString author = bench.folder.mkdir(u"auteur"_s);
    for (int f = 0; f < files.size(); ++f) {
        QByteArray bytes;
        for (const QString &line : files.at(f))
            bytes += line.toLatin1() + "\r\n";
        bench.folder.write(u"auteur/DOSSIER_%1.DICO"_s.arg(f, 2, 10, QChar(u'0')), bytes);
    }
    TForm1 &window = bench.window();
    const auto groupOnce = [&] {
        bench.dialogs.answerOk();
        bench.dialogs.answerPath(author + u"/_GLOBAL.DICO"_s);
        bench.choose(u"DICOS_JOIN"_s);
    };
    // Every run starts from the author's files alone, none selected, the filter empty.
    const auto reset = [&] {
        QFile::remove(author + u"/_GLOBAL.DICO"_s);
        window.Edit_MASK->setText(QString());
        window.JvFileListBox1->setFolder(author);
    };

    reset();
    for (auto _ : state) {
        groupOnce();
        state.PauseTiming();
        reset();
        state.ResumeTiming();
    }

    double floor = 1e9;
    for (int run = 0; run < 3; ++run) {
        floor = std::min(floor, secondsOf([&] {
            benchmark::DoNotOptimize(groupedDictionaryLines(files, CompareLines).lines);
        }));
    }
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        best = std::min(best, secondsOf(groupOnce));
        reset();
    }
    state.counters["x_in_memory"] = best / floor;
}
BENCHMARK(BM_GroupingCommand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return orvanto::bench::runBenchmarks(argc, argv);
}
