// Velmora's script tool, the revision notes and the backup of the program folder.

#include "window_fixture.h"

#include "platform/host/screen_cursor.h"
#include "platform/platform_error.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/qt_printers.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/messages.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using Shell = test::RecordingShell;

// A registry that answers the Program Files folder with a folder of the test's, or cannot be read.
class ProgramFilesRegistry : public Registry
{
public:
    // Each call is counted and answers the test's folder, whatever root, key and name are asked.
    // With programFiles unset, the call throws the platform error instead.
    RegistryValue readValue(RegistryRoot, const QString &, const QString &) override
    {
        ++reads;
        if (!programFiles)
            throw PlatformError(registryCannotReadMessage());
        return *programFiles;
    }

    // SetUp points this at the temporary Program Files folder; resetting it makes every later read
    // throw.
    std::optional<QString> programFiles;
    // The number of readValue calls, which shows how often the command looked the folder up.
    int reads = 0;
};

class ScriptToolTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The fake registry gets its folder and is installed in the fixture's environment before
        // the shown window is fetched.
        registry.programFiles = programFiles.path();
        environment.registry = &registry;
        w = &shownWindow();
    }

    void openTool()
    {
        // The menu item is found by its object name and triggered as a click would. A wrong name
        // fails the test here rather than doing nothing.
        QAction *item = w->findChild<QAction *>(u"OuvrirTramel1"_s);
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    QString storedPath() const
    {
        // The "(rien)" default comes back when the settings file has no CHEMINS/TRAMEL entry, so
        // "nothing stored" can be told apart from an empty path.
        return INI_ReadString(u"CHEMINS"_s, u"TRAMEL"_s, u"(rien)"_s, w->settingsFile());
    }

    // The folder the file dialog is expected to open in: the Program Files folder plus VELMORA,
    // with native separators, which is where the default tool lives.
    QString toolFolder() const { return QDir::toNativeSeparators(programFiles.path() + u"/VELMORA"_s); }

    test::TempFolder programFiles;
    ProgramFilesRegistry registry;
    TForm1 *w = nullptr;
};

TEST_F(ScriptToolTest, ToolAtItsDefaultPlaceStartsAtOnceAndNothingIsStored)
{
    // The file only has to exist at the default place, VELMORA/TRAMEL.EXE under Program Files, for
    // the command to start it.
    const QString tool = programFiles.write(u"VELMORA/TRAMEL.EXE"_s, "MZ");
    openTool();

    // The tool starts once with no arguments, without asking anything.
    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::Program, QDir::toNativeSeparators(tool), {}}}));
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(storedPath(), u"(rien)"_s);
}

TEST_F(ScriptToolTest, StoredPathOfARemovedFileOpensTheDialogAndCancelKeepsTheSetting)
{
    // A path under the temporary folder that is never written, so the stored setting names a file
    // that is not there.
    const QString removed = programFiles.file(u"ancien/tramel"_s);
    INI_WriteString(u"CHEMINS"_s, u"TRAMEL"_s, removed, w->settingsFile());
    dialogs.answerCancel();

    openTool();

    ASSERT_EQ(dialogs.records().size(), 1);
    const FileDialogRequest &request = dialogs.last().request;
    EXPECT_EQ(dialogs.last().call, test::ScriptedDialogs::Call::Open);
    EXPECT_EQ(request.initialFolder, toolFolder());
    EXPECT_EQ(request.fileName, removed);
    // Executables come first and all files second, and index 0 selects the first.
    EXPECT_EQ(request.filters, (QList<FileFilter>{{u"Exécutable"_s, u"*.exe"_s}, {u"Tous"_s, u"*.*"_s}}));
    EXPECT_EQ(request.filterIndex, 0);
    EXPECT_EQ(request.defaultExtension, u"EXE"_s);
    EXPECT_EQ(storedPath(), removed);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_EQ(registry.reads, 2) << "read first, then again for the dialog's folder";
}

