/*
 * Marks a grid line by its key or, for a keyless line, by its text and the count of equal keyless
 * lines before it, then looks that line up again in lines that may have changed since.
 */
#include "platform/widgets/grid_line_mark.h"

#include "platform/text/key_value_strings.h"

namespace orvanto {

GridLineMark markGridLine(const KeyValueStrings &lines, qsizetype index)
{
    GridLineMark mark;
    // A negative index marks nothing.
    if (index < 0)
        return mark;
    if (index >= lines.count()) {
        if (lines.isEmpty())
            mark.kind = GridLineMark::Kind::EmptyRow;
        return mark;
    }
    mark.kind = GridLineMark::Kind::Line;
    mark.index = index;
    mark.key = lines.key(index);
    if (mark.key.isEmpty()) {
        mark.line = lines.line(index);
        // With lines "x", "y", "x" and index 2, the occurrence is 1.
        for (qsizetype i = 0; i < index; ++i) {
            if (lines.line(i) == mark.line)
                ++mark.occurrence;
        }
    }
    return mark;
}

qsizetype findGridLine(const KeyValueStrings &lines, const GridLineMark &mark)
{
    switch (mark.kind) {
    case GridLineMark::Kind::Nothing:
        return -1;
    case GridLineMark::Kind::EmptyRow:
        // Found only while the grid still has no lines.
        return lines.isEmpty() ? 0 : -1;
    case GridLineMark::Kind::Line:
        break;
    }
    if (!mark.key.isEmpty()) {
        const qsizetype found = lines.indexOfKey(mark.key);
        if (found >= 0)
            return found;
        // The tidying trims keys: " <NOM>" is "<NOM>" afterwards.
        const QString trimmed = mark.key.trimmed();
        // An empty or unchanged trimmed key leaves nothing more to try.
        return trimmed.isEmpty() || trimmed == mark.key ? -1 : lines.indexOfKey(trimmed);
    }
    qsizetype seen = 0;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        // seen is compared before it grows, so occurrence 1 matches the second equal line.
        if (lines.line(i) == mark.line && seen++ == mark.occurrence)
            return i;
    }
    return -1;
}

} // namespace orvanto
