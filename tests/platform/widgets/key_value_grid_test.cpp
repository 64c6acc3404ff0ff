/*
 * Drives a KeyValueGrid through simulated typing, mouse presses, keys, focus moves and program
 * edits. It checks the order of the calls to the onSetEditText, onClick and onDblClick handlers,
 * and what the grid's KeyValueStrings hold at each call. The fixture logs every report together
 * with a copy of the lines at that moment, so a test can tell whether a keystroke was already
 * stored when it was reported. Grid rows count from 1, with row 0 the title row, while model rows
 * start at 0, and cellCentre converts between them. Most tests call show() before load(), since
 * the cell editor is opened on a grid on screen.
 */
#include "platform/commands/command_dispatcher.h"
#include "platform/platform_error.h"
#include "platform/widgets/key_value_grid.h"

#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// One call of onSetEditText as the fixture received it: column, grid row and editor text.
struct Report
{
    int col;
    int row;
    QString text;
    QStringList linesThen; // the grid's lines when the report came
};

// One editable grid in a window of its own, beside a line edit to take the focus away.
class KeyValueGridTest : public ::testing::Test
{
protected:
    // m_dialogs and m_dispatcher are declared before m_window, so they are built before the grid
    // that uses them and destroyed after the window that owns it; the window also goes before
    // m_events and m_reports, which the grid's handlers write to.
    KeyValueGridTest()
    {
        auto *layout = new QVBoxLayout(&m_window);
        m_grid = new KeyValueGrid(m_dispatcher);
        m_elsewhere = new QLineEdit;
        layout->addWidget(m_grid);
        layout->addWidget(m_elsewhere);
        m_window.resize(400, 300);
        // Each report is logged twice: in m_events, to check its order against clicks, double
        // clicks and menus, and in m_reports with the lines as they stand at the call.
        m_grid->onSetEditText = [this](int col, int row, const QString &text) {
            m_events.append(u"report %1"_s.arg(row));
            m_reports.append({col, row, text, m_grid->strings().lines()});
        };
        m_grid->onClick = [this] { m_events.append(u"click"_s); };
        m_grid->onDblClick = [this] { m_events.append(u"dblclick"_s); };
    }

    void show()
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        // Lets the grid handle the layout and focus events queued by showing the window before the
        // test acts on it.
        QCoreApplication::processEvents();
    }

    // Fills the grid and forgets whatever the filling reported.
    void load(const QStringList &lines)
    {
        m_grid->strings().replaceAll(lines);
        // Runs whatever the filling queued, so that reports it causes later are cleared with the
        // rest.
        QCoreApplication::processEvents();
        m_reports.clear();
        m_events.clear();
    }

    QLineEdit *editor() const { return m_grid->cellEditor(); }

    QPoint cellCentre(int row, int col) const
    {
        // Grid row r is model row r - 1, because grid row 0 is the title row; cellCentre(3, 1) is
        // the centre of model index (2, 1).
        return m_grid->visualRect(m_grid->model()->index(row - 1, col)).center();
    }

    void press(Qt::MouseButton button, int row, int col)
    {
        QTest::mousePress(m_grid->viewport(), button, {}, cellCentre(row, col));
        QTest::mouseRelease(m_grid->viewport(), button, {}, cellCentre(row, col));
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the cell editor, which holds the focus in an editable grid; tests of a
        // read-only grid send their keys to the grid itself.
        QTest::keyClick(editor(), Qt::Key(key), modifiers);
    }

    test::ScriptedDialogs m_dialogs;
    CommandDispatcher m_dispatcher{m_dialogs};
    QList<Report> m_reports;
    QStringList m_events;
    QWidget m_window;
    KeyValueGrid *m_grid = nullptr;
    QLineEdit *m_elsewhere = nullptr;
};

// --- Typing --------------------------------------------------------------------------------

TEST_F(KeyValueGridTest, EveryKeystrokeIsInTheLineWhenItIsReported)
{
    show();
    load({u"<NOM>="_s, u"<AGE>=12"_s});
    // Three keystrokes give three reports, each made once the line already holds the text typed so
    // far.
    QTest::keyClicks(editor(), u"Dup"_s);

    ASSERT_EQ(m_reports.size(), 3);
    const QStringList typed{u"D"_s, u"Du"_s, u"Dup"_s};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_reports[i].col, 1);
        EXPECT_EQ(m_reports[i].row, 1);
        EXPECT_EQ(m_reports[i].text, typed[i]);
        EXPECT_EQ(m_reports[i].linesThen.value(0), u"<NOM>="_s + typed[i]);
    }
    EXPECT_TRUE(m_dialogs.errors().isEmpty());
}

