/*
 * Drives the main window's question list through the fixture's clicks, keys and named menu items,
 * and checks how each command changes the list, the working copy file, the key-value dictionaries
 * and the universal script editor. Each test starts from the window's default list of three header
 * questions. Dialog answers are queued on the scripted dialogs before the command that asks, and
 * the recorded prompts are checked afterwards. Table-driven suites cover deletion, rebuilding from
 * the external dictionary and their edge cases.
 */
#include "question_list_fixture.h"

#include "platform/text/key_value_strings.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"
#include "workbench/rules/messages.h"

#include <QFile>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using Call = test::ScriptedDialogs::Call;
using test::hexBytes;

using QuestionListTest = test::QuestionListFixture;

// The list a freshly shown window holds; tests that must leave the list untouched compare against
// it.
const QStringList kHeaderQuestions{u"<_AUTEUR>"_s, u"<_TITRE>"_s, u"<_CODE>"_s};

// ---- Adding, editing, deleting, purging, sorting, ticking ------------------------------------

TEST_F(QuestionListTest, AddAppendsTheNormalisedAnswerAndLeavesTheSelection)
{
    // The selection is on row 0 before the add, so the test can show that adding does not move it.
    showQuestions({u"<NOM>"_s, u"<AGE>"_s});
    clickQuestion(0);
    dialogs.answerText(u" nom de jeune fille "_s);
    choose(u"mnu_QUESTION_ADD"_s);

    const test::ScriptedDialogs::Record &prompt = dialogs.last();
    EXPECT_EQ(prompt.call, Call::Input);
    EXPECT_EQ(prompt.caption, u"Ajouter une Question Universelle"_s);
    EXPECT_EQ(prompt.text, u"QUESTION"_s);
    EXPECT_EQ(prompt.initialText, QString());
    // The answer " nom de jeune fille " is trimmed, upper-cased, its spaces become underscores and
    // it is wrapped in brackets; the new row is appended at the end, unticked.
    EXPECT_EQ(list->items(), (QStringList{u"<NOM>"_s, u"<AGE>"_s, u"<NOM_DE_JEUNE_FILLE>"_s}));
    EXPECT_EQ(list->itemIndex(), 0);
    EXPECT_FALSE(list->checked(2));

    // A key already in the list goes in a second time; an empty answer gives "<>".
    dialogs.answerText(u"<nom>"_s);
    choose(u"mnu_QUESTION_ADD"_s);
    dialogs.answerText(QString());
    choose(u"mnu_QUESTION_ADD"_s);
    // No duplicate check: "<nom>" becomes a second "<NOM>", and an empty answer still adds "<>".
    EXPECT_EQ(list->items().mid(3), (QStringList{u"<NOM>"_s, u"<>"_s}));

    dialogs.answerCancel();
    choose(u"mnu_QUESTION_ADD"_s);
    // Cancel adds nothing, so the count stays at the three original rows plus two added ones.
    EXPECT_EQ(list->count(), 5);
}

TEST_F(QuestionListTest, F2EditsTheSelectedQuestionInPlaceKeepingItsTickAndSelection)
{
    showQuestions({u"<NOM>"_s, u"<AGE>"_s, u"<DDN>"_s});
    // Row 1 is ticked first, so the test can prove that the edited row keeps its tick.
    list->setChecked(1, true);
    clickQuestion(1);
    dialogs.answerText(u"âge du patient"_s);
    pressInList(QKeySequence(Qt::Key_F2));

    const test::ScriptedDialogs::Record &prompt = dialogs.last();
    EXPECT_EQ(prompt.caption, u"Modification"_s);
    EXPECT_EQ(prompt.text, u"QUESTION"_s);
    EXPECT_EQ(prompt.initialText, u"<AGE>"_s);
    // The answer is normalised as in Add and replaces row 1 in place; the accented lowercase
    // letter stays as typed.
    EXPECT_EQ(list->items(), (QStringList{u"<NOM>"_s, u"<âGE_DU_PATIENT>"_s, u"<DDN>"_s}));
    EXPECT_TRUE(list->checked(1));
    EXPECT_EQ(list->itemIndex(), 1);

    dialogs.answerCancel();
    pressInList(QKeySequence(Qt::Key_F2));
    // Cancel leaves the text from the earlier edit.
    EXPECT_EQ(list->itemText(1), u"<âGE_DU_PATIENT>"_s);
}

