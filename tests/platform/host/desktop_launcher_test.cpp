/*
 * DesktopLauncher turns desktop entries and mimeapps.list defaults into an ordered list of
 * candidate commands, then starts them in order until one starts. DesktopMachine writes those
 * files into a temporary folder and hands the launcher a program lookup that knows only the
 * installed names and a starter that records each command. Table tests cover Exec field codes,
 * shell quoting inside quoted arguments, terminal wrapping, the fallback to usual editors, and the
 * error raised when nothing starts. Off Windows, HostShell runs for real against recorder scripts
 * on a private PATH, with the XDG variables pointing into the temporary folder.
 */
#include "platform/host/desktop_entry.h"
#include "platform/host/desktop_launcher.h"
#include "platform/host/shell.h"
#include "platform/platform_error.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/special_files.h"
#include "support/temp_folder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// A file name with a blank and an accent: it must reach the program as one argument.
const QString kFile = u"/travail/Lettre été.TRAMEL"_s;
// The URL that %u and %U give for kFile. The blank becomes %20 and each accented letter becomes
// its UTF-8 bytes percent-encoded, as file URLs require.
const QString kFileUrl = u"file:///travail/Lettre%20%C3%A9t%C3%A9.TRAMEL"_s;

// The path where the fake lookup says every installed program lives. Expected commands are built
// with it, so they match what the launcher resolves.
QString bin(const QString &program)
{
    return u"/usr/bin/"_s + program;
}