TEST_F(KeyValueGridTest, TypingKeepsTheTextCursorWhereTheUserPutIt)
{
    show();
    load({u"<NOM>=Dpont"_s});
    // With the cursor after D, "u" gives Dupont with the cursor after u, and "!" must land there
    // too, giving Du!pont; the grid storing each keystroke must not move the cursor.
    editor()->setCursorPosition(1);
    QTest::keyClicks(editor(), u"u"_s);
    QTest::keyClicks(editor(), u"!"_s);
    EXPECT_EQ(m_grid->strings().line(0), u"<NOM>=Du!pont"_s);
}

TEST_F(KeyValueGridTest, AValueWithLineBreaksKeepsThemThroughTyping)
{
    show();
    // The value holds a CR LF pair inside a single-line editor; appending must rewrite the line
    // without losing the break.
    load({u"<ADR>=1 rue Haute\r\n75001 Paris"_s});
    editor()->end(false);
    QTest::keyClicks(editor(), u"!"_s);
    EXPECT_EQ(m_grid->strings().line(0), u"<ADR>=1 rue Haute\r\n75001 Paris!"_s);
}

TEST_F(KeyValueGridTest, TypingIntoTheEmptyRowOfAnEmptyGridCreatesALine)
{
    show();
    load({});
    QTest::keyClicks(editor(), u"x"_s);
    EXPECT_EQ(m_grid->strings().lines(), QStringList{u"=x"_s});
    // Two rows, the title row and the new line: the placeholder row became the line instead of a
    // row being added under it, and it stays current.
    EXPECT_EQ(m_grid->rowCount(), 2);
    EXPECT_EQ(m_grid->currentRow(), 1);
}

// --- Mouse presses -------------------------------------------------------------------------

struct PressCase
{
    const char *label;
    Qt::MouseButton button;
    int row; // 0: the title row
    int col;
    int currentAfter;
};

class KeyValueGridPress : public KeyValueGridTest, public ::testing::WithParamInterface<PressCase> {};

