#pragma once

#include <QString>

namespace orvanto {

// The file list's mask: the filter text, "*.", the file type word and "*". The filter thus
// selects the names that begin with it.
inline QString fileListMask(const QString &filterText, const QString &fileTypeWord)
{
    return filterText + QStringLiteral("*.") + fileTypeWord + QLatin1Char('*');
}

} // namespace orvanto
