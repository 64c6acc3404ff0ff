/*
 * Draws the grid's title row as a horizontal header: each section is shaded, edged by a mid-tone
 * line on its right and bottom, and shows the model's title at its left. setShadeColor repaints
 * the viewport so the new colour shows at once.
 */
#include "platform/widgets/grid_title_header.h"

#include "platform/widgets/grid_shading.h"

#include <QPainter>

namespace orvanto {

GridTitleHeader::GridTitleHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_shade(palette().color(QPalette::Button))
{
    // Titles are labels, not buttons: a press on them neither sorts nor selects a column.
    setSectionsClickable(false);
    // The current column's title is not highlighted either.
    setHighlightSections(false);
}

void GridTitleHeader::setShadeColor(const QColor &color)
{
    m_shade = color;
    viewport()->update();
}

void GridTitleHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // Saving and restoring keeps the pen changes from reaching the next section painted.
    painter->save();
    painter->fillRect(rect, titleShade(rect, m_shade));
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // A header without a model shows an empty title.
    const QString title = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->setPen(palette().color(QPalette::ButtonText));
    // The 4-pixel inset keeps the title off the separator lines.
    painter->drawText(rect.adjusted(4, 0, -4, 0), int(Qt::AlignLeft | Qt::AlignVCenter), title);
    painter->restore();
}

} // namespace orvanto
