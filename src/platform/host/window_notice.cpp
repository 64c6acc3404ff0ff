/*
 * Shows a framed panel, a child of the window it watches, with a bold title and a wrapped text in
 * the window's bottom-right corner. showNotice fills the labels, sizes and places the panel, and
 * starts a single-shot timer that hides it; a click hides it at once. An event filter on the
 * window keeps a visible panel in its corner while the window is resized.
 */
#include "platform/host/window_notice.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orvanto {

WindowNotice::WindowNotice(QWidget *window)
    : QFrame(window)
    , m_title(new QLabel(this))
    , m_text(new QLabel(this))
    , m_timer(new QTimer(this))
{
    setObjectName(u"windowNotice"_s);
    setFrameShape(QFrame::StyledPanel);
    // The object name set just above lets this style reach only this frame, not the labels inside
    // it.
    setStyleSheet(u"#windowNotice { background: #fffbe0; border: 1px solid #1e6fd9; border-radius: 4px; }"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setTextFormat(Qt::PlainText);
    m_text->setTextFormat(Qt::PlainText);
    // A notice that names files runs over several lines rather than past the window's edge.
    m_text->setWordWrap(true);
    setMaximumWidth(520);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
    hide();
}

void WindowNotice::showNotice(const QString &title, const QString &text, int milliseconds)
{
    m_title->setText(title);
    m_text->setText(text);
    // An empty text hides its label, so a notice with only a title shows no blank line.
    m_text->setVisible(!text.isEmpty());
    // The panel is sized first, so place() works from the new width and height.
    adjustSize();
    place();
    show();
    raise();
    // Starting a running timer restarts it, so each new notice gets its full time.
    m_timer->start(milliseconds);
}

QString WindowNotice::title() const
{
    return m_title->text();
}

QString WindowNotice::text() const
{
    return m_text->text();
}

void WindowNotice::mousePressEvent(QMouseEvent *)
{
    hide();
}

bool WindowNotice::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize && isVisible())
        place();
    // Returning false lets the window handle its resize as usual.
    return false;
}

void WindowNotice::place()
{
    const QWidget *window = parentWidget();
    // Keeps 16 pixels from the right and bottom edges; qMax stops at 0 when the window is too
    // small, e.g. a 300-wide window with a 520-wide notice puts it at x 0.
    move(qMax(0, window->width() - width() - 16), qMax(0, window->height() - height() - 16));
}

} // namespace orvanto
