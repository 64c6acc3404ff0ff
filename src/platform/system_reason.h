#pragma once

#include <QString>

#include <system_error>

namespace orvanto {

// Why the system refused a file operation, as the user reads it: in French for the reasons a
// user can act on (a full disk, a name too long, access refused...), else the system's own text.
QString systemReason(std::error_code error);

} // namespace orvanto
