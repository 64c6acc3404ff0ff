#include "platform/commands/command_dispatcher.h"
#include "platform/platform_error.h"
#include "platform/widgets/check_list_box.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// A list beside another control, so the focus can arrive in the list from elsewhere. Every click
// records the selected item it saw.
class CheckListBoxTest : public ::testing::Test
{
protected:
    CheckListBoxTest()
        : dispatcher(dialogs)
    {
        auto *layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        list = new CheckListBox(dispatcher, &window);
        layout->addWidget(other);
        layout->addWidget(list);
        list->setItems({u"<A>"_s, u"<B>"_s, u"<C>"_s});
        list->onClick = [this] {
            clicks.append(list->itemIndex());
            if (failure)
                throw PlatformError(u"refusé"_s);
        };
        window.resize(200, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        QCoreApplication::processEvents();
    }

    void clickRow(int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    QWidget window;
    QLineEdit *other = nullptr;
    CheckListBox *list = nullptr;
    QList<int> clicks;
    bool failure = false;
};

// Taking the focus makes the first row current without selecting it; the press that brought the
// focus must still report the first row as selected.
TEST_F(CheckListBoxTest, FirstClickOnTheFirstRowReportsItSelected)
{
    clickRow(0);
    EXPECT_EQ(clicks, QList<int>{0});
}

TEST_F(CheckListBoxTest, ClickingTheSelectedRowAgainReportsAgain)
{
    clickRow(1);
    clickRow(1);
    EXPECT_EQ(clicks, (QList<int>{1, 1}));
}

TEST_F(CheckListBoxTest, FocusAloneReportsNothing)
{
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(list->itemIndex(), -1);
}

TEST_F(CheckListBoxTest, KeysThatMoveTheSelectionReport)
{
    clickRow(0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down); // already on the last row: nothing moves
    EXPECT_EQ(clicks, (QList<int>{0, 1, 2}));
}

TEST_F(CheckListBoxTest, ChangesByCodeReportNothing)
{
    list->setItemIndex(2);
    list->addItem(u"<D>"_s);
    list->deleteItem(0);
    list->setItems({u"<X>"_s});
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(CheckListBoxTest, FailingClickGoesToTheErrorBoxAndKeepsTheSelection)
{
    failure = true;
    clickRow(2);
    EXPECT_EQ(dialogs.errors(), QStringList{u"refusé"_s});
    EXPECT_EQ(list->itemIndex(), 2);
}

} // namespace
} // namespace orvanto
