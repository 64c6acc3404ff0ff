/*
 * A tab row whose current tab moves only after onChange agrees. Program moves through setTabIndex
 * run the handler directly; clicks and arrow keys go through userSelects, which runs it as a
 * dispatcher command. A move to the current index or out of range is dropped before the handler,
 * and the wheel never moves a tab.
 */
#include "platform/widgets/tab_set.h"

#include "platform/commands/command_dispatcher.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace orvanto {

TabSet::TabSet(CommandDispatcher &dispatcher, QWidget *parent)
    : QTabBar(parent)
    , m_dispatcher(dispatcher)
{
    setDrawBase(false);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    // A tab set is a compact row: every tab stays in sight, without scroll arrows.
    setUsesScrollButtons(false);
    setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; margin-right: 0px; }"));
}

bool TabSet::allowed(int index)
{
    // Without a handler every change is allowed; the handler clears the flag to refuse.
    bool allow = true;
    if (onChange)
        onChange(index, allow);
    return allow;
}

void TabSet::setTabIndex(int index)
{
    if (index == currentIndex() || index < 0 || index >= count())
        return;
    if (allowed(index))
        setCurrentIndex(index);
}

void TabSet::userSelects(int index)
{
    if (index == currentIndex() || index < 0 || index >= count())
        return;
    // Starts false, so a handler that does not complete leaves the tab where it was.
    bool allow = false;
    m_dispatcher.run([&] { allow = allowed(index); });
    if (allow)
        setCurrentIndex(index);
}

void TabSet::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTabBar::mousePressEvent(event);
        return;
    }
    // tabAt gives -1 off every tab, which userSelects drops.
    userSelects(tabAt(event->position().toPoint()));
    event->accept();
}

void TabSet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // Left on tab 0 asks for -1, and Right on the last tab asks for count(): both are out of
        // range, so nothing moves.
        userSelects(currentIndex() + (event->key() == Qt::Key_Left ? -1 : 1));
        event->accept();
        return;
    }
    QTabBar::keyPressEvent(event);
}

void TabSet::wheelEvent(QWheelEvent *event)
{
    // Scrolling over the tabs would move them without asking the handler.
    event->ignore();
}

} // namespace orvanto
