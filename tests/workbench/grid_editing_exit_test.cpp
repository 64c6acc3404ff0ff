/*
 * Checks which focus exits run when the focus leaves a dictionary grid, and which dictionary files
 * the auto-save then writes. The GridExit fixture hooks the window's focus tracker in SetUp so
 * that every exit appends the exited control's object name to exits. enter() puts the focus in a
 * grid and then empties that record, and saved() reports which of the two dictionary files now
 * exist in the folder. The table test moves the focus to one of four targets and compares both
 * records with the row. Further tests check that popup menus, dialogs, other windows, menu use and
 * a failed save are not counted as leaving.
 */
#include "grid_editing_fixture.h"
#include "main_menu_driving.h"

#include "platform/commands/focus_exit_tracker.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/case_names.h"
#include "support/qt_printers.h"

#include <QDateTime>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Leaving a dictionary grid: which exits run, in which order, and what the auto-save writes.
// The exits are followed through the window's focus tracker, so the order shows whatever the
// page control's own exit does.
class GridExit : public test::GridEditingFixture
{
protected:
    // The tracker is looked up only after the base SetUp, which sets w. If the tracker is missing,
    // ASSERT_NE ends the test before any exit could be recorded.
    void SetUp() override
    {
        GridEditingFixture::SetUp();
        FocusExitTracker *tracker = w->findChild<FocusExitTracker *>();
        ASSERT_NE(tracker, nullptr);
        // Only the object name is kept, so the expected lists below compare names such as kExt and
        // kPages, not pointers.
        tracker->onExit = [this](QWidget *control) { exits.append(control->objectName()); };
    }

    // Puts the focus in a grid as the user does: a click on one of its values.
    void enter(KeyValueGrid *grid)
    {
        // Row 1 is the first line: row 0 is the title row, which the fixture maps to the header.
        show(grid, {u"<NOM>=nom"_s});
        click(grid, 1);
        ASSERT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
        // Emptied after the click, so any exit that entering the grid causes is not counted. Only
        // exits from the step under test remain.
        exits.clear();
    }

    // Checks only these two names, always in this order, so a row that expects both files must
    // list Externe.DICO first. A file that exists for any reason counts as saved.
    QStringList saved() const
    {
        QStringList files;
        for (const QString &name : {u"Externe.DICO"_s, u"Interne.DICO"_s}) {
            if (folder.exists(name))
                files.append(name);
        }
        return files;
    }

    // Object names of exited controls, in the order the tracker reported them.
    QStringList exits;
};

enum class From { External, Internal };
enum class To { ExternalScript, InternalPageTab, DictionaryTabStrip, FileMask };

struct ExitCase
{
    // Shown by the test name generator and read by whoever studies a failure.
    const char *intent;
    From from;
    To to;
    // Tri-state on purpose: the PartiallyChecked row expects the same result as Unchecked.
    Qt::CheckState autoSave;
    // The exact sequence expected, so {kExt, kPages} also requires the grid's exit to run before
    // the page control's.
    QStringList exits;
    QStringList saved;
};