TEST_F(ScriptToolTest, ConfirmedChoiceIsStoredThenStartedAndUsedNextTime)
{
    const QString chosen = programFiles.write(u"velmora-2/tramel"_s, "#!/bin/sh\n");
    // The dialog's only scripted answer. The second openTool must start the stored path without
    // asking again, and the single dialog record shows it does.
    dialogs.answerPath(chosen);

    openTool();
    openTool();

    EXPECT_EQ(storedPath(), chosen);
    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::Program, chosen, {}}, {Shell::Kind::Program, chosen, {}}}));
    EXPECT_EQ(dialogs.records().size(), 1);
}

TEST_F(ScriptToolTest, StoredPathNamingAFolderBringsUpTheDialog)
{
    // The stored path exists but is a directory, and the command does not accept it as the tool.
    INI_WriteString(u"CHEMINS"_s, u"TRAMEL"_s, programFiles.mkdir(u"VELMORA"_s), w->settingsFile());
    dialogs.answerCancel();
    openTool();

    EXPECT_EQ(dialogs.records().size(), 1);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(ScriptToolTest, UnreadableRegistryEndsTheCommandWithItsErrorBeforeAnythingIsShown)
{
    INI_WriteString(u"CHEMINS"_s, u"TRAMEL"_s, programFiles.write(u"tramel"_s, "MZ"), w->settingsFile());
    // Every registry read now throws, even though the stored path names an existing file.
    registry.programFiles.reset();

    openTool();

    EXPECT_EQ(dialogs.errors(), QStringList{registryCannotReadMessage()});
    // The error message is the only dialog record: no file dialog is shown.
    EXPECT_EQ(dialogs.records().size(), 1);
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(ScriptToolTest, CtrlDInAScriptEditorFramesASelectionWritesNothingElseThenStartsTheTool)
{
    const QString tool = programFiles.write(u"VELMORA/TRAMEL.EXE"_s, "MZ");
    // Each case gives a selection in "abc" and the text Ctrl+D should leave behind.
    const struct
    {
        const char *intent;
        int selectionStart;
        int selectionLength;
        QString text;
    } cases[] = {
        {"nominal: a selection is framed in a comment", 0, 3, u"/* abc */"_s},
        {"edge: with nothing selected the script stays as it is", 1, 0, u"abc"_s},
    };
    for (const auto &c : cases) {
        // Calls pile up across the loop, so each case starts from an empty list.
        shell.calls.clear();
        w->TRAMEL_EXT->setText(u"abc"_s);
        w->TRAMEL_EXT->setSelection(c.selectionStart, c.selectionLength);
        w->TRAMEL_EXT->setFocus(Qt::OtherFocusReason);
        // The focus change is handled before the key is sent, so the shortcut reaches the script
        // editor.
        QCoreApplication::processEvents();

        QTest::keySequence(w->TRAMEL_EXT, QKeySequence(u"Ctrl+D"_s));

        EXPECT_EQ(w->TRAMEL_EXT->text(), c.text) << c.intent;
        // In both cases, with or without a selection, the tool starts once.
        EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::Program, QDir::toNativeSeparators(tool), {}}}))
            << c.intent;
    }
}

class RevisionsAndBackupTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        w = &shownWindow();
    }

    void choose(const QString &name)
    {
        QAction *item = w->findChild<QAction *>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
    }

    // The SAUVE folder inside the program folder, with a trailing separator, which is the form
    // backupDoneText is given.
    QString backupFolder() const { return w->programFolder() + u"SAUVE"_s + QDir::separator(); }

    TForm1 *w = nullptr;
};

TEST_F(RevisionsAndBackupTest, RevisionNotesOpenInTheTextEditorEvenWhenMissing)
{
    // No revision file is written in this test, yet the text editor is still asked to open the
    // path.
    choose(u"Rvisions1"_s);
    EXPECT_EQ(shell.calls,
              (QList<Shell::Call>{{Shell::Kind::TextEditor, w->programFolder() + u"_REVISIONS.TXT"_s, {}}}));
}

TEST_F(RevisionsAndBackupTest, CancelledBackupCreatesNoFolder)
{
    // There is a file that a backup would copy, so the missing SAUVE folder is due to the cancel
    // alone.
    folder.write(u"~EXTERNE.DICO"_s, "<NOM>=nom\r\n");
    dialogs.answerCancel();
    choose(u"BACKUP"_s);

    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Confirmation);
    EXPECT_EQ(dialogs.last().text, backupConfirmationText());
    EXPECT_FALSE(folder.exists(u"SAUVE"_s));
}

