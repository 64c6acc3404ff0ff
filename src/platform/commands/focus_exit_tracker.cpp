#include "platform/commands/focus_exit_tracker.h"

#include "platform/commands/command_bars.h"
#include "platform/commands/command_dispatcher.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orvanto {

FocusExitTracker::FocusExitTracker(QWidget *window, CommandDispatcher &dispatcher)
    : QObject(window)
    , m_window(window)
    , m_dispatcher(dispatcher)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
    qApp->installEventFilter(this);
}

void FocusExitTracker::setExitHandler(QWidget *control, std::function<void()> handler)
{
    m_handlers.insert(control, std::move(handler));
    connect(control, &QObject::destroyed, this, [this, control] { m_handlers.remove(control); });
}

QWidget *FocusExitTracker::focusedControl() const
{
    QWidget *focused = m_window->focusWidget();
    if (focused && isMenuOrToolBar(focused))
        return m_current;
    return focused;
}

void FocusExitTracker::focusMoved(QWidget *now)
{
    // Only moves between controls of this window count.
    if (!now || now->window() != m_window)
        return;
    // The menu bar or a tool button holding Qt's focus still serves the control that had it;
    // the focus going back there is no move either.
    if (isMenuOrToolBar(now))
        return;
    QWidget *left = m_current;
    m_current = now;
    if (m_givingBack || !left || left == now)
        return;

    QList<QWidget *> exited;
    for (QWidget *w = left; w && w != m_window && !w->isAncestorOf(now); w = w->parentWidget())
        exited.append(w);
    for (QWidget *w : std::as_const(exited)) {
        const auto handler = m_handlers.constFind(w);
        if (handler == m_handlers.constEnd())
            continue;
        if (onExit)
            onExit(w);
        if (!m_dispatcher.runExit(*handler)) {
            giveFocusBack(left);
            return;
        }
    }
}

void FocusExitTracker::giveFocusBack(QWidget *left)
{
    // Once the input or the command that moved the focus is over: a page that the move hid is
    // shown again by then.
    m_givingBack = true;
    QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(left)] {
        if (control && control->window() == m_window && control->isVisible() && control->isEnabled()) {
            // The error box that said why has just closed: without a window manager nothing
            // gives the window back the keyboard, and a focus given to an inactive window moves
            // only once it is active again, after the user's next press has done its work.
            if (!m_window->isActiveWindow())
                m_window->activateWindow();
            control->setFocus(Qt::OtherFocusReason);
        }
        m_givingBack = false;
        QWidget *focused = m_window->focusWidget();
        if (focused && !isMenuOrToolBar(focused))
            m_current = focused;
    });
}

bool FocusExitTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu: {
        if (!m_dispatcher.inputAbandoned())
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        return widget && widget->window() == m_window;
    }
    default:
        return false;
    }
}

} // namespace orvanto
