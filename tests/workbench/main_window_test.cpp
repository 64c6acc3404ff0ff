/*
 * Checks the main workbench window through the shared window fixture: window() gives the
 * constructed form, shownWindow() the same form after its show handler has run, folder is the
 * program folder the form is built on, and dialogs records each box the window raises and can
 * queue answers for them. Each test either sets widgets directly or sends real key, mouse and drag
 * events, then compares captions, masks, grid lines, window flags and the dialog records. Page
 * selection and stay-on-top only take effect once the window is shown, so tests that depend on
 * them start from shownWindow(). The two VisualStyle tests use no window and work on the running
 * application's style sheet.
 */
#include "window_fixture.h"

#include "platform/text/key_value_strings.h"
#include "platform/widgets/caption_panel.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/tab_set.h"
#include "platform/widgets/tri_state_check_box.h"
#include "workbench/program_start.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using MainWindowTest = test::WindowFixture;

// Pins the designed state right after construction: panel captions, page labels in tab order, the
// header lines of each dictionary grid, the check boxes, the status bar, the tab sets and the file
// list.
TEST_F(MainWindowTest, WindowShowsItsComponentsAsDesigned)
{
    TForm1 &w = window();
    EXPECT_EQ(w.windowTitle(), u"Orvanto : ***{:- 19.1.1"_s);
    EXPECT_EQ(w.panel_Fichiers->caption(), u"FICHIERS"_s);
    EXPECT_EQ(w.PANEL_HAUT->caption(), u"DICTIONNAIRES (DICO)"_s);
    EXPECT_EQ(w.JvCaptionPanel3->caption(), u"Questions Universelles"_s);
    EXPECT_EQ(w.JvCaptionPanel1->caption(), u"Gestion des Dictionnaires"_s);
    EXPECT_EQ(w.PANEL_TEXTE->caption(), u"SCRIPTS : (TRAMEL)"_s);
    EXPECT_EQ(w.panel_Fichiers->width(), 204);

    QStringList dictionaryPages;
    for (int i = 0; i < w.PageControl_DICOS->count(); ++i)
        dictionaryPages.append(w.PageControl_DICOS->page(i)->caption());
    // Pages are read by index, so this also fixes their order (Externe 0, Interne 1, Fusion 2,
    // Velmora 3), which the page tests elsewhere address by number.
    EXPECT_EQ(dictionaryPages, (QStringList{u"Externe"_s, u"Interne"_s, u"Fusion"_s, u"Velmora"_s}));
    QStringList scriptPages;
    for (int i = 0; i < w.PageControl_SCRIPTS->count(); ++i)
        scriptPages.append(w.PageControl_SCRIPTS->page(i)->caption());
    EXPECT_EQ(scriptPages, (QStringList{u"Externe"_s, u"Interne"_s, u"Universel"_s}));

    // The external and internal grids start with the same three header keys and empty values; the
    // fusion grid starts with no lines at all.
    const QStringList headers = {u"<_AUTEUR>="_s, u"<_TITRE>="_s, u"<_CODE>="_s};
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), headers);
    EXPECT_EQ(w.ValueListEditor_INT->strings().lines(), headers);
    EXPECT_TRUE(w.ValueListEditor_FUSION->strings().lines().isEmpty());
    EXPECT_EQ(w.ValueListEditor_VELMORA->strings().lines(),
              (QStringList{u"<_AUTEUR>=VELMORA"_s, u"<_CODE>=0"_s, u"<_TITRE>=Questions FIXES DE VELMORA"_s,
                           u"<AGE>=£[SG : age]#"_s, u"<CIVILITE>=£[SG : civilité]#"_s, u"<DDN>=SIGNAL(\"dn\")"_s,
                           u"<NOM>=£[SG : nom]#"_s, u"<PRENOM>=£[SG : prénom]#"_s}));
    // The question list holds the header keys alone, without the "=" part the grids carry.
    EXPECT_EQ(w.JvCheckListBox_QUESTION->items(), (QStringList{u"<_AUTEUR>"_s, u"<_TITRE>"_s, u"<_CODE>"_s}));

    EXPECT_EQ(w.AUTO_SAVE->text(), u"Sauvegarde Auto"_s);
    // Sauvegarde Auto starts ticked; the start state of Traduction Auto is not checked here, only
    // its text.
    EXPECT_TRUE(w.AUTO_SAVE->ticked());
    EXPECT_EQ(w.AUTO_TRAD->text(), u"Traduction Auto"_s);
    EXPECT_EQ(w.StatusBar1->panelText(0), u"Presse-Papier"_s);
    EXPECT_EQ(w.StatusBar1->panelText(1), QString());
    EXPECT_EQ(w.TabSet1->tabIndex(), 0);
    // Five file type tabs with tab 0 selected; the filter tests rely on tab 1 being TRA and tab 4
    // being the catch-all one.
    EXPECT_EQ(w.TabSet1->count(), 5);
    EXPECT_EQ(w.TabSet2->tabText(1), u"Dico.INT"_s);
    // The start mask comes from the design and is not built from FileTypeWord: the first rebuild
    // from "dico" gives "*.dico*", as the filter tests show.
    EXPECT_EQ(w.JvFileListBox1->mask(), u"*.dic?"_s);
    // The list's folder is reported with native separators, so the comparison converts the
    // fixture's path the same way.
    EXPECT_EQ(w.JvFileListBox1->folder(), QDir::toNativeSeparators(folder.path()));
    EXPECT_EQ(w.FileTypeWord, u"dico"_s);
    EXPECT_TRUE(w.TRAMEL_EXT->plainTextMode());
    EXPECT_EQ(w.TRAMEL_EXT->toolTip(), u"TRAMEL ou COURRIER EXTERNE/SOURCE (à traduire)"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->toolTip(), u"TRAMEL ou COURRIER  en langage UNIVERSEL"_s);
}

