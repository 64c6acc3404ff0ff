// "Regrouper les dictionnaires": the files chosen in the file list joined into one grouped
// dictionary, and the shared save dialog it borrows.

#include "file_panel_fixture.h"

#include "platform/host/file_dialog_object.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "workbench/rules/dictionary_grouping.h"
#include "workbench/rules/messages.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// The list shows "auteur": two dictionaries of one author, nothing else.
class GroupingTest : public test::FilePanelFixture
{
protected:
    // The files are written before showFolder because the list reads its folder when it is shown.
    // Both files hold the same <NOM> line but different author lines, which the join tests depend
    // on.
    void SetUp() override
    {
        FilePanelFixture::SetUp();
        // In the code page, as dictionaries are written: "£" is the byte A3.
        folder.write(u"auteur/bilan.dico"_s, "<_AUTEUR>=Dr Martin\r\n<_TITRE>=Bilan\r\n<NOM>=\xA3" "[SG : nom]#\r\n");
        folder.write(u"auteur/suivi.dico"_s, "<_AUTEUR>=Dr Durand\r\n<AGE>=\xA3" "[SG : age]#\r\n<NOM>=\xA3" "[SG : nom]#\r\n");
        author = folder.file(u"auteur"_s);
        showFolder(author);
    }

    // Ctrl+G is pressed inside the list, so the list gets the focus; tests that check the current
    // position use groupWithoutFocus instead.
    void group() { pressInList(QKeySequence(u"Ctrl+G"_s)); }
    // The command chosen with the list's position untouched: focusing the list would make its
    // first entry current, and the tests below tell by the position whether a file was read.
    void groupWithoutFocus() { choose(u"DICOS_JOIN"_s); }

    // Read as Latin-1, so the code-page "£" byte comes back as "£" and the expected text can be
    // written as QString literals.
    QString grouped(const QString &name) const { return QString::fromLatin1(folder.read(u"auteur/"_s + name)); }

    // Absolute path of the listed folder. It is used to build the dialog answers and the expected
    // initial folder.
    QString author;
};

// No entry is selected, so both listed files are taken. The queued answers are used in order: OK
// for the confirmation, then the path for the save dialog. The expected file sorts five lines: the
// added _CODE line, the _TITRE line set to "G L O B A L" in place of the first file's title, and
// the shared <NOM> line written once.
TEST_F(GroupingTest, WithoutSelectionEveryEntryIsJoinedAfterTheQuestion)
{
    dialogs.answerOk();
    dialogs.answerPath(author + u"/_GLOBAL.DICO"_s);

    group();

    // Exactly two records, the confirmation and the save dialog: no notice and no warning, since
    // no grouped file existed and no key was repeated.
    ASSERT_EQ(dialogs.records().size(), 2);
    EXPECT_EQ(dialogs.records().at(0).kind, MessageKind::Confirmation);
    EXPECT_EQ(dialogs.records().at(0).text, groupingConfirmationText(2));
    // Sorted by whole line; the later file's author line wins; the line both files hold stays once.
    EXPECT_EQ(grouped(u"_GLOBAL.DICO"_s), u"<_AUTEUR>=Dr Durand\r\n<_CODE>=0\r\n<_TITRE>=G L O B A L\r\n"
                                          u"<AGE>=£[SG : age]#\r\n<NOM>=£[SG : nom]#\r\n"_s);
    EXPECT_EQ(list->selectedCount(), 0) << "the list is re-read after the save";
}

// The confirmation is accepted and the save dialog is cancelled. The request it received is then
// checked field by field, and cancelling must write nothing.
TEST_F(GroupingTest, SaveDialogIsShownWithoutOptionsInTheListedFolder)
{
    dialogs.answerOk();
    dialogs.answerCancel();

    group();

    ASSERT_EQ(dialogs.records().size(), 2);
    const FileDialogRequest &request = dialogs.last().request;
    EXPECT_EQ(request.title, u"DONNEZ UN NOM A CE GROUPEMENT DE DICTIONNAIRES"_s);
    EXPECT_EQ(request.fileName, u"_GLOBAL"_s);
    // The folder is expected with native separators, so it is converted before it reaches the
    // dialog.
    EXPECT_EQ(request.initialFolder, QDir::toNativeSeparators(author));
    EXPECT_EQ(request.filters, (QList<FileFilter>{{u"DICO"_s, u"*.DICO"_s}}));
    EXPECT_EQ(request.defaultExtension, u"DICO"_s);
    // Both flags are off for this dialog only; the next test checks that they return for the other
    // commands sharing SaveDialog1.
    EXPECT_FALSE(request.overwritePrompt);
    EXPECT_FALSE(request.pathMustExist);
    EXPECT_FALSE(folder.exists(u"auteur/_GLOBAL.DICO"_s)) << "nothing written";
}

