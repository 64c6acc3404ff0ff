/*
 * Parses the settings store's integers: an optional sign is taken off, then parseDigits reads
 * ASCII digits of the base, refusing empty input, any other character and any value outside 32
 * bits.
 */
#include "utility/integer_text.h"

#include <limits>

namespace orvanto {

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = 10 + (u - u'a');
    else if (u >= u'A' && u <= u'F')
        value = 10 + (u - u'A');
    // A letter beyond the base is refused too, such as 'a' in base 10, whose value is 10.
    return value < base ? value : -1;
}

// Accumulates the magnitude and stops as soon as it leaves the 32-bit range, so a long run of
// digits cannot overflow.
std::optional<std::int32_t> parseDigits(QStringView digits, int base, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // The limit is 2147483648 for a negative number and 2147483647 otherwise, so "-2147483648"
    // parses and "2147483648" does not; both fit in 64 bits.
    const std::int64_t limit = negative ? -kMin : kMax;
    std::int64_t magnitude = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> parseDecimalInt32(QStringView text)
{
    bool negative = false;
    // A sign alone leaves no digits, and parseDigits then gives nothing.
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    return parseDigits(text, 10, negative);
}

std::optional<std::int32_t> parseHexInt32(QStringView text)
{
    return parseDigits(text, 16, false);
}

} // namespace orvanto
