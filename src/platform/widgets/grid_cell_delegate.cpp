/*
 * Paints the cells of a key/value grid and decides when a cell's tooltip shows its whole text.
 * Cells of the key column get the title shading and lose their selected and focus states before
 * the style draws them; every other column is painted by the base delegate. helpEvent asks
 * isTextCut whether the cell shows less than its text and, only then, shows that text as the
 * tooltip itself.
 */
#include "platform/widgets/grid_cell_delegate.h"

#include "platform/widgets/grid_shading.h"
#include "platform/widgets/key_value_grid_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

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
    // Without these states the style never draws the key cell as selected or current.
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    // Drops the model's background so it cannot cover the gradient filled just below.
    cell.backgroundBrush = Qt::NoBrush;
    // Filled before drawControl so the style draws the text on top of the shading.
    painter->fillRect(cell.rect, titleShade(cell.rect, m_shade));
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

bool GridCellDelegate::isTextCut(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return false;
    // A line break shows as a line separator in a cell one line high.
    if (cell.text.contains(QChar::LineSeparator) || cell.text.contains(u'\n') || cell.text.contains(u'\r'))
        return true;
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    // The style draws the text inside a focus frame margin on each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // For example, a focus frame margin of 2 gives a margin of 3, so a text rectangle 100 pixels
    // wide holds text up to 94 pixels.
    return cell.fontMetrics.horizontalAdvance(cell.text) > textRect.width() - 2 * margin;
}

bool GridCellDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid() && isTextCut(option, index)) {
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(),
                           option.rect);
        return true;
    }
    // Other events, and cells whose text fits, go to the base delegate.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace orvanto