// Whatever the press, exactly one report follows, always for the value column of the row current
// after it, even when the key column was pressed; a press that moves nothing reports row 2 again.
TEST_P(KeyValueGridPress, ReportsTheCurrentCellOnceThePressHasMovedIt)
{
    const PressCase &c = GetParam();
    show();
    load({u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s});
    m_grid->setCurrentRow(2);
    m_events.clear();

    if (c.row == 0) {
        const QHeaderView *titles = m_grid->horizontalHeader();
        // Five pixels into the section, so the press lands inside the value column's title and not
        // on its border.
        const QPoint where(titles->sectionViewportPosition(c.col) + 5, titles->height() / 2);
        QTest::mousePress(titles->viewport(), c.button, {}, where);
    } else {
        QTest::mousePress(m_grid->viewport(), c.button, {}, cellCentre(c.row, c.col));
    }

    EXPECT_EQ(m_grid->currentRow(), c.currentAfter);
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_EQ(m_reports[0].row, c.currentAfter);
    EXPECT_EQ(m_reports[0].col, 1);
    // The reported text is the value of the current line, model row currentAfter - 1.
    EXPECT_EQ(m_reports[0].text, m_grid->strings().valueAt(c.currentAfter - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridPress,
    ::testing::Values(PressCase{"nominal: a left press on a value makes it current", Qt::LeftButton, 3, 1, 3},
                      PressCase{"nominal: a right press on a value makes its row current", Qt::RightButton, 3, 1, 3},
                      PressCase{"nominal: a right press on a key makes its row current", Qt::RightButton, 1, 0, 1},
                      PressCase{"nominal: a left press on a key makes its row current", Qt::LeftButton, 3, 0, 3},
                      PressCase{"edge: a right press on the title row moves nothing", Qt::RightButton, 0, 1, 2},
                      PressCase{"edge: a middle press moves nothing", Qt::MiddleButton, 1, 1, 2},
                      PressCase{"edge: a press on the title row moves nothing", Qt::LeftButton, 0, 1, 2}),
    test::LabelledCaseName());

// --- The row pointed at --------------------------------------------------------------------------

enum class Where { Value, Key, Title, BelowTheLastRow };

struct PointCase
{
    const char *label;
    Qt::MouseButton button;
    Where where;
    int row;
    int pointedRow; // 0: no row
};

class KeyValueGridPointedRow : public KeyValueGridTest, public ::testing::WithParamInterface<PointCase>
{
protected:
    // The surface and the point a press at that place goes to.
    std::pair<QWidget *, QPoint> place(Where where, int row, int col) const
    {
        // Title and BelowTheLastRow ignore row; Value leaves the switch for the return below it,
        // so every enumerator yields a place.
        switch (where) {
        case Where::Title: {
            const QHeaderView *titles = m_grid->horizontalHeader();
            return {titles->viewport(), QPoint(titles->sectionViewportPosition(col) + 5, titles->height() / 2)};
        }
        case Where::BelowTheLastRow:
            // Five pixels above the viewport's bottom, in the space left under three rows in a
            // 300-pixel window; the test asserts that this space exists.
            return {m_grid->viewport(), QPoint(20, m_grid->viewport()->height() - 5)};
        case Where::Key:
            return {m_grid->viewport(), cellCentre(row, 0)};
        case Where::Value:
            break;
        }
        return {m_grid->viewport(), cellCentre(row, 1)};
    }
};

TEST_P(KeyValueGridPointedRow, IsTheRowUnderThePressOrNone)
{
    const PointCase &c = GetParam();
    show();
    load({u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s});
    m_grid->setCurrentRow(2);
    // Something pointed at before, which the press must replace.
    press(Qt::RightButton, 1, 1);
    ASSERT_EQ(m_grid->pointedRow(), 1);
    ASSERT_LT(cellCentre(3, 1).y(), m_grid->viewport()->height() - 5) << "no space below the last row";

    const auto [surface, at] = place(c.where, c.row, 1);
    QTest::mousePress(surface, c.button, {}, at);
    QTest::mouseRelease(surface, c.button, {}, at);

    EXPECT_EQ(m_grid->pointedRow(), c.pointedRow);
    // The current row is checked only when a row is pointed at; a press on no row makes no claim
    // about it.
    if (c.pointedRow > 0) {
        EXPECT_EQ(m_grid->currentRow(), c.pointedRow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridPointedRow,
    ::testing::Values(PointCase{"nominal: a right press on a value", Qt::RightButton, Where::Value, 3, 3},
                      PointCase{"nominal: a right press on a key", Qt::RightButton, Where::Key, 2, 2},
                      PointCase{"nominal: a left press on a key", Qt::LeftButton, Where::Key, 3, 3},
                      PointCase{"edge: a right press on the title row points at no row", Qt::RightButton,
                                Where::Title, 0, 0},
                      PointCase{"edge: a right press below the last row points at no row", Qt::RightButton,
                                Where::BelowTheLastRow, 0, 0},
                      PointCase{"edge: a left press below the last row points at no row", Qt::LeftButton,
                                Where::BelowTheLastRow, 0, 0}),
    test::LabelledCaseName());

// The control the press takes the focus from may run a save that tidies and sorts these very
// lines before the press is handled: the press goes to the line that was under the mouse.
struct ExitCase
{
    const char *label;
    QStringList lines;
    QStringList linesAfterExit;
    int pressedRow;
    int currentAfter; // 0: the press is dropped and the current row stays
    QString valueTyped;
};

class KeyValueGridPressAfterExit : public KeyValueGridTest, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(KeyValueGridPressAfterExit, GoesToTheLinePressedWhereverTheExitPutIt)
{
    const ExitCase &c = GetParam();
    show();
    load(c.lines);
    // The window must be active for m_elsewhere to hold real focus, so that the click on the grid
    // raises a focusChanged away from it.
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    m_elsewhere->setFocus(Qt::OtherFocusReason);
    // On the focus leaving m_elsewhere the lines are replaced, as the comment above the cases
    // describes, after the press has begun but before the grid has handled it.
    const QMetaObject::Connection exit =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *old, QWidget *) {
            if (old == m_elsewhere)
                m_grid->strings().replaceAll(c.linesAfterExit);
        });

    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellCentre(c.pressedRow, 1));
    // Disconnected right after the click, so later focus moves leave the lines alone.
    QObject::disconnect(exit);
    ASSERT_TRUE(editor()->hasFocus());
    // The typed "!" shows which line the editor was opened on: valueTyped is the value of ZED
    // afterwards. In the first case ZED moves from row 1 to row 4 and gets z!; in the last it is
    // gone, so its value is empty.
    QTest::keyClicks(editor(), u"!"_s);

    if (c.currentAfter == 0) {
        EXPECT_EQ(m_grid->pointedRow(), 0);
    } else {
        EXPECT_EQ(m_grid->pointedRow(), c.currentAfter);
        EXPECT_EQ(m_grid->currentRow(), c.currentAfter);
    }
    EXPECT_EQ(m_grid->strings().value(u"<ZED>"_s), c.valueTyped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridPressAfterExit,
    ::testing::Values(ExitCase{"nominal: the line pressed was sorted to another row",
                               {u"<ZED>=z"_s, u"<ALPHA>=a"_s, u"<BETA>=b"_s},
                               {u"<_AUTEUR>="_s, u"<ALPHA>=a"_s, u"<BETA>=b"_s, u"<ZED>=z"_s}, 1, 4, u"z!"_s},
                      ExitCase{"nominal: its key was trimmed by the tidying",
                               {u" <ZED> =z"_s, u"<ALPHA>=a"_s}, {u"<ALPHA>=a"_s, u"<ZED>=z"_s}, 1, 2, u"z!"_s},
                      ExitCase{"edge: the line pressed is gone: the press moves nothing",
                               {u"<ZED>=z"_s, u"<ALPHA>=a"_s, u"<BETA>=b"_s},
                               {u"<ALPHA>=a"_s, u"<BETA>=b"_s, u"<GAMMA>=g"_s}, 1, 0, QString()}),
    test::LabelledCaseName());

// The first press of a double click leaves an empty line behind, which goes: the rows below move
// up under the mouse, and the double click acts on the row the first press was on.
TEST_F(KeyValueGridTest, ADoubleClickFollowsTheRowItsFirstPressWasOn)
{
    show();
    // Row 2 holds an empty line and is current, so the first press on row 4, line C, leaves it; it
    // is removed and C moves up to row 3, under the same mouse point as D now.
    load({u"<A>=1"_s, QString(), u"<B>=2"_s, u"<C>=3"_s, u"<D>=4"_s});
    m_grid->setCurrentRow(2);
    m_events.clear();

    const QPoint where = cellCentre(4, 1);
    QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, where);
    ASSERT_EQ(m_grid->strings().count(), 4) << "the empty line left behind stays";
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, where);

    // cellText takes the column first: the current row's key is C, the line the first press was
    // on, not D now under the mouse.
    EXPECT_EQ(m_grid->cellText(0, m_grid->currentRow()), u"<C>"_s);
    EXPECT_EQ(m_grid->pointedRow(), 3);
    // Each press reports row 3 before its handler runs: report and click for the first press,
    // report and dblclick for the double click.
    EXPECT_EQ(m_events, (QStringList{u"report 3"_s, u"click"_s, u"report 3"_s, u"dblclick"_s}));
}

