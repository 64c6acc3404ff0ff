// The script editors' files: reloads and their label line, the save-as commands, the working
// copies opened in the text editor, and the warning after a plain write that lost characters.

#include "window_fixture.h"

#include "platform/platform_error.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/messages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

using namespace Qt::StringLiterals;
using orvanto::test::hexBytes;

namespace orvanto {
namespace {

class ScriptFilesTest : public test::WindowFixture
{
protected:
    // Runs a command as its menu item or tool button does.
    void trigger(const QString &actionName)
    {
        // The action is found by its object name among the window's children. A missing or renamed
        // one fails here with that name in the message, and the helper returns before the null
        // pointer is used.
        QAction *action = window().findChild<QAction *>(actionName);
        ASSERT_NE(action, nullptr) << actionName.toStdString();
        action->trigger();
    }

    // Reads one key of the TRAMEL section from the window's settings file. "<absent>" comes back
    // when the key is missing, so a test can tell a key never written from one written empty.
    QString setting(const QString &key)
    {
        return INI_ReadString(u"TRAMEL"_s, key, u"<absent>"_s, window().settingsFile());
    }

    // Only warning-kind messages are returned; errors and plain messages are left out, so a test
    // can check warnings apart from them.
    QStringList warnings() const { return dialogs.messages(MessageKind::Warning); }