// SaveDialog1 is shared, so grouping must leave its options as they were. After a cancelled
// grouping, a save-as must still ask before overwriting and require the path to exist.
TEST_F(GroupingTest, CancelledGroupingLeavesTheSaveAsCommandsAskingBeforeOverwriting)
{
    dialogs.answerOk();
    dialogs.answerCancel();
    group();

    dialogs.answerCancel();
    choose(u"TRA_INT_SAVEAS"_s);

    EXPECT_TRUE(dialogs.last().request.overwritePrompt);
    EXPECT_TRUE(dialogs.last().request.pathMustExist);
    // The object's own options must be exactly these two flags, not just show them in the request.
    EXPECT_EQ(w->SaveDialog1->options, FileDialogObject::OverwritePrompt | FileDialogObject::PathMustExist);
}

// One row of the name table. intent is printed as the case's name through PrintTo and IntentName.
struct ChosenNameCase
{
    const char *intent;
    QString chosen;     // the name confirmed in the dialog
    // The file name expected in the listed folder after the save.
    QString written;
};

// gtest calls this to print a parameter in failure messages; only the intent is printed.
void PrintTo(const ChosenNameCase &c, std::ostream *out)
{
    *out << c.intent;
}

class GroupedNameTable : public GroupingTest, public testing::WithParamInterface<ChosenNameCase>
{
};

// The answered path points into "ailleurs", yet the file must land in the listed folder. The list
// is then filtered by the mask "_", so it shows the grouped file alone.
TEST_P(GroupedNameTable, NameGetsItsUnderscoreAndCapitalsAndGoesIntoTheListedFolder)
{
    const ChosenNameCase &c = GetParam();
    // The dialog ended in another folder: the file still goes into the listed one.
    const QString elsewhere = folder.mkdir(u"ailleurs"_s);
    dialogs.answerOk();
    dialogs.answerPath(elsewhere + u'/' + c.chosen);

    group();

    EXPECT_TRUE(folder.exists(u"auteur/"_s + c.written)) << list->entries().join(u' ').toStdString();
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_EQ(w->Edit_MASK->text(), u"_"_s);
    EXPECT_EQ(list->entries(), QStringList{c.written}) << "only the names that begin with \"_\" are listed";
}

// Traces: "global" gets "_" in front, capitals and ".DICO", giving "_GLOBAL.DICO". "_abc.dico"
// keeps its one underscore and has its extension capitalised, not doubled. In "générale" the "é"
// stays lower case while the ASCII letters are capitalised.
INSTANTIATE_TEST_SUITE_P(
    Names, GroupedNameTable,
    testing::Values(ChosenNameCase{"nominal: the default extension is added", u"global"_s, u"_GLOBAL.DICO"_s},
                    ChosenNameCase{"nominal: an underscore already there is kept", u"_abc.dico"_s, u"_ABC.DICO"_s},
                    ChosenNameCase{"edge: accented letters keep their case", u"générale"_s, u"_GéNéRALE.DICO"_s}),
    test::IntentName());

// A grouped file already exists. Only the two dictionaries are selected, so the old file is not
// joined. The three records are the confirmation, the dialog and the notice, and pendingAnswers of
// 0 shows that both queued answers were used.
TEST_F(GroupingTest, ExistingGroupedFileIsReplacedWithoutAQuestion)
{
    folder.write(u"auteur/_GLOBAL.DICO"_s, "ancien");
    // The list is refreshed so that it shows the new file and entryIndex can find the entries.
    list->refresh();
    list->setSelected(entryIndex(u"bilan.dico"_s), true);
    list->setSelected(entryIndex(u"suivi.dico"_s), true);
    dialogs.answerOk();
    dialogs.answerPath(author + u"/_GLOBAL.DICO"_s);

    group();

    // The two questions answered, and no other: the earlier file is kept and the notice says so.
    ASSERT_EQ(dialogs.records().size(), 3);
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(dialogs.notices(), QStringList{keptCopyNoticeText(folder.file(u"auteur/_GLOBAL.DICO"_s),
                                                                 folder.file(u"auteur/_GLOBAL.DICO.bak"_s))});
    EXPECT_EQ(folder.read(u"auteur/_GLOBAL.DICO.bak"_s), QByteArray("ancien"));
    // The later file's author line is still the one kept.
    EXPECT_TRUE(grouped(u"_GLOBAL.DICO"_s).startsWith(u"<_AUTEUR>=Dr Durand\r\n"_s));
}