TEST_F(KeyValueGridTest, ADoubleClickOnTheTitleRowOrBelowTheLastRowIsNoDoubleClickOnARow)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s});
    m_grid->setCurrentRow(2);
    const QHeaderView *titles = m_grid->horizontalHeader();
    // The same two places as the Title and BelowTheLastRow cases of the pointed-row test; neither
    // may run onDblClick, move the current row, or leave a row pointed at.
    const std::pair<QWidget *, QPoint> places[] = {
        {titles->viewport(), QPoint(titles->sectionViewportPosition(1) + 5, titles->height() / 2)},
        {m_grid->viewport(), QPoint(20, m_grid->viewport()->height() - 5)},
    };
    for (const auto &[surface, where] : places) {
        QTest::mousePress(surface, Qt::LeftButton, {}, where);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, where);
        QTest::mouseDClick(surface, Qt::LeftButton, {}, where);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, where);
    }
    EXPECT_FALSE(m_events.contains(u"dblclick"_s)) << m_events.join(u", "_s).toStdString();
    EXPECT_EQ(m_grid->currentRow(), 2);
    EXPECT_EQ(m_grid->pointedRow(), 0);
}

TEST_F(KeyValueGridTest, ADoubleClickReportsTheRowDoubleClickedBeforeItsHandlerRuns)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s});
    QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    ASSERT_TRUE(m_events.contains(u"dblclick"_s));
    const qsizetype handler = m_events.indexOf(u"dblclick"_s);
    ASSERT_GT(handler, 0);
    // The report of row 3 comes straight before onDblClick, so the handler finds the
    // double-clicked row already current and reported.
    EXPECT_EQ(m_events[handler - 1], u"report 3"_s);
    EXPECT_EQ(m_events.count(u"dblclick"_s), 1);
}

TEST_F(KeyValueGridTest, AClickRunsTheClickHandlerAfterThePressReport)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s});
    press(Qt::LeftButton, 2, 1);
    EXPECT_EQ(m_events, (QStringList{u"report 2"_s, u"click"_s}));
}