// A machine described by its desktop entries, its mimeapps.list and the programs on its PATH.
// Nothing is started: the starter records what it was asked and refuses the programs named.
class DesktopMachine
{
public:
    // The id is both the file name and Name=. The caller's keys follow raw, so each key must end
    // with a newline.
    void entry(const QString &id, const QByteArray &keys)
    {
        m_folder.write(u"applications/"_s + id, "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + "\n" + keys);
    }
    // Rewrites the whole mimeapps.list on each call, so only the last default set stays.
    void defaultFor(const QString &mimeType, const QString &id)
    {
        m_folder.write(u"config/mimeapps.list"_s,
                       "[Default Applications]\n" + mimeType.toUtf8() + "=" + id.toUtf8() + ";\n");
    }
    void install(const QStringList &programs) { m_installed += programs; }
    // Keeps the full /usr/bin path, because the starter receives resolved programs rather than
    // bare names.
    void refuse(const QString &program) { m_refused.append(bin(program)); }

    // Folders, the ask hook and the installed list are copied when this is called. A change made
    // afterwards, such as m_askDesktop at 189, needs a new launcher. The starter captures this, so
    // the machine must outlive the launcher it returns.
    DesktopLauncher launcher()
    {
        DesktopFolders folders;
        folders.applicationFolders = {m_folder.file(u"applications"_s)};
        folders.mimeAppsLists = {m_folder.file(u"config/mimeapps.list"_s)};
        folders.askDesktop = m_askDesktop;
        const QStringList installed = m_installed;
        return DesktopLauncher(
            folders,
            [installed](const QString &program) {
                // "/usr/bin/" has nine characters, so "/usr/bin/edit" and "edit" both look up
                // "edit". A name not installed gives an empty string.
                const QString name = program.startsWith(u"/usr/bin/"_s) ? program.mid(9) : program;
                return installed.contains(name) ? bin(name) : QString();
            },
            [this](const QString &program, const QStringList &arguments) {
                started.append(QStringList{program} + arguments);
                // A refused program still lands in started, and returning false makes the launcher
                // try its next command.
                return !m_refused.contains(program);
            });
    }

    std::function<QString(const QString &)> m_askDesktop;
    // Every command the launcher tried to start, in order, refused ones included.
    QList<QStringList> started;

private:
    test::TempFolder m_folder;
    QStringList m_installed;
    QStringList m_refused;
};

// The message of the PlatformError that the call raises; "(no error)" when it raises none.
QString errorOf(const std::function<void()> &call)
{
    // Only PlatformError is caught; any other exception leaves the lambda and fails the test.
    try {
        call();
    } catch (const PlatformError &error) {
        return error.message();
    }
    return u"(no error)"_s;
}

// ---- Which command the default text application gives ---------------------------------------

struct ChoiceCase
{
    const char *intent;
    QByteArray entryKeys;   // the default entry for text/plain, "editeur.desktop"
    QStringList installed;
    // The whole ordered candidate list, each command being the program followed by its arguments.
    // It is empty when no candidate qualifies.
    QList<QStringList> expected;
};

class TextEditorChoice : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(TextEditorChoice, FollowsTheDefaultEntryThenTheUsualEditors)
{
    const ChoiceCase &c = GetParam();
    DesktopMachine machine;
    // The default entry is the only entry written. Any other command in expected comes from the
    // launcher's own list of usual editors.
    machine.entry(u"editeur.desktop"_s, c.entryKeys);
    machine.defaultFor(u"text/plain"_s, u"editeur.desktop"_s);
    machine.install(c.installed);
    EXPECT_EQ(machine.launcher().textEditorCommands(kFile), c.expected);
}

// With Terminal=true, the entry's command is put after a terminal and that terminal's own option:
// "-e" for the alternative, "--" for the other one shown. If no terminal is installed, the entry
// is dropped. A missing TryExec program drops the entry too, leaving nothing here because no usual
// editor is installed. In the quoting case the file holds backslash-backslash-quote, which becomes
// a plain quote once the entry's escapes and then the quoted-argument escapes are removed. %%
// gives one %, and %i, %c and %k add no argument.
INSTANTIATE_TEST_SUITE_P(
    Table, TextEditorChoice,
    testing::Values(
        ChoiceCase{"nominal: %f takes the path", "Exec=edit %f\n", {u"edit"_s}, {{bin(u"edit"_s), kFile}}},
        ChoiceCase{"nominal: %F takes the path", "Exec=edit --new %F\nTerminal=false\n", {u"edit"_s},
                   {{bin(u"edit"_s), u"--new"_s, kFile}}},
        ChoiceCase{"nominal: %u takes the URL", "Exec=edit %u\n", {u"edit"_s}, {{bin(u"edit"_s), kFileUrl}}},
        ChoiceCase{"nominal: %U takes the URL", "Exec=edit %U\n", {u"edit"_s}, {{bin(u"edit"_s), kFileUrl}}},
        ChoiceCase{"nominal: Terminal=true runs inside x-terminal-emulator", "Exec=vim %F\nTerminal=true\n",
                   {u"vim"_s, u"x-terminal-emulator"_s, u"xterm"_s},
                   {{bin(u"x-terminal-emulator"_s), u"-e"_s, bin(u"vim"_s), kFile}}},
        ChoiceCase{"nominal: without the alternative, a usual terminal with its own option",
                   "Exec=vim %F\nTerminal=true\n", {u"vim"_s, u"gnome-terminal"_s},
                   {{bin(u"gnome-terminal"_s), u"--"_s, bin(u"vim"_s), kFile}}},
        ChoiceCase{"robustness: Terminal=true without any terminal gives way to a usual editor",
                   "Exec=vim %F\nTerminal=true\n", {u"vim"_s, u"mousepad"_s}, {{bin(u"mousepad"_s), kFile}}},
        ChoiceCase{"robustness: a missing executable gives way to a usual editor", "Exec=absent %f\n",
                   {u"gedit"_s}, {{bin(u"gedit"_s), kFile}}},
        ChoiceCase{"robustness: an entry whose TryExec program is missing is passed over", "TryExec=absent\nExec=edit %f\n",
                   {u"edit"_s}, {}},
        ChoiceCase{"edge: an Exec without a file code gets the path at its end", "Exec=edit --new-window\n",
                   {u"edit"_s}, {{bin(u"edit"_s), u"--new-window"_s, kFile}}},
        ChoiceCase{"edge: quotes, escapes, %% and the codes that carry no file",
                   "Exec=\"edit\" --title \"a \\\\\"b\\\\\" c\" --zoom=100%% %i %c %k %f\n", {u"edit"_s},
                   {{bin(u"edit"_s), u"--title"_s, u"a \"b\" c"_s, u"--zoom=100%"_s, kFile}}},
        ChoiceCase{"edge: both the default and the usual editors, the default first", "Exec=edit %f\n",
                   {u"edit"_s, u"kate"_s, u"geany"_s},
                   {{bin(u"edit"_s), kFile}, {bin(u"kate"_s), kFile}, {bin(u"geany"_s), kFile}}}),
    test::IntentName{});

// A desktop's own files lie in the user's folders: a link there to a pipe or to /dev/zero is an
// entry that cannot be read, at once, and holds neither the program nor its memory.
TEST(DesktopFiles, ALinkToAPipeOrADeviceIsAFileThatCannotBeRead)
{
    const test::TempFolder folder;
    const QString pipe = test::makePipe(folder.file(u"tube"_s));
    const QString toPipe = test::makeLink(folder.file(u"editeur.desktop"_s), pipe);
    const QString toDevice = test::makeLink(folder.file(u"mimeapps.list"_s), test::endlessDevice());
    if (toPipe.isEmpty() || toDevice.isEmpty())
        GTEST_SKIP() << "the host has no such entries";
    const QString regular = folder.write(u"vrai.desktop"_s, "[Desktop Entry]\nName=Vrai\nExec=vrai %f\n");

    // The releasedAReader check at 156 shows that neither read opened the pipe and waited on it.
    const test::PipeRelease release(pipe);
    EXPECT_EQ(readDesktopEntry(toPipe), std::nullopt);
    // Reading the endless device would never end. nullopt shows the lines were refused, not read.
    EXPECT_EQ(readDesktopFileLines(toDevice), std::nullopt);
    EXPECT_FALSE(release.releasedAReader());
    // A link to a regular file is still read, so only links whose target cannot be read are
    // refused.
    ASSERT_TRUE(readDesktopEntry(test::makeLink(folder.file(u"lien.desktop"_s), regular)).has_value());
    EXPECT_EQ(readDesktopEntry(folder.file(u"lien.desktop"_s))->exec, u"vrai %f"_s);
}

TEST(DesktopLauncher, AnEmptyPathStartsTheEditorWithoutAFile)
{
    DesktopMachine machine;
    machine.entry(u"vim.desktop"_s, "Exec=vim %F\nTerminal=true\n");
    machine.defaultFor(u"text/plain"_s, u"vim.desktop"_s);
    machine.install({u"vim"_s, u"xterm"_s, u"kate"_s});
    // An empty path adds no argument at all, not even an empty one. The terminal wrapping still
    // applies, and the usual editor gets just its program.
    EXPECT_EQ(machine.launcher().textEditorCommands(QString()),
              (QList<QStringList>{{bin(u"xterm"_s), u"-e"_s, bin(u"vim"_s)}, {bin(u"kate"_s)}}));
}

TEST(DesktopLauncher, TheDesktopsOwnAnswerComesBeforeTheListsAndDeclaredEditorsFollowTheDefault)
{
    DesktopMachine machine;
    machine.entry(u"notepadqq.desktop"_s, "Exec=notepadqq %U\nCategories=Utility;TextEditor;\nMimeType=text/plain;\n");
    machine.entry(u"libreoffice-writer.desktop"_s,
                  "Exec=lowriter %U\nCategories=Office;WordProcessor;\nMimeType=text/plain;\n");
    machine.entry(u"nano.desktop"_s, "Exec=nano %F\nTerminal=true\n");
    machine.entry(u"kate.desktop"_s, "Exec=kate %U\n");
    machine.defaultFor(u"text/plain"_s, u"nano.desktop"_s);
    // Expected order: the default entry wrapped in the terminal, then the entry that declares both
    // TextEditor and text/plain, then the usual editor. The usual editor gets the plain path, not
    // its entry's %U URL.
    machine.install({u"notepadqq"_s, u"lowriter"_s, u"nano"_s, u"kate"_s, u"xterm"_s});

    // A word processor that declares plain text is no text editor: a rich script must show its
    // source.
    EXPECT_EQ(machine.launcher().textEditorCommands(kFile),
              (QList<QStringList>{{bin(u"xterm"_s), u"-e"_s, bin(u"nano"_s), kFile},
                                  {bin(u"notepadqq"_s), kFileUrl},
                                  {bin(u"kate"_s), kFile}}));

    machine.m_askDesktop = [](const QString &mimeType) {
        return mimeType == u"text/plain"_s ? u"kate.desktop"_s : QString();
    };
    // Once the desktop names kate.desktop, that entry's Exec is expanded, so %U gives the URL and
    // that command leads the list.
    EXPECT_EQ(machine.launcher().textEditorCommands(kFile).first(), (QStringList{bin(u"kate"_s), kFileUrl}));
}

TEST(DesktopLauncher, StartsTheFirstCommandThatStarts)
{
    DesktopMachine machine;
    machine.entry(u"editeur.desktop"_s, "Exec=edit %f\n");
    machine.defaultFor(u"text/plain"_s, u"editeur.desktop"_s);
    machine.install({u"edit"_s, u"gedit"_s, u"kate"_s});
    // The refused first command is recorded. The next one starts, so the third installed editor is
    // never tried.
    machine.refuse(u"edit"_s);
    machine.launcher().openInTextEditor(kFile);
    EXPECT_EQ(machine.started, (QList<QStringList>{{bin(u"edit"_s), kFile}, {bin(u"gedit"_s), kFile}}));
}

// ---- A field code inside a quoted argument ------------------------------------------------------

struct QuotedCodeCase
{
    const char *intent;
    QString exec;
    QString file;
    QStringList expected;
};

class QuotedFieldCode : public testing::TestWithParam<QuotedCodeCase>
{
};

// A quoted argument holding a field code is usually a command line for a shell: the path goes in
// quoted for it, so that nothing in a name is run. Elsewhere a path stays as it is, since no
// shell reads it.
TEST_P(QuotedFieldCode, GivesThePathQuotedForTheShellOnlyInsideQuotes)
{
    const QuotedCodeCase &c = GetParam();
    EXPECT_EQ(expandDesktopExec(c.exec, c.file), c.expected);
}

// Holds command substitution, backticks, single and double quotes and a typographic apostrophe.
// Inside single quotes each ' becomes '\'' (close, escaped quote, reopen), so 'l’un' becomes
// '\''l’un'\''.
const QString kHostileFile = u"/travail/$(touch x); `id` 'l\u2019un' \"deux\".TRAMEL"_s;

// Quoting applies only where the code sits inside a quoted argument. For the URL case "/a b/c'd",
// the blank becomes %20 and the apostrophe is quoted as '\''. With no file, the quoted %f vanishes
// and leaves "editeur " with its trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Table, QuotedFieldCode,
    testing::Values(
        QuotedCodeCase{"nominal: sh -c with the path in its command line", u"sh -c \"editeur %f\""_s, kHostileFile,
                       {u"sh"_s, u"-c"_s,
                        u"editeur '/travail/$(touch x); `id` '\\''l\u2019un'\\'' \"deux\".TRAMEL'"_s}},
        QuotedCodeCase{"nominal: the URL quoted the same way", u"sh -c \"editeur --url %u\""_s, u"/a b/c'd"_s,
                       {u"sh"_s, u"-c"_s, u"editeur --url 'file:///a%20b/c'\\''d'"_s}},
        QuotedCodeCase{"edge: a code alone in its quotes is quoted too", u"sh -c \"%f\""_s, u"/a;b"_s,
                       {u"sh"_s, u"-c"_s, u"'/a;b'"_s}},
        QuotedCodeCase{"edge: a code outside quotes in a longer word stays raw", u"editeur --fichier=%f"_s,
                       kHostileFile, {u"editeur"_s, u"--fichier="_s + kHostileFile}},
        QuotedCodeCase{"edge: a code standing alone stays raw", u"editeur %f"_s, kHostileFile,
                       {u"editeur"_s, kHostileFile}},
        QuotedCodeCase{"edge: without a file the quoted code gives nothing", u"sh -c \"editeur %f\""_s, QString(),
                       {u"sh"_s, u"-c"_s, u"editeur "_s}}),
    test::IntentName{});