TEST_F(QuestionListTest, EditWithoutSelectionAsksNothingAndChangesNothing)
{
    showQuestions({u"<NOM>"_s});
    // The menu item is found by its object name exactly as spelled, and with no row selected no
    // prompt is shown.
    choose(u"mnu_QUESTIOn_edit"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(list->items(), QStringList{u"<NOM>"_s});
}

// One deletion case: the list before, the row clicked (-1 for none), and the list and selected row
// expected after.
struct DeleteRow
{
    const char *intent;
    QStringList before;
    int selected;  // -1: none
    QStringList after;
    int selectedAfter;
};

class QuestionDeleteTable : public test::QuestionListFixture, public testing::WithParamInterface<DeleteRow>
{
};

// Deletion never asks for confirmation, as the empty dialog record shows.
TEST_P(QuestionDeleteTable, DeletesTheSelectedQuestionAndSelectsTheOneBefore)
{
    const DeleteRow &row = GetParam();
    showQuestions(row.before);
    if (row.selected >= 0)
        clickQuestion(row.selected);
    choose(u"mnu_QUESTION_DEL"_s);
    EXPECT_EQ(list->items(), row.after);
    EXPECT_EQ(list->itemIndex(), row.selectedAfter);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// The new selection is the row before the deleted one, held at 0 at the top: deleting row 2 of
// three selects 1, deleting row 0 selects the new row 0, and emptying the list gives -1.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionDeleteTable,
    testing::Values(
        DeleteRow{"nominal: the first of three leaves the new first selected", {u"<A>"_s, u"<B>"_s, u"<C>"_s}, 0,
                  {u"<B>"_s, u"<C>"_s}, 0},
        DeleteRow{"nominal: a middle one selects the one before", {u"<A>"_s, u"<B>"_s, u"<C>"_s}, 1,
                  {u"<A>"_s, u"<C>"_s}, 0},
        DeleteRow{"nominal: the last one selects the one before", {u"<A>"_s, u"<B>"_s, u"<C>"_s}, 2,
                  {u"<A>"_s, u"<B>"_s}, 1},
        DeleteRow{"edge: the only question leaves an empty list", {u"<A>"_s}, 0, {}, -1},
        DeleteRow{"edge: no selection deletes nothing", {u"<A>"_s, u"<B>"_s}, -1, {u"<A>"_s, u"<B>"_s}, -1}),
    test::IntentName{});

TEST_F(QuestionListTest, PurgeEmptiesTheListAtOnceAndLeavesTheMemo)
{
    // The memo text is set with no question selected, so purging must leave it alone.
    w->Memo_QUESTIONS->setText(u"Définition : nom de naissance"_s);
    choose(u"Purger1"_s);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"Définition : nom de naissance"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(QuestionListTest, SortOrdersOnceIgnoringCaseWithTicksAndSelectionFollowing)
{
    // "<b>" is lowercase, so a case-sensitive sort would put it after "<C>"; it is ticked and
    // selected so the test can follow it to row 1.
    showQuestions({u"<b>"_s, u"<A>"_s, u"<C>"_s});
    list->setChecked(0, true);
    clickQuestion(0);
    choose(u"Rier2"_s);
    EXPECT_EQ(list->items(), (QStringList{u"<A>"_s, u"<b>"_s, u"<C>"_s}));
    EXPECT_EQ(ticks(), (QList<bool>{false, true, false}));
    EXPECT_EQ(list->itemIndex(), 1);

    // The list is not kept sorted.
    dialogs.answerText(u"aa"_s);
    // After a sort, an added question still goes at the end, even though "<AA>" would sort first.
    choose(u"mnu_QUESTION_ADD"_s);
    EXPECT_EQ(list->items().last(), u"<AA>"_s);
}

TEST_F(QuestionListTest, CtrlATicksEveryQuestionOnlyFromTheList)
{
    showQuestions({u"<A>"_s, u"<B>"_s});
    // Ctrl+A is sent to the external grid first; it must tick nothing, because the shortcut acts
    // only while the list has the focus.
    w->ValueListEditor_EXT->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QTest::keySequence(w->ValueListEditor_EXT, QKeySequence(u"Ctrl+A"_s));
    EXPECT_EQ(ticks(), (QList<bool>{false, false}));

    pressInList(QKeySequence(u"Ctrl+A"_s));
    EXPECT_EQ(ticks(), (QList<bool>{true, true}));
}

// ---- Working copy ----------------------------------------------------------------------------

TEST_F(QuestionListTest, SaveWritesEveryQuestionAsAnsiLinesAndTheFileListShowsTheFile)
{
    // The list mixes a header key, an accented key, an empty line and a line without brackets;
    // each is written as it stands.
    showQuestions({u"<_AUTEUR>"_s, u"<ÂGE>"_s, QString(), u"sans crochets"_s});
    EXPECT_FALSE(w->JvFileListBox1->entries().contains(u"~ORVANTO.DICU"_s));
    choose(u"DICO_QUESTIONS_SAVE"_s);
    // With no earlier file, the working copy is written as single-byte text, one line per question
    // with CRLF ends, and an empty question gives an empty line.
    EXPECT_EQ(hexBytes(folder.read(u"~ORVANTO.DICU"_s)),
              hexBytes("<_AUTEUR>\r\n<\xC2GE>\r\n\r\nsans crochets\r\n"));
    // After the save the file list is refreshed, so it now shows the working copy it did not show
    // before.
    EXPECT_TRUE(w->JvFileListBox1->entries().contains(u"~ORVANTO.DICU"_s));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(QuestionListTest, LoadReplacesTheListByTheWorkingCopyAndSaveKeepsItsEncoding)
{
    // UTF-16 LE with its mark: "<NOM>", an empty line, "<ΔPOIDS>".
    const QByteArray utf16 = encodeText(u"<NOM>\r\n\r\n<ΔPOIDS>\r\n"_s, TextEncoding::Utf16LE);
    ASSERT_TRUE(utf16.startsWith("\xFF\xFE"));
    // The working copy has a UTF-16 LE mark; saving after loading must write the same bytes, mark
    // included.
    folder.write(u"~ORVANTO.DICU"_s, utf16);
    // A tick on the default list shows that loading replaces rows and ticks together, leaving
    // every loaded row unticked.
    list->setChecked(0, true);
    choose(u"DICO_QUESTIONS_LOAD"_s);
    EXPECT_EQ(list->items(), (QStringList{u"<NOM>"_s, QString(), u"<ΔPOIDS>"_s}));
    EXPECT_EQ(ticks(), (QList<bool>{false, false, false}));

    choose(u"DICO_QUESTIONS_SAVE"_s);
    EXPECT_EQ(hexBytes(folder.read(u"~ORVANTO.DICU"_s)), hexBytes(utf16));
}

TEST_F(QuestionListTest, LoadWithoutWorkingCopyKeepsTheListSilently)
{
    // The fixture's folder has no working copy, so the default list stays and no dialog appears.
    choose(u"DICO_QUESTIONS_LOAD"_s);
    EXPECT_EQ(list->items(), kHeaderQuestions);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(QuestionListTest, WorkingCopyIsFoundAndReplacedUnderItsOwnLetterCase)
{
    // The working copy exists only under a mixed-case name; the load finds it and the save
    // rewrites that same file instead of writing an upper-case one beside it.
    folder.write(u"~Orvanto.dicu"_s, "<NOM>\r\n");
    choose(u"DICO_QUESTIONS_LOAD"_s);
    EXPECT_EQ(list->items(), QStringList{u"<NOM>"_s});

    list->addItem(u"<AGE>"_s);
    choose(u"DICO_QUESTIONS_SAVE"_s);
    EXPECT_EQ(folder.read(u"~Orvanto.dicu"_s), "<NOM>\r\n<AGE>\r\n");
    EXPECT_FALSE(folder.exists(u"~ORVANTO.DICU"_s));
}

TEST_F(QuestionListTest, UnreadableWorkingCopyAbandonsTheLoadWithTheListUnchanged)
{
    // A UTF-8 mark followed by bytes that are not UTF-8.
    folder.write(u"~ORVANTO.DICU"_s, "\xEF\xBB\xBF<NOM>\xFF\r\n");
    // The bytes after the mark fail to decode, so one error dialog shows and the list keeps its
    // default rows.
    choose(u"DICO_QUESTIONS_LOAD"_s);
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(list->items(), kHeaderQuestions);
}

TEST_F(QuestionListTest, ReadOnlyWorkingCopyAbandonsTheSaveAndStaysAsItWas)
{
    const QString path = folder.write(u"~ORVANTO.DICU"_s, "<NOM>\r\n");
    // Read-only permissions make the save fail; one error dialog shows and the file keeps its old
    // bytes.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    choose(u"DICO_QUESTIONS_SAVE"_s);
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(folder.read(u"~ORVANTO.DICU"_s), "<NOM>\r\n");
}

// ---- Rebuilding from a dictionary ------------------------------------------------------------

struct RebuildRow
{
    const char *intent;
    QStringList external;
    bool ok;
    QStringList after;
};

class QuestionRebuildTable : public test::QuestionListFixture, public testing::WithParamInterface<RebuildRow>
{
};

TEST_P(QuestionRebuildTable, CtrlUReplacesTheListByTheExternalKeysAfterTheWarning)
{
    const RebuildRow &row = GetParam();
    // The grid's lines are set before the old question is shown and ticked, so a successful
    // rebuild must drop both.
    w->ValueListEditor_EXT->strings().replaceAll(row.external);
    showQuestions({u"<ANCIENNE>"_s});
    list->setChecked(0, true);
    row.ok ? dialogs.answerOk() : dialogs.answerCancel();
    pressInList(QKeySequence(u"Ctrl+U"_s));

    const test::ScriptedDialogs::Record &warning = dialogs.last();
    EXPECT_EQ(warning.call, Call::Ask);
    EXPECT_EQ(warning.kind, MessageKind::Warning);
    // The count in the warning is the number of grid lines, six in the first row of the table and
    // zero for an empty grid.
    EXPECT_EQ(warning.text, u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES\r\n"
                            u"A partir des Clés du dictionnaire externe\r\n\r\n"_s
                                + QString::number(row.external.size())
                                + u" clés disponibles\r\n\r\nVoulez-vous écraser le Questionnaire Universel ?"_s);
    EXPECT_EQ(list->items(), row.after);
    // Rebuilt questions start unticked; a cancelled rebuild keeps the tick.
    EXPECT_EQ(ticks(), row.ok ? QList<bool>(row.after.size(), false) : QList<bool>{true});
}

// Keys are taken in grid order with no filtering: "nom=x" gives "nom" without brackets, and both
// "sans egal" and "=v" give an empty key.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionRebuildTable,
    testing::Values(
        RebuildRow{"nominal: every key in grid order, headers and empty keys included",
                   {u"<_AUTEUR>=moi"_s, u"<_TITRE>=t"_s, u"<_CODE>=1"_s, u"nom=x"_s, u"sans egal"_s, u"=v"_s},
                   true,
                   {u"<_AUTEUR>"_s, u"<_TITRE>"_s, u"<_CODE>"_s, u"nom"_s, QString(), QString()}},
        RebuildRow{"edge: an empty dictionary announces 0 and leaves the list empty", {}, true, {}},
        RebuildRow{"edge: Cancel changes nothing", {u"<NOM>=x"_s}, false, {u"<ANCIENNE>"_s}}),
    test::IntentName{});

TEST_F(QuestionListTest, RebuildFromTheExternalGridsMenuAsksTheSameQuestion)
{
    w->ValueListEditor_EXT->strings().replaceAll({u"<NOM>=x"_s});
    dialogs.answerOk();
    // The grid's own menu item asks the same warning, built here for one key, and replaces the
    // list the same way.
    choose(u"ReconstituerlesQuestionsUniverselles1"_s);
    EXPECT_EQ(dialogs.last().text, rebuildQuestionsWarningText(1));
    EXPECT_EQ(list->items(), QStringList{u"<NOM>"_s});
}

TEST_F(QuestionListTest, ShortRebuildAsksWithoutACount)
{
    w->ValueListEditor_EXT->strings().replaceAll({u"<NOM>=x"_s, u"<AGE>=y"_s});
    dialogs.answerCancel();
    // Called straight through runCommand, so no menu item is needed; this warning has no count,
    // and Cancel keeps the default list.
    w->runCommand(u"DICO_QUESTION_REBUILDClick"_s, &TForm1::DICO_QUESTION_REBUILDClick);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.last().text, u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES à partir "
                                   u"de ce dictionnaire\r\n\r\nVoulez vous écraser le dictionaire Universel ?"_s);
    EXPECT_EQ(list->items(), kHeaderQuestions);

    dialogs.answerOk();
    w->runCommand(u"DICO_QUESTION_REBUILDClick"_s, &TForm1::DICO_QUESTION_REBUILDClick);
    EXPECT_EQ(list->items(), (QStringList{u"<NOM>"_s, u"<AGE>"_s}));
}

TEST_F(QuestionListTest, VelmoraKeysAreAppendedWithoutEmptyingOrDuplicateTest)
{
    // The tick on the first header shows that appending keeps the existing rows and their ticks.
    list->setChecked(0, true);
    dialogs.answerOk();
    w->runCommand(u"ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click"_s,
                  &TForm1::ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.last().text, u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES\r\n"
                                   u"A partir des Clés du dictionnaire Velmora\r\n\r\n8 clés disponibles\r\n\r\n"
                                   u"Voulez vous compléter le Questionnaire Universel ?"_s);
    const QStringList velmoraKeys{u"<_AUTEUR>"_s, u"<_CODE>"_s, u"<_TITRE>"_s, u"<AGE>"_s,
                                  u"<CIVILITE>"_s, u"<DDN>"_s, u"<NOM>"_s, u"<PRENOM>"_s};
    // The eight keys are appended after the three headers without a duplicate test, so the header
    // keys appear twice and the list ends with 11 rows.
    EXPECT_EQ(list->items(), kHeaderQuestions + velmoraKeys);
    EXPECT_EQ(ticks().first(), true);

    dialogs.answerCancel();
    w->runCommand(u"ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click"_s,
                  &TForm1::ReconstituerlesQUESTIONSUniversellespartirdeVelmora1Click);
    // Cancel appends nothing, so the count stays at 11.
    EXPECT_EQ(list->count(), 11);
}

// ---- Filling the dictionaries ----------------------------------------------------------------

TEST_F(QuestionListTest, ShiftCtrlAAppendsEveryQuestionTheExternalDictionaryLacks)
{
    KeyValueStrings &external = w->ValueListEditor_EXT->strings();
    external.replaceAll({u"<AGE>=f(<DDN>)"_s});
    // The list holds "<DDN>", which the dictionary has only inside a value, a second "<NOM>" and
    // two empty questions.
    showQuestions({u"<DDN>"_s, u"<NOM>"_s, u"<AGE>"_s, u"<NOM>"_s, QString(), QString()});
    w->PageControl_DICOS->setActivePageIndex(2);
    pressInList(QKeySequence(u"Shift+Ctrl+A"_s));
    // "<DDN>" is not appended and the second "<NOM>" is skipped, yet each empty question adds its
    // own "=" line; each appended key gets an empty value.
    EXPECT_EQ(external.lines(), (QStringList{u"<AGE>=f(<DDN>)"_s, u"<NOM>="_s, u"="_s, u"="_s}));
    // The active page stays at 2, and only the external dictionary changes; the internal one keeps
    // its default header lines.
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 2);
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(w->ValueListEditor_INT->strings().lines(), (QStringList{u"<_AUTEUR>="_s, u"<_TITRE>="_s, u"<_CODE>="_s}));
}

TEST_F(QuestionListTest, CompletingMeetsAKeyInOtherCaseWithTheGridsError)
{
    KeyValueStrings &external = w->ValueListEditor_EXT->strings();
    external.replaceAll({u"<nom>=x"_s});
    showQuestions({u"<AGE>"_s, u"<NOM>"_s, u"<DDN>"_s});
    choose(u"Complterleslistes1"_s);
    // The grid refuses "<NOM>" because "<nom>" differs only in case; "<AGE>" went in before it and
    // "<DDN>" after it never does, so the error ends the run.
    EXPECT_EQ(dialogs.errors(), QStringList{u"Une clé nommée \"<NOM>\" existe déjà"_s});
    EXPECT_EQ(external.lines(), (QStringList{u"<nom>=x"_s, u"<AGE>="_s}));
}

TEST_F(QuestionListTest, AddSelectionAppendsOnlyTheTickedQuestions)
{
    KeyValueStrings &external = w->ValueListEditor_EXT->strings();
    external.replaceAll({u"<NOM>=x"_s});
    showQuestions({u"<AGE>"_s, u"<DDN>"_s, u"<NOM>"_s, u"<SEXE>"_s});
    // "<NOM>" is ticked but already in the dictionary, so of the three ticked questions only
    // "<DDN>" and "<SEXE>" are appended.
    list->setChecked(1, true);
    list->setChecked(2, true);
    list->setChecked(3, true);
    choose(u"Ajouterlaslection1"_s);
    EXPECT_EQ(external.lines(), (QStringList{u"<NOM>=x"_s, u"<DDN>="_s, u"<SEXE>="_s}));
}

TEST_F(QuestionListTest, DoubleClickAppendsTheQuestionToEachDictionaryLackingItAndShowsTheExternalPage)
{
    KeyValueStrings &external = w->ValueListEditor_EXT->strings();
    KeyValueStrings &internal = w->ValueListEditor_INT->strings();
    external.replaceAll({u"<AGE>=f(<DDN>)"_s});
    internal.replaceAll({u"<AGE>=x"_s});
    showQuestions({u"<AGE>"_s, u"<DDN>"_s, u"<NOM>"_s});
    w->PageControl_DICOS->setActivePageIndex(3);

    // "<AGE>" is in both dictionaries, and "<DDN>" appears in the external one only inside a
    // value, so only the internal one gains "<DDN>=", and page 0 is shown.
    doubleClickQuestion(1);
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 0);
    EXPECT_EQ(internal.lines(), (QStringList{u"<AGE>=x"_s, u"<DDN>="_s}));
    EXPECT_EQ(external.lines(), QStringList{u"<AGE>=f(<DDN>)"_s});

    // "<NOM>" is in neither dictionary, so both gain "<NOM>=".
    doubleClickQuestion(2);
    EXPECT_EQ(internal.lines(), (QStringList{u"<AGE>=x"_s, u"<DDN>="_s, u"<NOM>="_s}));
    EXPECT_EQ(external.lines(), (QStringList{u"<AGE>=f(<DDN>)"_s, u"<NOM>="_s}));

    // "<AGE>" is already in both, so nothing is added and the counts stay at 3 and 2.
    doubleClickQuestion(0);
    EXPECT_EQ(internal.count(), 3);
    EXPECT_EQ(external.count(), 2);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// The mouse moved onto the next question between the two presses: Qt takes the second one as a
// press of its own, and no question was double-clicked.
TEST_F(QuestionListTest, ADoubleClickWhoseSecondPressFallsOnAnotherQuestionAppendsNothing)
{
    KeyValueStrings &external = w->ValueListEditor_EXT->strings();
    KeyValueStrings &internal = w->ValueListEditor_INT->strings();
    // Both dictionaries already hold "<AGE>", so a double click taken on row 0 would add nothing;
    // only one taken on "<DDN>" would show up as a change.
    external.replaceAll({u"<AGE>=age"_s});
    internal.replaceAll({u"<AGE>=age"_s});
    showQuestions({u"<AGE>"_s, u"<DDN>"_s});

    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, itemCentre(0));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, itemCentre(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, itemCentre(1));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, itemCentre(1));

    // The second press moves the selection to row 1, but neither dictionary gains "<DDN>".
    EXPECT_EQ(list->itemIndex(), 1);
    EXPECT_EQ(external.lines(), QStringList{u"<AGE>=age"_s});
    EXPECT_EQ(internal.lines(), QStringList{u"<AGE>=age"_s});
}

