/*
 * Lays RTF rows out as one or more tables on a shared column grid. The first pass collects every
 * row's left edge and right edges into a sorted set, along with any border flag and the widest
 * cell gap. Each boundary pair in that set becomes one fixed-width column. The second pass maps
 * each cell to a start column and span, and folds cells marked as merged into the cell before
 * them. Rows go into a fresh table with the same columns once the current one reaches its row
 * limit. When a row has no cells, it is laid out as a row with no cells.
 */
#include "platform/rtf/rtf_table_layout.h"

#include "platform/rtf/rtf_format.h"

#include <algorithm>
#include <set>

namespace orvanto::rtf {

namespace {

// Right boundaries for every cell the row holds: missing or backwards ones are made up, an
// inch wide, so a damaged definition still gives one column per cell. In 64 bits, so absurd
// values from a damaged file cannot overflow.
std::vector<qint64> rightEdges(const ReadRow &row, size_t cellCount)
{
    std::vector<qint64> edges;
    qint64 previous = row.definition.left;
    for (size_t i = 0; i < cellCount; ++i) {
        qint64 right = i < row.definition.cells.size() ? row.definition.cells[i].right : previous + 1440;
        if (right <= previous)
            right = previous + 1440;
        edges.push_back(right);
        previous = right;
    }
    return edges;
}

// Cells beyond the row's definitions get a default definition instead of an out-of-range read.
CellDefinition definitionOf(const ReadRow &row, size_t i)
{
    return i < row.definition.cells.size() ? row.definition.cells[i] : CellDefinition{};
}

} // namespace

std::vector<Table> layoutTable(std::vector<ReadRow> rows, const std::vector<QColor> &colours)
{
    std::vector<Table> tables;
    if (rows.empty())
        return tables;

    std::set<qint64> grid;
    bool borders = false;
    int gap = 0;
    size_t widest = 0;
    for (const ReadRow &row : rows) {
        // An empty row still counts as one cell, so its made-up edge enters the grid.
        const size_t count = std::max(row.cells.size(), size_t(1));
        widest = std::max(widest, count);
        grid.insert(row.definition.left);
        for (qint64 edge : rightEdges(row, count))
            grid.insert(edge);
        borders = borders || row.definition.border;
        for (const CellDefinition &def : row.definition.cells)
            borders = borders || def.border;
        gap = std::max(gap, row.definition.gap);
    }
    const std::vector<qint64> positions(grid.begin(), grid.end());
    // Too many distinct boundaries: fall back to one column per cell, in order.
    const bool byIndex = positions.size() - 1 > size_t(kMaxTableColumns);
    const int columns = byIndex ? int(std::min(widest, size_t(kMaxTableColumns))) : int(positions.size() - 1);
    auto columnOf = [&](qint64 edge) {
        // Every edge the second pass looks up was inserted in the first, so this is its exact
        // index. For example, with grid {0, 1440, 2000, 2880}, edge 2000 gives column 2.
        return int(std::lower_bound(positions.begin(), positions.end(), edge) - positions.begin());
    };

    Table table;
    table.columns = columns;
    table.cellPadding = std::clamp(gap, 0, 14400) / kTwipsPerPixel;
    table.borders = borders;
    if (!byIndex) {
        for (int c = 0; c < columns; ++c)
            table.columnWidths.append(QTextLength(QTextLength::FixedLength,
                                                  double(positions[size_t(c) + 1] - positions[size_t(c)]) / kTwipsPerPixel));
    }
    // This caps cells per table. For example, 63 columns give 200000 / 63 = 3174 rows per table.
    const size_t rowsPerTable = std::max<size_t>(1, size_t(kMaxCellsPerTable) / size_t(std::max(columns, 1)));

    for (ReadRow &row : rows) {
        TableRow out;
        const std::vector<qint64> edges = rightEdges(row, row.cells.size());
        for (size_t i = 0; i < row.cells.size(); ++i) {
            const CellDefinition def = definitionOf(row, i);
            int column = 0;
            int span = 1;
            if (byIndex) {
                // Surplus cells pile into the last column and are then joined to the cell before
                // them.
                column = int(std::min(i, size_t(columns - 1)));
            } else {
                const qint64 start = i == 0 ? row.definition.left : edges[i - 1];
                column = columnOf(start);
                // For example, a cell from 0 to 2880 on the grid above starts at column 0 with a
                // span of 3.
                span = std::max(1, columnOf(edges[i]) - column);
            }
            const bool joinPrevious = !out.cells.empty()
                && (def.mergedWithPrevious || (byIndex && column == out.cells.back().column));
            if (joinPrevious) {
                TableCell &previous = out.cells.back();
                if (!byIndex)
                    previous.columnSpan = column + span - previous.column;
                for (Paragraph &p : row.cells[i]) {
                    // Empty paragraphs from merged cells are dropped so they add no blank lines.
                    if (!p.pieces.empty())
                        previous.paragraphs.push_back(std::move(p));
                }
                continue;
            }
            TableCell cell;
            cell.paragraphs = std::move(row.cells[i]);
            cell.column = column;
            cell.columnSpan = span;
            cell.mergedWithAbove = def.verticalMerge == 2;
            // A negative or out-of-range colour index leaves the cell with no background.
            if (def.background >= 0 && size_t(def.background) < colours.size())
                cell.background = colours[size_t(def.background)];
            cell.verticalAlignment = def.verticalAlignment;
            out.cells.push_back(std::move(cell));
        }
        // The split happens before the push, so each table holds at most rowsPerTable rows and the
        // next starts with the same layout.
        if (table.rows.size() >= rowsPerTable) {
            Table next;
            next.columns = table.columns;
            next.columnWidths = table.columnWidths;
            next.cellPadding = table.cellPadding;
            next.borders = table.borders;
            tables.push_back(std::move(table));
            table = std::move(next);
        }
        table.rows.push_back(std::move(out));
    }
    tables.push_back(std::move(table));
    return tables;
}

} // namespace orvanto::rtf