// ---- Nothing can be started: an error that names the file, never silence --------------------

struct FailureCase
{
    const char *intent;
    bool vimIsTheDefault; // else vim only declares itself a text editor for plain text
    QStringList installed;
    QStringList refused;
    QString expected;
};

class TextEditorFailure : public testing::TestWithParam<FailureCase>
{
};

// The entry needs a terminal. Whether it is the default or only declares itself a text editor for
// text/plain, the failure names it by its Name=Vim.
TEST_P(TextEditorFailure, NamesTheFileAndWhatWasMissing)
{
    const FailureCase &c = GetParam();
    DesktopMachine machine;
    machine.entry(u"vim.desktop"_s,
                  "Name=Vim\nExec=vim %F\nTerminal=true\nCategories=Utility;TextEditor;\nMimeType=text/plain;\n");
    if (c.vimIsTheDefault)
        machine.defaultFor(u"text/plain"_s, u"vim.desktop"_s);
    machine.install(c.installed);
    // Names are refused by their /usr/bin path, matching what the starter receives.
    for (const QString &program : c.refused)
        machine.refuse(program);
    EXPECT_EQ(errorOf([&] { machine.launcher().openInTextEditor(kFile); }), c.expected);
}

// The terminal sentence is added only when the editor program was found but no terminal was. With
// nothing installed, or when an installed terminal refused, the message stops after its first
// sentence.
INSTANTIATE_TEST_SUITE_P(
    Table, TextEditorFailure,
    testing::Values(
        FailureCase{"nominal: the default runs in a terminal and there is none", true, {u"vim"_s}, {},
                    u"Impossible d'ouvrir le fichier \"/travail/Lettre été.TRAMEL\" : aucun éditeur de texte n'a pu "
                    u"être démarré. Vim s'ouvre dans un terminal, et aucun terminal n'a été trouvé."_s},
        FailureCase{"nominal: so does the one text editor that declares plain text", false, {u"vim"_s}, {},
                    u"Impossible d'ouvrir le fichier \"/travail/Lettre été.TRAMEL\" : aucun éditeur de texte n'a pu "
                    u"être démarré. Vim s'ouvre dans un terminal, et aucun terminal n'a été trouvé."_s},
        FailureCase{"robustness: nothing installed at all", true, {}, {},
                    u"Impossible d'ouvrir le fichier \"/travail/Lettre été.TRAMEL\" : aucun éditeur de texte n'a pu "
                    u"être démarré."_s},
        FailureCase{"robustness: every command refuses to start", true, {u"vim"_s, u"xterm"_s, u"gedit"_s},
                    {u"xterm"_s, u"gedit"_s},
                    u"Impossible d'ouvrir le fichier \"/travail/Lettre été.TRAMEL\" : aucun éditeur de texte n'a pu "
                    u"être démarré."_s}),
    test::IntentName{});

