#include "platform/files/file_mask.h"

namespace orvanto {

namespace {

// Names and patterns are compared after case folding, so "É" matches "é" as well as "D" "d".
QString folded(QStringView text)
{
    return text.toString().toCaseFolded();
}

// True when the piece matches the name at that position; "?" takes any one character.
bool pieceMatchesAt(QStringView name, qsizetype at, const QString &piece)
{
    const qsizetype length = piece.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar wanted = piece.at(i);
        if (wanted != u'?' && wanted != name.at(at + i))
            return false;
    }
    return true;
}

} // namespace

FileMask::FileMask(const QString &mask)
    : m_text(mask)
{
    const QString foldedMask = folded(mask);
    for (QStringView alternative : QStringView(foldedMask).split(u';', Qt::SkipEmptyParts)) {
        Pattern pattern;
        pattern.hasStar = alternative.contains(u'*');
        for (QStringView piece : alternative.split(u'*')) {
            pattern.fixedLength += piece.size();
            pattern.pieces.append(piece.toString());
        }
        m_patterns.append(std::move(pattern));
    }
}

bool FileMask::matches(QStringView name) const
{
    if (m_patterns.isEmpty())
        return false;
    const QString foldedName = folded(name);
    for (const Pattern &pattern : m_patterns) {
        if (matchesPattern(pattern, foldedName))
            return true;
    }
    return false;
}

bool FileMask::matchesPattern(const Pattern &pattern, QStringView name)
{
    const qsizetype size = name.size();
    if (!pattern.hasStar)
        return size == pattern.fixedLength && pieceMatchesAt(name, 0, pattern.pieces.front());
    if (size < pattern.fixedLength)
        return false;

    // The first piece is anchored at the start and the last at the end; the stars between
    // them let each middle piece go anywhere in between, and the leftmost place is always the
    // best one, since it leaves the most room to the pieces after it.
    const QString &first = pattern.pieces.front();
    const QString &last = pattern.pieces.back();
    if (!pieceMatchesAt(name, 0, first) || !pieceMatchesAt(name, size - last.size(), last))
        return false;

    qsizetype from = first.size();
    const qsizetype end = size - last.size();
    for (qsizetype p = 1; p + 1 < pattern.pieces.size(); ++p) {
        const QString &piece = pattern.pieces.at(p);
        qsizetype at = from;
        while (at + piece.size() <= end && !pieceMatchesAt(name, at, piece))
            ++at;
        if (at + piece.size() > end)
            return false;
        from = at + piece.size();
    }
    return true;
}

bool matchesFileMask(QStringView name, const QString &mask)
{
    return FileMask(mask).matches(name);
}

} // namespace orvanto
