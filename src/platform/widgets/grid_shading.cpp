/*
 * Builds a vertical gradient over the cell, white at its top edge and the given colour at its
 * bottom.
 */
#include "platform/widgets/grid_shading.h"

#include <QLinearGradient>

namespace orvanto {

QBrush titleShade(const QRect &cell, const QColor &towards)
{
    QLinearGradient gradient(cell.topLeft(), cell.bottomLeft());
    gradient.setColorAt(0.0, QColor(Qt::white));
    gradient.setColorAt(1.0, towards);
    return QBrush(gradient);
}

} // namespace orvanto