// ---- Folders follow the same rule -------------------------------------------------------------

TEST(DesktopLauncher, AFolderGoesToTheDefaultFileBrowserInItsTerminalThenTheUsualOnes)
{
    DesktopMachine machine;
    machine.entry(u"ranger.desktop"_s, "Name=ranger\nExec=ranger %F\nTerminal=true\n");
    machine.defaultFor(u"inode/directory"_s, u"ranger.desktop"_s);
    machine.install({u"ranger"_s, u"konsole"_s, u"thunar"_s});
    // inode/directory follows the same rule as text: the Terminal=true default is put after the
    // installed terminal with -e, then the usual browser gets the bare path.
    EXPECT_EQ(machine.launcher().fileBrowserCommands(u"/travail"_s),
              (QList<QStringList>{{bin(u"konsole"_s), u"-e"_s, bin(u"ranger"_s), u"/travail"_s},
                                  {bin(u"thunar"_s), u"/travail"_s}}));

    DesktopMachine bare;
    // A machine with no entries and nothing installed has no candidate, so openFolder raises the
    // folder error.
    EXPECT_EQ(errorOf([&] { bare.launcher().openFolder(u"/travail"_s); }),
              u"Impossible d'afficher le dossier \"/travail\" : aucun gestionnaire de fichiers n'a pu être démarré."_s);
}

