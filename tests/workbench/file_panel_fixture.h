#pragma once

#include "window_fixture.h"

#include "platform/widgets/file_list_box.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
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

    // What the mouse sends for a double click: a press and a release, then the double click and
    // its release, all where the entry was when the first press came.
    void doubleClickEntry(const QString &name)
    {
        QWidget *target = list->itemView()->viewport();
        const QPoint where = entryCentre(entryIndex(name));
        QTest::mousePress(target, Qt::LeftButton, {}, where);
        QTest::mouseRelease(target, Qt::LeftButton, {}, where);
        QTest::mouseDClick(target, Qt::LeftButton, {}, where);
        QTest::mouseRelease(target, Qt::LeftButton, {}, where);
        QCoreApplication::processEvents();
    }

    // A right click on an entry: the press, then the context menu it brings. The list's pop-up
    // menu when it opened.
    QMenu *rightClickEntry(const QString &name) { return rightClickAt(entryCentre(entryIndex(name))); }

    // A point of the list below its last entry.
    QPoint besideTheEntries() const
    {
        QWidget *viewport = list->itemView()->viewport();
        const QPoint where(20, viewport->height() - 5);
        EXPECT_FALSE(list->itemView()->indexAt(where).isValid()) << "no space below the last entry";
        return where;
    }

    // A right click below the last entry, with the context menu it brings.
    QMenu *rightClickBesideTheEntries() { return rightClickAt(besideTheEntries()); }

    QMenu *rightClickAt(const QPoint &where)
    {
        QWidget *target = list->itemView()->viewport();
        QTest::mousePress(target, Qt::RightButton, {}, where);
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, where, target->mapToGlobal(where));
        QApplication::sendEvent(target, &byMouse);
        QTest::mouseRelease(target, Qt::RightButton, {}, where);
        QCoreApplication::processEvents();
        return openMenu();
    }

    // Shift+F10 with the focus in the list.
    QMenu *menuFromShiftF10()
    {
        list->itemView()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(list->itemView(), Qt::Key_F10, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        return openMenu();
    }

    QMenu *openMenu() const
    {
        QMenu *menu = list->popupMenu();
        return menu && menu->isVisible() ? menu : nullptr;
    }

    // Clicks the item of that name in the open menu, as the user chooses it.
    void chooseInMenu(QMenu *menu, const QString &itemName)
    {
        ASSERT_NE(menu, nullptr);
        QAction *item = menu->findChild<QAction *>(itemName);
        ASSERT_NE(item, nullptr) << itemName.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QCoreApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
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