// DIR.root and DIR.actif are both the program folder with a trailing slash; DIR.sauve is its SAUVE
// subfolder, also ending in a slash.
TEST_F(MainWindowTest, ProgramFoldersAreSetAtCreation)
{
    TForm1 &w = window();
    const QString root = folder.path() + u'/';
    EXPECT_EQ(w.DIR.root, root);
    EXPECT_EQ(w.DIR.actif, root);
    EXPECT_EQ(w.DIR.sauve, root + u"SAUVE/"_s);
}

// Before showing, both page controls sit on page 2 (Fusion and Universel); the show handler is
// what moves both to page 0.
TEST_F(MainWindowTest, ShowingTheWindowSelectsTheFirstPageOfBothPageControls)
{
    TForm1 &w = window();
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 2);
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 2);
    shownWindow();
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 0);
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 0);
}

TEST_F(MainWindowTest, StayOnTopFollowsTheItemsClickNotItsRestoredTick)
{
    TForm1 &w = window();
    // A tick restored from the settings applies nothing until the window is shown.
    w.chk_StayOnTop->setChecked(true);
    // setChecked alone changes only the tick: the window flags are read from it by the show
    // handler, not by a handler on the tick.
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    shownWindow();
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);

    // Changing the style does not run the show handler again: the pages stay where they are.
    w.PageControl_DICOS->setActivePageIndex(1);
    // trigger() toggles the tick as a click does, and the triggered handler applies the new state
    // to the window flags at once.
    w.chk_StayOnTop->trigger();
    EXPECT_FALSE(w.chk_StayOnTop->isChecked());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // setWindowFlags hides a widget in Qt, so this checks that the window is shown again after the
    // style change.
    EXPECT_TRUE(w.isVisible());
    // Page 1 survives the style change, proving the show handler did not run again and reset the
    // page to 0.
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 1);
    w.chk_StayOnTop->trigger();
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 1);
}