#ifndef Q_OS_WIN

// ---- The host's shell, with recording programs on a PATH of their own --------------------------

// Sets environment variables for one test and puts the old values back.
class EnvironmentOverride
{
public:
    // Each call saves the current state first. The destructor restores in reverse order, so a name
    // set twice ends at its first saved value.
    void set(const char *name, const QString &value)
    {
        // qgetenv gives an empty value for both unset and empty variables. wasSet keeps them
        // apart, so an unset variable is unset again rather than set to empty.
        m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qputenv(name, value.toUtf8());
    }
    ~EnvironmentOverride()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved
    {
        // Kept as a raw pointer, so the name must outlive the object; the callers pass literals.
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

// A program that writes its arguments, one a line, into a file and ends. The file appears
// whole, by a rename, so that it is never read half written.
void writeRecorder(const test::TempFolder &folder, const QString &name, const QString &record)
{
    const QByteArray target = record.toUtf8();
    // printf '%s\n' "$@" writes each argument on its own line. The record path is pasted between
    // single quotes, so it must hold no single quote.
    const QString path = folder.write(u"bin/"_s + name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + target + ".part'\n"
                                                            "/bin/mv '" + target + ".part' '" + target + "'\n");
    // Owner-only read, write and execute, enough for the shell to run it from PATH.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray waitForRecord(const QString &path)
{
    // Started programs run on their own, so the record shows up later. The loop polls every 50 ms
    // for up to 10 s and returns empty bytes on timeout, which fails any comparison. open succeeds
    // only after mv has put the whole file in place.
    QDeadlineTimer deadline(10000);
    QFile file(path);
    while (!deadline.hasExpired()) {
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
        QThread::msleep(50);
    }
    return {};
}

// A machine whose default text editor is vim, marked Terminal=true, and whose PATH holds only
// the programs a test puts there.
class HostShellTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder.write(u"data/applications/vim.desktop"_s, "[Desktop Entry]\nName=Vim\nExec=vim %F\nTerminal=true\n");
        folder.write(u"config/mimeapps.list"_s, "[Default Applications]\ntext/plain=vim.desktop\n");
        // The recorder for the default editor writes vim-alone.txt, so that file exists only if
        // the editor ran outside a terminal.
        writeRecorder(folder, u"vim"_s, folder.file(u"vim-alone.txt"_s));
        environment.set("PATH", folder.file(u"bin"_s));
        environment.set("XDG_DATA_HOME", folder.file(u"data"_s));
        // Both *_DIRS point at a folder that is never created, so no system entry or list takes
        // part.
        environment.set("XDG_DATA_DIRS", folder.file(u"nothing"_s));
        environment.set("XDG_CONFIG_HOME", folder.file(u"config"_s));
        environment.set("XDG_CONFIG_DIRS", folder.file(u"nothing"_s));
    }

    test::TempFolder folder;
    // Declared after folder, so it is destroyed first and the variables are restored before the
    // folder is removed.
    EnvironmentOverride environment;
};

TEST_F(HostShellTest, AnEditorWhoseEntryAsksForATerminalStartsInsideTheTerminalEmulator)
{
    const QString record = folder.file(u"record.txt"_s);
    writeRecorder(folder, u"x-terminal-emulator"_s, record);
    const QString file = folder.write(u"travail/~EXTERNE.TRAMEL"_s, "script");
    HostShell().openInTextEditor(file);
    // The terminal recorder gets -e, the editor's full path from PATH, and the file, one per line.
    EXPECT_EQ(QString::fromUtf8(waitForRecord(record)), u"-e\n"_s + folder.file(u"bin/vim"_s) + u'\n' + file + u'\n');
    // The terminal recorder does not run its arguments, so no record from the editor means it was
    // never started on its own.
    EXPECT_FALSE(folder.exists(u"vim-alone.txt"_s));
}

// The default editor's entry runs a shell with the path in its command line; the path holds
// what a shell would run if the path came in raw. The editor receives it exactly, and nothing
// else runs.
TEST_F(HostShellTest, APathInsideAQuotedShellCommandReachesTheEditorWholeAndRunsNothing)
{
    folder.write(u"data/applications/editeur.desktop"_s,
                 "[Desktop Entry]\nName=Editeur\nExec=/bin/sh -c \"editeur --ouvrir %f\"\n");
    folder.write(u"config/mimeapps.list"_s, "[Default Applications]\ntext/plain=editeur.desktop\n");
    const QString record = folder.file(u"record.txt"_s);
    writeRecorder(folder, u"editeur"_s, record);
    const QString marker = folder.file(u"ran"_s);
    // Each command hidden in the path would create this marker file, so its absence shows none
    // ran.
    environment.set("MARKER", marker);
    const QString file = folder.write(
        u"travail/a $(touch $MARKER) ; touch $MARKER ; `touch $MARKER` 'q' \"d\" \\ & fin/~EXTERNE.TRAMEL"_s, "script");

    HostShell().openInTextEditor(file);

    // The editor recorder received exactly two arguments, the second being the whole path
    // unchanged.
    EXPECT_EQ(QString::fromUtf8(waitForRecord(record)), u"--ouvrir\n"_s + file + u'\n');
    EXPECT_FALSE(QFile::exists(marker)) << "a command in the path ran";
}

TEST_F(HostShellTest, NothingToStartIsAnErrorNamingTheFile)
{
    // PATH holds only the editor recorder: no terminal and no file browser, so both calls must
    // raise.
    HostShell shell;
    EXPECT_TRUE(errorOf([&] { shell.openInTextEditor(folder.file(u"notes.TXT"_s)); }).contains(folder.file(u"notes.TXT"_s)));
    EXPECT_TRUE(errorOf([&] { shell.openFolder(folder.path()); }).contains(folder.path()));
    // Gives an editor wrongly started without a terminal time to write its record before the
    // check.
    QThread::msleep(200);
    EXPECT_FALSE(folder.exists(u"vim-alone.txt"_s)) << "vim started without a terminal";
}

#endif

} // namespace
} // namespace orvanto
