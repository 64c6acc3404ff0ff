/*
 * Exercises PageControl, the tabbed page widget, with real Qt events sent to its tab bar and to
 * the control itself. PageControlTest builds a shown control with three pages. It records each
 * onChange call, with the index active at that moment, and each onMouseDown call, with its button
 * and tab, into lists that the tests compare. PageControlFocusTest puts a control with a line edit
 * on each page between two other line edits in one window. It checks where the focus goes while
 * the page changes, once by a click and once by the program.
 */
#include "platform/commands/command_dispatcher.h"
#include "platform/widgets/page_control.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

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
        for (const QString &caption : {u"Externe"_s, u"Interne"_s, u"Fusion"_s})
            pages.addPage(new TabSheet(caption));
        // The control is sized and shown so that the tab bar has real geometry; tabRect and the
        // blank point past the last tab are computed from it.
        pages.resize(400, 300);
        pages.show();
        // Stores the index active at the moment of the call, so changes lists the pages reached
        // rather than a count.
        pages.onChange = [this] { changes.append(pages.activePageIndex()); };
        // A press that hits no tab reports tab -1, as the blank-row test expects.
        pages.onMouseDown = [this](Qt::MouseButton button, int tab) {
            presses.append(button);
            pressedTabs.append(tab);
        };
    }

    // Declaration order is construction order: dialogs exists before dispatcher takes it, and
    // dispatcher exists before pages takes it.
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    PageControl pages;
    QList<int> changes;
    QList<Qt::MouseButton> presses;
    QList<int> pressedTabs;
};

TEST_F(PageControlTest, OnlyTheUsersChoiceOfAPageRunsTheChangeHandler)
{
    // A page set by the program leaves changes empty; only the click on tab 1 below adds the entry
    // 1.
    pages.setActivePageIndex(2);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(pages.activePageIndex(), 2);

    QTabBar *bar = pages.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(changes, QList<int>{1});
}

