// dico_tool: the dictionary routines on real grid components (offscreen), for checking files
// by hand and timing them.
//   dico_tool load-save IN OUT              reads IN into a grid and writes it to OUT
//   dico_tool tidy [--no-colon-cut] IN OUT  tidies IN (values cut at ":" unless told not to)
//   dico_tool sort-key IN OUT               sorts IN by key
//   dico_tool sort-value IN OUT             sorts IN by value
//   dico_tool fusion EXT INT OUT            the fusion dictionary of EXT and INT
// OUT is written in the encoding of the file read; the fusion grid, never read from a file,
// writes the default code page (UTF-8 with its mark when its text needs it). The milliseconds of each step go to
// standard error. Any error (a repeated key, a file that cannot be read or written) is printed
// there with its text, the exit status is 1 and OUT is not written.
#include "platform/commands/command_dispatcher.h"
#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "platform/text/dictionary_file.h"
#include "platform/widgets/key_value_grid.h"
#include "support/scripted_dialogs.h"
#include "utility/grid_sort.h"
#include "workbench/rules/dictionary_tidying.h"
#include "workbench/rules/fusion_dictionary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace orvanto;

namespace {

int usage()
{
    std::fputs("usage: dico_tool load-save IN OUT\n"
               "       dico_tool tidy [--no-colon-cut] IN OUT\n"
               "       dico_tool sort-key IN OUT\n"
               "       dico_tool sort-value IN OUT\n"
               "       dico_tool fusion EXT INT OUT\n",
               stderr);
    return 2;
}

void timed(const char *step, const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    std::fprintf(stderr, "%s: %lld ms\n", step, timer.elapsed());
}

// The tool's run: a file it loaded is replaced without a copy, any other one is kept as .bak.
KnownBytes knownBytes;

void load(KeyValueGrid &grid, const QString &path)
{
    timed("load", [&] { loadDictionaryFile(grid.strings(), path, knownBytes); });
}

void save(KeyValueGrid &grid, const QString &path)
{
    timed("save", [&] { saveDictionaryFile(grid.strings(), path, knownBytes); });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    bool colonCut = true;
    if (command == u"tidy"_s && !args.isEmpty() && args.first() == u"--no-colon-cut"_s) {
        colonCut = false;
        args.removeFirst();
    }
    const bool fusion = command == u"fusion"_s;
    if (args.size() != (fusion ? 3 : 2))
        return usage();

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    KeyValueGrid grid(dispatcher);
    try {
        if (command == u"load-save"_s) {
            load(grid, args[0]);
        } else if (command == u"tidy"_s) {
            load(grid, args[0]);
            timed("tidy", [&] { CompressDictionary(grid, colonCut); });
        } else if (command == u"sort-key"_s) {
            load(grid, args[0]);
            timed("sort-key", [&] { SortByKey(grid); });
        } else if (command == u"sort-value"_s) {
            load(grid, args[0]);
            timed("sort-value", [&] { SortByValue(grid); });
        } else if (fusion) {
            KeyValueGrid external(dispatcher);
            KeyValueGrid internal(dispatcher);
            load(external, args[0]);
            load(internal, args[1]);
            timed("fusion", [&] { generateFusionDictionary(grid.strings(), external.strings(), internal.strings()); });
        } else {
            return usage();
        }
        save(grid, args.last());
    } catch (const PlatformError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
