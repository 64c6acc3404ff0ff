#pragma once

// The number forms the settings store accepts: plain ASCII digits, nothing around them, and
// only values that fit a signed 32-bit integer.

#include <QStringView>

#include <cstdint>
#include <optional>

namespace orvanto {

// Decimal digits with an optional leading "+" or "-".
std::optional<std::int32_t> parseDecimalInt32(QStringView text);

// Hexadecimal digits only (no sign, no prefix), any letter case.
std::optional<std::int32_t> parseHexInt32(QStringView text);

} // namespace orvanto
