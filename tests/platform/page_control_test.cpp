/*
 * Tests a tab-page control built on a command dispatcher that in turn takes scripted dialogs. It
 * checks which actions run the control's change and mouse-down handlers, how a caption reaches the
 * tab bar, and where keyboard focus goes when the active page changes. PageControlTest builds a
 * shown control with three pages and logs each onChange call as the index active at that moment,
 * and each onMouseDown call as its button. PageFocusTest puts the control, with an edit box on
 * each page, in a window above another edit box, and logs every focus change in the application.
 * In both fixtures the members are declared so that the dialogs exist before the dispatcher, and
 * the dispatcher before any control that takes it.
 */
#include "platform/command_dispatcher.h"
#include "platform/page_control.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

class PageControlTest : public ::testing::Test
{
protected:
    PageControlTest()
        : dispatcher(dialogs)
        , pages(dispatcher)
    {
        // Three pages with indices 0 to 2. The first page added is the active one, which is why
        // the right-press test expects index 0.
        for (const QString &caption : {u"Externe"_s, u"Interne"_s, u"Fusion"_s})
            pages.addPage(new TabSheet(caption));
        // The control gets a size and is shown so that its tab bar has laid-out tabs, whose
        // rectangle centres the mouse tests can click.
        pages.resize(400, 300);
        pages.show();
        // The handlers are set only after the pages are added, so building the fixture leaves both
        // logs empty.
        pages.onChange = [this] { changes.append(pages.activePageIndex()); };
        pages.onMouseDown = [this](Qt::MouseButton button) { presses.append(button); };
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    PageControl pages;
    QList<int> changes;
    QList<Qt::MouseButton> presses;
};

TEST_F(PageControlTest, OnlyTheUsersChoiceOfAPageRunsTheChangeHandler)
{
    // A page chosen by the program must not run onChange, although the active index does change.
    pages.setActivePageIndex(2);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(pages.activePageIndex(), 2);

    QTabBar *bar = pages.tabBar();
    // A left click on the centre of tab 1 is the user's choice, so onChange runs exactly once and
    // sees 1 as the active index.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(changes, QList<int>{1});
}

TEST_F(PageControlTest, RightPressOnTheTabsReportsItsButtonAndKeepsThePage)
{
    QTabBar *bar = pages.tabBar();
    // A press without a release is enough to reach onMouseDown. A right button must neither switch
    // to tab 2 nor count as a change.
    QTest::mousePress(bar, Qt::RightButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(presses, QList<Qt::MouseButton>{Qt::RightButton});
    EXPECT_EQ(pages.activePageIndex(), 0);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(PageControlTest, CaptionIsShownAsWritten)
{
    // caption() gives back exactly the text that was set. Only the tab bar text is escaped.
    pages.page(0)->setCaption(u"DUPONT & FILS"_s);
    EXPECT_EQ(pages.page(0)->caption(), u"DUPONT & FILS"_s);
    // A single "&" would be taken as a keyboard mnemonic and vanish.
    EXPECT_EQ(pages.tabText(0), u"DUPONT && FILS"_s);
}

// A page control with an edit box on each page, in a window with an edit box after it in the
// tab order: where the focus goes when the page holding it goes away.
class PageFocusTest : public ::testing::Test
{
protected:
    PageFocusTest()
        : dispatcher(dialogs)
    {
        auto *layout = new QVBoxLayout(&window);
        // The window owns the control, the pages and the edit boxes, so the raw pointers kept
        // below own nothing.
        pages = new PageControl(dispatcher, &window);
        for (const QString &caption : {u"Externe"_s, u"Interne"_s}) {
            auto *page = new TabSheet(caption);
            auto *pageLayout = new QVBoxLayout(page);
            auto *edit = new QLineEdit(page);
            pageLayout->addWidget(edit);
            edits.append(edit);
            pages->addPage(page);
        }
        outside = new QLineEdit(&window);
        layout->addWidget(pages);
        layout->addWidget(outside);
        window.show();
        // The window is made active so that setFocus really moves the focus and focusChanged is
        // emitted.
        QApplication::setActiveWindow(&window);
        // Passing &window as the context ends the connection when the window is destroyed. Each
        // new focus widget is logged, and it may be null.
        QObject::connect(qApp, &QApplication::focusChanged, &window,
                         [this](QWidget *, QWidget *now) { focusTargets.append(now); });
    }

    void focus(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        // Delivers the focus events caused by setting the focus, then empties the log, so a test
        // sees only the focus moves made by its own step.
        QCoreApplication::processEvents();
        focusTargets.clear();
    }

    // Every widget the focus went to stayed inside the page control.
    bool focusStayedInside() const
    {
        for (QWidget *w : focusTargets) {
            // A null target means the focus went to no widget at all, which counts as leaving the
            // control.
            if (!w || !pages->isAncestorOf(w))
                return false;
        }
        return true;
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    // Before the window: the window's end moves the focus once more.
    QList<QWidget *> focusTargets;
    QWidget window;
    PageControl *pages;
    QList<QLineEdit *> edits;
    QLineEdit *outside;
};

TEST_F(PageFocusTest, ClickingAnotherTabKeepsTheFocusInsideThePageControl)
{
    focus(edits[0]);
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(pages->activePageIndex(), 1);
    // A non-empty log proves the focus really moved, so focusStayedInside cannot pass just because
    // there was nothing to check.
    EXPECT_FALSE(focusTargets.isEmpty());
    EXPECT_TRUE(focusStayedInside());
    EXPECT_FALSE(outside->hasFocus());
}

TEST_F(PageFocusTest, APageChosenByTheProgramKeepsTheFocusInsideThePageControl)
{
    focus(edits[1]);
    // Showing page 1 and then returning to page 0 hides the page that holds edits[1], the widget
    // with the focus.
    pages->setActivePageIndex(1);
    pages->setActivePageIndex(0);
    EXPECT_FALSE(focusTargets.isEmpty());
    EXPECT_TRUE(focusStayedInside());
}

TEST_F(PageFocusTest, FocusOutsideStaysWhereItIsWhenThePageChanges)
{
    focus(outside);
    pages->setActivePageIndex(1);
    EXPECT_TRUE(outside->hasFocus());
    // An empty log shows the page change caused no focus move at all, not just that the focus came
    // back to the outside box.
    EXPECT_TRUE(focusTargets.isEmpty());
}

} // namespace
} // namespace orvanto
