#pragma once

#include "platform/files/path_rules.h"

#include <QString>

namespace orvanto {

// The page label of a file: its name without folder and extension, ASCII letters upper-cased.
// A name whose only dot is its first character keeps it ("C:\Dicos\.dico" gives ".DICO").
// A line break in the name becomes a blank, as in every label (oneLineLabel).
QString GetFileLabel(const QString &path, const PathRules &rules = PathRules::host());

// A label names its working file, and the settings record that file's path on one line, a line
// break stored as a blank: a label is one line too, each line break a blank, so that the file it
// names is the file recorded.
QString oneLineLabel(const QString &text);

// A path about to be recorded in the settings must read back as the same file: one that holds a
// line break would not, and is refused with a PlatformError before anything is written.
void requireRecordablePath(const QString &path);

} // namespace orvanto
