#pragma once

// The main menu bar used as the user uses it: with the mouse on a menu's title, or from the
// keyboard (Alt alone, then the arrows).

#include "workbench/tform1.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace orvanto::test {

// Alt pressed and released alone where the focus is: the menu bar takes the keyboard, with its
// first menu's title highlighted.
inline void pressAltAlone()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::processEvents();
}

inline QAction *mainMenuTitle(TForm1 &window, const QString &menuName)
{
    auto *menu = window.menuBar()->findChild<QMenu *>(menuName);
    EXPECT_NE(menu, nullptr) << menuName.toStdString();
    return menu ? menu->menuAction() : nullptr;
}

// The menu of that name opened from the keyboard: Alt, Right until its title, Down.
inline QMenu *openMainMenuFromKeyboard(TForm1 &window, const QString &menuName)
{
    QAction *title = mainMenuTitle(window, menuName);
    if (!title)
        return nullptr;
    pressAltAlone();
    QMenuBar *bar = window.menuBar();
    EXPECT_EQ(QApplication::focusWidget(), bar) << "Alt did not give the menu bar the keyboard";
    const qsizetype steps = bar->actions().indexOf(title);
    for (qsizetype i = 0; i < steps; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Down);
    QCoreApplication::processEvents();
    return title->menu()->isVisible() ? title->menu() : nullptr;
}

// The menu of that name opened by a click on its title.
inline QMenu *openMainMenuWithMouse(TForm1 &window, const QString &menuName)
{
    QAction *title = mainMenuTitle(window, menuName);
    if (!title)
        return nullptr;
    QMenuBar *bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QCoreApplication::processEvents();
    return title->menu()->isVisible() ? title->menu() : nullptr;
}

// Esc until no menu is open and the menu bar has let go of the keyboard.
inline void leaveMenusWithEsc(TForm1 &window)
{
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    if (QApplication::focusWidget() == window.menuBar()) {
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
}

} // namespace orvanto::test
