/*
 * Builds a framed panel with a caption bar above a body widget. The bar has a caller-coloured
 * background, a bold white label and, when asked for, a "?" button whose click runs onButtonClick
 * through the dispatcher. The body gets the rest of the height and starts with an empty,
 * margin-free layout.
 */
#include "platform/widgets/caption_panel.h"

#include "platform/commands/command_dispatcher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orvanto {

CaptionPanel::CaptionPanel(CommandDispatcher &dispatcher, const QString &caption, const QColor &barColor,
                           bool withButton, QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto *outer = new QVBoxLayout(this);
    // The one-pixel outer margin keeps the frame's line visible around the bar and the body.
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);

    auto *bar = new QWidget(this);
    bar->setObjectName(u"captionBar"_s);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, barColor);
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    // The colour is set in both the palette and a style sheet whose object-name selector reaches
    // only the bar, not its children.
    bar->setStyleSheet(u"#captionBar { background: %1; }"_s.arg(barColor.name()));

    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 2, 2, 2);
    m_caption = new QLabel(caption, bar);
    // Plain text means a caption is shown as written and never read as markup.
    m_caption->setTextFormat(Qt::PlainText);
    QFont font(u"Tahoma"_s, 10);
    font.setBold(true);
    m_caption->setFont(font);
    m_caption->setStyleSheet(u"color: white; background: transparent;"_s);
    // Stretch 1 gives the label all spare width, which pushes the button to the bar's right edge.
    barLayout->addWidget(m_caption, 1);

    if (withButton) {
        m_button = new QToolButton(bar);
        m_button->setText(u"?"_s);
        m_button->setAutoRaise(true);
        m_button->setFocusPolicy(Qt::NoFocus);
        m_button->setStyleSheet(u"QToolButton { color: white; font-weight: bold; }"_s);
        barLayout->addWidget(m_button);
        // onButtonClick is read at click time, so it may be set after construction. The lambda
        // holds the dispatcher by reference, so the dispatcher must outlive the panel.
        connect(m_button, &QToolButton::clicked, this, [this, &dispatcher] {
            if (onButtonClick)
                dispatcher.run(onButtonClick);
        });
    }
    outer->addWidget(bar);

    m_body = new QWidget(this);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(0);
    outer->addWidget(m_body, 1);
}

QString CaptionPanel::caption() const
{
    return m_caption->text();
}

} // namespace orvanto
