// Loading a file from the file list by its type: where each file goes, the questions asked
// before a whole list is replaced, and what a click that loads nothing still does.

#include "file_panel_fixture.h"

#include "platform/widgets/check_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/drop_messages.h"
#include "workbench/rules/messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Returns the grid's contents as "key=value" lines. These compare directly with the file's lines
// without their CRLF.
QStringList gridLines(const KeyValueGrid *grid)
{
    return grid->strings().lines();
}

class LoadingTest : public test::FilePanelFixture
{
protected:
    // Shows a folder of the test's own, so the list holds only what the test put there before:
    // the list reads its folder when it is shown, not when a file appears.
    QString showWorkFolder(const QString &name)
    {
        // mkdir returns the absolute path, and it creates the folder even when the test wrote
        // nothing into it.
        const QString path = folder.mkdir(name);
        showFolder(path);
        return path;
    }

    // The three editors in rich mode, to see a load put them back in plain mode.
    void makeEditorsRich()
    {
        // Every test in this file checks that a load, or a click that loads nothing, turns the
        // three editors back to plain mode; this puts them all in rich mode first.
        for (RichTextEditor *editor : editors())
            editor->setPlainTextMode(false);
    }

    // True only when all three editors are in plain mode.
    bool editorsPlain() const
    {
        for (const RichTextEditor *editor : editors()) {
            if (!editor->plainTextMode())
                return false;
        }
        return true;
    }

    // The order matters: index 0 is the external editor, 1 the internal one and 2 TRAMEL_ORVANTO,
    // matching the script page indexes that editorOfPage uses.
    QList<RichTextEditor *> editors() const { return {w->TRAMEL_EXT, w->TRAMEL_INT, w->TRAMEL_ORVANTO}; }
};

// The folder name "Internet" contains "Interne", which sends the file to the internal grid even
// though its name begins with EXTERNE. The internal tab takes the name without its extension, and
// page 1 is shown.
TEST_F(LoadingTest, InterneInAFolderNameSendsAnExternalNamedDictionaryToTheInternalSide)
{
    folder.write(u"Internet/EXTERNE_DUPONT.dico"_s, "<_AUTEUR>=Dr Dupont\r\n<NOM>=\xA3" "[SG : nom]#\r\n");
    showWorkFolder(u"Internet"_s);
    makeEditorsRich();

    clickEntry(u"EXTERNE_DUPONT.dico"_s);

    EXPECT_EQ(gridLines(w->ValueListEditor_INT), (QStringList{u"<_AUTEUR>=Dr Dupont"_s, u"<NOM>=£[SG : nom]#"_s}));
    EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"EXTERNE_DUPONT"_s);
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 1);
    EXPECT_TRUE(editorsPlain());
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// One row of the table of pages shown before the click.
struct ShownPageCase
{
    const char *intent;
    // The PageControl_DICOS page active before the click.
    int shownPage;
    bool toExternal;   // else internal, or nothing when neither
    bool toInternal;
    // The page expected to be active after the click.
    int pageAfter;
};

void PrintTo(const ShownPageCase &c, std::ostream *out)
{
    *out << c.intent;
}

class ShownPageTable : public LoadingTest, public testing::WithParamInterface<ShownPageCase>
{
};

// The mixed-case ".Dico" extension must still be recognised. The side that does not load is
// compared with its contents before the click, and the external tab gets the name in capitals,
// "ABC".
TEST_P(ShownPageTable, DictionaryNamingNoSideGoesWhereThePageShows)
{
    const ShownPageCase &c = GetParam();
    folder.write(u"dicos/abc.Dico"_s, "<NOM>=nom\r\n");
    showWorkFolder(u"dicos"_s);
    const QStringList externalBefore = gridLines(w->ValueListEditor_EXT);
    const QStringList internalBefore = gridLines(w->ValueListEditor_INT);
    const QString externalLabel = w->TabSheet_DIC_EXT->caption();
    w->PageControl_DICOS->setActivePageIndex(c.shownPage);
    makeEditorsRich();

    clickEntry(u"abc.Dico"_s);

    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), c.toExternal ? QStringList{u"<NOM>=nom"_s} : externalBefore);
    EXPECT_EQ(gridLines(w->ValueListEditor_INT), c.toInternal ? QStringList{u"<NOM>=nom"_s} : internalBefore);
    EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), c.toExternal ? u"ABC"_s : externalLabel);
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), c.pageAfter);
    EXPECT_TRUE(editorsPlain()) << "every click leaves the editors in plain mode";
}