TEST_F(MainWindowTest, OpeningTheTramelMenuFramesTheFocusedEditorsSelection)
{
    TForm1 &w = shownWindow();
    w.TRAMEL_EXT->setText(u"avant abc après"_s);
    w.TRAMEL_EXT->setFocus();
    w.TRAMEL_EXT->setSelection(6, 3);
    Q_EMIT w.TRA1->aboutToShow();
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"avant /* abc */ après"_s);

    // With nothing selected, opening a menu writes nothing.
    w.TRAMEL_ORVANTO->setText(u"abc"_s);
    w.TRAMEL_ORVANTO->setFocus();
    // A length of 0 is an empty selection at position 1, so there is nothing to frame.
    w.TRAMEL_ORVANTO->setSelection(1, 0);
    Q_EMIT w.TRA1->aboutToShow();
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"abc"_s);

    // With a grid focused, no text changes.
    w.ValueListEditor_EXT->setFocus();
    const QString before = w.TRAMEL_EXT->text();
    Q_EMIT w.TRA1->aboutToShow();
    EXPECT_EQ(w.TRAMEL_EXT->text(), before);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(MainWindowTest, FileTypeTabsBuildTheFileListMask)
{
    TForm1 &w = shownWindow();
    EXPECT_EQ(w.JvFileListBox1->mask(), u"*.dic?"_s);

    // Each step acts, then the mask, the file type word and TabSet2's visibility are compared;
    // steps share one window in order, so the "~" filter from step two carries into the later
    // masks.
    struct Step { const char *intent; std::function<void()> act; QString mask; QString word; bool tabSet2Visible; };
    const Step steps[] = {
        {"choosing TRA lists scripts and hides the dictionary side tabs", [&] { w.TabSet1->setTabIndex(1); },
         u"*.TRA*"_s, u"TRA"_s, false},
        {"a filter selects names that begin with it", [&] { w.Edit_MASK->setText(u"~"_s); },
         u"~*.TRA*"_s, u"TRA"_s, false},
        {"choosing DIC again shows the side tabs", [&] { w.TabSet1->setTabIndex(0); },
         u"~*.DIC*"_s, u"DIC"_s, true},
        {"the last tab lists every name holding a dot", [&] { w.TabSet1->setTabIndex(4); },
         u"~*.**"_s, u"*"_s, false},
    };
    // The mask is filter + "*." + word + "*": with filter "~" and word "DIC" that gives "~*.DIC*",
    // and with the catch-all word "*" it gives "~*.**".
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(w.JvFileListBox1->mask(), step.mask) << step.intent;
        EXPECT_EQ(w.FileTypeWord, step.word) << step.intent;
        EXPECT_EQ(w.TabSet2->isVisible(), step.tabSet2Visible) << step.intent;
    }
}

// Typing in the filter rebuilds the mask from the current FileTypeWord, which is still the start
// word "dico" because no tab has been chosen.
TEST_F(MainWindowTest, FilterTypedBeforeAnyTabChangeKeepsTheStartWord)
{
    TForm1 &w = shownWindow();
    w.Edit_MASK->setFocus();
    QTest::keyClicks(w.Edit_MASK, u"~"_s);
    // The file type word is still "dico": only ".DICO..." names are listed, ".DICU" ones go.
    EXPECT_EQ(w.JvFileListBox1->mask(), u"~*.dico*"_s);
}

// Esc is sent to the list's item view, not to the filter: it clears the filter, moves the focus
// there and rebuilds the mask with an empty filter, giving "*.dico*".
TEST_F(MainWindowTest, EscInTheFilterOrTheFileListEmptiesAndFocusesTheFilter)
{
    TForm1 &w = shownWindow();
    w.Edit_MASK->setText(u"abc"_s);
    w.JvFileListBox1->itemView()->setFocus();
    QTest::keyClick(w.JvFileListBox1->itemView(), Qt::Key_Escape);
    EXPECT_EQ(w.Edit_MASK->text(), QString());
    EXPECT_TRUE(w.Edit_MASK->hasFocus());
    EXPECT_EQ(w.JvFileListBox1->mask(), u"*.dico*"_s);
}

// On pages 0 and 1 the double click copies the page's label into the filter; the Fusion and
// Velmora pages both give "OVX".
TEST_F(MainWindowTest, DoubleClickInTheFilterTakesTheShownDictionarysLabel)
{
    TForm1 &w = shownWindow();
    struct Case { int page; QString filter; };
    const Case cases[] = {{0, u"Externe"_s}, {1, u"Interne"_s}, {2, u"OVX"_s}, {3, u"OVX"_s}};
    for (const Case &c : cases) {
        w.PageControl_DICOS->setActivePageIndex(c.page);
        QTest::mouseDClick(w.Edit_MASK, Qt::LeftButton);
        EXPECT_EQ(w.Edit_MASK->text(), c.filter) << "page " << c.page;
    }
}

