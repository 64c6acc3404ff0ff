#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace orvanto {

class TextSearch;

// A text and its case-folded copy (foldCase), kept in step through replacements, so that many
// replace-alls ignoring case run on one text without folding it again each time.
class FoldedText
{
public:
    explicit FoldedText(QString text = {});

    const QString &text() const { return m_text; }
    const QString &folded() const { return m_folded; }
    qsizetype size() const { return m_text.size(); }
    void reset(QString text);

    // The matches of a folded pattern, found left to right, each search resuming just after the
    // previous match (so they never overlap), starting with the one at `first`, which the caller
    // already found. Written to `positions`, which is cleared first.
    void collectMatches(const TextSearch &foldedSearch, qsizetype first, std::vector<qsizetype> &positions) const;

    // Replaces, at each of the positions (ascending, not overlapping), `matchLength` code units by
    // the replacement, in one pass over the part of the text from the first match on. Returns the
    // position just after the last inserted replacement. At least one position is required.
    qsizetype replaceAt(const std::vector<qsizetype> &positions, qsizetype matchLength, QStringView replacement);

private:
    // Folds again the units on both sides of a joint, where a surrogate pair may have formed or
    // split, so that the folded copy stays equal to foldCase(text()).
    void refoldAround(qsizetype joint);

    QString m_text;
    QString m_folded;
};

} // namespace orvanto
