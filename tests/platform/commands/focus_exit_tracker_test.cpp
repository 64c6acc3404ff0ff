#include "platform/commands/command_dispatcher.h"
#include "platform/commands/focus_exit_tracker.h"
#include "platform/platform_error.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// A window with a container (think of the dictionary pages) holding two controls (a grid and
// its neighbour), and a control outside it (a script editor).
class FocusExitTest : public ::testing::Test
{
protected:
    FocusExitTest()
        : dispatcher(dialogs)
    {
        auto *layout = new QVBoxLayout(&window);
        container = new QWidget(&window);
        auto *inner = new QVBoxLayout(container);
        grid = new QLineEdit(container);
        neighbour = new QLineEdit(container);
        inner->addWidget(grid);
        inner->addWidget(neighbour);
        outside = new QLineEdit(&window);
        layout->addWidget(container);
        layout->addWidget(outside);
        tracker = new FocusExitTracker(&window, dispatcher);
        tracker->setExitHandler(grid, [this] { exits.append(u"grid"_s); });
        tracker->setExitHandler(container, [this] { exits.append(u"container"_s); });
        window.show();
        QApplication::setActiveWindow(&window);
        focus(grid);
    }

    void focus(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    QWidget window;
    QWidget *container;
    QLineEdit *grid;
    QLineEdit *neighbour;
    QLineEdit *outside;
    FocusExitTracker *tracker;
    QStringList exits;
};

TEST_F(FocusExitTest, LeavingForAControlOutsideExitsInnermostFirst)
{
    focus(outside);
    EXPECT_EQ(exits, (QStringList{u"grid"_s, u"container"_s}));
}

TEST_F(FocusExitTest, LeavingForAControlInTheSameContainerExitsOnlyTheControl)
{
    focus(neighbour);
    EXPECT_EQ(exits, QStringList{u"grid"_s});
}

TEST_F(FocusExitTest, FocusGoingToAnotherWindowAndBackIsNoExit)
{
    QWidget other;
    auto *otherEdit = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    focus(otherEdit);
    QApplication::setActiveWindow(&window);
    focus(grid);
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_EQ(tracker->focusedControl(), grid);
}

TEST_F(FocusExitTest, OpeningAPopupMenuIsNoExit)
{
    QMenu menu(&window);
    menu.addAction(u"Supprimer"_s);
    menu.popup(grid->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::processEvents();
    menu.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_EQ(tracker->focusedControl(), grid);
}

// The menu bar takes Qt's focus when used from the keyboard, a tool button when tabbed to: the
// control the user was in stays the focused one, and leaving from there exits that control.
TEST_F(FocusExitTest, TheMenuBarOrAToolBarHoldingTheFocusIsNoExit)
{
    auto *bar = new QMenuBar(&window);
    bar->addMenu(u"Fichier"_s);
    auto *tools = new QToolBar(&window);
    tools->addAction(u"Sauver"_s);
    window.layout()->addWidget(bar);
    window.layout()->addWidget(tools);
    QCoreApplication::processEvents();
    QWidget *button = tools->widgetForAction(tools->actions().front());
    ASSERT_NE(button, nullptr);

    for (QWidget *commands : {static_cast<QWidget *>(bar), button}) {
        commands->setFocus(Qt::MenuBarFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(commands->hasFocus());
        EXPECT_EQ(tracker->focusedControl(), grid);
        focus(grid);
    }
    EXPECT_TRUE(exits.isEmpty());

    bar->setFocus(Qt::MenuBarFocusReason);
    focus(outside);
    EXPECT_EQ(exits, (QStringList{u"grid"_s, u"container"_s}));
    EXPECT_EQ(tracker->focusedControl(), outside);
}

// Controls without a handler (the neighbour, the window) are not reported to the hook.
TEST_F(FocusExitTest, TheExitHookSeesEachExitBeforeItsHandler)
{
    tracker->onExit = [this](QWidget *control) {
        exits.append(control == grid ? u"hook grid"_s : control == container ? u"hook container"_s : u"other"_s);
    };
    focus(outside);
    EXPECT_EQ(exits, (QStringList{u"hook grid"_s, u"grid"_s, u"hook container"_s, u"container"_s}));
}

// A save on leaving that fails keeps the focus where it was, as if the move had not happened:
// the exits after it do not run, the rest of the input that moved the focus (the press's own
// work, the commands it would start, the keys that follow it) is dropped, and the focus goes
// back, so that leaving again tries again.
TEST_F(FocusExitTest, AFailingExitStopsTheMoveAndTheFocusComesBack)
{
    int failures = 0;
    tracker->setExitHandler(grid, [&] {
        ++failures;
        throw PlatformError(u"sauvegarde impossible"_s);
    });
    tracker->onExit = [this](QWidget *control) { exits.append(control == grid ? u"grid"_s : u"other"_s); };

    outside->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(exits, QStringList{u"grid"_s}) << "the container's exit does not run";
    EXPECT_EQ(dialogs.errors(), QStringList{u"sauvegarde impossible"_s});
    EXPECT_EQ(dispatcher.failedExits(), 1);
    EXPECT_TRUE(dispatcher.inputAbandoned());
    bool ran = false;
    EXPECT_FALSE(dispatcher.run([&] { ran = true; }));
    EXPECT_FALSE(ran) << "no command of the same input runs";
    QTest::keyClicks(outside, u"abc"_s);
    EXPECT_TRUE(outside->text().isEmpty()) << "the keys of the same input go nowhere";

    QCoreApplication::processEvents();
    EXPECT_FALSE(dispatcher.inputAbandoned());
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(tracker->focusedControl(), grid);
    EXPECT_TRUE(dispatcher.run([&] { ran = true; }));
    EXPECT_TRUE(ran);

    // Leaving again tries the save again; once it succeeds the focus goes where it was sent.
    focus(outside);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(grid->hasFocus());
    tracker->setExitHandler(grid, [] {});
    focus(outside);
    EXPECT_TRUE(outside->hasFocus());
    EXPECT_EQ(exits.last(), u"container"_s) << "the container's exit runs once the grid could be left";
}

TEST_F(FocusExitTest, FailingExitDuringACommandReachesThatCommand)
{
    tracker->setExitHandler(grid, [] { throw PlatformError(u"sauvegarde impossible"_s); });
    bool continued = false;
    dispatcher.run([&] {
        focus(outside);
        dispatcher.rethrowPending();
        continued = true;
    });
    EXPECT_FALSE(continued);
    EXPECT_EQ(dialogs.errors(), QStringList{u"sauvegarde impossible"_s});
    // The command stopped; the input it came from is not abandoned, and the focus comes back.
    EXPECT_FALSE(dispatcher.inputAbandoned());
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->hasFocus());
}

} // namespace
} // namespace orvanto
