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
//
// An exit that fails (a save that could not be written) keeps the focus where it was: the
// exits after it do not run, what moved the focus stops (CommandDispatcher::runExit), the
// presses, keys and wheel turns still coming to the window from the same input are dropped,
// and the focus goes back to the control it left, so leaving it again tries again.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(QWidget *now);
    void giveFocusBack(QWidget *left);

    QWidget *m_window;
    CommandDispatcher &m_dispatcher;
    QPointer<QWidget> m_current;
    QHash<QWidget *, std::function<void()>> m_handlers;
    // The focus is on its way back after a failed exit: its moves until then are no exits.
    bool m_givingBack = false;
};

} // namespace orvanto
