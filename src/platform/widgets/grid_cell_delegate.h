#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace orvanto {

// Paints a key/value grid's cells: the key column is a fixed column, shaded like the title row
// and never shown as selected. Editing does not go through the delegate (the grid keeps its own
// cell editor open), so it only paints, and gives a cell whose text is cut its whole text as a
// tooltip; over the other cells the grid's own tooltip shows.
class GridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridCellDelegate(QObject *parent = nullptr);

    void setShadeColor(const QColor &color) { m_shade = color; }
    QColor shadeColor() const { return m_shade; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Whether the cell shows less than its whole text: too wide for the cell, or over more
    // than one line.
    bool isTextCut(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    QColor m_shade;
};

} // namespace orvanto