// --- Context menu --------------------------------------------------------------------------

TEST_F(KeyValueGridTest, AMouseOpenedMenuComesAfterThePressReportAndAKeyboardOneReportsNothing)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s});
    QMenu menu;
    menu.addAction(u"Supprimer"_s);
    // aboutToShow logs "menu", so its place among the reports shows whether the press was reported
    // before the menu opened.
    QObject::connect(&menu, &QMenu::aboutToShow, [this] { m_events.append(u"menu"_s); });
    m_grid->setPopupMenu(&menu);

    const QPoint where = cellCentre(2, 1);
    QTest::mousePress(m_grid->viewport(), Qt::RightButton, {}, where);
    // The mouse context event is sent straight after the right press, the order a real right click
    // gives; the press reports row 2 first.
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, where, m_grid->viewport()->mapToGlobal(where));
    QApplication::sendEvent(m_grid->viewport(), &byMouse);
    EXPECT_EQ(m_events, (QStringList{u"report 2"_s, u"menu"_s}));
    menu.close();

    m_events.clear();
    m_grid->setCurrentRow(1);
    // A keyboard context event carries no row under the mouse: nothing is reported and the menu
    // acts on current row 1.
    QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), editor()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor(), &byKeyboard);
    EXPECT_EQ(m_events, QStringList{u"menu"_s});
    // Opened from the keyboard, the menu acts on the row shown highlighted.
    EXPECT_EQ(m_grid->pointedRow(), 1);
    menu.close();
}

// --- Keyboard ------------------------------------------------------------------------------

struct KeyCase
{
    const char *label;
    int startRow;
    int key;
    Qt::KeyboardModifiers modifiers;
    int currentAfter;
    bool clicked;
};

class KeyValueGridKeys : public KeyValueGridTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyValueGridKeys, MoveTheCurrentCellAndCountAsAClick)
{
    const KeyCase &c = GetParam();
    show();
    load({u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s});
    m_grid->setCurrentRow(c.startRow);
    m_events.clear();
    // Moves by key log only "click", no report; a key that cannot move, Up on row 1, logs nothing
    // at all.
    key(c.key, c.modifiers);
    EXPECT_EQ(m_grid->currentRow(), c.currentAfter);
    // The editor follows the move and shows the value of the new current line.
    EXPECT_EQ(editor()->text(), m_grid->strings().valueAt(c.currentAfter - 1));
    EXPECT_EQ(m_events, c.clicked ? QStringList{u"click"_s} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridKeys,
    ::testing::Values(KeyCase{"nominal: Tab goes to the next row", 1, Qt::Key_Tab, {}, 2, true},
                      KeyCase{"edge: Tab on the last row wraps to the first", 3, Qt::Key_Tab, {}, 1, true},
                      KeyCase{"edge: Shift Tab on the first row wraps to the last", 1, Qt::Key_Backtab,
                              Qt::ShiftModifier, 3, true},
                      KeyCase{"nominal: Down", 2, Qt::Key_Down, {}, 3, true},
                      KeyCase{"edge: Up on the first row stays and is no click", 1, Qt::Key_Up, {}, 1, false},
                      KeyCase{"nominal: Ctrl End goes to the last row", 1, Qt::Key_End, Qt::ControlModifier, 3, true}),
    test::LabelledCaseName());

TEST_F(KeyValueGridTest, CtrlDelDeletesTheCurrentRowAndTheRowKeepsItsNumber)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s});
    m_grid->setCurrentRow(2);
    // Trace: A, B, C with row 2 current; the first Ctrl+Del removes B, row 2 is now C and the
    // editor shows 3; the second removes C, and the current row falls back to 1, the last row
    // left.
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m_grid->strings().lines(), (QStringList{u"<A>=1"_s, u"<C>=3"_s}));
    EXPECT_EQ(m_grid->currentRow(), 2);
    EXPECT_EQ(editor()->text(), u"3"_s);

    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m_grid->strings().lines(), QStringList{u"<A>=1"_s});
    EXPECT_EQ(m_grid->currentRow(), 1);
}

TEST_F(KeyValueGridTest, CtrlDelOnAGridWithoutLinesDoesNothing)
{
    show();
    load({});
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(m_grid->strings().isEmpty());
    // Two rows, the title row and the placeholder row, which holds no line to delete; no dialog is
    // recorded, so no error was shown either.
    EXPECT_EQ(m_grid->rowCount(), 2);
    EXPECT_TRUE(m_dialogs.records().isEmpty());
}

// --- The empty line left behind --------------------------------------------------------------

