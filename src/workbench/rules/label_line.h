#pragma once

// The one-line label that an external or internal script may carry at its head: "/* |", the
// label, an end marker ("^" external, " - " internal) and any further text.

#include <QString>

#include <optional>

namespace orvanto {

enum class ScriptSide { External, Internal };

// The end marker of a side's label line.
QString labelEndMarker(ScriptSide side);

// The label of a script whose first line begins with "/* |" at its very first character:
// the text after the "|" up to the first end marker of that line, unchanged (no trimming, no
// change of case). An empty label means the caption is emptied: the line has no end marker,
// or the marker follows the "|" at once. Nothing (no label line) when the text is empty, when
// the first line does not begin with "/* |" (a leading blank included) or when the label line
// is not the first line: the caption then stays as it was.
std::optional<QString> scriptLabel(const QString &scriptText, ScriptSide side);

} // namespace orvanto
