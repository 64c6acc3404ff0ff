/*
 * Drives the main window's question list to check the information file tied to each question,
 * named "@" plus the question's key plus ".TXT" in the file list's folder. Selecting a question
 * loads that file into the memo and keeps the memo's text when there is none. F12,
 * "mnuQuestions_PROP" and "Ouvrir1" write a template when the file is missing, then hand its path
 * to the recording shell's text-editor call. A double click in the memo opens only a file that
 * already exists. Keys that would climb out of the folder, and folders that cannot be written, end
 * in a dialog and never reach the editor.
 */
#include "question_list_fixture.h"

#include "platform/text/text_encoding.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/memo.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"
#include "workbench/rules/question_info_file.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using test::hexBytes;
using Shell = test::RecordingShell;

using QuestionInfoTest = test::QuestionListFixture;

// The file list's folder, as the look-up joins it.
QString listedFolder(const TForm1 &window)
{
    return window.JvFileListBox1->folder();
}

TEST_F(QuestionInfoTest, SelectingAQuestionShowsItsFileAndOneWithoutAFileKeepsTheMemo)
{
    folder.write(u"@NOM.TXT"_s, encodeText(u"*** <NOM> ***\r\nDéfinition : nom d'usage\r\n"_s, TextEncoding::Utf8));
    showQuestions({u"<NOM>"_s, u"<AGE>"_s});
    clickQuestion(0);
    // The file holds CRLF line ends, yet the memo shows each one as a single "\n".
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"*** <NOM> ***\nDéfinition : nom d'usage\n"_s);

    // "<AGE>" has no file, so the memo keeps the text of "<NOM>" and nothing asks or opens.
    clickQuestion(1);
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"*** <NOM> ***\nDéfinition : nom d'usage\n"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
}

TEST_F(QuestionInfoTest, LookupFollowsTheFileListsFolder)
{
    const QString other = folder.mkdir(u"autre"_s);
    const QString empty = folder.mkdir(u"vide"_s);
    folder.write(u"@NOM.TXT"_s, "ici");
    // A single-byte file without a UTF-8 mark; the expected memo text shows how it is read.
    folder.write(u"autre/@NOM.TXT"_s, "l\xE0-bas");
    showQuestions({u"<NOM>"_s, u"<AGE>"_s});
    clickQuestion(0);
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"ici"_s);

    w->JvFileListBox1->setFolder(other);
    // Row 1 is clicked first so that the click on row 0 changes the selection again and the
    // look-up runs against the folder just set.
    clickQuestion(1);
    clickQuestion(0);
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"là-bas"_s);

    // "vide" holds no "@NOM.TXT", so the memo keeps the text loaded from "autre".
    w->JvFileListBox1->setFolder(empty);
    clickQuestion(1);
    clickQuestion(0);
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"là-bas"_s);
}

TEST_F(QuestionInfoTest, F12WritesTheTemplateForAQuestionWithoutAFileThenOpensIt)
{
    showQuestions({u"<NOM>"_s});
    clickQuestion(0);
    pressInList(QKeySequence(Qt::Key_F12));

    const QString path = listedFolder(*w) + QDir::separator() + u"@NOM.TXT"_s;
    // The written bytes match the template for key "NOM"; the next check pins its first two lines,
    // including the single-byte accented letter.
    EXPECT_EQ(hexBytes(folder.read(u"@NOM.TXT"_s)), hexBytes(questionInfoTemplateBytes(u"NOM"_s)));
    EXPECT_TRUE(folder.read(u"@NOM.TXT"_s).startsWith("*** <NOM> ***\r\nD\xE9" "finition : \r\n"));
    // The shell gets exactly one text-editor call, with the folder and the file name joined by the
    // platform separator.
    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::TextEditor, path, {}}}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(QuestionInfoTest, PropertiesOpensAnExistingFileUnchanged)
{
    // The file exists before the command, so the command must open it without writing over the
    // user's text.
    folder.write(u"@NOM.TXT"_s, "notes de l'utilisateur");
    showQuestions({u"<NOM>"_s});
    clickQuestion(0);
    choose(u"mnuQuestions_PROP"_s);
    EXPECT_EQ(folder.read(u"@NOM.TXT"_s), "notes de l'utilisateur");
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls.first().path, listedFolder(*w) + QDir::separator() + u"@NOM.TXT"_s);
}

// Names that differ only in letter case are one name, as on Windows: "<nom>" finds "@NOM.TXT",
// and "Propriétés" opens it rather than writing "@nom.TXT" beside it.
TEST_F(QuestionInfoTest, QuestionFindsItsFileInAnyLetterCaseAndNoSecondFileIsWritten)
{
    folder.write(u"@NOM.TXT"_s, "notes de l'utilisateur");
    showQuestions({u"<nom>"_s});
    clickQuestion(0);
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"notes de l'utilisateur"_s);

    choose(u"mnuQuestions_PROP"_s);

    const QString path = listedFolder(*w) + QDir::separator() + u"@NOM.TXT"_s;
    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::TextEditor, path, {}}}));
    EXPECT_EQ(QDir(folder.path()).entryList({u"@*"_s}, QDir::Files), QStringList{u"@NOM.TXT"_s});
    EXPECT_EQ(folder.read(u"@NOM.TXT"_s), "notes de l'utilisateur");
}

// One case of the file-name table; intent names the instance through test::IntentName.
struct FileNameRow
{
    const char *intent;
    QString question;
    QString fileName;
};

class QuestionInfoFileNameTable : public test::QuestionListFixture, public testing::WithParamInterface<FileNameRow>
{
};

