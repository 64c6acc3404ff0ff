#include "platform/widgets/page_control.h"

#include "platform/commands/command_dispatcher.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace orvanto {

QString tabTextFor(const QString &caption)
{
    QString text = caption;
    return text.replace(u'&', u"&&"_s);
}

TabSheet::TabSheet(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
}

void TabSheet::setCaption(const QString &caption)
{
    m_caption = caption;
    if (m_control)
        m_control->captionChanged(this);
}

PageControl::PageControl(CommandDispatcher &dispatcher, QWidget *parent)
    : QTabWidget(parent)
    , m_dispatcher(dispatcher)
{
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { changed(index); });
}

void PageControl::changed(int index)
{
    if (m_selectingFromCode) {
        m_shownIndex = index;
        return;
    }
    // The user's press or key left a control whose exit failed on the way: the page goes back.
    if (m_dispatcher.inputAbandoned()) {
        selectFromCode(m_shownIndex);
        return;
    }
    m_shownIndex = index;
    if (onChange)
        m_dispatcher.run(onChange);
}

void PageControl::addPage(TabSheet *page)
{
    page->m_control = this;
    page->installEventFilter(this);
    addTab(page, tabTextFor(page->caption()));
}

TabSheet *PageControl::page(int index) const
{
    return qobject_cast<TabSheet *>(widget(index));
}

void PageControl::setActivePageIndex(int index)
{
    const int shown = currentIndex();
    const int failedExits = m_dispatcher.failedExits();
    selectFromCode(index);
    if (m_dispatcher.failedExits() != failedExits) {
        selectFromCode(shown);
        m_dispatcher.rethrowPending();
    }
}

void PageControl::selectFromCode(int index)
{
    const bool previous = m_selectingFromCode;
    m_selectingFromCode = true;
    setCurrentIndex(index);
    m_selectingFromCode = previous;
}

void PageControl::captionChanged(TabSheet *page)
{
    const int index = indexOf(page);
    if (index >= 0)
        setTabText(index, tabTextFor(page->caption()));
}

// Qt hides the old page before it gives the focus to the new one, and hiding the focused
// control passes the focus to the next control of the window, which may lie anywhere (the
// other page control's tabs, a grid of another pane). Controls outside would then be told that
// the focus left them for nothing. Parking the focus on the tabs keeps it inside this control
// while the page changes.
void PageControl::pageHidden(TabSheet *page)
{
    // Only a page put away while the control stays on screen: a window being closed or
    // minimised hides every page and must move no focus.
    if (!page->isHidden() || !isVisible())
        return;
    QWidget *focus = QApplication::focusWidget();
    if (focus && page->isAncestorOf(focus))
        tabBar()->setFocus(Qt::OtherFocusReason);
}

void PageControl::mousePressEvent(QMouseEvent *event)
{
    // A press the tabs ignored comes on to the control too; the tabs have reported it already.
    const QPoint at = event->position().toPoint();
    const QRect strip(0, tabBar()->y(), width(), tabBar()->height());
    if (onMouseDown && strip.contains(at) && !tabBar()->geometry().contains(at)) {
        const Qt::MouseButton button = event->button();
        m_dispatcher.run([this, button] { onMouseDown(button, -1); });
    }
    QTabWidget::mousePressEvent(event);
}

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        if (auto *page = qobject_cast<TabSheet *>(watched); page && page->m_control == this)
            pageHidden(page);
    }
    if (watched == tabBar() && event->type() == QEvent::MouseButtonPress && onMouseDown) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const Qt::MouseButton button = press->button();
        const int tab = tabBar()->tabAt(press->position().toPoint());
        m_dispatcher.run([this, button, tab] { onMouseDown(button, tab); });
    }
    // Qt's tabs change page on a wheel notch, which would run the page's change handler as if
    // the user had chosen it: the wheel only passes over them.
    if (watched == tabBar() && event->type() == QEvent::Wheel)
        return true;
    return QTabWidget::eventFilter(watched, event);
}

} // namespace orvanto