struct LeaveCase
{
    const char *label;
    bool readOnly;
    QString leftLine;
    QStringList after;
    int currentAfter;
};

class KeyValueGridLeaveLine : public KeyValueGridTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(KeyValueGridLeaveLine, GoesOnlyWhenItHasNeitherKeyNorValue)
{
    const LeaveCase &c = GetParam();
    show();
    m_grid->setReadOnly(c.readOnly);
    load({u"<A>=1"_s, c.leftLine, u"<C>=3"_s});
    m_grid->setCurrentRow(2);
    // A read-only grid has no open editor, so Down goes to the grid itself.
    QTest::keyClick(c.readOnly ? static_cast<QWidget *>(m_grid) : editor(), Qt::Key_Down);
    // The line left is removed only when both its key and its value are empty, "=" or an empty
    // string, and only in an editable grid; then C moves up from row 3 to row 2.
    EXPECT_EQ(m_grid->strings().lines(), c.after);
    // The current cell stays on the line the user moved to.
    EXPECT_EQ(m_grid->currentRow(), c.currentAfter);
    EXPECT_EQ(m_grid->cellText(0, m_grid->currentRow()), u"<C>"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridLeaveLine,
    ::testing::Values(
        LeaveCase{"nominal: an empty line is removed", false, u"="_s, {u"<A>=1"_s, u"<C>=3"_s}, 2},
        LeaveCase{"nominal: a blank line is removed", false, QString(), {u"<A>=1"_s, u"<C>=3"_s}, 2},
        LeaveCase{"edge: a line with a value stays", false, u"=typed"_s, {u"<A>=1"_s, u"=typed"_s, u"<C>=3"_s}, 3},
        LeaveCase{"edge: a line with a key stays", false, u"<B>="_s, {u"<A>=1"_s, u"<B>="_s, u"<C>=3"_s}, 3},
        LeaveCase{"edge: a read-only grid keeps its empty lines", true, u"="_s, {u"<A>=1"_s, u"="_s, u"<C>=3"_s}, 3}),
    test::LabelledCaseName());

// --- Program changes -----------------------------------------------------------------------

struct DeleteRowCase
{
    const char *label;
    QStringList lines;
    int row;
    QStringList after; // empty with an error expected when the row is refused
    bool refused;
};

class KeyValueGridDeleteRow : public KeyValueGridTest, public ::testing::WithParamInterface<DeleteRowCase> {};

TEST_P(KeyValueGridDeleteRow, DeletesOnlyADataRow)
{
    const DeleteRowCase &c = GetParam();
    // No show() here: the rows are checked on a grid that is not on screen.
    load(c.lines);
    if (c.refused) {
        try {
            m_grid->deleteRow(c.row);
            FAIL() << "no error raised";
        } catch (const PlatformError &error) {
            EXPECT_EQ(error.message(), u"Indice de grille hors limites"_s);
        }
        // A refused row must leave every line as loaded, besides throwing the bounds message.
        EXPECT_EQ(m_grid->strings().lines(), c.lines);
    } else {
        m_grid->deleteRow(c.row);
        EXPECT_EQ(m_grid->strings().lines(), c.after);
    }
}

const QStringList twoLines{u"<A>=1"_s, u"<B>=2"_s};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyValueGridDeleteRow,
    ::testing::Values(DeleteRowCase{"nominal: the last data row", twoLines, 2, {u"<A>=1"_s}, false},
                      DeleteRowCase{"nominal: the first data row", twoLines, 1, {u"<B>=2"_s}, false},
                      DeleteRowCase{"robustness: the title row", twoLines, 0, {}, true},
                      DeleteRowCase{"robustness: a negative row", twoLines, -1, {}, true},
                      DeleteRowCase{"robustness: past the last line", twoLines, 3, {}, true},
                      DeleteRowCase{"robustness: the empty row of a grid without lines", {}, 1, {}, true}),
    test::LabelledCaseName());

TEST_F(KeyValueGridTest, SetValueFillsTheCurrentEmptyRowOrAppends)
{
    load({u"<A>=1"_s, u"="_s});
    m_grid->setCurrentRow(2);
    // Row 2 is current and holds the empty "=" line, so the new key fills it instead of being
    // appended.
    m_grid->setValue(u"<NEW>"_s, u"x"_s);
    EXPECT_EQ(m_grid->strings().lines(), (QStringList{u"<A>=1"_s, u"<NEW>=x"_s}));

    m_grid->setValue(u"<OTHER>"_s, u"y"_s);
    // "<a>" matches the existing "<A>" line with letter case ignored, so only A's value changes
    // and no line is added; value() looks keys up the same way.
    m_grid->setValue(u"<a>"_s, u"2"_s);
    EXPECT_EQ(m_grid->strings().lines(), (QStringList{u"<A>=2"_s, u"<NEW>=x"_s, u"<OTHER>=y"_s}));
    EXPECT_EQ(m_grid->value(u"<other>"_s), u"y"_s);
}

