/*
 * Drives a FileListBox shown on screen with real QTest mouse and key events, over a temporary
 * folder of sub-folders, matching and non-matching files, and hidden entries. The tests pin how
 * entries are listed and ordered, how folder paths are normalised, and when selectedPath names an
 * entry. They also pin which user gestures raise onClick, onDblClick and onKeyPress while changes
 * made by code raise nothing. A handler that throws PlatformError goes through the
 * CommandDispatcher to the scripted dialogs, whose errors() the tests read. Further tests cover a
 * press that first brings the focus, the popup menu, eliding of long names and per-extension
 * icons.
 */
#include "platform/widgets/file_list_box.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/platform_error.h"
#include "support/case_names.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// A folder with sub-folders, dictionaries, other files and hidden entries, shown in a list
// box on screen so that clicks and keys reach it as they reach a user's list.
class FileListBoxTest : public testing::Test
{
protected:
    // Everything is created before any box exists, so the first call to box() lists it all.
    FileListBoxTest()
    {
        // Mixed letter case checks ordering that ignores case; the dot-prefixed folder is a hidden
        // entry.
        m_folder.mkdir(u"beta"_s);
        m_folder.mkdir(u"Alpha"_s);
        m_folder.mkdir(u".cache"_s);
        // With the default mask only A.DICO, b.dico and c.Dicu match. d.dic is one character
        // short, e.dicox one too long, and .hidden.dico is hidden.
        for (const QString &name : {u"b.dico"_s, u"A.DICO"_s, u"c.Dicu"_s, u"d.dic"_s, u"e.dicox"_s,
                                    u"notes.txt"_s, u".hidden.dico"_s})
            m_folder.write(name, "x");
    }

    // Created on demand, so a test can first change the folder it shows.
    FileListBox &box()
    {
        if (!m_box) {
            // The first call builds, shows and waits for the box to be exposed, so mouse events
            // sent afterwards reach a visible widget.
            m_box = std::make_unique<FileListBox>(m_dispatcher, m_folder.path());
            m_box->resize(400, 300);
            m_box->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_box.get()));
            // A click records the selected path as seen inside the callback, while a double click
            // records a bare marker.
            m_box->onClick = [this] { m_events.append(u"click %1"_s.arg(m_box->selectedPath())); };
            m_box->onDblClick = [this] { m_events.append(u"dblclick"_s); };
        }
        return *m_box;
    }

    QWidget *viewport() { return box().itemView()->viewport(); }

    QPoint entryCenter(int index)
    {
        QAbstractItemView *view = box().itemView();
        // Centre of the entry's rectangle in viewport coordinates, where QTest sends the mouse.
        return view->visualRect(view->model()->index(index, 0)).center();
    }

    void click(int index, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, modifiers, entryCenter(index));
    }

    // What the mouse sends for a double click: a press and a release, then the double click and
    // its release.
    void doubleClick(const QPoint &where)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, where);
    }

    // Joined with '/', the form that folder() and selectedPath() are compared against inside the
    // temp folder.
    QString pathOf(const QString &name) const { return m_folder.path() + u'/' + name; }

    test::TempFolder m_folder;
    test::ScriptedDialogs m_dialogs;
    // Takes m_dialogs, which is declared above it and therefore built first, since members
    // initialise in declaration order.
    CommandDispatcher m_dispatcher{m_dialogs};
    // Declared after the dispatcher and folder, so the box is destroyed before them.
    std::unique_ptr<FileListBox> m_box;
    QStringList m_events;
};

TEST_F(FileListBoxTest, StartsOnTheGivenFolderWithTheDictionaryMask)
{
    EXPECT_EQ(box().folder(), m_folder.path());
    // The default mask matches ".dic" followed by exactly one more character.
    EXPECT_EQ(box().mask(), u"*.dic?"_s);
    EXPECT_EQ(box().selectedCount(), 0);
    EXPECT_EQ(box().selectedPath(), QString());
}

TEST_F(FileListBoxTest, ListsFoldersFirstThenMatchingFilesEachByNameIgnoringCase)
{
    // Folders first, then files, each group sorted ignoring case: Alpha before beta, A.DICO before
    // b.dico.
    EXPECT_EQ(box().entries(), (QStringList{u"Alpha"_s, u"beta"_s, u"A.DICO"_s, u"b.dico"_s, u"c.Dicu"_s}));
    EXPECT_EQ(box().count(), 5);
}

