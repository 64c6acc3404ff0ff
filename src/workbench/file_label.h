#pragma once

#include "platform/path_rules.h"

#include <QString>

namespace orvanto {

// The page label of a file: its name without folder and extension, ASCII letters upper-cased.
// A name whose only dot is its first character keeps it ("C:\Dicos\.dico" gives ".DICO").
QString GetFileLabel(const QString &path, const PathRules &rules = PathRules::host());

} // namespace orvanto
