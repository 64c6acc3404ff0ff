#pragma once

#include <QString>

namespace orvanto {

class KeyValueStrings;

// A line of a key/value grid as the user pointed at it, so that it can be found again when
// the lines changed under the pointer: the focus leaving another control may run a save that
// tidies and sorts every dictionary before the press that moved it is handled.
struct GridLineMark
{
    enum class Kind {
        Nothing,  // the press fell on no row (the title row, the space below the last row)
        EmptyRow, // the one empty row of a grid without lines
        Line,
    };
    Kind kind = Kind::Nothing;
    qsizetype index = -1;     // where the line was
    QString key;              // a non-empty key names its line: keys are unique
    QString line;             // the whole line, for a line without a key
    qsizetype occurrence = 0; // how many equal keyless lines come before it
};

// The mark of line `index`; an index past the lines marks the empty row of a grid without
// lines, and nothing on a grid that has lines.
GridLineMark markGridLine(const KeyValueStrings &lines, qsizetype index);

// Where the marked line is now: its index, -1 when it is gone (or the mark points at nothing).
// The empty row of a grid without lines is found (0) only while the grid has no lines.
qsizetype findGridLine(const KeyValueStrings &lines, const GridLineMark &mark);

} // namespace orvanto