TEST_F(RevisionsAndBackupTest, BackupCopiesEveryFileOfTheProgramFolderAndNoSubFolder)
{
    // Twelve files, the executable without an extension among them, and one sub-folder.
    folder.write(u"orvanto"_s, "\x7f" "ELF");
    folder.write(u"orvanto.INI"_s, "[OPTIONS]\r\n");
    folder.write(u".cache"_s, "caché");
    // Nine dictionaries plus the three files above make the twelve files counted below.
    for (int i = 1; i <= 9; ++i)
        folder.write(u"DICO_%1.DICO"_s.arg(i), QByteArray::number(i));
    // The only entry in a sub-folder, which the backup must not copy.
    folder.write(u"archives/vieux.dico"_s, "vieux");
    // One confirmation for each of the two backups.
    dialogs.answerOk();
    dialogs.answerOk();

    choose(u"BACKUP"_s);
    // Changing a file between the runs shows that the second backup overwrites the copy already in
    // SAUVE.
    folder.write(u"DICO_1.DICO"_s, "modifié");
    choose(u"BACKUP"_s);

    EXPECT_EQ(dialogs.messages(MessageKind::Plain),
              QStringList(2, backupDoneText(12, backupFolder())));
    EXPECT_EQ(backupDoneText(12, backupFolder()).right(6), u"SAUVE"_s + QDir::separator());
    // Hidden entries are listed too, so ".cache" counts, and a copied sub-folder would show up in
    // the count.
    EXPECT_EQ(QDir(folder.file(u"SAUVE"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 12);
    EXPECT_EQ(folder.read(u"SAUVE/orvanto"_s), "\x7f" "ELF");
    EXPECT_EQ(folder.read(u"SAUVE/DICO_1.DICO"_s), "modifié") << "the second backup replaced the first copy";
    EXPECT_FALSE(folder.exists(u"SAUVE/archives"_s));
    // The cursor is back to its default shape after both backups.
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

// A backup is a copy the user may go back to: each copy keeps the time its file was last
// changed, and a file that could not be copied is named rather than silently missing.
TEST_F(RevisionsAndBackupTest, BackupKeepsModificationTimesAndNamesTheFilesItCouldNotCopy)
{
    // A fixed past time that cannot match the moment the copy is written.
    const QDateTime changed(QDate(2021, 6, 1), QTime(8, 30), Qt::UTC);
    {
        // The file is opened only to set its modification time, and the block closes it before the
        // backup runs.
        QFile dictionary(folder.write(u"~EXTERNE.DICO"_s, "<NOM>=nom\r\n"));
        ASSERT_TRUE(dictionary.open(QIODevice::Append));
        ASSERT_TRUE(dictionary.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    folder.write(u"notes.txt"_s, "nouvelles notes");
    // An older copy already in SAUVE, made read-only so the backup cannot replace it.
    const QString oldCopy = folder.write(u"SAUVE/notes.txt"_s, "anciennes notes");
    QFile::setPermissions(oldCopy, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    dialogs.answerOk();

    choose(u"BACKUP"_s);

    // The message for the refused file names the read-only copy's path with native separators.
    const QString refused = u"Impossible d'écrire le fichier \"%1\" : le fichier est en lecture seule"_s.arg(
        QDir::toNativeSeparators(oldCopy));
    // Only the dictionary counts as saved; notes.txt appears in the list of files not saved.
    EXPECT_EQ(dialogs.messages(MessageKind::Plain), QStringList{backupDoneText(1, backupFolder(), {refused})});
    EXPECT_TRUE(backupDoneText(1, backupFolder(), {refused})
                    .endsWith(u"\r\n\r\n1 Fichiers non Sauvegardés :\r\n"_s + refused));
    EXPECT_EQ(folder.read(u"SAUVE/~EXTERNE.DICO"_s), "<NOM>=nom\r\n");
    EXPECT_EQ(QFileInfo(folder.file(u"SAUVE/~EXTERNE.DICO"_s)).lastModified().toUTC(), changed);
    // The read-only copy keeps its old contents.
    EXPECT_EQ(folder.read(u"SAUVE/notes.txt"_s), "anciennes notes");
}

} // namespace
} // namespace orvanto