TEST_F(KeyValueGridTest, TheOpenEditorIsReportedBeforeTheProgramChangesTheLines)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s});
    m_grid->setCurrentRow(2);
    // Row 2 is open in the editor: its text 2 is reported with the lines still as they were before
    // setValue changes line A.
    m_grid->setValue(u"<A>"_s, u"changed"_s);
    ASSERT_EQ(m_reports.size(), 1);
    EXPECT_EQ(m_reports[0].row, 2);
    EXPECT_EQ(m_reports[0].text, u"2"_s);
    EXPECT_EQ(m_reports[0].linesThen, (QStringList{u"<A>=1"_s, u"<B>=2"_s}));
    EXPECT_EQ(m_grid->strings().line(0), u"<A>=changed"_s);
}

TEST_F(KeyValueGridTest, AFailingReportAbandonsTheProgramChange)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s});
    m_grid->onSetEditText = [](int, int, const QString &) { throw PlatformError(u"refusé"_s); };
    EXPECT_THROW(m_grid->deleteRow(1), PlatformError);
    // The comparator calls every pair equal; the sort still reports the open editor first, and the
    // throwing report stops it as it stops deleteRow.
    EXPECT_THROW(m_grid->strings().sort([](const KeyValueStrings &, qsizetype, qsizetype) { return 0; }),
                 PlatformError);
    EXPECT_EQ(m_grid->strings().lines(), (QStringList{u"<A>=1"_s, u"<B>=2"_s}));
}

TEST_F(KeyValueGridTest, AGridNotOnScreenHasNoOpenEditorToReport)
{
    load({u"<A>=1"_s});
    // Without show() no editor is open, so neither change reports anything.
    m_grid->setValue(u"<A>"_s, u"2"_s);
    m_grid->deleteRow(1);
    EXPECT_TRUE(m_reports.isEmpty());
}

TEST_F(KeyValueGridTest, ASortRefreshesTheEditorAndKeepsTheRowNumber)
{
    show();
    load({u"<B>=2"_s, u"<C>=3"_s, u"<A>=1"_s});
    m_grid->setCurrentRow(2);
    // The sort gives A, B, C; the current row stays number 2, now line B, and the editor is
    // refreshed to B's value 2 rather than keeping C's 3.
    m_grid->strings().sort([](const KeyValueStrings &list, qsizetype i, qsizetype j) {
        return list.keyView(i).compare(list.keyView(j));
    });
    EXPECT_EQ(m_grid->currentRow(), 2);
    EXPECT_EQ(editor()->text(), u"2"_s);
    // The key column keeps its width through the reset.
    EXPECT_EQ(m_grid->columnWidth(0), KeyValueGrid::keyColumnWidth);
}

// --- Focus ---------------------------------------------------------------------------------

TEST_F(KeyValueGridTest, LeavingTheGridReportsTheCellButAnotherWindowTakingTheFocusDoesNot)
{
    show();
    load({u"<A>=1"_s, u"<B>=2"_s});
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    m_grid->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(editor()->hasFocus());
    m_reports.clear();

    // Another window taking the activation leaves the grid's focus inside its own window, so no
    // report comes; moving the focus to m_elsewhere in the same window does report.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(m_reports.isEmpty());

    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    m_elsewhere->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(m_reports.size(), 1);
    // Row 1 is current by default, so its value 1 is reported.
    EXPECT_EQ(m_reports[0].row, 1);
    EXPECT_EQ(m_reports[0].text, u"1"_s);
}

// --- Look and read-only mode ---------------------------------------------------------------

TEST_F(KeyValueGridTest, TheTitleRowShowsItsTitlesAndTheKeyColumnIs150PixelsWide)
{
    load({u"<A>=1"_s});
    m_grid->setTitles(u"Chercher"_s, u"Remplacer"_s);
    EXPECT_EQ(m_grid->columnWidth(0), 150);
    // cellText takes the column first and row 0 holds the titles, so (0, 0) and (1, 0) are the two
    // titles and (0, 1) is the first key.
    EXPECT_EQ(m_grid->cellText(0, 0), u"Chercher"_s);
    EXPECT_EQ(m_grid->cellText(1, 0), u"Remplacer"_s);
    EXPECT_EQ(m_grid->cellText(0, 1), u"<A>"_s);
    EXPECT_EQ(m_grid->currentCol(), 1);
    // Row 2 lies past the only line, so reading it throws instead of returning an empty text.
    EXPECT_THROW(m_grid->cellText(1, 2), PlatformError);
}