// Page 0 loads the external side and page 1 the internal side, each staying on its page. Page 2
// loads the external side and switches to page 0. Page 3 loads nothing and stays.
INSTANTIATE_TEST_SUITE_P(
    Pages, ShownPageTable,
    testing::Values(ShownPageCase{"nominal: external page", 0, true, false, 0},
                    ShownPageCase{"nominal: internal page", 1, false, true, 1},
                    ShownPageCase{"nominal: fusion page loads the external side and shows it", 2, true, false, 0},
                    ShownPageCase{"edge: Velmora page loads nothing", 3, false, false, 3}),
    test::IntentName());

// The mask "*" lists the .OVX file and the folder. The editors are made rich before each click, so
// each click is checked on its own.
TEST_F(LoadingTest, EntryOfAnotherTypeLoadsNothingButLeavesTheEditorsPlain)
{
    folder.write(u"travail/A_B.OVX"_s, "x=y\r\n");
    folder.mkdir(u"travail/archives"_s);
    showWorkFolder(u"travail"_s);
    list->setMask(u"*"_s);
    const QStringList external = gridLines(w->ValueListEditor_EXT);

    for (const QString &entry : {u"A_B.OVX"_s, u"archives"_s}) {
        makeEditorsRich();
        clickEntry(entry);
        EXPECT_TRUE(editorsPlain()) << entry.toStdString();
    }
    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), external);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// The first click loads abc, and the Ctrl-click on def loads def. A second Ctrl-click on def
// unselects it: the grid must keep def's content and the editors must still return to plain mode.
TEST_F(LoadingTest, CtrlClickThatUnselectsTheEntryLoadsNothing)
{
    folder.write(u"dicos/abc.dico"_s, "<NOM>=nom\r\n");
    folder.write(u"dicos/def.dico"_s, "<AGE>=age\r\n");
    showWorkFolder(u"dicos"_s);
    clickEntry(u"abc.dico"_s);
    clickEntry(u"def.dico"_s, Qt::ControlModifier);
    ASSERT_EQ(gridLines(w->ValueListEditor_EXT), QStringList{u"<AGE>=age"_s});

    makeEditorsRich();
    clickEntry(u"def.dico"_s, Qt::ControlModifier);

    EXPECT_EQ(list->selectedPath(), QString());
    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), QStringList{u"<AGE>=age"_s});
    EXPECT_TRUE(editorsPlain());
}

// The Down key moves to b.dico and loads it; the tab takes the name without extension in capitals.
TEST_F(LoadingTest, ArrowKeysLoadEachFileInTurn)
{
    folder.write(u"dicos/a.dico"_s, "<A>=1\r\n");
    folder.write(u"dicos/b.dico"_s, "<B>=2\r\n");
    showWorkFolder(u"dicos"_s);
    clickEntry(u"a.dico"_s);
    ASSERT_EQ(gridLines(w->ValueListEditor_EXT), QStringList{u"<A>=1"_s});

    QTest::keyClick(list->itemView(), Qt::Key_Down);

    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), QStringList{u"<B>=2"_s});
    EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), u"B"_s);
}

