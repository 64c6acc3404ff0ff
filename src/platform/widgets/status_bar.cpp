/*
 * Builds a status bar from panel descriptions, one sunken plain-text label per panel in the given
 * order, whose texts are then read or set by index.
 */
#include "platform/widgets/status_bar.h"

#include <QLabel>

namespace orvanto {

StatusBar::StatusBar(const QList<Panel> &panels, QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (const Panel &panel : panels) {
        auto *label = new QLabel(panel.text, this);
        // Plain text, so a panel text that looks like markup shows as typed.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(panel.alignment);
        // The panel keeps its width, unless the host's font needs more room for its text.
        label->setFixedWidth(qMax(panel.width, label->fontMetrics().horizontalAdvance(panel.text) + 10));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        addWidget(label);
        m_panels.append(label);
    }
}

QString StatusBar::panelText(int index) const
{
    // An index outside the panels gives a null label from value(), so the result is an empty text
    // rather than an out-of-range access.
    return m_panels.value(index) ? m_panels.at(index)->text() : QString();
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (QLabel *label = m_panels.value(index))
        label->setText(text);
}

} // namespace orvanto