TEST_F(KeyValueGridTest, AReadOnlyGridSelectsWholeRowsAndTakesNoTyping)
{
    show();
    // Set before load, so the grid is read-only from the start and never opens its editor on the
    // loaded lines.
    m_grid->setReadOnly(true);
    load({u"<A>=1"_s, u"<B>=2"_s});
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_FALSE(m_grid->isCellEditorOpen());

    QTest::keyClicks(m_grid, u"xyz"_s);
    EXPECT_EQ(m_grid->strings().lines(), (QStringList{u"<A>=1"_s, u"<B>=2"_s}));

    press(Qt::LeftButton, 2, 1);
    EXPECT_EQ(m_grid->currentRow(), 2);
    // Grid row 2 is model row 1; the whole row is selected, not just the pressed cell, and no
    // report is made since no editor is open.
    EXPECT_TRUE(m_grid->selectionModel()->isRowSelected(1, {}));
    EXPECT_TRUE(m_reports.isEmpty());

    // Rows still go with Ctrl+Del.
    QTest::keyClick(m_grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(m_grid->strings().lines(), QStringList{u"<A>=1"_s});
}

TEST_F(KeyValueGridTest, TheGridsTooltipShowsOverItsCells)
{
    m_grid->setToolTip(u"Dictionnaire EXTERNE/SOURCE (Correspondant)"_s);
    show();
    load({u"<A>=1"_s, u"<B>=2"_s});
    const QPoint where = cellCentre(2, 0);
    // Sent to the viewport, not the grid, since the cells are drawn there; the grid's own tooltip
    // must reach it.
    QHelpEvent help(QEvent::ToolTip, where, m_grid->viewport()->mapToGlobal(where));
    QApplication::sendEvent(m_grid->viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), u"Dictionnaire EXTERNE/SOURCE (Correspondant)"_s);
    QToolTip::hideText();
}

// A key or a value too long for its cell can be read whole in the cell's tooltip, in an editable
// grid and in a read-only one, under the cell editor too; a cell shown whole keeps the grid's.
TEST_F(KeyValueGridTest, ACellWhoseTextIsCutShowsItWholeInItsTooltip)
{
    const QString longKey = u"£[SG : nom de jeune fille de la mère du patient]#"_s;
    const QString longValue = u"une valeur bien plus longue que la cellule qui la montre"_s;
    m_grid->setToolTip(u"Dictionnaire"_s);
    show();
    // A narrower window shortens the value column so the long value is cut; the key column keeps
    // its fixed width, too narrow for the long key.
    m_window.resize(300, 300);
    QCoreApplication::processEvents();

    for (const bool readOnly : {false, true}) {
        m_grid->setReadOnly(readOnly);
        // Row 3's value is short but holds a line break, so it cannot show whole on one line and
        // its tooltip gives it whole; row 2 fits and shows the grid's tooltip.
        load({longKey + u'=' + longValue, u"<B>=2"_s, u"<C>=un\r\ndeux"_s});
        m_grid->setCurrentRow(1);
        QCoreApplication::processEvents();
        const struct
        {
            int row;
            int col;
            QString tooltip;
        } cells[] = {{1, 0, longKey}, {1, 1, longValue}, {2, 0, u"Dictionnaire"_s}, {2, 1, u"Dictionnaire"_s},
                     {3, 1, u"un\r\ndeux"_s}};
        for (const auto &cell : cells) {
            const QPoint where = cellCentre(cell.row, cell.col);
            // In an editable grid the cell editor covers the current row's value cell, so the help
            // event goes to the widget under the point, with the point mapped into it.
            QWidget *under = m_grid->viewport()->childAt(where);
            QWidget *target = under ? under : m_grid->viewport();
            const QPoint local = target->mapFrom(m_grid->viewport(), where);
            QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
            QApplication::sendEvent(target, &help);
            EXPECT_TRUE(QToolTip::isVisible()) << readOnly << " " << cell.row << "," << cell.col;
            EXPECT_EQ(QToolTip::text(), cell.tooltip) << readOnly << " " << cell.row << "," << cell.col;
            QToolTip::hideText();
        }
    }
}

} // namespace
} // namespace orvanto