// Ctrl+O loads the selected, current entry. With the grid cleared and the entry unselected, the
// menu item must load nothing and raise no error.
TEST_F(LoadingTest, LoadDictionaryItemLoadsTheSelectedEntryAndNothingWithoutOne)
{
    folder.write(u"dicos/abc.dico"_s, "<NOM>=nom\r\n");
    showWorkFolder(u"dicos"_s);
    list->setSelected(entryIndex(u"abc.dico"_s), true);
    list->setCurrentIndex(entryIndex(u"abc.dico"_s));

    pressInList(QKeySequence(u"Ctrl+O"_s));
    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), QStringList{u"<NOM>=nom"_s});

    w->ValueListEditor_EXT->strings().clear();
    list->setSelected(entryIndex(u"abc.dico"_s), false);
    choose(u"Chargerledictionnaire1"_s);
    EXPECT_TRUE(w->ValueListEditor_EXT->strings().isEmpty());
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// Velmora's dictionary and the question list are replaced only after a question that counts
// the entries held and the file's lines.
class ReplaceQuestionTest : public LoadingTest
{
protected:
    // The question list holds one item and page 1 is shown, so the tests can see the count of 1
    // and each page change.
    void SetUp() override
    {
        LoadingTest::SetUp();
        // Five lines, two of them blank: the blank ones count too.
        folder.write(u"listes/~VELMORA.DICO"_s, "<_TITRE>=Velmora\r\n\r\n<NOM>=nom\r\n\r\n<AGE>=age\r\n");
        folder.write(u"listes/ORVANTO.DICU"_s, "<NOM>\r\n\r\n<AGE>\r\n\r\n<DDN>\r\n");
        showWorkFolder(u"listes"_s);
        w->JvCheckListBox_QUESTION->setItems({u"<SEXE>"_s});
        // Saved for the question's count and for the cancel checks.
        velmoraBefore = gridLines(w->ValueListEditor_VELMORA);
        w->PageControl_DICOS->setActivePageIndex(1);
    }

    QStringList velmoraBefore;
};

// The question is built from the grid's line count before loading, the name without extension
// (keeping its "~"), and the file's five lines. The blank lines come through as empty grid lines,
// and page 3 is shown.
TEST_F(ReplaceQuestionTest, VelmoraDictionaryIsReplacedOnOk)
{
    dialogs.answerOk();
    clickEntry(u"~VELMORA.DICO"_s);

    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.last().text, replaceVelmoraDictionaryText(velmoraBefore.size(), u"~VELMORA"_s, 5));
    EXPECT_EQ(gridLines(w->ValueListEditor_VELMORA),
              (QStringList{u"<_TITRE>=Velmora"_s, QString(), u"<NOM>=nom"_s, QString(), u"<AGE>=age"_s}));
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 3);
}

// The count of 1 comes from the single item set up. The five lines, blank ones included, replace
// it, and page 0 is shown.
TEST_F(ReplaceQuestionTest, QuestionListIsReplacedOnOkAllUnticked)
{
    dialogs.answerOk();
    clickEntry(u"ORVANTO.DICU"_s);

    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().text, replaceQuestionListText(1, u"ORVANTO"_s, 5));
    EXPECT_EQ(w->JvCheckListBox_QUESTION->items(),
              (QStringList{u"<NOM>"_s, QString(), u"<AGE>"_s, QString(), u"<DDN>"_s}));
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 0);
}

// Each click asks one question, giving two records. After both cancels the grids, the question
// list, the page and the label are all unchanged.
TEST_F(ReplaceQuestionTest, CancelLeavesListsAndPagesAsTheyWere)
{
    const QString velmoraLabel = w->TabSheet1->caption();
    dialogs.answerCancel();
    clickEntry(u"~VELMORA.DICO"_s);
    dialogs.answerCancel();
    clickEntry(u"ORVANTO.DICU"_s);

    EXPECT_EQ(dialogs.records().size(), 2);
    EXPECT_EQ(gridLines(w->ValueListEditor_VELMORA), velmoraBefore);
    EXPECT_EQ(w->JvCheckListBox_QUESTION->items(), QStringList{u"<SEXE>"_s});
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 1);
    EXPECT_EQ(w->TabSheet1->caption(), velmoraLabel) << "no page label changes";
}

