#include "platform/command_dispatcher.h"
#include "platform/page_control.h"
#include "support/scripted_dialogs.h"

#include <QTabBar>
#include <QTest>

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
        pages.resize(400, 300);
        pages.show();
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
    pages.setActivePageIndex(2);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(pages.activePageIndex(), 2);

    QTabBar *bar = pages.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(changes, QList<int>{1});
}

TEST_F(PageControlTest, RightPressOnTheTabsReportsItsButtonAndKeepsThePage)
{
    QTabBar *bar = pages.tabBar();
    QTest::mousePress(bar, Qt::RightButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(presses, QList<Qt::MouseButton>{Qt::RightButton});
    EXPECT_EQ(pages.activePageIndex(), 0);
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(PageControlTest, CaptionIsShownAsWritten)
{
    pages.page(0)->setCaption(u"DUPONT & FILS"_s);
    EXPECT_EQ(pages.page(0)->caption(), u"DUPONT & FILS"_s);
    // A single "&" would be taken as a keyboard mnemonic and vanish.
    EXPECT_EQ(pages.tabText(0), u"DUPONT && FILS"_s);
}

} // namespace
} // namespace orvanto
