#pragma once

#include "window_fixture.h"

#include "platform/text/key_value_strings.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace orvanto::test {

// The four dictionary grids, in page order, for tables of cases.
enum class Grid { External, Internal, Fusion, Velmora };

// A shown main window whose dictionary grids the test drives as a user would: presses, right
// clicks and double clicks on cells, pop-up menus opened by the mouse or the keyboard and
// their items clicked.
class GridEditingFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        w = &shownWindow();
    }

    KeyValueGrid *gridOf(Grid grid) const
    {
        switch (grid) {
        case Grid::External: return w->ValueListEditor_EXT;
        case Grid::Internal: return w->ValueListEditor_INT;
        case Grid::Fusion: return w->ValueListEditor_FUSION;
        case Grid::Velmora: return w->ValueListEditor_VELMORA;
        }
        return nullptr;
    }

    // The page that holds each grid, chosen from the code so that no page-change step runs.
    int pageOf(const KeyValueGrid *grid) const
    {
        if (grid == w->ValueListEditor_EXT)
            return 0;
        if (grid == w->ValueListEditor_INT)
            return 1;
        if (grid == w->ValueListEditor_FUSION)
            return 2;
        return 3;
    }

    // Fills a grid and puts its page in front.
    void show(KeyValueGrid *grid, const QStringList &lines)
    {
        grid->strings().replaceAll(lines);
        w->PageControl_DICOS->setActivePageIndex(pageOf(grid));
        QCoreApplication::processEvents();
    }

    // Where a cell lies: the title row is the grid's header, the other rows its viewport.
    static QWidget *surface(const KeyValueGrid *grid, int row)
    {
        return row == 0 ? grid->horizontalHeader()->viewport() : grid->viewport();
    }

    QPoint cellCentre(const KeyValueGrid *grid, int row, int col) const
    {
        if (row == 0) {
            const QHeaderView *titles = grid->horizontalHeader();
            return QPoint(titles->sectionViewportPosition(col) + titles->sectionSize(col) / 2, titles->height() / 2);
        }
        return grid->visualRect(grid->model()->index(row - 1, col)).center();
    }

    void click(KeyValueGrid *grid, int row, int col = KeyValueGrid::valueColumn)
    {
        QTest::mouseClick(surface(grid, row), Qt::LeftButton, {}, cellCentre(grid, row, col));
        QCoreApplication::processEvents();
    }

    // What the mouse sends for a double click: a press and a release, then the double click
    // and its release.
    void doubleClick(KeyValueGrid *grid, int row, int col = KeyValueGrid::valueColumn)
    {
        QWidget *target = surface(grid, row);
        const QPoint where = cellCentre(grid, row, col);
        QTest::mousePress(target, Qt::LeftButton, {}, where);
        QTest::mouseRelease(target, Qt::LeftButton, {}, where);
        QTest::mouseDClick(target, Qt::LeftButton, {}, where);
        QTest::mouseRelease(target, Qt::LeftButton, {}, where);
        QCoreApplication::processEvents();
    }

    // A right click on a cell: the press, then the context menu it brings.
    QMenu *rightClick(KeyValueGrid *grid, int row, int col = KeyValueGrid::valueColumn)
    {
        return rightClickAt(surface(grid, row), cellCentre(grid, row, col), grid);
    }

    // A right click below the last row of a grid.
    QMenu *rightClickBelowTheLastRow(KeyValueGrid *grid)
    {
        const QPoint where(20, grid->viewport()->height() - 5);
        EXPECT_FALSE(grid->indexAt(where).isValid()) << "no space below the last row";
        return rightClickAt(grid->viewport(), where, grid);
    }

    // A right click on one surface of the grid (the title row or the cells), as Qt delivers it:
    // the press, then the context menu it brings, which the title row passes on to the grid.
    QMenu *rightClickAt(QWidget *target, const QPoint &where, KeyValueGrid *grid)
    {
        QTest::mousePress(target, Qt::RightButton, {}, where);
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, where, target->mapToGlobal(where));
        QApplication::sendEvent(target, &byMouse);
        QTest::mouseRelease(target, Qt::RightButton, {}, where);
        QCoreApplication::processEvents();
        return openMenu(grid);
    }

    // The Menu key with the focus in the grid: the platform hands the window a keyboard
    // context menu event, which Qt gives to the focused control.
    QMenu *menuFromKeyboard(KeyValueGrid *grid)
    {
        if (!grid->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != grid)
            grid->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w->windowHandle(), &byKeyboard);
        QCoreApplication::processEvents();
        return openMenu(grid);
    }

    // Shift+F10 with the focus in the grid.
    QMenu *menuFromShiftF10(KeyValueGrid *grid)
    {
        if (!grid->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != grid)
            grid->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        return openMenu(grid);
    }

    // Keys typed with the focus where it is.
    static void type(const QString &text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QCoreApplication::processEvents();
    }

    static void pressKey(Qt::Key key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }

    // Clicks the item of that name in the open menu, as the user chooses it.
    void chooseInMenu(QMenu *menu, const QString &itemName)
    {
        ASSERT_NE(menu, nullptr);
        QAction *item = menu->findChild<QAction *>(itemName);
        if (!item)
            item = w->findChild<QAction *>(itemName);
        ASSERT_NE(item, nullptr) << itemName.toStdString();
        ASSERT_TRUE(menu->actions().contains(item)) << itemName.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QCoreApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
    }

    // Chooses a menu item or an action by its name, without opening its menu.
    void choose(const QString &name)
    {
        QAction *item = w->findChild<QAction *>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
        QCoreApplication::processEvents();
    }

    TForm1 *w = nullptr;

private:
    static QMenu *openMenu(KeyValueGrid *grid)
    {
        QMenu *menu = grid->popupMenu();
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

} // namespace orvanto::test
