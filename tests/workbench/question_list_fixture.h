#pragma once

#include "window_fixture.h"

#include "platform/widgets/check_list_box.h"

#include <QAction>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

namespace orvanto::test {

// A shown main window whose question list the test drives as a user would: clicks and double
// clicks on its items, keys with the focus in it, menu items chosen by name.
class QuestionListFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        w = &shownWindow();
        list = w->JvCheckListBox_QUESTION;
    }

    // Puts these questions in the list, none ticked and none selected.
    void showQuestions(const QStringList &questions) { list->setItems(questions); }

    QPoint itemCentre(int row) const { return list->visualItemRect(list->item(row)).center(); }

    void clickQuestion(int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre(row));
    }

    // What the mouse sends for a double click: a press and a release, then the double click and
    // its release.
    void doubleClickQuestion(int row)
    {
        const QPoint where = itemCentre(row);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, where);
    }

    // A key pressed with the focus in the question list.
    void pressInList(const QKeySequence &key)
    {
        list->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QTest::keySequence(list, key);
    }

    // Chooses the menu item or the action with this object name.
    void choose(const QString &name)
    {
        QAction *item = w->findChild<QAction *>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
    }

    QList<bool> ticks() const
    {
        QList<bool> result;
        for (int i = 0; i < list->count(); ++i)
            result.append(list->checked(i));
        return result;
    }

    TForm1 *w = nullptr;
    CheckListBox *list = nullptr;
};

} // namespace orvanto::test
