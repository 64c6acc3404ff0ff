#include "platform/text/text_search.h"

#include <QChar>

#include <cstring>

namespace orvanto {

namespace {

char16_t foldUnit(char16_t unit)
{
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
    if (QChar::isSurrogate(unit))
        return unit;
    const char32_t folded = QChar::toCaseFolded(char32_t(unit));
    // Keep the length: a fold that leaves the basic plane (or lands on a surrogate) is not taken.
    return folded <= 0xFFFF && !QChar::isSurrogate(folded) ? char16_t(folded) : unit;
}

void foldUnits(char16_t *units, qsizetype from, qsizetype size)
{
    for (qsizetype i = from; i < size; ++i) {
        const char16_t unit = units[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, units[i + 1]));
            if (QChar::requiresSurrogates(folded)) {
                units[i] = QChar::highSurrogate(folded);
                units[i + 1] = QChar::lowSurrogate(folded);
            }
            ++i;
            continue;
        }
        units[i] = foldUnit(unit);
    }
}

} // namespace

QString foldCase(QStringView text)
{
    QString folded = text.toString();
    foldCaseInPlace(folded);
    return folded;
}

void foldCaseInPlace(QString &text, qsizetype from)
{
    if (from >= text.size())
        return;
    // A pair that straddles `from` is folded whole.
    if (from > 0 && QChar::isLowSurrogate(text.at(from).unicode()) && QChar::isHighSurrogate(text.at(from - 1).unicode()))
        --from;
    foldUnits(reinterpret_cast<char16_t *>(text.data()), qMax<qsizetype>(from, 0), text.size());
}

TextSearch::TextSearch(QStringView pattern)
    : m_pattern(pattern.toString())
{
    const qsizetype m = m_pattern.size();
    m_shift.fill(qMax<qsizetype>(m, 1));
    const char16_t *p = reinterpret_cast<const char16_t *>(m_pattern.constData());
    // A later position overwrites an earlier one sharing its low byte with a smaller move.
    for (qsizetype k = 0; k + 1 < m; ++k)
        m_shift[p[k] & 0xFF] = m - 1 - k;
}

qsizetype TextSearch::indexIn(QStringView text, qsizetype from) const
{
    const qsizetype m = m_pattern.size();
    const qsizetype n = text.size();
    if (m == 0)
        return -1;
    from = qMax<qsizetype>(from, 0);
    if (from > n - m)
        return -1;
    const char16_t *t = text.utf16();
    const char16_t *p = reinterpret_cast<const char16_t *>(m_pattern.constData());
    const char16_t last = p[m - 1];
    const size_t headBytes = size_t(m - 1) * sizeof(char16_t);
    for (qsizetype i = from + m - 1; i < n;) {
        const char16_t c = t[i];
        if (c == last && std::memcmp(t + i - (m - 1), p, headBytes) == 0)
            return i - (m - 1);
        i += m_shift[c & 0xFF];
    }
    return -1;
}

qsizetype indexOfIgnoringCase(QStringView text, QStringView search, qsizetype from)
{
    if (search.isEmpty())
        return -1;
    from = qMax<qsizetype>(from, 0);
    if (from >= text.size())
        return -1;
    // Fold from one unit before `from`, so a pair that straddles it is folded as a whole.
    const qsizetype start = from > 0 ? from - 1 : 0;
    const QString folded = foldCase(text.sliced(start));
    const qsizetype found = TextSearch(foldCase(search)).indexIn(folded, from - start);
    return found < 0 ? -1 : found + start;
}

} // namespace orvanto
