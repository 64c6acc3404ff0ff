#pragma once

#include "platform/rtf/rtf_model.h"

#include <vector>

namespace orvanto::rtf {

// A row as RTF describes it: cell definitions (\cellx and the cell words before each) and the
// paragraphs of each cell, in the order the cells were closed.
struct CellDefinition
{
    int right = 0;            // right boundary, twips
    int background = -1;      // colour table index
    quint8 verticalMerge = 0; // 1: first of a vertical merge, 2: continuation
    bool mergedWithPrevious = false;
    Qt::Alignment verticalAlignment = Qt::AlignTop;
    bool border = false;
};

struct RowDefinition
{
    std::vector<CellDefinition> cells;
    int gap = 0;   // \trgaph: half the space between cells, twips
    int left = 0;  // \trleft
    bool border = false;
};

struct ReadRow
{
    RowDefinition definition;
    std::vector<std::vector<Paragraph>> cells;
};

// Lays rows out on a common column grid made of every row's cell boundaries, so that merged and
// uneven rows line up as in the source. A table too large for a QTextTable to hold comfortably
// comes back as several tables with the same columns.
std::vector<Table> layoutTable(std::vector<ReadRow> rows, const std::vector<QColor> &colours);

inline constexpr int kMaxTableColumns = 63;      // what word processors allow
inline constexpr int kMaxCellsPerTable = 200000;

} // namespace orvanto::rtf
