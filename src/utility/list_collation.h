#pragma once

#include <QCollator>
#include <QLocale>

namespace orvanto {

// The locale whose collation orders the lists the user sorts: the user's own, or French when
// that locale is C or POSIX (or names no language), because those collate by code point and
// would put "<b>" after "<C>".
QLocale listCollationLocale(const QLocale &userLocale);

// The one collation every list sort goes through: the locale above, letter case ignored.
// userLocale is the process's default locale unless a caller gives another.
QCollator listCollator(const QLocale &userLocale = QLocale());

} // namespace orvanto