// An empty file is announced with 0 lines, and accepting it leaves the question list empty.
// refresh makes the new file appear in the list.
TEST_F(ReplaceQuestionTest, EmptyQuestionListIsAnnouncedAsHoldingNoneAndEmptiesTheList)
{
    folder.write(u"listes/VIDE.DICU"_s, "");
    list->refresh();
    dialogs.answerOk();
    clickEntry(u"VIDE.DICU"_s);

    EXPECT_EQ(dialogs.last().text, replaceQuestionListText(1, u"VIDE"_s, 0));
    EXPECT_EQ(w->JvCheckListBox_QUESTION->count(), 0);
}

// It would go to the internal side without asking, and that page would then save to Velmora's
// own file: refused, as every way to another dictionary's file is.
TEST_F(ReplaceQuestionTest, VelmoraFileInAnInternalFolderIsRefusedToTheInternalSide)
{
    // showFolder is called directly because writing the file already made the folder. The single
    // warning names both labels. The internal grid, its "Interne" label and the
    // ValueListEditor_VELMORA grid all stay unchanged.
    folder.write(u"listes/interne/~VELMORA.DICO"_s, "<NOM>=nom\r\n");
    showFolder(folder.file(u"listes/interne"_s));
    const QStringList internalBefore = gridLines(w->ValueListEditor_INT);
    clickEntry(u"~VELMORA.DICO"_s);

    EXPECT_EQ(dialogs.messages(MessageKind::Warning),
              QStringList{dictionaryLabelTakenText(u"~VELMORA"_s, u"VELMORA"_s)});
    EXPECT_EQ(gridLines(w->ValueListEditor_INT), internalBefore);
    EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"Interne"_s);
    EXPECT_EQ(gridLines(w->ValueListEditor_VELMORA), velmoraBefore);
}

// One row of the script table.
struct ScriptCase
{
    const char *intent;
    QString folder;
    QString file;
    // The PageControl_SCRIPTS page expected to be active, and the page whose editor receives the
    // text.
    int page;
    bool rich;     // the external editor in rich mode afterwards
    // The expected caption of that page's tab.
    QString label;
};

void PrintTo(const ScriptCase &c, std::ostream *out)
{
    *out << c.intent;
}

class ScriptLoadTable : public LoadingTest, public testing::WithParamInterface<ScriptCase>
{
protected:
    // Relies on editors() listing the editors in script page order.
    RichTextEditor *editorOfPage(int page) const { return editors().at(page); }
    TabSheet *labelOfPage(int page) const
    {
        return QList<TabSheet *>{w->TabSheet_TRA_EXT, w->TabSheet_TRA_INT, w->TabSheet_TRA_UNI}.at(page);
    }
};

// The rich case writes RTF; the plain case writes text holding one code-page byte, expected back
// as "à". For RTF, the text must begin with the letter and not contain the RTF source. Only the
// external editor may stay rich, and only for RTF.
TEST_P(ScriptLoadTable, ScriptGoesToTheEditorItsTypeAndPathName)
{
    const ScriptCase &c = GetParam();
    const QByteArray content = c.rich ? QByteArray("{\\rtf1\\ansi{\\b Madame,}\\par}") : QByteArray("Madame,\r\nBien \xE0 vous");
    folder.write(c.folder + u'/' + c.file, content);
    showWorkFolder(c.folder);
    list->setMask(u"*"_s);
    makeEditorsRich();

    clickEntry(c.file);

    EXPECT_EQ(w->PageControl_SCRIPTS->activePageIndex(), c.page);
    RichTextEditor *editor = editorOfPage(c.page);
    if (c.rich)
        EXPECT_TRUE(editor->text().startsWith(u"Madame,"_s) && !editor->text().contains(u"rtf1"_s)) << editor->text().toStdString();
    else
        EXPECT_EQ(editor->text(), u"Madame,\r\nBien à vous"_s);
    EXPECT_EQ(labelOfPage(c.page)->caption(), c.label);
    EXPECT_EQ(w->TRAMEL_EXT->plainTextMode(), !c.rich);
    EXPECT_TRUE(w->TRAMEL_INT->plainTextMode());
    EXPECT_TRUE(w->TRAMEL_ORVANTO->plainTextMode());
}

