/*
 * Keeps a text and a case-folded copy indexed alike, so positions found in the folded copy by a
 * TextSearch apply unchanged to the text. reset builds both. collectMatches gathers the
 * non-overlapping matches that follow a known first one. replaceAt splices the same replacement
 * into both buffers at those positions, folding the replacement on its own, then refolds the units
 * beside each joint where a surrogate pair may have formed or split.
 */
#include "utility/folded_text.h"

#include "platform/text/text_search.h"

#include <cstring>

namespace orvanto {

namespace {

// memmove, because source and destination overlap inside one buffer; a count of zero or less
// copies nothing, since a negative one would turn into a huge size_t.
void copyUnits(char16_t *to, const char16_t *from, qsizetype count)
{
    if (count > 0)
        std::memmove(to, from, size_t(count) * sizeof(char16_t));
}

// The splice of replaceAt on one buffer. Nothing before the first match moves: a shorter or
// equal replacement compacts the rest forwards, a longer one grows the buffer and fills it from
// its end backwards, so every unit is read before it is overwritten.
void splice(QString &buffer, const std::vector<qsizetype> &positions, qsizetype matchLength, QStringView replacement)
{
    const qsizetype oldSize = buffer.size();
    const qsizetype count = qsizetype(positions.size());
    const qsizetype r = replacement.size();
    const qsizetype delta = r - matchLength;
    const qsizetype newSize = oldSize + count * delta;
    const char16_t *insert = replacement.utf16();

    // Shrinking or equal, e.g. positions {2, 7}, matchLength 3, "ab", size 12: "ab" goes to 2,
    // units 5–6 to 4, "ab" to 6, units 10–11 to 8, then the size is cut to 10.
    if (delta <= 0) {
        char16_t *units = reinterpret_cast<char16_t *>(buffer.data());
        qsizetype write = positions.front();
        for (qsizetype j = 0; j < count; ++j) {
            const qsizetype matchEnd = positions[size_t(j)] + matchLength;
            const qsizetype next = j + 1 < count ? positions[size_t(j + 1)] : oldSize;
            copyUnits(units + write, insert, r);
            write += r;
            copyUnits(units + write, units + matchEnd, next - matchEnd);
            write += next - matchEnd;
        }
        buffer.truncate(newSize);
        return;
    }

    // Growing, e.g. positions {2, 7}, matchLength 1, "xyz", size 10 into 14: units 8–9 go to
    // 12–13, "xyz" to 9–11, units 3–6 to 5–8, "xyz" to 2–4; units 0–1 never move.
    buffer.resize(newSize);
    char16_t *units = reinterpret_cast<char16_t *>(buffer.data());
    qsizetype readEnd = oldSize;
    qsizetype writeEnd = newSize;
    for (qsizetype j = count - 1; j >= 0; --j) {
        const qsizetype matchEnd = positions[size_t(j)] + matchLength;
        const qsizetype tail = readEnd - matchEnd;
        copyUnits(units + writeEnd - tail, units + matchEnd, tail);
        writeEnd -= tail;
        copyUnits(units + writeEnd - r, insert, r);
        writeEnd -= r;
        readEnd = positions[size_t(j)];
    }
}

bool isSurrogateAt(const QString &text, qsizetype i)
{
    return i >= 0 && i < text.size() && text.at(i).isSurrogate();
}

} // namespace

FoldedText::FoldedText(QString text)
{
    reset(std::move(text));
}

void FoldedText::reset(QString text)
{
    m_text = std::move(text);
    m_folded = m_text;
    foldCaseInPlace(m_folded);
}

void FoldedText::collectMatches(const TextSearch &foldedSearch, qsizetype first, std::vector<qsizetype> &positions) const
{
    positions.clear();
    const qsizetype length = foldedSearch.patternLength();
    for (qsizetype p = first; p >= 0; p = foldedSearch.indexIn(m_folded, p + length))
        positions.push_back(p);
}

qsizetype FoldedText::replaceAt(const std::vector<qsizetype> &positions, qsizetype matchLength, QStringView replacement)
{
    const QString foldedReplacement = foldCase(replacement);
    splice(m_text, positions, matchLength, replacement);
    splice(m_folded, positions, matchLength, foldedReplacement);

    const qsizetype delta = replacement.size() - matchLength;
    const qsizetype count = qsizetype(positions.size());
    for (qsizetype j = 0; j < count; ++j) {
        // Every earlier replacement has shifted this one by delta: with {2, 7}, matchLength 3 and
        // a two-unit replacement, the second starts at 6 and ends at 8, the value returned below.
        const qsizetype start = positions[size_t(j)] + j * delta;
        refoldAround(start);
        refoldAround(start + replacement.size());
    }
    return positions.back() + (count - 1) * delta + replacement.size();
}

void FoldedText::refoldAround(qsizetype joint)
{
    // With no surrogate on either side, no pair can have formed or split; an index out of range
    // counts as no surrogate, so joints at 0 or at the end need no extra check.
    if (!isSurrogateAt(m_text, joint - 1) && !isSurrogateAt(m_text, joint))
        return;
    qsizetype from = qMax<qsizetype>(joint - 1, 0);
    if (from > 0 && m_text.at(from).isLowSurrogate() && m_text.at(from - 1).isHighSurrogate())
        --from;
    qsizetype to = qMin(joint + 1, m_text.size());
    if (to < m_text.size() && m_text.at(to - 1).isHighSurrogate() && m_text.at(to).isLowSurrogate())
        ++to;
    const QString refolded = foldCase(QStringView(m_text).sliced(from, to - from));
    std::memcpy(m_folded.data() + from, refolded.constData(), size_t(refolded.size()) * sizeof(QChar));
}

} // namespace orvanto
