#include "platform/page_control.h"

#include "platform/command_dispatcher.h"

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
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!m_selectingFromCode && onChange)
            m_dispatcher.run(onChange);
    });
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

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    // A page going away with the focus inside would pass the focus down the window's tab
    // order, out of the page control, before the new page takes it: the controls around would
    // hear of an exit for a mere change of page. The tabs hold the focus meanwhile, as the tabs
    // of a page control do when clicked. Not when the whole page control goes (the window
    // closing, a hidden pane).
    if (event->type() == QEvent::Hide && !event->spontaneous() && isVisible()) {
        auto *page = qobject_cast<QWidget *>(watched);
        QWidget *focused = QApplication::focusWidget();
        if (page && focused && page->isAncestorOf(focused))
            tabBar()->setFocus(Qt::OtherFocusReason);
    }
    if (watched == tabBar() && event->type() == QEvent::MouseButtonPress && onMouseDown) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const Qt::MouseButton button = press->button();
        m_dispatcher.run([this, button] { onMouseDown(button); });
    }
    return QTabWidget::eventFilter(watched, event);
}

} // namespace orvanto