// ".tramel" goes to page 0 and ".txt" in an internal folder to page 1. ".trau" goes to page 2.
// ".rtf" goes to page 0 even from an internal folder.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptLoadTable,
    testing::Values(ScriptCase{"nominal: script to the external editor", u"scripts"_s, u"bilan.tramel"_s, 0, false,
                               u"BILAN"_s},
                    ScriptCase{"nominal: letter in an internal folder to the internal editor", u"interne"_s,
                               u"lettre.txt"_s, 1, false, u"LETTRE"_s},
                    ScriptCase{"nominal: universal script", u"scripts"_s, u"bilan.trau"_s, 2, false, u"BILAN"_s},
                    ScriptCase{"nominal: RTF letter in an internal folder still goes external, formatted",
                               u"interne"_s, u"courrier.rtf"_s, 0, true, u"COURRIER"_s}),
    test::IntentName());

// The file is removed after the list was read. The error must name the path in native form, and
// the internal grid must stay as it was with page 1 shown.
TEST_F(LoadingTest, FileGoneSinceTheListWasReadShowsTheErrorAndKeepsThePageShownBeforeTheLoad)
{
    const QString path = folder.write(u"interne/parti.dico"_s, "<NOM>=nom\r\n");
    showFolder(folder.file(u"interne"_s));
    ASSERT_TRUE(QFile::remove(path));
    const QStringList internal = gridLines(w->ValueListEditor_INT);

    clickEntry(u"parti.dico"_s);

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(gridLines(w->ValueListEditor_INT), internal);
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 1);
}

// The external editor showed a letter, its caret in the letter's bold dark blue title; a script
// loaded next shows in the plain editor's own format.
TEST_F(LoadingTest, AScriptLoadedAfterALetterShowsInThePlainEditorsOwnFormat)
{
    // The letter's title is bold and uses a colour from the colour table.
    folder.write(u"scripts/lettre.rtf"_s, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}"
                                          "\\f0\\fs32\\b\\cf1 Madame, Monsieur\\par}");
    folder.write(u"scripts/script.TRAMEL"_s, "\xA3[SG : nom]#\r\n<AGE>");
    showWorkFolder(u"scripts"_s);
    list->setMask(u"*"_s);
    clickEntry(u"lettre.rtf"_s);
    ASSERT_FALSE(w->TRAMEL_EXT->plainTextMode());
    // Moves the caret into the title, so the editor's current format is the bold title format; the
    // next line checks this.
    w->TRAMEL_EXT->setSelection(3, 0);
    ASSERT_EQ(w->TRAMEL_EXT->currentCharFormat().fontWeight(), QFont::Bold);

    clickEntry(u"script.TRAMEL"_s);

    ASSERT_TRUE(w->TRAMEL_EXT->plainTextMode());
    EXPECT_EQ(w->TRAMEL_EXT->text(), u"£[SG : nom]#\r\n<AGE>"_s);
    // Every text fragment of the loaded script is checked, so no property carried over from the
    // caret's format goes unnoticed.
    for (QTextBlock block = w->TRAMEL_EXT->document()->begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            // The editor's own format sets none of these: its font and colours are the editor's.
            const QTextCharFormat format = run.fragment().charFormat();
            for (int property : {int(QTextFormat::FontWeight), int(QTextFormat::ForegroundBrush),
                                 int(QTextFormat::FontPointSize), int(QTextFormat::FontFamilies)})
                EXPECT_FALSE(format.hasProperty(property)) << run.fragment().text().toStdString() << " " << property;
        }
    }
}

