/*
 * Splits a "|"-separated filter text into description and pattern pairs, reading the parts two at
 * a time.
 */
#include "platform/host/dialogs.h"

namespace orvanto {

QList<FileFilter> parseFilterText(const QString &filterText)
{
    QList<FileFilter> filters;
    if (filterText.isEmpty())
        return filters;
    const QStringList parts = filterText.split(QLatin1Char('|'));
    // "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append({parts[i], parts[i + 1]});
    return filters;
}

} // namespace orvanto