TEST_F(PageControlTest, RightPressOnTheTabsReportsItsButtonAndTabAndKeepsThePage)
{
    QTabBar *bar = pages.tabBar();
    // A press alone, with no release, reports button and tab but must not select tab 2, so the
    // page stays at 0.
    QTest::mousePress(bar, Qt::RightButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(presses, QList<Qt::MouseButton>{Qt::RightButton});
    EXPECT_EQ(pressedTabs, QList<int>{2});
    EXPECT_EQ(pages.activePageIndex(), 0);
    EXPECT_TRUE(changes.isEmpty());
}

// Qt's own tabs turn the page at each notch of the wheel, in both directions.
TEST_F(PageControlTest, TheWheelOverTheTabRowTurnsNoPage)
{
    QTabBar *bar = pages.tabBar();
    pages.setActivePageIndex(1);
    // A point in the tab row past the last tab, 10 pixels from the control's right edge, at the
    // vertical middle of the tab bar.
    const QPoint blank(pages.width() - 10, bar->geometry().center().y());
    const struct
    {
        QWidget *over;
        QPoint at;
    } places[] = {{bar, bar->tabRect(0).center()}, {bar, bar->tabRect(2).center()}, {&pages, blank}};
    for (const auto &place : places) {
        // One notch is 120 units of angleDelta; each of the three places gets one notch up and one
        // down, six wheel events in all.
        for (const int notch : {120, -120}) {
            // The local and global positions are both given so the event lands where a real wheel
            // over that point would; the pixel delta is empty.
            QWheelEvent wheel(place.at, place.over->mapToGlobal(place.at), {}, QPoint(0, notch), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent delivers synchronously, so the checks below see the effect of all six
            // events.
            QApplication::sendEvent(place.over, &wheel);
        }
    }
    EXPECT_EQ(pages.activePageIndex(), 1);
    EXPECT_TRUE(changes.isEmpty());
}

// The tab row goes on beyond the last tab; a press there is a press on the tab strip too, while
// one on the page below is not.
TEST_F(PageControlTest, PressOnTheBlankPartOfTheTabRowIsReportedAndOneOnThePageIsNot)
{
    QTabBar *bar = pages.tabBar();
    const QPoint blank(pages.width() - 10, bar->geometry().center().y());
    // Guards the premise: if the three tabs reached the right edge, blank would fall on a tab and
    // the test would prove nothing.
    ASSERT_FALSE(bar->geometry().contains(blank)) << "the tabs fill the row";
    QTest::mousePress(&pages, Qt::RightButton, {}, blank);
    QTest::mousePress(&pages, Qt::LeftButton, {}, blank);
    // A right press near the bottom falls in the page area and must add nothing to presses.
    QTest::mousePress(&pages, Qt::RightButton, {}, QPoint(pages.width() / 2, pages.height() - 5));
    EXPECT_EQ(presses, (QList<Qt::MouseButton>{Qt::RightButton, Qt::LeftButton}));
    // Both presses in the blank part of the row report tab -1.
    EXPECT_EQ(pressedTabs, (QList<int>{-1, -1}));
    EXPECT_EQ(pages.activePageIndex(), 0);
}

TEST_F(PageControlTest, CaptionIsShownAsWritten)
{
    // The caption keeps the single ampersand; only the tab text doubles it.
    pages.page(0)->setCaption(u"DUPONT & FILS"_s);
    EXPECT_EQ(pages.page(0)->caption(), u"DUPONT & FILS"_s);
    // A single "&" would be taken as a keyboard mnemonic and vanish.
    EXPECT_EQ(pages.tabText(0), u"DUPONT && FILS"_s);
}

// A page control between two line edits of one window, a line edit on each page.
class PageControlFocusTest : public ::testing::TestWithParam<bool>
{
protected:
    PageControlFocusTest()
        : dispatcher(dialogs)
    {
        // The three widgets are created and laid out in the order before, pages, after, which
        // makes after the control that follows the page control in the window.
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        pages = new PageControl(dispatcher, &window);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(pages);
        layout->addWidget(after);
        for (const QString &caption : {u"Externe"_s, u"Interne"_s}) {
            auto *page = new TabSheet(caption);
            (new QVBoxLayout(page))->addWidget(new QLineEdit(page));
            pages->addPage(page);
        }
        window.resize(400, 300);
        window.show();
        // The window is made active so that setFocus in the tests really moves the focus and
        // focusChanged is emitted.
        QApplication::setActiveWindow(&window);
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    QWidget window;
    QLineEdit *before = nullptr;
    PageControl *pages = nullptr;
    QLineEdit *after = nullptr;
};

// Qt alone would pass the focus through the next control of the window (here the line edit
// after the page control) on its way to the new page.
TEST_P(PageControlFocusTest, ChangingThePageKeepsTheFocusInsideThePageControl)
{
    QWidget *field = pages->page(0)->findChild<QLineEdit *>();
    field->setFocus(Qt::OtherFocusReason);
    // Lets the focus events settle before recording starts, so the assertion sees the field
    // focused.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QList<QWidget *> visited;
    // Records each widget that gains the focus; a null one means that no widget held the focus for
    // a moment, and the check below counts that as a failure too.
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged,
                                        [&](QWidget *, QWidget *now) { visited.append(now); });

    // true: the user clicks tab 1; false: the program selects page 1.
    if (GetParam()) {
        QTabBar *bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    } else {
        pages->setActivePageIndex(1);
    }
    QCoreApplication::processEvents();
    QObject::disconnect(watch);

    EXPECT_EQ(pages->activePageIndex(), 1);
    // An empty list would let the loop pass without checking anything, so at least one focus move
    // is required.
    ASSERT_FALSE(visited.isEmpty());
    // Every widget that gained the focus must lie inside the control; the failure message names
    // the class of any that does not.
    for (QWidget *now : std::as_const(visited))
        EXPECT_TRUE(now && pages->isAncestorOf(now)) << (now ? now->metaObject()->className() : "none");
}

// Runs the focus test once for each way of changing the page; the name generator turns the bool
// into readable test names.
INSTANTIATE_TEST_SUITE_P(Table, PageControlFocusTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "nominal_the_user_clicks_a_tab" : "nominal_the_program_selects_a_page");
                         });

TEST_F(PageControlFocusTest, HidingTheWindowMovesNoFocus)
{
    QWidget *field = pages->page(0)->findChild<QLineEdit *>();
    field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // Hiding the window must leave its remembered focus widget as it was, still the field on page
    // 0.
    window.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.focusWidget(), field);
}

} // namespace
} // namespace orvanto
