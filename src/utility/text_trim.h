#pragma once

#include <QString>

namespace orvanto {

// Removes from both ends every character whose code is 32 or lower: blanks, tabs, line breaks
// and the other control characters. Unlike QString::trimmed, a non-breaking space or another
// Unicode blank is kept, and a control character such as U+0001 goes.
QString trimBlanksAndControls(const QString &text);

} // namespace orvanto