class GridExitTable : public GridExit, public testing::WithParamInterface<ExitCase>
{
protected:
    // Each target is reached the way a user reaches it. The tab strip gets the focus through
    // setFocus, not a click, so no page change happens.
    void moveFocus(To to)
    {
        switch (to) {
        case To::ExternalScript:
            // A point near the top left of the script editor's viewport, inside its visible area.
            QTest::mouseClick(w->TRAMEL_EXT->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            break;
        case To::InternalPageTab: {
            QTabBar *tabs = w->PageControl_DICOS->tabBar();
            // Tab 1 is the internal page, the same index pageOf gives the internal grid.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            break;
        }
        case To::DictionaryTabStrip:
            w->PageControl_DICOS->tabBar()->setFocus(Qt::TabFocusReason);
            break;
        case To::FileMask:
            QTest::mouseClick(w->Edit_MASK, Qt::LeftButton);
            break;
        }
        // Lets the focus events and the exits they trigger run before the test reads exits and the
        // folder.
        QCoreApplication::processEvents();
    }
};

TEST_P(GridExitTable, RunsTheGridsExitThenThePageControlsOnlyWhenLeavingThePageControl)
{
    const ExitCase &row = GetParam();
    // Set before entering the grid, so the exit sees the option as the row wants it.
    w->AUTO_SAVE->setCheckState(row.autoSave);
    enter(row.from == From::External ? w->ValueListEditor_EXT : w->ValueListEditor_INT);

    moveFocus(row.to);

    // Example: external grid to the internal page tab gives {kExt} only, because the focus stays
    // inside the page control, and Externe.DICO is still saved when the option is checked.
    EXPECT_EQ(exits, row.exits);
    EXPECT_EQ(saved(), row.saved);
    // On failure, every error text is joined into the message.
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
}

// These names must equal the controls' objectName values, because the tracker hook records those.
const QString kExt = u"ValueListEditor_EXT"_s;
const QString kInt = u"ValueListEditor_INT"_s;
const QString kPages = u"PageControl_DICOS"_s;

INSTANTIATE_TEST_SUITE_P(
    Table, GridExitTable,
    testing::Values(
        ExitCase{"nominal: external grid to a script editor saves the external dictionary", From::External,
                 To::ExternalScript, Qt::Checked, {kExt, kPages}, {u"Externe.DICO"_s}},
        ExitCase{"nominal: external grid to the internal page saves only the external dictionary", From::External,
                 To::InternalPageTab, Qt::Checked, {kExt}, {u"Externe.DICO"_s}},
        ExitCase{"nominal: external grid to the dictionary tabs runs only the grid's exit", From::External,
                 To::DictionaryTabStrip, Qt::Checked, {kExt}, {u"Externe.DICO"_s}},
        ExitCase{"nominal: internal grid to the file mask saves the internal dictionary", From::Internal,
                 To::FileMask, Qt::Checked, {kInt, kPages}, {u"Interne.DICO"_s}},
        ExitCase{"nominal: option off saves nothing", From::External, To::ExternalScript, Qt::Unchecked,
                 {kExt, kPages}, {}},
        ExitCase{"edge: the grey option counts as off", From::Internal, To::FileMask, Qt::PartiallyChecked,
                 {kInt, kPages}, {}},
        ExitCase{"edge: option off, clicking the internal page saves nothing", From::External,
                 To::InternalPageTab, Qt::Unchecked, {kExt}, {}}),
    test::IntentName());

// ---- Focus that goes elsewhere than another control of the window -------------------------------

TEST_F(GridExit, APopupMenuOpenedAndClosedIsNoExit)
{
    enter(w->ValueListEditor_EXT);
    // Row 1 is a value cell, so the grid's own popup menu is what opens.
    QMenu *menu = rightClick(w->ValueListEditor_EXT, 1);
    ASSERT_NE(menu, nullptr);
    menu->close();
    QCoreApplication::processEvents();

    EXPECT_TRUE(exits.isEmpty());
    EXPECT_TRUE(saved().isEmpty());
    // Checked through the window's idea of the focused control, not only through QApplication.
    EXPECT_TRUE(w->ValueListEditor_EXT->isAncestorOf(w->focusedControl()));
}

TEST_F(GridExit, ADialogOrAnotherWindowTakingTheFocusIsNoExit)
{
    enter(w->ValueListEditor_EXT);

    // The dialog is a child of w but a window of its own, so its line edit takes the focus away
    // from the main window.
    QDialog dialog(w);
    auto *answer = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(answer);
    dialog.show();
    // Activation comes first, so the setFocus that follows really moves the application focus into
    // the dialog.
    QApplication::setActiveWindow(&dialog);
    answer->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    dialog.close();

    // A top-level widget with no parent stands for another window of the application.
    QWidget other;
    auto *elsewhere = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    elsewhere->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    // Giving the activation back must return the focus to the grid without any exit having been
    // counted in between.
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();

    EXPECT_TRUE(exits.isEmpty());
    EXPECT_TRUE(saved().isEmpty());
    EXPECT_TRUE(w->ValueListEditor_EXT->isAncestorOf(w->focusedControl()));
}

// ---- Using the window's menus is not leaving the grid ----------------------------------------------

// Every file of the program folder with its time of change and its bytes.
QMap<QString, std::pair<QDateTime, QByteArray>> filesIn(const QString &path)
{
    // Keyed by the path the iterator gives. Hidden files and subfolders are included, so any new,
    // removed or rewritten file changes the map.
    QMap<QString, std::pair<QDateTime, QByteArray>> files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile bytes(file);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value. An unreadable file is still stored, with whatever readAll gave.
        EXPECT_TRUE(bytes.open(QIODevice::ReadOnly)) << file.toStdString();
        // Both the time and the bytes are kept, so a rewrite with identical content is still
        // caught by its new time.
        files.insert(file, {QFileInfo(file).lastModified(), bytes.readAll()});
    }
    return files;
}

enum class MenuUse { AltAlone, MouseMenuLeftWithEsc, KeyboardMenuLeftWithEsc, ToolButtonTabbedTo };

struct MenuUseCase
{
    const char *intent;
    MenuUse use;
};

