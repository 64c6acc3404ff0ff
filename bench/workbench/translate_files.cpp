// translate_files [--rich] [--direct INTERNAL.DICO] EXTERNAL.DICO SCRIPT OUT
//
// Runs one translation as the window runs it, offscreen, on files, and measures it. The main
// window is built on a temporary program folder with test dialogs; the dictionary file goes into
// the external grid and the script (UTF-8, or RTF with --rich) into the external editor. Then
// the universal translation runs, or with --direct the direct translation (after the internal
// dictionary is loaded into the internal grid). Writes the target editor's text to OUT in UTF-8
// (with --rich: the target written as RTF) and prints three lines:
//   count: N       the number of dictionary rows applied
//   title: TITLE   the notification's title
//   ms: M          the milliseconds of the translation alone
#include "platform/files/file_io.h"
#include "platform/files/known_bytes.h"
#include "platform/host/registry.h"
#include "platform/platform_error.h"
#include "platform/rtf/rtf.h"
#include "platform/text/dictionary_file.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/fixed_clock.h"
#include "support/recording_shell.h"
#include "support/scripted_dialogs.h"
#include "workbench/tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace orvanto;

namespace {

struct Options
{
    bool rich = false;
    QString internalDictionary;  // set: direct translation
    QString externalDictionary;
    QString script;
    QString output;
};

bool parse(const QStringList &arguments, Options &options)
{
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--rich"_s)
            options.rich = true;
        else if (argument == u"--direct"_s && i + 1 < arguments.size())
            options.internalDictionary = arguments.at(++i);
        else if (argument.startsWith(u'-'))
            return false;
        else
            files.append(argument);
    }
    if (files.size() != 3)
        return false;
    options.externalDictionary = files.at(0);
    options.script = files.at(1);
    options.output = files.at(2);
    return true;
}

void loadDictionary(KeyValueGrid *grid, const QString &path)
{
    KnownBytes files;
    loadDictionaryFile(grid->strings(), path, files);
}

// A script given as UTF-8 (a mark, if any, is not part of the text).
QString readUtf8Script(const QString &path)
{
    QByteArray bytes = readWholeFile(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

qsizetype countOf(const QString &title)
{
    bool ok = false;
    const qsizetype count = title.section(u' ', 0, 0).toLongLong(&ok);
    return ok ? count : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options;
    if (!parse(QCoreApplication::arguments(), options)) {
        std::fputs("usage: translate_files [--rich] [--direct INTERNAL.DICO] EXTERNAL.DICO SCRIPT OUT\n", stderr);
        return 2;
    }
    const bool direct = !options.internalDictionary.isEmpty();

    QTemporaryDir programFolder;
    test::ScriptedDialogs dialogs;
    test::RecordingShell shell;
    HostRegistry registry;
    test::FixedClock clock;
    WorkbenchEnvironment environment;
    environment.executablePath = programFolder.filePath(u"orvanto"_s);
    environment.currentFolder = programFolder.path();
    environment.dialogs = &dialogs;
    environment.shell = &shell;
    environment.registry = &registry;
    environment.clock = &clock;
    environment.workArea = [] { return QRect(0, 0, 1920, 1040); };

    try {
        TForm1 window(environment);
        window.show();
        QCoreApplication::processEvents();

        RichTextEditor *target = direct ? window.TRAMEL_INT : window.TRAMEL_ORVANTO;
        loadDictionary(window.ValueListEditor_EXT, options.externalDictionary);
        if (direct)
            loadDictionary(window.ValueListEditor_INT, options.internalDictionary);
        if (options.rich) {
            window.TRAMEL_EXT->setPlainTextMode(false);
            target->setPlainTextMode(false);
            window.TRAMEL_EXT->loadFromFile(options.script, window.knownBytes(window.TRAMEL_EXT));
        } else {
            window.TRAMEL_EXT->setText(readUtf8Script(options.script));
        }
        QCoreApplication::processEvents();
        dialogs.clear();

        QElapsedTimer timer;
        timer.start();
        if (direct)
            window.runCommand(u"FUSION_EXT_INTExecute"_s, &TForm1::FUSION_EXT_INTExecute);
        else
            window.runCommand(u"FUSION_ORVANTOExecute"_s, &TForm1::FUSION_ORVANTOExecute);
        const qint64 elapsed = timer.elapsed();

        if (!dialogs.errors().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(dialogs.errors().join(u'\n')));
            return 1;
        }
        QString title;
        for (const auto &record : dialogs.records()) {
            if (record.call == test::ScriptedDialogs::Call::Balloon)
                title = record.caption;
        }
        if (options.rich)
            writeWholeFile(options.output, writeRtf(*target->document()));
        else
            writeWholeFile(options.output, target->text().toUtf8());

        std::printf("count: %lld\ntitle: %s\nms: %lld\n", static_cast<long long>(countOf(title)),
                    title.toUtf8().constData(), static_cast<long long>(elapsed));
        return 0;
    } catch (const PlatformError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