// Each row checks the editor's path and that the template file was created under that exact name.
TEST_P(QuestionInfoFileNameTable, PropertiesNamesTheFileAfterTheTextUpToTheFirstClosingBracket)
{
    showQuestions({GetParam().question});
    clickQuestion(0);
    choose(u"mnuQuestions_PROP"_s);
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_EQ(shell.calls.first().path, listedFolder(*w) + QDir::separator() + GetParam().fileName);
    EXPECT_TRUE(folder.exists(GetParam().fileName));
}

INSTANTIATE_TEST_SUITE_P(Table, QuestionInfoFileNameTable,
                         testing::Values(FileNameRow{"nominal: a second closing bracket is left out", u"<A>B>"_s,
                                                     u"@A.TXT"_s},
                                         FileNameRow{"edge: no closing bracket gives an empty key", u"NOM"_s,
                                                     u"@.TXT"_s},
                                         FileNameRow{"edge: empty brackets give an empty key", u"<>"_s, u"@.TXT"_s},
                                         FileNameRow{"edge: two dots inside a key cannot leave the folder",
                                                     u"<A..B>"_s, u"@A..B.TXT"_s}),
                         test::IntentName{});

TEST_F(QuestionInfoTest, MemoDoubleClickOpensOnlyAnExistingFileWhileItsMenuCreatesOne)
{
    folder.write(u"@NOM.TXT"_s, "nom");
    showQuestions({u"<NOM>"_s, u"<AGE>"_s});
    clickQuestion(0);
    // The memo still shows the file of "<NOM>", yet the double click below looks only at the
    // selected "<AGE>", which has no file yet.
    clickQuestion(1);  // the memo still shows the file of "<NOM>"
    ASSERT_EQ(w->Memo_QUESTIONS->text(), u"nom"_s);

    QTest::mouseDClick(w->Memo_QUESTIONS->viewport(), Qt::LeftButton);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_FALSE(folder.exists(u"@AGE.TXT"_s));

    // "Ouvrir1" writes the missing "@AGE.TXT" and opens it; after that the memo double click finds
    // the file and opens it too.
    choose(u"Ouvrir1"_s);
    EXPECT_TRUE(folder.exists(u"@AGE.TXT"_s));
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(shell.calls.first().path.endsWith(u"@AGE.TXT"_s));

    QTest::mouseDClick(w->Memo_QUESTIONS->viewport(), Qt::LeftButton);
    ASSERT_EQ(shell.calls.size(), 2);
    EXPECT_TRUE(shell.calls.last().path.endsWith(u"@AGE.TXT"_s));
}

TEST_F(QuestionInfoTest, WithoutSelectedQuestionNothingIsWrittenOrOpened)
{
    // No row is clicked, so no question is selected and every command below must do nothing.
    showQuestions({u"<NOM>"_s});
    w->Memo_QUESTIONS->setText(u"texte"_s);
    choose(u"mnuQuestions_PROP"_s);
    choose(u"Ouvrir1"_s);
    QTest::mouseDClick(w->Memo_QUESTIONS->viewport(), Qt::LeftButton);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_FALSE(folder.exists(u"@NOM.TXT"_s));
    // Checks that no "@.TXT" is written under an empty key.
    EXPECT_FALSE(folder.exists(u"@.TXT"_s));
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"texte"_s);
}

// A key from a file could climb out of the listed folder through the information file's path.
// Such a question has no file: selecting it is as silent as for any question without one, and
// only the commands that ask for the file explain why there is none.
TEST_F(QuestionInfoTest, KeyThatWouldLeaveTheFolderIsSilentOnSelectionAndExplainedWhenItsFileIsAskedFor)
{
    const QString listed = folder.mkdir(u"dicos"_s);
    w->JvFileListBox1->setFolder(listed);
    // "<../../x>" would climb above the folder and "<A\B>" holds a backslash; "<NOM>" is the only
    // key whose file may be read.
    showQuestions({u"<NOM>"_s, u"<../../x>"_s, u"<A\\B>"_s});
    folder.write(u"dicos/@NOM.TXT"_s, "nom");
    // Selection reaches the refused keys by mouse, by arrow keys and by right click, and none of
    // these raises a dialog.
    clickQuestion(0);
    clickQuestion(1);
    pressInList(QKeySequence(Qt::Key_Down));
    pressInList(QKeySequence(Qt::Key_Up));
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, itemCentre(2));
    QTest::mouseDClick(w->Memo_QUESTIONS->viewport(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"nom"_s);
    EXPECT_TRUE(shell.calls.isEmpty());

    clickQuestion(1);
    // Both commands must show this plain message, built from the refusal text for "../../x" with
    // an empty second argument.
    const QString expected = questionInfoLookupErrorText(questionInfoKeyRefusedText(u"../../x"_s), QString(),
                                                         u"../../x"_s);
    choose(u"mnuQuestions_PROP"_s);
    choose(u"Ouvrir1"_s);
    EXPECT_EQ(dialogs.messages(MessageKind::Plain), (QStringList{expected, expected}));
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_TRUE(shell.calls.isEmpty());
    // Nothing is written in the parent folder, not even a hidden file, and the listed folder still
    // holds only "@NOM.TXT".
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_EQ(QDir(listed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"@NOM.TXT"_s});
}

TEST_F(QuestionInfoTest, TemplateThatCannotBeWrittenStopsBeforeTheEditor)
{
    // The folder does not exist, so writing the template fails before the editor is called.
    w->JvFileListBox1->setFolder(folder.file(u"absent"_s));
    showQuestions({u"<NOM>"_s});
    clickQuestion(0);
    choose(u"mnuQuestions_PROP"_s);
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(shell.calls.isEmpty());
}

} // namespace
} // namespace orvanto
