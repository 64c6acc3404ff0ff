#include "platform/commands/menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace orvanto {

void addShiftF10MenuKey(QWidget *window)
{
    auto *key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    key->setObjectName(QStringLiteral("ShiftF10MenuKey"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window] {
        QWidget *focused = QApplication::focusWidget();
        QWindow *handle = window->windowHandle();
        if (!focused || !handle || focused->window() != window)
            return;
        // Handed to the window as the platform hands it the Menu key: Qt then gives it to the
        // focused control at that control's own position.
        const QPoint at = focused->mapTo(window, focused->rect().center());
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, window->mapToGlobal(at));
        QApplication::sendEvent(handle, &menu);
    });
}

} // namespace orvanto
