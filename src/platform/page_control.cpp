#include "platform/page_control.h"

#include "platform/command_dispatcher.h"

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
    if (watched == tabBar() && event->type() == QEvent::MouseButtonPress && onMouseDown) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const Qt::MouseButton button = press->button();
        m_dispatcher.run([this, button] { onMouseDown(button); });
    }
    return QTabWidget::eventFilter(watched, event);
}

} // namespace orvanto
