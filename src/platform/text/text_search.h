#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace orvanto {

// The one way the program matches texts while ignoring letter case: the editors' find and the
// translations' replace-all both go through it, so they always agree on what matches.
//
// Simple case folding, one code unit for one code unit: a folded text has the length of the
// original, so a match found in the folded text is a match at the same position in the
// original. A surrogate pair is folded by its code point; a character whose fold would change
// length (leave or enter the basic plane) and a lone surrogate stay as they are.
QString foldCase(QStringView text);
// Folds a text in place, from position `from` on.
void foldCaseInPlace(QString &text, qsizetype from = 0);

// Forward search for one pattern, compared code unit for code unit (Boyer-Moore-Horspool, so
// a long pattern skips most of the text). Fold both sides first to ignore case.
class TextSearch
{
public:
    explicit TextSearch(QStringView pattern);

    qsizetype patternLength() const { return m_pattern.size(); }
    // Position of the first occurrence that starts at `from` or later; -1 when there is none,
    // and always for an empty pattern.
    qsizetype indexIn(QStringView text, qsizetype from = 0) const;

private:
    QString m_pattern;
    // How far the window may move when its last code unit is c, per low byte of c; where
    // several code units share a low byte, the smallest move, which is safe for all of them.
    std::array<qsizetype, 256> m_shift{};
};

// First position at or after `from` where `search` occurs in `text`, letter case ignored as
// foldCase ignores it; -1 when there is none or `search` is empty.
qsizetype indexOfIgnoringCase(QStringView text, QStringView search, qsizetype from = 0);

} // namespace orvanto