TEST_F(FileListBoxTest, ListsFoldersWhateverTheMaskAndLeavesHiddenEntriesOut)
{
    // Patterns are separated by semicolons. Folders are listed though none matches, and
    // .hidden.dico stays out though it does.
    box().setMask(u"*.txt;*.dico"_s);
    EXPECT_EQ(box().entries(), (QStringList{u"Alpha"_s, u"beta"_s, u"A.DICO"_s, u"b.dico"_s, u"notes.txt"_s}));
}

TEST_F(FileListBoxTest, SettingTheSameMaskDoesNotRereadTheFolder)
{
    // Builds the box, and so reads the folder, before the new file exists.
    box();
    m_folder.write(u"new.dico"_s, "x");

    // The same mask string causes no re-read, so the new file stays unseen.
    box().setMask(u"*.dic?"_s);
    EXPECT_FALSE(box().entries().contains(u"new.dico"_s));

    // Differing only in letter case still counts as a new mask and re-reads the folder.
    box().setMask(u"*.DIC?"_s);
    EXPECT_TRUE(box().entries().contains(u"new.dico"_s));
}

TEST_F(FileListBoxTest, RefreshRereadsWithTheCurrentMaskAndDropsTheSelection)
{
    box().setMask(u"*.txt"_s);
    box().selectAll();
    box().setCurrentIndex(2);
    m_folder.write(u"more.txt"_s, "x");
    m_folder.write(u"more.dico"_s, "x");

    // refresh re-reads with the mask kept, clears the selection and leaves no current entry.
    box().refresh();

    EXPECT_EQ(box().entries(), (QStringList{u"Alpha"_s, u"beta"_s, u"more.txt"_s, u"notes.txt"_s}));
    EXPECT_EQ(box().selectedCount(), 0);
    EXPECT_EQ(box().currentIndex(), -1);
}

TEST_F(FileListBoxTest, FolderIsShownInItsPlainForm)
{
    box().setFolder(pathOf(u"Alpha"_s));
    // Alpha is empty, so nothing is listed.
    EXPECT_EQ(box().entries(), QStringList());

    // The ".." component is resolved, giving back the temp folder's own path.
    box().setFolder(pathOf(u"Alpha"_s) + u"/.."_s);
    EXPECT_EQ(box().folder(), m_folder.path());
    EXPECT_EQ(box().count(), 5);

    // A trailing separator is dropped.
    box().setFolder(pathOf(u"beta/"_s));
    EXPECT_EQ(box().folder(), pathOf(u"beta"_s));
}

TEST_F(FileListBoxTest, ParentOfTheRootStaysOnTheRoot)
{
    // At the root the folder is reported with native separators.
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    // However far ".." climbs above the root, even through a folder on the way, the result stays
    // the root.
    for (const QString &above : {u".."_s, u"../.."_s, u"../tmp/.."_s}) {
        box().setFolder(QDir::rootPath() + above);
        EXPECT_EQ(box().folder(), root) << above.toStdString();
    }
}

TEST_F(FileListBoxTest, MissingFolderShowsNoEntry)
{
    // A folder that does not exist is kept as given but lists nothing.
    box().setFolder(pathOf(u"gone"_s));
    EXPECT_EQ(box().folder(), pathOf(u"gone"_s));
    EXPECT_EQ(box().count(), 0);
    EXPECT_EQ(box().selectedPath(), QString());
}

// One row: entries to select, the current index set after them, and the file name selectedPath
// must give.
struct SelectedPathCase
{
    const char *intent;
    QList<int> selected;
    int current;
    QString expectedName; // empty: no selected path
};

// Lets gtest print a row as its intent text in failure messages.
void PrintTo(const SelectedPathCase &c, std::ostream *out)
{
    *out << c.intent;
}

// Joins the fixture to a parameter, so each row gets its own temp folder and box.
class SelectedPathTable : public FileListBoxTest, public testing::WithParamInterface<SelectedPathCase>
{
};

TEST_P(SelectedPathTable, NamesTheCurrentEntryOnlyWhenItIsSelected)
{
    const SelectedPathCase &c = GetParam();
    for (int index : c.selected)
        box().setSelected(index, true);
    // Set after the selection; as the test further down shows, setting the current index leaves
    // the selection unchanged.
    box().setCurrentIndex(c.current);

    const QString expected = c.expectedName.isEmpty() ? QString() : pathOf(c.expectedName);
    EXPECT_EQ(box().selectedPath(), expected);
}

