#pragma once

#include <QString>

namespace orvanto {

// The text between the first start marker and the first end marker after it. Searches are exact
// and case-sensitive; an empty marker is never found. When the start marker is absent, the end
// marker is looked for from the beginning of the text. The middle is empty when no end marker
// follows or when it follows the start marker at once. With withMarkers set, a non-empty middle
// comes back wrapped in both markers, even when the start marker was not in the text: such a
// result is then not a piece of the text.
QString ExtractBetween(const QString &text, const QString &startMarker, const QString &endMarker,
                       bool withMarkers);

} // namespace orvanto