// Shift+F10 opens the list's menu as the Menu key does; "Supprimer" deletes the question shown
// highlighted.
TEST_F(QuestionListTest, ShiftF10OpensTheMenuOnTheHighlightedQuestion)
{
    showQuestions({u"<NOM>"_s, u"<AGE>"_s, u"<DDN>"_s});
    clickQuestion(0);
    // The arrow key moves the highlight to row 1, and the menu must act on that row, not on the
    // clicked row 0.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->itemIndex(), 1);

    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QMenu *menu = w->Pop_QUESTIONS;
    ASSERT_TRUE(menu->isVisible());
    QAction *remove = menu->findChild<QAction *>(u"mnu_QUESTION_DEL"_s);
    ASSERT_NE(remove, nullptr);
    // The menu item is clicked with the mouse at its own geometry, so the test goes through the
    // shown menu rather than triggering the action directly.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());
    QCoreApplication::processEvents();

    EXPECT_EQ(list->items(), (QStringList{u"<NOM>"_s, u"<DDN>"_s}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(QuestionListTest, AddingTheSelectedKeyToVelmoraShowsItsPage)
{
    KeyValueStrings &velmora = w->ValueListEditor_VELMORA->strings();
    // The Velmora dictionary already holds entries, so the checks compare against its starting
    // count.
    const qsizetype before = velmora.count();
    showQuestions({u"<NOM>"_s, u"<POIDS>"_s});
    auto addToVelmora = [this] {
        w->runCommand(u"AjouterlacldansleDICIUNIVERSEL1Click"_s, &TForm1::AjouterlacldansleDICIUNIVERSEL1Click);
    };

    // With no question selected the command adds nothing and leaves the page at 0.
    addToVelmora();  // nothing selected
    EXPECT_EQ(velmora.count(), before);
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 0);

    clickQuestion(0);
    // "<NOM>" is already in the Velmora dictionary, so nothing is appended, but page 3 is still
    // shown.
    addToVelmora();
    EXPECT_EQ(velmora.count(), before);
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 3);

    clickQuestion(1);
    addToVelmora();
    // "<POIDS>" is missing, so it is appended with an empty value.
    EXPECT_EQ(velmora.lines().last(), u"<POIDS>="_s);
}

// ---- Inserting into the universal script -----------------------------------------------------

TEST_F(QuestionListTest, InsertPutsTheSelectedQuestionInTheUniversalScriptWithoutTakingTheFocus)
{
    showQuestions({u"<NOM>"_s});
    clickQuestion(0);
    w->PageControl_SCRIPTS->setActivePageIndex(2);
    w->TRAMEL_ORVANTO->setText(u"Bonjour XXX !"_s);
    // Offset 8, length 3 selects "XXX" in "Bonjour XXX !", which the question replaces.
    w->TRAMEL_ORVANTO->setSelection(8, 3);
    list->setFocus(Qt::OtherFocusReason);
    choose(u"PlacerdanslescritpUniversel1"_s);
    EXPECT_EQ(w->TRAMEL_ORVANTO->text(), u"Bonjour <NOM> !"_s);
    // The focus stays in the list after the insert, so the next command from the list still works.
    EXPECT_FALSE(w->TRAMEL_ORVANTO->hasFocus());

    // Nothing selected in the editor: at the caret, which followed the inserted text.
    choose(u"PlacerdanslescritpUniversel1"_s);
    // With no selection left, the second insert goes at the caret, just after the first "<NOM>".
    EXPECT_EQ(w->TRAMEL_ORVANTO->text(), u"Bonjour <NOM><NOM> !"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(QuestionListTest, InsertFromAnotherScriptPageOnlyShowsTheUniversalPage)
{
    showQuestions({u"<NOM>"_s});
    clickQuestion(0);
    w->PageControl_SCRIPTS->setActivePageIndex(0);
    w->TRAMEL_ORVANTO->setText(u"Bonjour"_s);
    // From page 0 a plain message is shown and the universal page is brought up, but nothing is
    // inserted.
    choose(u"PlacerdanslescritpUniversel1"_s);
    EXPECT_EQ(dialogs.messages(MessageKind::Plain),
              QStringList{u"Vous devez placer le curseur sur une sélection du TEXTE UNIVERSEL à compléter"_s});
    EXPECT_EQ(w->PageControl_SCRIPTS->activePageIndex(), 2);
    EXPECT_EQ(w->TRAMEL_ORVANTO->text(), u"Bonjour"_s);
}

TEST_F(QuestionListTest, InsertWithoutSelectedQuestionChangesNothing)
{
    w->PageControl_SCRIPTS->setActivePageIndex(2);
    w->TRAMEL_ORVANTO->setText(u"Bonjour"_s);
    // No question is clicked, so the editor's text stays as it was and no dialog appears.
    choose(u"PlacerdanslescritpUniversel1"_s);
    EXPECT_EQ(w->TRAMEL_ORVANTO->text(), u"Bonjour"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

} // namespace
} // namespace orvanto