// selectedPath names the current entry only while that entry is itself selected. A current entry
// outside the selection, an empty selection, no current entry or an index past the end all give an
// empty path.
INSTANTIATE_TEST_SUITE_P(
    Rules, SelectedPathTable,
    testing::Values(SelectedPathCase{"nominal: current file selected", {3}, 3, u"b.dico"_s},
                    SelectedPathCase{"nominal: current folder selected", {0}, 0, u"Alpha"_s},
                    SelectedPathCase{"nominal: current among several selected", {2, 3, 4}, 4, u"c.Dicu"_s},
                    SelectedPathCase{"robustness: current entry not selected", {2, 4}, 3, QString()},
                    SelectedPathCase{"robustness: nothing selected", {}, 2, QString()},
                    SelectedPathCase{"robustness: no current entry", {2}, -1, QString()},
                    SelectedPathCase{"robustness: current out of range", {2}, 99, QString()}),
    test::IntentName());

TEST_F(FileListBoxTest, SelectedPathAddsNoSecondDelimiterAtTheRoot)
{
    // At the root the folder already ends in a separator, so the entry name must follow it
    // directly.
    box().setFolder(QDir::rootPath());
    // Needs at least one entry at the root to have something to select.
    ASSERT_GT(box().count(), 0);
    box().setSelected(0, true);
    box().setCurrentIndex(0);
    EXPECT_EQ(box().selectedPath(), QDir::toNativeSeparators(QDir::rootPath()) + box().entries().at(0));
}

TEST_F(FileListBoxTest, SettingTheCurrentIndexKeepsTheSelection)
{
    // Walking the selected entries one by one must not unselect the others.
    box().setSelected(2, true);
    box().setSelected(4, true);
    box().setCurrentIndex(2);
    box().setCurrentIndex(4);

    EXPECT_EQ(box().selectedCount(), 2);
    EXPECT_TRUE(box().isSelected(2));
    EXPECT_TRUE(box().isSelected(4));
    EXPECT_FALSE(box().isSelected(3));
}

TEST_F(FileListBoxTest, SelectAllSelectsEveryEntry)
{
    box().selectAll();
    EXPECT_EQ(box().selectedCount(), box().count());
}

// None of these calls is a user gesture, so no click is raised although the selection and folder
// change.
TEST_F(FileListBoxTest, ChangesMadeByCodeRaiseNoClick)
{
    box().setSelected(2, true);
    box().setCurrentIndex(2);
    box().selectAll();
    box().setMask(u"*"_s);
    box().refresh();
    box().setFolder(pathOf(u"beta"_s));
    EXPECT_EQ(m_events, QStringList());
}

TEST_F(FileListBoxTest, ClickOnAnEntrySelectsItAndRaisesClick)
{
    // Index 3 is b.dico: two folders, then A.DICO, then b.dico.
    click(3);
    EXPECT_EQ(m_events, QStringList{u"click "_s + pathOf(u"b.dico"_s)});
    EXPECT_EQ(box().selectedCount(), 1);
}

