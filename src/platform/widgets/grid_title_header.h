#pragma once

#include <QColor>
#include <QHeaderView>

namespace orvanto {

// The title row of a key/value grid: the column titles on a shading towards the grid's colour.
class GridTitleHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridTitleHeader(QWidget *parent = nullptr);

    void setShadeColor(const QColor &color);
    QColor shadeColor() const { return m_shade; }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QColor m_shade;
};

} // namespace orvanto