TEST_F(MainWindowTest, AFileDroppedOnAnyControlReachesTheDropHandler)
{
    TForm1 &w = shownWindow();
    // folder.write creates the dictionary file in the program folder and returns its path for the
    // drop's URL.
    const QString path = folder.write(u"abc.dico"_s, "<NOM>=x\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The events go to the editor's viewport, where a text editor takes drops; the enter event
    // must be accepted for a drop to follow it.
    QWidget *target = w.TRAMEL_EXT->viewport();
    // The confirmation the drop raises is answered with Cancel, so the file is never loaded.
    dialogs.answerCancel();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    // Lets any handling the drop queued run before the editor and dialogs are checked.
    QCoreApplication::processEvents();
    // The editor did not take the file as text; the drop handler asks first.
    EXPECT_EQ(w.TRAMEL_EXT->text(), QString());
    // Exactly one box: the confirmation before loading, with no text inserted by the editor
    // itself.
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_TRUE(dialogs.last().text.startsWith(u"Vous êtes sur le point de charger un nouveau "_s));
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(MainWindowTest, ClosingWithCtrlQClosesWithoutAsking)
{
    TForm1 &w = shownWindow();
    QTest::keySequence(&w, QKeySequence(u"Ctrl+Q"_s));
    EXPECT_FALSE(w.isVisible());
    // Ctrl+Q closes the window without any confirmation box being recorded.
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// A press on a grid cell, as the user makes it.
void pressCell(KeyValueGrid *grid, int row, Qt::MouseButton button = Qt::LeftButton)
{
    // Rows are numbered from 1 here as EditRow counts them, so row r is model row r-1:
    // pressCell(grid, 3) presses model row 2 and the window records EditRow 3.
    const QModelIndex index = grid->model()->index(row - 1, KeyValueGrid::valueColumn);
    QTest::mouseClick(grid->viewport(), button, {}, grid->visualRect(index).center());
}

TEST_F(MainWindowTest, GridsShareOneRememberedRowAndColumn)
{
    TForm1 &w = shownWindow();
    // EditRow starts at 0, which no press produces, so a changed value proves the handler ran.
    EXPECT_EQ(w.EditRow, 0);
    pressCell(w.ValueListEditor_EXT, 3);
    EXPECT_EQ(w.EditRow, 3);
    // Presses land on the value column, which the window records as column 1.
    EXPECT_EQ(w.EditCol, 1);

    // The Velmora grid reports through the internal grid's handler into the same row.
    w.PageControl_DICOS->setActivePageIndex(3);
    pressCell(w.ValueListEditor_VELMORA, 7);
    EXPECT_EQ(w.EditRow, 7);

    // The fusion grid reports nothing.
    w.ValueListEditor_FUSION->strings().replaceAll({u"a=b"_s});
    w.PageControl_DICOS->setActivePageIndex(2);
    pressCell(w.ValueListEditor_FUSION, 1);
    EXPECT_EQ(w.EditRow, 7);
}

TEST_F(MainWindowTest, ClickInADictionaryGridTurnsTheFileListToDictionaries)
{
    TForm1 &w = shownWindow();
    w.TabSet1->setTabIndex(1);
    // ASSERT stops the test if the file list did not reach the TRA mask, since the checks below
    // only mean something from there.
    ASSERT_EQ(w.JvFileListBox1->mask(), u"*.TRA*"_s);
    pressCell(w.ValueListEditor_EXT, 1);
    // A press in the external grid moves the file list back to tab 0 with the DIC word and shows
    // TabSet2 again.
    EXPECT_EQ(w.TabSet1->tabIndex(), 0);
    EXPECT_EQ(w.JvFileListBox1->mask(), u"*.DIC*"_s);
    EXPECT_TRUE(w.TabSet2->isVisible());
}

TEST(VisualStyle, MissingStyleIsReportedAndTheDefaultLookStays)
{
    test::ScriptedDialogs dialogs;
    auto &app = *qobject_cast<QApplication *>(QCoreApplication::instance());
    // An unknown style name makes selectVisualStyle return false and report one error naming the
    // style.
    EXPECT_FALSE(selectVisualStyle(app, u"Nulle Part"_s, dialogs));
    EXPECT_EQ(dialogs.errors(), QStringList{u"Style 'Nulle Part' non trouvé"_s});
}

TEST(VisualStyle, TheWorkbenchStyleIsAmongTheResources)
{
    test::ScriptedDialogs dialogs;
    auto &app = *qobject_cast<QApplication *>(QCoreApplication::instance());
    const QString previous = app.styleSheet();
    EXPECT_TRUE(selectVisualStyle(app, kVisualStyleName, dialogs));
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_FALSE(app.styleSheet().isEmpty());
    // Restores the earlier style sheet so tests run later in the same process see the default
    // look.
    app.setStyleSheet(previous);
}

} // namespace
} // namespace orvanto