// The press on the list first moves the focus there, and what the focus change runs (the exit
// of the control left: a save that writes a file here, then the list re-read) happens before
// the press reaches the list. What the press begins (a click, a double click, a right click)
// still belongs to the entry that was under the mouse.
TEST_F(FileListBoxTest, APressThatBringsTheFocusLandsOnTheEntryThatWasUnderIt)
{
    enum class Gesture { Click, DoubleClick, RightClick };
    // written is a file the focus handler creates and removed one it deletes. events holds the
    // callbacks expected, named by file only.
    struct Case { const char *intent; Gesture gesture; QString written; QString removed; QStringList events; };
    const QString b = u"b.dico"_s;
    // Without folders, b.dico is at index 1. 0.dico sorts before it and pushes it to 2, z.dico
    // sorts after and leaves it in place, and removing it leaves nothing to act on.
    const Case cases[] = {
        {"nominal: a file written before it moves the entry down", Gesture::Click, u"0.dico"_s, QString(),
         {u"click b.dico"_s}},
        {"nominal: a file written after it leaves it in place", Gesture::Click, u"z.dico"_s, QString(),
         {u"click b.dico"_s}},
        {"edge: the entry gone meanwhile: the press selects nothing", Gesture::Click, QString(), u"b.dico"_s, {}},
        {"nominal: the double click acts on the entry moved down", Gesture::DoubleClick, u"0.dico"_s, QString(),
         {u"click b.dico"_s, u"dblclick b.dico"_s}},
        {"edge: the entry gone meanwhile: the double click does nothing", Gesture::DoubleClick, QString(),
         u"b.dico"_s, {}},
        {"nominal: the right click selects the entry moved down", Gesture::RightClick, u"0.dico"_s, QString(),
         {u"selected b.dico"_s}},
        {"edge: the entry gone meanwhile: the right click selects nothing", Gesture::RightClick, QString(),
         u"b.dico"_s, {u"selected "_s}},
    };
    // Each case builds its own folder and window with a line edit beside the list; the fixture's
    // box is not used.
    for (const Case &c : cases) {
        test::TempFolder folder;
        for (const QString &name : {u"A.DICO"_s, u"b.dico"_s, u"c.dicu"_s})
            folder.write(name, "x");
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *elsewhere = new QLineEdit(&window);
        auto *list = new FileListBox(m_dispatcher, folder.path(), &window);
        layout->addWidget(elsewhere);
        layout->addWidget(list);
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        // The focus starts elsewhere, so it is the press on the list that moves it.
        elsewhere->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();

        QStringList events;
        const auto selectedName = [&] { return QFileInfo(list->selectedPath()).fileName(); };
        list->onClick = [&] { events.append(u"click "_s + selectedName()); };
        list->onDblClick = [&] { events.append(u"dblclick "_s + selectedName()); };
        // Runs when the focus arrives in the list's view, before the press itself is handled. It
        // changes the folder as the case says and re-reads the list, so the entry under the mouse
        // may have moved or gone.
        const auto onFocus = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
            if (now != list->itemView())
                return;
            if (!c.written.isEmpty())
                folder.write(c.written, "x");
            if (!c.removed.isEmpty())
                QFile::remove(folder.path() + u'/' + c.removed);
            list->refresh();
        });
        // Gone before the window, whose closing moves the focus once more.
        const auto disconnect = qScopeGuard([&] { QObject::disconnect(onFocus); });
        QAbstractItemView *view = list->itemView();
        QWidget *target = view->viewport();
        // Position of row 1, taken while b.dico is still there, before any press.
        const QPoint under = view->visualRect(view->model()->index(1, 0)).center();
        ASSERT_EQ(list->entries().at(1), b);

        switch (c.gesture) {
        case Gesture::Click:
            QTest::mouseClick(target, Qt::LeftButton, {}, under);
            break;
        case Gesture::DoubleClick:
            // What the mouse sends: a press and a release, then the double click and its release.
            QTest::mousePress(target, Qt::LeftButton, {}, under);
            QTest::mouseRelease(target, Qt::LeftButton, {}, under);
            QTest::mouseDClick(target, Qt::LeftButton, {}, under);
            QTest::mouseRelease(target, Qt::LeftButton, {}, under);
            break;
        case Gesture::RightClick:
            QTest::mouseClick(target, Qt::RightButton, {}, under);
            // A right click raises no callback, so the selection is read right after it.
            events.append(u"selected "_s + selectedName());
            break;
        }

        EXPECT_TRUE(view->hasFocus()) << c.intent;
        EXPECT_EQ(events, c.events) << c.intent;
        // One entry selected when the gesture reached b.dico, none when it had gone.
        const bool reachedB = !c.events.isEmpty() && c.events.last().endsWith(b);
        EXPECT_EQ(list->selectedCount(), reachedB ? 1 : 0) << c.intent;
    }
}

TEST_F(FileListBoxTest, ClickThatChangesNothingRaisesNoClick)
{
    // Clicking the only selected entry again changes nothing, so the second click raises nothing.
    click(3);
    m_events.clear();
    click(3);
    EXPECT_EQ(m_events, QStringList());
}

TEST_F(FileListBoxTest, CtrlClickThatUnselectsTheCurrentEntryLeavesNoSelectedPath)
{
    click(2);
    // Ctrl-click toggles. The second Ctrl-click unselects b.dico while it stays current, so its
    // click reports an empty path and only A.DICO remains selected.
    click(3, Qt::ControlModifier);
    click(3, Qt::ControlModifier);

    EXPECT_EQ(m_events, (QStringList{u"click "_s + pathOf(u"A.DICO"_s), u"click "_s + pathOf(u"b.dico"_s),
                                     u"click "_s}));
    EXPECT_EQ(box().selectedCount(), 1);
    EXPECT_TRUE(box().isSelected(2));
}

