#include "platform/widgets/grid_cell_delegate.h"

#include "platform/widgets/grid_shading.h"
#include "platform/widgets/key_value_grid_model.h"

#include <QApplication>
#include <QPainter>

namespace orvanto {

GridCellDelegate::GridCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_shade(QApplication::palette().color(QPalette::Button))
{
}

void GridCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    if (index.column() != KeyValueGridModel::KeyColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    cell.backgroundBrush = Qt::NoBrush;
    painter->fillRect(cell.rect, titleShade(cell.rect, m_shade));
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

} // namespace orvanto