// A grid holds a key once in any letter case: the grouped file keeps the first line of each key,
// says how many lines it left out, and loads back whole.
TEST_F(GroupingTest, KeyRepeatedInAnotherLetterCaseIsLeftOutAndTheFileLoadsBackIntoAGrid)
{
    // <NOM> is now in the first file, and the second file repeats it as "<nom>" and "<Nom>". The
    // second file also has no author line, so the first file's author is kept, and the AGE line
    // comes from the second file.
    folder.write(u"auteur/suivi.dico"_s, "<nom>=\xA3" "[SG : nom]#\r\n<AGE>=age\r\n<Nom>=autre\r\n");
    dialogs.answerOk();
    dialogs.answerPath(author + u"/_GLOBAL.DICO"_s);

    group();

    const QByteArray expected = "<_AUTEUR>=Dr Martin\r\n<_CODE>=0\r\n<_TITRE>=G L O B A L\r\n<AGE>=age\r\n"
                                "<NOM>=\xA3[SG : nom]#\r\n";
    EXPECT_EQ(folder.read(u"auteur/_GLOBAL.DICO"_s), expected);
    // The three records are the confirmation, the dialog and the warning listing the left-out
    // lines in file order.
    ASSERT_EQ(dialogs.records().size(), 3);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.last().text, groupingLeftOutText(author + u"/_GLOBAL.DICO"_s,
                                                       {u"<nom>=£[SG : nom]#"_s, u"<Nom>=autre"_s}));

    // The records are cleared so that any message from loading the grouped file would show.
    // Reading the file back must raise nothing and leave its bytes unchanged.
    dialogs.clear();
    clickEntry(u"_GLOBAL.DICO"_s);

    EXPECT_TRUE(dialogs.records().isEmpty()) << dialogs.records().first().text.toStdString();
    EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(),
              (QStringList{u"<_AUTEUR>=Dr Martin"_s, u"<_CODE>=0"_s, u"<_TITRE>=G L O B A L"_s, u"<AGE>=age"_s,
                           u"<NOM>=£[SG : nom]#"_s}));
    EXPECT_EQ(folder.read(u"auteur/_GLOBAL.DICO"_s), expected);
}

TEST_F(GroupingTest, GroupedFileIsWrittenInTheCodePageWhateverTheFilesWereIn)
{
    // The second file is written as UTF-16LE. The grouped file must still come out one byte per
    // character, with the accented letter as one code-page byte.
    folder.write(u"auteur/suivi.dico"_s, encodeText(u"<AGE>=âge\r\n"_s, TextEncoding::Utf16LE));
    dialogs.answerOk();
    dialogs.answerPath(author + u"/_GLOBAL.DICO"_s);

    group();

    EXPECT_EQ(folder.read(u"auteur/_GLOBAL.DICO"_s),
              QByteArray("<_AUTEUR>=Dr Martin\r\n<_CODE>=0\r\n<_TITRE>=G L O B A L\r\n<AGE>=\xE2ge\r\n"
                         "<NOM>=\xA3[SG : nom]#\r\n"));
}

// One row of the table of too-small choices.
struct TooFewCase
{
    const char *intent;
    bool removeOne;   // the list holds a single entry
    // Selects bilan.dico alone before the command.
    bool selectOne;
};

void PrintTo(const TooFewCase &c, std::ostream *out)
{
    *out << c.intent;
}

class TooFewTable : public GroupingTest, public testing::WithParamInterface<TooFewCase>
{
};

// Either way, a single file is chosen. One Information record and no current position show that
// the command stopped before reading any file.
TEST_P(TooFewTable, OneChosenFileIsRefusedAndNothingIsRead)
{
    if (GetParam().removeOne) {
        // refresh is needed because the list rereads its folder only when shown or refreshed.
        QFile::remove(folder.file(u"auteur/suivi.dico"_s));
        list->refresh();
    }
    if (GetParam().selectOne)
        list->setSelected(entryIndex(u"bilan.dico"_s), true);

    groupWithoutFocus();

    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    EXPECT_EQ(dialogs.last().text, groupingNeedsTwoFilesText());
    EXPECT_EQ(list->currentIndex(), -1) << "no file was visited";
}

INSTANTIATE_TEST_SUITE_P(Selections, TooFewTable,
                         testing::Values(TooFewCase{"nominal: one entry selected", false, true},
                                         TooFewCase{"nominal: no selection and a single entry", true, false}),
                         test::IntentName());

// Cancelling the confirmation leaves one record, no current position and two entries, so nothing
// was read or written. The test selected nothing, yet two entries are expected to be selected
// afterwards.
TEST_F(GroupingTest, CancelledQuestionReadsAndWritesNothingButKeepsTheSelection)
{
    dialogs.answerCancel();
    groupWithoutFocus();

    EXPECT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(list->selectedCount(), 2);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->count(), 2);
}

// The "archives" folder becomes a third entry. The options are set to a distinct value so the test
// can tell that SaveDialog1 was never prepared. The two records are the question and the error
// naming the folder in native form.
TEST_F(GroupingTest, FolderAmongTheChosenEntriesAbandonsTheCommandBeforeTheDialog)
{
    folder.mkdir(u"auteur/archives"_s);
    list->refresh();
    w->SaveDialog1->options = FileDialogObject::OverwritePrompt | FileDialogObject::HideReadOnly;
    dialogs.answerOk();

    group();

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(QDir::toNativeSeparators(author + u"/archives"_s)));
    EXPECT_EQ(dialogs.records().size(), 2) << "the question, then the error: no dialog";
    EXPECT_EQ(w->SaveDialog1->options, FileDialogObject::OverwritePrompt | FileDialogObject::HideReadOnly);
    EXPECT_EQ(list->count(), 3);
}

} // namespace
} // namespace orvanto