// A name holding a line break: the label is one line, so the working copy named after it is the
// file the settings record, and the next start finds it.
TEST_F(LoadingTest, ANameHoldingALineBreakGivesALabelNamingTheRecordedWorkingCopy)
{
    // The file name holds a newline; in the label it becomes a space.
    folder.write(u"dicos/A\nB.DICO"_s, "<NOM>=nom\r\n");
    showWorkFolder(u"dicos"_s);
    clickEntry(u"A\nB.DICO"_s);
    ASSERT_EQ(gridLines(w->ValueListEditor_EXT), QStringList{u"<NOM>=nom"_s});
    EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), u"A B"_s);

    // Closing writes the working copy and the settings; processEvents lets the close finish before
    // the settings file is read.
    w->close();
    QCoreApplication::processEvents();
    const QString recorded = INI_ReadString(u"DICO"_s, u"EXTERNE"_s, QString(), w->settingsFile());
    EXPECT_EQ(recorded, w->programFolder() + u"A B.DICO"_s);
    EXPECT_TRUE(QFile::exists(recorded));

    // A new window built from the same environment must find the recorded copy, taking its label
    // and content without error.
    TForm1 next(environment);
    EXPECT_EQ(next.TabSheet_DIC_EXT->caption(), u"A B"_s);
    EXPECT_TRUE(gridLines(next.ValueListEditor_EXT).contains(u"<NOM>=nom"_s));
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// The press first moves the focus: leaving the grid saves it ("Sauvegarde Auto"), a new working
// file appears and the list is re-read before the press reaches it. What the press begins still
// acts on the entry that was under the mouse.
class ExitReReadsTheListTest : public LoadingTest
{
protected:
    // Three more dictionaries go in the root folder, and the list is refreshed. With auto-save on
    // and the label "A", the working copy A.DICO sorts first once written. A click in the first
    // value cell and an "s" leave an unsaved edit, and no working copy exists yet.
    void SetUp() override
    {
        LoadingTest::SetUp();
        for (const char *name : {"b", "c", "d"})
            folder.write(QString::fromLatin1(name) + u".dico"_s, QByteArray("<CLE>=") + name + "\r\n");
        list->refresh();
        w->AUTO_SAVE->setTicked(true);
        // The external working copy, A.DICO, comes first in the list once written.
        w->TabSheet_DIC_EXT->setCaption(u"A"_s);
        grid = w->ValueListEditor_EXT;
        grid->strings().replaceAll({u"<NOM>=nom"_s});
        w->PageControl_DICOS->setActivePageIndex(0);
        // Lets the grid lay out, so the value cell's visual rectangle is valid before the click.
        QCoreApplication::processEvents();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, KeyValueGrid::valueColumn)).center());
        QTest::keyClicks(QApplication::focusWidget(), u"s"_s);
        ASSERT_EQ(gridLines(grid), QStringList{u"<NOM>=noms"_s});
        ASSERT_FALSE(folder.exists(u"A.DICO"_s));
    }

    // Checks that the working copy was saved and that the c entry is selected and loaded under the
    // label "C", with no error.
    void expectCLoaded()
    {
        EXPECT_TRUE(folder.exists(u"A.DICO"_s));
        EXPECT_EQ(list->selectedPath(), QDir::toNativeSeparators(folder.file(u"c.dico"_s)));
        EXPECT_EQ(gridLines(grid), QStringList{u"<CLE>=c"_s});
        EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), u"C"_s);
        EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    }

    KeyValueGrid *grid = nullptr;
};

TEST_F(ExitReReadsTheListTest, AClickLoadsTheEntryClickedNotTheOneMovedUnderTheMouse)
{
    clickEntry(u"c.dico"_s);
    expectCLoaded();
}

// After the load, the double-click must also make exactly one shell call, opening c.dico in the
// text editor.
TEST_F(ExitReReadsTheListTest, ADoubleClickLoadsAndOpensTheEntryClickedNotTheOneMovedUnderTheMouse)
{
    doubleClickEntry(u"c.dico"_s);
    expectCLoaded();
    using Shell = test::RecordingShell;
    const QString c = QDir::toNativeSeparators(folder.file(u"c.dico"_s));
    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::TextEditor, c, {}}}));
}

} // namespace
} // namespace orvanto
