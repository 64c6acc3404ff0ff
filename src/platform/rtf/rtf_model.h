#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextFormat>
#include <QTextLength>
#include <QTextListFormat>

#include <vector>

namespace orvanto::rtf {

// What the reader hands to the document builder: paragraphs and tables with their Qt formats
// already resolved, so that building the document is a plain walk.

struct Piece
{
    QString text;            // one object replacement character for an image
    QTextCharFormat format;  // a QTextImageFormat for an image
    bool image = false;
};

struct Paragraph
{
    QTextBlockFormat blockFormat;
    QTextCharFormat markFormat;  // the format of the paragraph mark: sizes an empty line
    std::vector<Piece> pieces;
    qint64 listKey = 0;          // 0: not a list item
    QTextListFormat listFormat;
};

struct TableCell
{
    std::vector<Paragraph> paragraphs;
    int column = 0;
    int columnSpan = 1;
    bool mergedWithAbove = false;  // continuation of a vertical merge
    QColor background;
    Qt::Alignment verticalAlignment = Qt::AlignTop;
};

struct TableRow
{
    std::vector<TableCell> cells;
};

struct Table
{
    std::vector<TableRow> rows;
    int columns = 0;
    QList<QTextLength> columnWidths;
    double cellPadding = 0;
    bool borders = false;
};

} // namespace orvanto::rtf
