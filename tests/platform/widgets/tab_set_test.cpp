/*
 * Checks that a TabSet asks its onChange handler before it changes tab, passing the current tab
 * and the one asked for, and that a refusal or a thrown error leaves the tab where it was. The tab
 * set is built over a command dispatcher, which is built over scripted dialogs. A change the
 * program asks for hands any error back to the caller. A change made by a click runs as a command,
 * and its error shows up as an error box.
 */
#include "platform/commands/command_dispatcher.h"
#include "platform/platform_error.h"
#include "platform/widgets/tab_set.h"
#include "support/scripted_dialogs.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

class TabSetTest : public ::testing::Test
{
protected:
    TabSetTest()
        : dispatcher(dialogs)
        , tabs(dispatcher)
    {
        // Three tabs, so index 0 is the starting tab and 1 and 2 are real moves.
        for (const QString &t : {u"DIC"_s, u"TRA"_s, u"RTF"_s})
            tabs.addTab(t);
        tabs.resize(300, 30);
        tabs.show();
        tabs.onChange = [this](int newTab, bool &allow) {
            // Reads tabIndex() inside the handler, so a recorded pair such as (0, 1) proves the
            // handler ran before the tab moved.
            calls.append({tabs.tabIndex(), newTab});
            allow = allowChange;
            // Throws after allow is set, so a failure wins even while allowChange is still true.
            if (failure)
                throw PlatformError(u"refusé"_s);
        };
    }

    // Declared before the dispatcher because members are built in order and the dispatcher is
    // built from these dialogs.
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    TabSet tabs;
    QList<std::pair<int, int>> calls; // (tab before, new tab)
    bool allowChange = true;
    bool failure = false;
};

TEST_F(TabSetTest, HandlerRunsBeforeTheTabMovesWhenTheProgramMovesIt)
{
    tabs.setTabIndex(1);
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(tabs.tabIndex(), 1);
}

TEST_F(TabSetTest, SameTabRunsNothing)
{
    tabs.setTabIndex(0);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(TabSetTest, RefusedChangeLeavesTheTab)
{
    allowChange = false;
    tabs.setTabIndex(2);
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(tabs.tabIndex(), 0);
}

TEST_F(TabSetTest, FailingHandlerLeavesTheTabAndReachesTheCaller)
{
    failure = true;
    EXPECT_THROW(tabs.setTabIndex(2), PlatformError);
    EXPECT_EQ(tabs.tabIndex(), 0);
}

TEST_F(TabSetTest, UserClickRunsTheHandlerAsACommand)
{
    // Clicks the middle of tab 2's rectangle, which exists because the tab set was resized and
    // shown.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
    EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(tabs.tabIndex(), 2);

    failure = true;
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    EXPECT_EQ(tabs.tabIndex(), 2);
    // The click's error does not come out of mouseClick. It arrives as exactly one error message
    // in the dialogs.
    EXPECT_EQ(dialogs.errors(), QStringList{u"refusé"_s});
}

} // namespace
} // namespace orvanto