TEST_F(FileListBoxTest, ShiftClickSelectsTheRange)
{
    click(1);
    // Shift selects from the anchor at 1 through 4, four entries with the last one current; each
    // click raises one event.
    click(4, Qt::ShiftModifier);
    EXPECT_EQ(box().selectedCount(), 4);
    EXPECT_EQ(box().selectedPath(), pathOf(u"c.Dicu"_s));
    EXPECT_EQ(m_events.size(), 2);
}

TEST_F(FileListBoxTest, ArrowKeyMovesTheSelectionAndRaisesClick)
{
    click(2);
    m_events.clear();

    // Down moves the current entry from 2 to 3 and raises a click for the new one.
    QTest::keyClick(box().itemView(), Qt::Key_Down);

    EXPECT_EQ(box().currentIndex(), 3);
    EXPECT_EQ(m_events, QStringList{u"click "_s + pathOf(u"b.dico"_s)});
}

TEST_F(FileListBoxTest, DoubleClickFollowsTheClickThatBeginsIt)
{
    // The first press of the double click raises the click; the double click follows.
    doubleClick(entryCenter(0));
    EXPECT_EQ(m_events, (QStringList{u"click "_s + pathOf(u"Alpha"_s), u"dblclick"_s}));
}

TEST_F(FileListBoxTest, DoubleClickHandlerMayShowAnotherFolder)
{
    // Changing the folder inside the handler works: the box then lists the empty Alpha.
    box().onDblClick = [this] { box().setFolder(box().selectedPath()); };
    doubleClick(entryCenter(0));
    EXPECT_EQ(box().folder(), pathOf(u"Alpha"_s));
    EXPECT_EQ(box().count(), 0);
}

// Qt handles a second press beside the entries, or on another entry than the first one, as a
// press of its own: no entry was double-clicked.
TEST_F(FileListBoxTest, ADoubleClickOnNoEntryOrOnAnotherOneRaisesNoDoubleClick)
{
    const QRect last = box().itemView()->visualRect(box().itemView()->model()->index(box().count() - 1, 0));
    // 20 pixels below the last entry's bottom-left corner, on no entry.
    const QPoint beside = last.bottomLeft() + QPoint(2, 20);
    doubleClick(beside);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, entryCenter(1));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, entryCenter(1));
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, entryCenter(2));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, entryCenter(2));
    EXPECT_FALSE(m_events.contains(u"dblclick"_s)) << m_events.join(u", "_s).toStdString();
    // The double-click press on entry 2 is handled as a press of its own, so entry 2 ends up
    // selected.
    EXPECT_EQ(box().selectedPath(), pathOf(box().entries().at(2)));
}

TEST_F(FileListBoxTest, KeyPressIsReportedBeforeTheListMoves)
{
    click(2);
    QList<std::pair<int, int>> seen; // key, current index at that moment
    // The handler reads the current index when the key is reported.
    box().onKeyPress = [&](int key) { seen.append({key, box().currentIndex()}); };

    QTest::keyClick(box().itemView(), Qt::Key_Escape);
    QTest::keyClick(box().itemView(), Qt::Key_Down);

    // Both keys are seen with entry 2 current: Escape moves nothing, and Down is reported before
    // the list moves to 3.
    EXPECT_EQ(seen, (QList<std::pair<int, int>>{{Qt::Key_Escape, 2}, {Qt::Key_Down, 2}}));
}

TEST_F(FileListBoxTest, FailingHandlerIsShownInTheErrorBoxAndTheListGoesOn)
{
    // The dispatcher shows the thrown message, and the selection made by the click remains.
    box().onClick = [] { throw PlatformError(u"Chargement impossible"_s); };
    click(3);
    EXPECT_EQ(m_dialogs.errors(), QStringList{u"Chargement impossible"_s});
    EXPECT_EQ(box().selectedPath(), pathOf(u"b.dico"_s));
}

