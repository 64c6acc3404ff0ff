#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace orvanto {

class CommandDispatcher;

// Tells the controls of one window that the focus left them. When the focus moves from one
// control of the window to another, the control it leaves and each of its parents that does
// not hold the new one get their exit event, innermost first. Focus that goes to another
// window, a pop-up menu or a dialog is no exit: when it comes back, the window's focused
// control is the same and nothing runs. Neither is using the window's menu bar or tool bars,
// with the mouse or the keyboard, even where Qt gives them the focus.
class FocusExitTracker : public QObject
{
    Q_OBJECT

public:
    FocusExitTracker(QWidget *window, CommandDispatcher &dispatcher);

    void setExitHandler(QWidget *control, std::function<void()> handler);
    // The control of the window that holds the focus, also while a menu of the window is open
    // or the menu bar is used from the keyboard.
    QWidget *focusedControl() const;

    // Told of each exit just before its handler runs, innermost first, whatever the handlers
    // do: tests and diagnostics follow the order with it.
    std::function<void(QWidget *control)> onExit;

private:
    void focusMoved(QWidget *now);

    QWidget *m_window;
    CommandDispatcher &m_dispatcher;
    QPointer<QWidget> m_current;
    QHash<QWidget *, std::function<void()>> m_handlers;
};

} // namespace orvanto
