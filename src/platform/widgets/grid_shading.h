#pragma once

#include <QBrush>
#include <QColor>
#include <QRect>

namespace orvanto {

// The fixed cells of a key/value grid (its title row and key column) are shaded from white at
// the top of the cell towards the grid's own colour at the bottom.
QBrush titleShade(const QRect &cell, const QColor &towards);

} // namespace orvanto
