#pragma once

#include "window_fixture.h"

#include "platform/widgets/file_list_box.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

namespace orvanto::test {

// A shown main window whose file list the test drives as a user would: clicks, double clicks
// and keys on its entries, items of its popup menu chosen by name.
class FilePanelFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        w = &shownWindow();
        list = w->JvFileListBox1;
    }

    // Shows this folder in the list, re-read.
    void showFolder(const QString &path) { list->setFolder(path); }

    int entryIndex(const QString &name) const
    {
        const int index = int(list->entries().indexOf(name));
        EXPECT_GE(index, 0) << "no entry " << name.toStdString();
        return index;
    }

    QPoint entryCentre(int index) const
    {
        QAbstractItemView *view = list->itemView();
        return view->visualRect(view->model()->index(index, 0)).center();
    }

    void clickEntry(const QString &name, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list->itemView()->viewport(), Qt::LeftButton, modifiers, entryCentre(entryIndex(name)));
    }

    // The double click begins with the click that selects the entry, as the user's does.
    void doubleClickEntry(const QString &name)
    {
        QTest::mouseDClick(list->itemView()->viewport(), Qt::LeftButton, {}, entryCentre(entryIndex(name)));
    }

    // A key pressed with the focus in the file list.
    void pressInList(const QKeySequence &key)
    {
        list->itemView()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QTest::keySequence(list->itemView(), key);
    }

    // Chooses the menu item or the action with this object name.
    void choose(const QString &name)
    {
        QAction *item = w->findChild<QAction *>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
    }

    TForm1 *w = nullptr;
    FileListBox *list = nullptr;
};

} // namespace orvanto::test
