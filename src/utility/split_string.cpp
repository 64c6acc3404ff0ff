/*
 * Splits text into pieces at each exact, case-sensitive occurrence of the separator.
 */
#include "utility/kx32_ini.h"

namespace orvanto {

void SplitString(const QString &text, const QString &separator, TarrayOfString &result)
{
    result.clear();
    qsizetype start = 0;
    if (!separator.isEmpty()) {
        for (qsizetype found = text.indexOf(separator, start, Qt::CaseSensitive); found >= 0;
             found = text.indexOf(separator, start, Qt::CaseSensitive)) {
            result.append(text.mid(start, found - start));
            start = found + separator.size();
        }
    }
    // An empty last piece is dropped: "a,b," gives "a" and "b", while ",a" keeps its leading "".
    // An empty separator gives non-empty text as one piece.
    if (start < text.size())
        result.append(text.mid(start));
}

} // namespace orvanto