    // Types text as the keyboard does, character by character (QTest::keyClicks knows only
    // Latin-1, and a script holds "€" and "œ").
    static void typeText(QWidget *widget, const QString &text)
    {
        // Each character is sent as its own press and release, carrying the character as the
        // event's text and key code 0. Characters outside Latin-1 therefore reach the editor as
        // well.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }
};

// ---- Reloads ------------------------------------------------------------------------------

enum class Side { External, Internal };

// One row of the reload table: which editor reloads, the bytes of its working copy, and the page
// label expected afterwards.
struct ReloadCase
{
    // The row's description; test::IntentName builds the case's name from it.
    const char *intent;
    Side side;
    QByteArray file;
    QString caption;  // the page label afterwards; the page starts as "AVANT"
};

class ScriptReload : public ScriptFilesTest, public testing::WithParamInterface<ReloadCase>
{
};

// The side's working copy is written first, and the editor and label are given other values. The
// assertions then show what the reload replaced and what it kept. Every row must load the file's
// bytes as Latin-1 and open no dialog.
TEST_P(ScriptReload, TakesThePageLabelFromALabelLineAtTheHeadOnly)
{
    const ReloadCase &c = GetParam();
    TForm1 &w = window();
    const bool external = c.side == Side::External;
    RichTextEditor *editor = external ? w.TRAMEL_EXT : w.TRAMEL_INT;
    TabSheet *page = external ? w.TabSheet_TRA_EXT : w.TabSheet_TRA_INT;
    folder.write(external ? u"~EXTERNE.TRAMEL"_s : u"~INTERNE.TRAMEL"_s, c.file);
    editor->setText(u"ancien script"_s);
    page->setCaption(u"AVANT"_s);

    trigger(external ? u"TRA_EXT_LOAD"_s : u"TRA_INT_LOAD"_s);

    EXPECT_EQ(page->caption(), c.caption);
    // For these ASCII rows, reading the file as Latin-1 gives its bytes unchanged, CR LF breaks
    // included.
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.file));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptReload,
    testing::Values(
        ReloadCase{"nominal: external label ends at the caret", Side::External, "/* |ABC^ 2026\r\nx := 1", u"ABC"_s},
        ReloadCase{"nominal: external label keeps its blanks", Side::External, "/* | ABC ^\r\nx", u" ABC "_s},
        ReloadCase{"nominal: internal label ends at blank hyphen blank", Side::Internal, "/* |ABC - 12\r\nx",
                   u"ABC"_s},
        ReloadCase{"edge: external line without caret empties the label", Side::External, "/* |ABC\r\nx", QString()},
        ReloadCase{"edge: internal line without its marker empties the label", Side::Internal, "/* |ABC^\r\nx",
                   QString()},
        ReloadCase{"edge: a leading blank is no label line", Side::External, " /* |ABC^", u"AVANT"_s},
        ReloadCase{"edge: a label line below line 1 does not count", Side::Internal, "x\r\n/* |ABC - 1",
                   u"AVANT"_s},
        ReloadCase{"edge: an empty file empties the script and keeps the label", Side::External, "", u"AVANT"_s}),
    test::IntentName());

TEST_F(ScriptFilesTest, UniversalReloadNeverChangesItsLabel)
{
    TForm1 &w = window();
    folder.write(u"~ORVANTO.TRAU"_s, "/* |ABC^ - x\r\n<NOM>");
    w.TabSheet_TRA_UNI->setCaption(u"AVANT"_s);
    trigger(u"TRA_UNI_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"/* |ABC^ - x\r\n<NOM>"_s);
    EXPECT_EQ(w.TabSheet_TRA_UNI->caption(), u"AVANT"_s);
}

// The TRAMEL/EXTERNE key names the file that the reload reads. Once that file is gone, the reload
// changes nothing and opens no dialog, even though a working copy still sits in the folder.
TEST_F(ScriptFilesTest, ReloadReadsTheRecordedFileAndNeverFallsBackToTheWorkingCopy)
{
    TForm1 &w = window();
    folder.write(u"~EXTERNE.TRAMEL"_s, "copie de travail");
    const QString recorded = folder.write(u"bilan.tramel"_s, "bilan");
    INI_WriteString(u"TRAMEL"_s, u"EXTERNE"_s, recorded, w.settingsFile());
    trigger(u"TRA_EXT_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"bilan"_s);

    // After the recorded file is removed, the editor's current text must survive the second reload
    // rather than give way to "copie de travail".
    QFile::remove(recorded);
    w.TRAMEL_EXT->setText(u"en cours"_s);
    trigger(u"TRA_EXT_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"en cours"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// A working copy whose name differs from ~INTERNE.TRAMEL only in letter case is still found and
// read.
TEST_F(ScriptFilesTest, ReloadFindsTheWorkingCopyUnderAnyLetterCase)
{
    TForm1 &w = window();
    folder.write(u"~Interne.tramel"_s, "interne");
    trigger(u"TRA_INT_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"interne"_s);
}

// The same RTF bytes load as their source text in the mode the editor starts in. Once plain mode
// is turned off, they load as formatted text, "Gras été".
TEST_F(ScriptFilesTest, ReloadReadsInTheEditorsMode)
{
    TForm1 &w = window();
    const QByteArray letter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Gras\\b0  \\'e9t\\'e9}";
    folder.write(u"~ORVANTO.TRAU"_s, letter);
    trigger(u"TRA_UNI_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), QString::fromLatin1(letter));

    w.TRAMEL_ORVANTO->setPlainTextMode(false);
    trigger(u"TRA_UNI_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"Gras été"_s);
}

// An unreadable working copy gives exactly one error, which names the file by its native path. The
// editor keeps the text it had.
TEST_F(ScriptFilesTest, ReloadOfAFileThatCannotBeReadReportsTheFile)
{
    TForm1 &w = window();
    // A working copy whose byte-order mark announces UTF-8 that the bytes then break.
    folder.write(u"~EXTERNE.TRAMEL"_s, "\xEF\xBB\xBF\x8E");
    w.TRAMEL_EXT->setText(u"en cours"_s);
    trigger(u"TRA_EXT_LOAD"_s);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(QDir::toNativeSeparators(folder.file(u"~EXTERNE.TRAMEL"_s))));
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"en cours"_s);
}

// ---- Save-as ------------------------------------------------------------------------------

struct SaveDialogCase
{
    const char *intent;
    const char *action;
    // Index in PageControl_SCRIPTS of the page whose editor and label the command uses.
    int page;
    QString title;
    QString defaultExt;
    // The filters expected in the dialog, compared in order.
    QList<FileFilter> filters;
};

class ScriptSaveDialog : public ScriptFilesTest, public testing::WithParamInterface<SaveDialogCase>
{
};

// Each save-as command opens one file dialog, answered by cancel. The request must carry the
// command's title, the page label as file name, the program folder, the default extension, the
// filters in order with index 1, an overwrite prompt, and a path that must exist.
TEST_P(ScriptSaveDialog, OffersThePageLabelInTheProgramFolder)
{
    const SaveDialogCase &c = GetParam();
    TForm1 &w = window();
    TabSheet *page = w.PageControl_SCRIPTS->page(c.page);
    // The editor gets text first, because an empty external script is refused before any dialog
    // opens.
    page->findChild<RichTextEditor *>()->setText(u"script"_s);
    page->setCaption(u"MON_BILAN"_s);
    dialogs.answerCancel();

    trigger(QString::fromUtf8(c.action));

    ASSERT_EQ(dialogs.records().size(), 1);
    const FileDialogRequest &request = dialogs.last().request;
    EXPECT_EQ(request.title, c.title);
    EXPECT_EQ(request.fileName, u"MON_BILAN"_s);
    EXPECT_EQ(request.initialFolder, w.programFolder());
    EXPECT_EQ(request.defaultExtension, c.defaultExt);
    EXPECT_EQ(request.filters, c.filters);
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_TRUE(request.pathMustExist);
}

// These four filters are shared by the external and internal save-as; the universal row has its
// own two.
const QList<FileFilter> kScriptFilters = {{u"TRAMEL"_s, u"*.tramel"_s},
                                          {u"TEXTE"_s, u"*.txt"_s},
                                          {u"Courrier"_s, u"*.rtf"_s},
                                          {u"Tous"_s, u"*.*"_s}};

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptSaveDialog,
    testing::Values(
        SaveDialogCase{"nominal: external", "TRA_EXT_SAVEAS", 0, u"Sauvegarder le SCRIPT EXTERNE"_s, u"TRAMEL"_s,
                       kScriptFilters},
        SaveDialogCase{"nominal: internal", "TRA_INT_SAVEAS", 1, u"TRAMEL : Sauvegarder le SCRIPT INTERNE"_s,
                       u"TRAMEL"_s, kScriptFilters},
        SaveDialogCase{"nominal: universal", "TRA_UNI_SAVEAS", 2, u"Sauvegarder le SCRIPT UNIVERSEL"_s, u"TRAU"_s,
                       {{u"TRAMEL UNIVERSEL"_s, u"*.TRAU"_s}, {u"Tous"_s, u"*.*"_s}}}),
    test::IntentName());

// An empty external script gets one plain message and nothing more: no file dialog, no settings
// key, and the file list is left as it was before the command.
TEST_F(ScriptFilesTest, ExternalSaveAsRefusesAnEmptyScriptAndRereadsNothing)
{
    TForm1 &w = window();
    w.JvFileListBox1->setMask(u"*.*"_s);
    folder.write(u"nouveau.tramel"_s, "x");
    const QStringList listed = w.JvFileListBox1->entries();

    trigger(u"TRA_EXT_SAVEAS"_s);

    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().call, test::ScriptedDialogs::Call::Message);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Plain);
    EXPECT_EQ(dialogs.last().text, u"Le script externe est vide !"_s);
    EXPECT_EQ(w.JvFileListBox1->entries(), listed);
    EXPECT_EQ(setting(u"EXTERNE"_s), u"<absent>"_s);
}

// The chosen path receives the text unchanged. The page label becomes the file's base name in
// capitals. Both the path and that label are recorded under EXTERNE and ETIQUETTE_EXT.
TEST_F(ScriptFilesTest, ExternalSaveAsRecordsThePathAndTheNewLabel)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"x := 1"_s);
    const QString chosen = folder.file(u"essai.txt"_s);
    dialogs.answerPath(chosen);

    trigger(u"TRA_EXT_SAVEAS"_s);

    EXPECT_EQ(folder.read(u"essai.txt"_s), QByteArray("x := 1"));
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"ESSAI"_s);
    EXPECT_EQ(setting(u"EXTERNE"_s), chosen);
    EXPECT_EQ(setting(u"ETIQUETTE_EXT"_s), u"ESSAI"_s);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// Names typed without an extension get the default one in capitals, .TRAMEL or .TRAU. The editors
// were given no text, so both files come out empty. The labels follow the base names in capitals,
// and no settings key is written. The file list, showing every entry under "*.*", now holds the
// new universal file.
TEST_F(ScriptFilesTest, InternalAndUniversalSaveAsRecordNothingAndWriteAnEmptyScript)
{
    TForm1 &w = window();
    w.JvFileListBox1->setMask(u"*.*"_s);
    dialogs.answerPath(folder.file(u"interne"_s));
    trigger(u"TRA_INT_SAVEAS"_s);
    dialogs.answerPath(folder.file(u"universel"_s));
    trigger(u"TRA_UNI_SAVEAS"_s);

    // The default extension completes a name typed without one.
    EXPECT_TRUE(folder.exists(u"interne.TRAMEL"_s));
    EXPECT_EQ(folder.read(u"interne.TRAMEL"_s), QByteArray());
    EXPECT_EQ(folder.read(u"universel.TRAU"_s), QByteArray());
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"INTERNE"_s);
    EXPECT_EQ(w.TabSheet_TRA_UNI->caption(), u"UNIVERSEL"_s);
    EXPECT_EQ(setting(u"EXTERNE"_s), u"<absent>"_s);
    EXPECT_EQ(setting(u"INTERNE"_s), u"<absent>"_s);
    EXPECT_EQ(setting(u"UNIVERSEL"_s), u"<absent>"_s);
    EXPECT_TRUE(w.JvFileListBox1->entries().contains(u"universel.TRAU"_s));
}

// A cancelled dialog writes no file and leaves the label and settings as they were. The file list
// is still reread: "apparu.tramel", written after the mask was set, shows up in it.
TEST_F(ScriptFilesTest, CancelledSaveAsWritesNothingAndRereadsTheFileList)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"x"_s);
    w.TabSheet_TRA_EXT->setCaption(u"EXT"_s);
    w.JvFileListBox1->setMask(u"*.*"_s);
    folder.write(u"apparu.tramel"_s, "y");
    dialogs.answerCancel();

    trigger(u"TRA_EXT_SAVEAS"_s);

    // Only the file the test itself wrote is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{u"apparu.tramel"_s}));
    EXPECT_TRUE(w.JvFileListBox1->entries().contains(u"apparu.tramel"_s));
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"EXT"_s);
    EXPECT_EQ(setting(u"EXTERNE"_s), u"<absent>"_s);
}

// A read-only target makes the write fail with one error, and the old bytes stay. Yet the internal
// page label has already become "VERROU", taken from the chosen name.
TEST_F(ScriptFilesTest, InternalSaveAsThatCannotWriteHasAlreadyChangedTheLabel)
{
    TForm1 &w = window();
    w.TRAMEL_INT->setText(u"x"_s);
    const QString locked = folder.write(u"verrou.tramel"_s, "ancien");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    dialogs.answerPath(locked);

    trigger(u"TRA_INT_SAVEAS"_s);

    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(folder.read(u"verrou.tramel"_s), QByteArray("ancien"));
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"VERROU"_s);
}

struct WrittenKindCase
{
    const char *intent;
    bool plainMode;
    const char *name;
    // Whether the file must begin with an RTF header; when false, the exact single-byte text is
    // expected instead.
    bool rtf;
};

class ScriptSaveAsKind : public ScriptFilesTest, public testing::WithParamInterface<WrittenKindCase>
{
};

// The format depends on both the editor's mode and the file name. Plain mode writes plain text
// under every name. Rich mode writes RTF, except to a name ending in .txt in any letter case
// ("f.TXT").
TEST_P(ScriptSaveAsKind, WritesPlainTextOrRtfByModeAndName)
{
    const WrittenKindCase &c = GetParam();
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"Nom : £[SG : nom]#\r\nAge"_s);
    w.TRAMEL_EXT->setPlainTextMode(c.plainMode);
    const QString name = QString::fromUtf8(c.name);
    dialogs.answerPath(folder.file(name));

    trigger(u"TRA_EXT_SAVEAS"_s);

    const QByteArray written = folder.read(name);
    // Rich output is checked only by its RTF header. Plain output is compared byte by byte in hex,
    // so a stray byte shows in the failure message.
    if (c.rtf)
        EXPECT_TRUE(written.startsWith("{\\rtf1")) << hexBytes(written.left(16));
    else
        EXPECT_EQ(hexBytes(written), hexBytes("Nom : \xA3[SG : nom]#\r\nAge"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptSaveAsKind,
    testing::Values(WrittenKindCase{"nominal: plain mode, tramel name", true, "a.tramel", false},
                    WrittenKindCase{"nominal: plain mode, txt name", true, "b.txt", false},
                    WrittenKindCase{"nominal: plain mode, rtf name", true, "c.rtf", false},
                    WrittenKindCase{"nominal: rich mode, tramel name", false, "d.tramel", true},
                    WrittenKindCase{"nominal: rich mode, rtf name", false, "e.rtf", true},
                    WrittenKindCase{"edge: rich mode, txt name in capitals", false, "f.TXT", false}),
    test::IntentName());

TEST_F(ScriptFilesTest, TypedScriptSavedAsPlainTextIsByteIdenticalAndReloadsTheSame)
{
    // A shown window, so the editor can take the focus and the key events.
    TForm1 &w = shownWindow();
    w.TRAMEL_EXT->setFocus();
    typeText(w.TRAMEL_EXT, u"/* |BILAN^ prise de sang"_s);
    // Return in the editor is saved as CR LF, as the expected bytes show.
    QTest::keyClick(w.TRAMEL_EXT, Qt::Key_Return);
    typeText(w.TRAMEL_EXT, u"Nom : £[SG : nom]# (été, 5 €, œil)"_s);
    QTest::keyClick(w.TRAMEL_EXT, Qt::Key_Return);
    typeText(w.TRAMEL_EXT, u"fin"_s);
    const QString typed = w.TRAMEL_EXT->text();
    const QString chosen = folder.file(u"bilan.tramel"_s);
    dialogs.answerPath(chosen);

    trigger(u"TRA_EXT_SAVEAS"_s);

    EXPECT_EQ(hexBytes(folder.read(u"bilan.tramel"_s)),
              hexBytes("/* |BILAN^ prise de sang\r\nNom : \xA3[SG : nom]# (\xE9t\xE9, 5 \x80, \x9Cil)\r\nfin"));
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"BILAN"_s);

    // Emptying the editor and changing the label first shows that the reload, through the path the
    // save-as recorded, restores both.
    w.TRAMEL_EXT->clearLines();
    w.TabSheet_TRA_EXT->setCaption(u"AUTRE"_s);
    trigger(u"TRA_EXT_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_EXT->text(), typed);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"BILAN"_s);
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_TRUE(warnings().isEmpty());
}

// ---- Opening in the text editor -----------------------------------------------------------

struct OpenCase
{
    const char *intent;
    const char *action;
    int page;
    QString workingCopy;
};

class ScriptOpen : public ScriptFilesTest, public testing::WithParamInterface<OpenCase>
{
};

// Each open command writes its editor's text over the existing working copy in the single-byte
// code page. It then asks the shell, once, for the text editor on exactly that path. No settings
// key is written.
TEST_P(ScriptOpen, WritesTheWorkingCopyAndOpensItInTheTextEditor)
{
    const OpenCase &c = GetParam();
    TForm1 &w = window();
    TabSheet *page = w.PageControl_SCRIPTS->page(c.page);
    page->findChild<RichTextEditor *>()->setText(u"contenu\r\nà ouvrir"_s);
    // A stale copy is written first, so the test shows an overwrite and not merely a new file.
    folder.write(c.workingCopy, "ancienne copie");

    trigger(QString::fromUtf8(c.action));

    // "à" is written as a single byte, and the CR LF pair is kept as set.
    EXPECT_EQ(folder.read(c.workingCopy), QByteArray("contenu\r\n\xE0 ouvrir"));
    const QList<test::RecordingShell::Call> expected = {
        {test::RecordingShell::Kind::TextEditor, folder.file(c.workingCopy), {}}};
    EXPECT_EQ(shell.calls, expected);
    EXPECT_EQ(setting(u"EXTERNE"_s), u"<absent>"_s);
}

// The internal command and its pop-up item "MenuItem3" both write the same working copy.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptOpen,
    testing::Values(OpenCase{"nominal: external", "TRA_EXT_Open", 0, u"~EXTERNE.TRAMEL"_s},
                    OpenCase{"nominal: internal", "TRA_INT_OPEN", 1, u"~INTERNE.TRAMEL"_s},
                    OpenCase{"nominal: internal from its pop-up", "MenuItem3", 1, u"~INTERNE.TRAMEL"_s},
                    OpenCase{"nominal: universal", "TRA_UNI_OPEN", 2, u"~ORVANTO.TRAU"_s}),
    test::IntentName());

// A working copy already there under another letter case is rewritten under its own name. Its
// earlier content moves to a ".bak" beside it, and the editor is started on that existing name.
TEST_F(ScriptFilesTest, OpenReplacesTheWorkingCopyUnderTheNameItHas)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setPlainTextMode(false);
    w.TRAMEL_EXT->setText(u"riche"_s);
    const QString existing = folder.write(u"~Externe.Tramel"_s, "ancienne copie");

    trigger(u"TRA_EXT_Open"_s);

    // Exactly two entries remain, the rewritten copy and its backup, so no second copy in another
    // letter case was created.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{u"~Externe.Tramel"_s, u"~Externe.Tramel.bak"_s}));
    // This run never loaded what the working copy held: it is kept beside it.
    EXPECT_EQ(folder.read(u"~Externe.Tramel.bak"_s), QByteArray("ancienne copie"));
    // A rich script's working copy holds its RTF source, which the text editor then shows.
    EXPECT_TRUE(folder.read(u"~Externe.Tramel"_s).startsWith("{\\rtf1"));
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls.first().path, existing);
}

// When the working copy cannot be written, one error is shown, the file keeps its bytes, and no
// editor is started.
TEST_F(ScriptFilesTest, OpenThatCannotWriteStartsNoEditor)
{
    TForm1 &w = window();
    w.TRAMEL_ORVANTO->setText(u"x"_s);
    const QString locked = folder.write(u"~ORVANTO.TRAU"_s, "ancien");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    trigger(u"TRA_UNI_OPEN"_s);

    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_EQ(folder.read(u"~ORVANTO.TRAU"_s), QByteArray("ancien"));
}

// ---- Characters the plain code page cannot hold -------------------------------------------

TEST_F(ScriptFilesTest, PlainWriteWarnsOfTheCharactersWrittenAsQuestionMarksAndNamesTheFile)
{
    TForm1 &w = window();
    w.TRAMEL_INT->setText(u"Dr Gergő → Łódź, Dr Gergő"_s);

    trigger(u"TRA_INT_OPEN"_s);

    const QString path = folder.file(u"~INTERNE.TRAMEL"_s);
    // Each character that the code page lacks becomes one "?". "ó" has its own byte and is written
    // as it is.
    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL"_s), QByteArray("Dr Gerg? ? ?\xF3" "d?, Dr Gerg?"));
    // The whole write gives a single warning. It names the file and each lost character once, with
    // its code, in order of first appearance. The second "ő" therefore adds nothing, and "ó" is
    // not listed.
    ASSERT_EQ(warnings().size(), 1);
    const QString warning = warnings().first();
    EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(path))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(u"\"ő\" (U+0151), \"→\" (U+2192), \"Ł\" (U+0141), \"ź\" (U+017A)"_s))
        << warning.toStdString();
    EXPECT_FALSE(warning.contains(u"ó"_s)) << warning.toStdString();
    // The warning comes after the write: the editor still opens.
    EXPECT_EQ(shell.calls.size(), 1);
}

// The warning names at most twenty characters and counts the rest. With 23 given, the twentieth is
// "ς" (U+03C2), and the remaining three become "et 3 autre(s)".
TEST(UnwritableCharactersWarning, NamesTwentyCharactersByTheirCodeAndCountsTheRest)
{
    QStringList characters = {u"😀"_s, u"\u200B"_s};
    // Fills the list up to 23 entries with consecutive code points from "α", so entries 3 to 23
    // run from U+03B1 to U+03C5.
    for (char16_t c = u'α'; characters.size() < 23; ++c)
        characters.append(QString(QChar(c)));
    // The text builder is called on its own, with no window.
    const QString text = unwritableCharactersWarningText(u"/dossier/~INTERNE.TRAMEL"_s, characters);
    // Outside the basic plane, and invisible: the code tells them apart.
    EXPECT_TRUE(text.contains(u"\"😀\" (U+1F600), \"\u200B\" (U+200B), \"α\" (U+03B1)"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"\"ς\" (U+03C2) et 3 autre(s)"_s)) << text.toStdString();
    // "σ" (U+03C3) is the twenty-first entry, so it falls in the counted rest and must not be
    // named.
    EXPECT_FALSE(text.contains(u"σ"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(u"/dossier/~INTERNE.TRAMEL"_s)));
}

// Rich mode writes RTF, and RTF keeps the characters the code page lacks, so no warning is shown.
// Reloading the saved file then gives back the exact text.
TEST_F(ScriptFilesTest, RichWriteHoldsEveryCharacterAndWarnsOfNothing)
{
    TForm1 &w = window();
    w.TRAMEL_INT->setPlainTextMode(false);
    w.TRAMEL_INT->setText(u"Dr Gergő →"_s);
    dialogs.answerPath(folder.file(u"riche.rtf"_s));
    trigger(u"TRA_INT_SAVEAS"_s);
    EXPECT_TRUE(warnings().isEmpty());

    w.TRAMEL_INT->clearLines();
    // The internal save-as records no path, so the test writes the key itself before reloading.
    INI_WriteString(u"TRAMEL"_s, u"INTERNE"_s, folder.file(u"riche.rtf"_s), w.settingsFile());
    trigger(u"TRA_INT_LOAD"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"Dr Gergő →"_s);
}

} // namespace
} // namespace orvanto
