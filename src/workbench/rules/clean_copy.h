#pragma once

#include <QString>

#include <optional>

namespace orvanto {

// The name picked out of a script expression by a double click: "{", "(", "}" and ")" removed,
// each " :" turned into ":", then only what stands before the first ":" kept; nothing trimmed.
// "£[SG : nom]#" gives "£[SG". An empty selection gives nothing at all (the status bar and the
// clipboard keep what they hold), while a selection that begins with ":" gives an empty text,
// which is still copied.
std::optional<QString> cleanCopyText(const QString &selection);

} // namespace orvanto