// A right click makes the entry under the mouse the current one before the menu opens, so the
// menu's commands act on it: an entry outside the selection becomes the only one selected, an
// entry inside it keeps the selection as it is, and beside the entries none is left to act on.
// It is no click: nothing is raised.
TEST_F(FileListBoxTest, RightClickMakesTheEntryUnderTheMouseCurrentThenOpensThePopupMenu)
{
    struct Case { const char *intent; QList<int> selected; int pressed; QList<int> selectedAfter; int current; };
    const Case cases[] = {
        {"nominal: an entry outside the selection becomes the selection", {2}, 4, {4}, 4},
        {"nominal: an entry inside a selection of several keeps it", {2, 3, 4}, 3, {2, 3, 4}, 3},
        {"edge: beside the entries none stays selected or current", {2}, -1, {}, -1},
    };
    QMenu menu;
    menu.addAction(u"Raffraichir"_s);
    box().setPopupMenu(&menu);
    for (const Case &c : cases) {
        // Clears the selection and current entry left by the previous case.
        box().refresh();
        for (int index : c.selected)
            box().setSelected(index, true);
        // The first selected entry is made current, as a user's last click would leave it.
        box().setCurrentIndex(c.selected.first());
        m_events.clear();
        const QRect last = box().itemView()->visualRect(box().itemView()->model()->index(box().count() - 1, 0));
        // -1 stands for a point below the last entry, on no entry.
        const QPoint where = c.pressed >= 0 ? entryCenter(c.pressed) : last.bottomLeft() + QPoint(2, 20);

        QTest::mousePress(viewport(), Qt::RightButton, {}, where);
        // The context-menu event is sent explicitly between press and release.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, where, viewport()->mapToGlobal(where));
        QApplication::sendEvent(viewport(), &menuEvent);
        QTest::mouseRelease(viewport(), Qt::RightButton, {}, where);

        // The menu opens in every case, beside the entries too.
        EXPECT_TRUE(menu.isVisible()) << c.intent;
        QList<int> selectedAfter;
        for (int i = 0; i < box().count(); ++i) {
            if (box().isSelected(i))
                selectedAfter.append(i);
        }
        EXPECT_EQ(selectedAfter, c.selectedAfter) << c.intent;
        EXPECT_EQ(box().currentIndex(), c.current) << c.intent;
        EXPECT_EQ(m_events, QStringList()) << c.intent;
        // Closed so the next case checks its opening afresh.
        menu.close();
    }
}

// Each name has the list's whole width to itself, however narrow the list; one longer than
// that is cut in its middle, so that its start and its extension stay in sight, and the entry's
// tooltip gives it whole.
TEST_F(FileListBoxTest, EachNameTakesTheWholeWidthALongOneCutInItsMiddleWithItsTooltipWhole)
{
    const QString longName = u"LEFEVRE_CARDIOLOGIE_EXTERNE_VERSION_DEFINITIVE.DICO"_s;
    m_folder.write(longName, "x");
    box().setMask(u"*"_s); // 2 folders and 7 files
    QAbstractItemView *view = box().itemView();
    // Row height read first, so the box can be sized to about four rows and must scroll.
    const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    // 190 pixels wide, which the check at the end confirms is narrower than the long name.
    box().resize(190, rowHeight * 4 + 4);
    QApplication::processEvents();

    for (int i = 0; i < box().count(); ++i) {
        const QRect line = view->visualRect(view->model()->index(i, 0));
        EXPECT_EQ(line.x(), 0) << i;
        // Every row starts at the left edge and spans the viewport's whole width.
        EXPECT_EQ(line.width(), view->viewport()->width()) << i;
        // Each row's tooltip is the full entry name, whatever is shown in the line.
        EXPECT_EQ(view->model()->index(i, 0).data(Qt::ToolTipRole).toString(), box().entries().at(i));
    }
    EXPECT_EQ(view->textElideMode(), Qt::ElideMiddle);
    // Proves the long name really overflows its line, so the middle elide applies.
    EXPECT_GT(QFontMetrics(view->font()).horizontalAdvance(longName), view->viewport()->width())
        << "the name is longer than the line";
}

TEST_F(FileListBoxTest, FilesOfAKindGivenAnIconShowItAndTheOthersKeepTheSystemsOne)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    box().setMask(u"*"_s);
    // Keys are extensions without the dot, matched ignoring letter case.
    box().setTypeIcons({{u"DICO"_s, QIcon(red)}, {u"dicu"_s, QIcon(blue)}});

    const auto imageOf = [&](const QString &name) {
        const QModelIndex index = box().itemView()->model()->index(int(box().entries().indexOf(name)), 0);
        // Icons are compared as 16×16 images, since QIcon has no equality of its own.
        return index.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    };
    EXPECT_EQ(imageOf(u"A.DICO"_s), red.toImage());
    EXPECT_EQ(imageOf(u"b.dico"_s), red.toImage()) << "the extension's letter case does not count";
    EXPECT_EQ(imageOf(u"c.Dicu"_s), blue.toImage());
    // Extensions without a given icon show one that differs from both given ones.
    EXPECT_NE(imageOf(u"notes.txt"_s), red.toImage());
    EXPECT_NE(imageOf(u"notes.txt"_s), blue.toImage());
}

} // namespace
} // namespace orvanto