class GridMenuUse : public GridExit, public testing::WithParamInterface<MenuUseCase>
{
protected:
    // Every way of using the menus ends with leaveMenusWithEsc, so each case starts the final
    // checks with no menu open.
    void use(MenuUse how)
    {
        switch (how) {
        case MenuUse::AltAlone:
            test::pressAltAlone();
            // Alt pressed alone must move the focus to the menu bar, or the case would not use the
            // menus at all.
            EXPECT_EQ(QApplication::focusWidget(), w->menuBar());
            break;
        case MenuUse::MouseMenuLeftWithEsc:
            EXPECT_NE(test::openMainMenuWithMouse(*w, u"DICO1"_s), nullptr);
            // Esc goes to the open popup itself, which closes it.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            break;
        case MenuUse::KeyboardMenuLeftWithEsc:
            EXPECT_NE(test::openMainMenuFromKeyboard(*w, u"DICO1"_s), nullptr);
            break;
        case MenuUse::ToolButtonTabbedTo: {
            QWidget *button = w->ToolBar1->widgetForAction(w->ToolBar1->actions().front());
            ASSERT_NE(button, nullptr);
            button->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            EXPECT_TRUE(button->hasFocus());
            // While the tool button holds the keyboard, the window still reports the grid as the
            // focused control: the button does not count as a control to leave to.
            EXPECT_TRUE(w->ValueListEditor_EXT->isAncestorOf(w->focusedControl()));
            // Backtab returns the focus to the grid, the way Shift+Tab would.
            w->ValueListEditor_EXT->setFocus(Qt::BacktabFocusReason);
            break;
        }
        }
        test::leaveMenusWithEsc(*w);
    }
};

// With "Sauvegarde Auto" ticked and a value typed, nothing is saved or tidied (the tidying would
// cut the value at its colon), the remembered row stays, and the grid keeps the keyboard.
TEST_P(GridMenuUse, NeitherSavesNorTidiesAndTheGridKeepsTheFocus)
{
    w->AUTO_SAVE->setTicked(true);
    KeyValueGrid *grid = w->ValueListEditor_EXT;
    show(grid, {u"<A>=a"_s, u"<NOM>=nom"_s});
    click(grid, 2);
    // Typed into the open cell editor of row 2, the <NOM> line. The colon is what a tidying step
    // would cut at.
    QTest::keyClicks(QApplication::focusWidget(), u" : x"_s);
    // The typed text must already be in the dictionary lines before the menus are used, so that an
    // unchanged list later proves nothing was tidied.
    ASSERT_EQ(grid->strings().lines(), (QStringList{u"<A>=a"_s, u"<NOM>=nom : x"_s}));
    w->ValueListEditor_INTSetEditText(1, 1, QString());
    exits.clear();
    // A snapshot of the whole program folder, taken after every set-up step, so only the menu use
    // itself can change it.
    const auto before = filesIn(folder.path());

    use(GetParam().use);

    EXPECT_TRUE(exits.isEmpty()) << exits.join(u' ').toStdString();
    // Any file written, created or removed during the menu use makes the two maps differ.
    EXPECT_EQ(filesIn(folder.path()), before);
    EXPECT_EQ(grid->strings().lines(), (QStringList{u"<A>=a"_s, u"<NOM>=nom : x"_s}));
    EXPECT_EQ(w->EditRow, 1);
    EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridMenuUse,
    testing::Values(MenuUseCase{"nominal: Alt alone, then Esc", MenuUse::AltAlone},
                    MenuUseCase{"nominal: a menu opened with the mouse and left with Esc",
                                MenuUse::MouseMenuLeftWithEsc},
                    MenuUseCase{"nominal: a menu opened from the keyboard and left with Esc",
                                MenuUse::KeyboardMenuLeftWithEsc},
                    MenuUseCase{"edge: a tool button reached with Tab, then back", MenuUse::ToolButtonTabbedTo}),
    test::IntentName());

// A save that fails on leaving the grid shows its error and keeps the focus in the grid: the
// page control's exit does not run, and the file is left as it was.
TEST_F(GridExit, AFailedAutoSaveShowsItsErrorAndKeepsTheFocusInTheGrid)
{
    // Written with CRLF line ends, and compared byte for byte at the end.
    folder.write(u"Externe.DICO"_s, QByteArray("<OLD>=1\r\n"));
    // Read-only for the owner and group, so saving on exit fails.
    QFile::setPermissions(folder.file(u"Externe.DICO"_s), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    w->AUTO_SAVE->setTicked(true);
    enter(w->ValueListEditor_EXT);

    QTest::mouseClick(w->TRAMEL_EXT->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QCoreApplication::processEvents();

    // The grid's exit ran and saved, unsuccessfully; the page control's exit is absent because the
    // failure stops it.
    EXPECT_EQ(exits, QStringList{kExt});
    EXPECT_EQ(dialogs.errors().size(), 1);
    // The old content is still there, so the failed save left the file untouched.
    EXPECT_EQ(folder.read(u"Externe.DICO"_s), QByteArray("<OLD>=1\r\n"));
    EXPECT_TRUE(w->ValueListEditor_EXT->isAncestorOf(w->focusedControl()));
}

} // namespace
} // namespace orvanto
