#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace orvanto {

// A file-name mask such as "*.dic?" or "~*.DICO;~*.DICU", matched against whole names without
// regard to letter case: "*" stands for any run of characters (none included), "?" for exactly
// one, and ";" separates alternatives, any of which may match. Empty alternatives are ignored,
// so a mask made only of ";" matches nothing.
//
// The mask is parsed once, so a folder of many names is matched without parsing it again.
// Matching never backtracks: every fixed piece between two stars is placed once, at its
// leftmost possible position, so even "*a*a*a*a*b" against a long name of "a" costs at most
// name length times pattern length steps.
class FileMask
{
public:
    explicit FileMask(const QString &mask);

    bool matches(QStringView name) const;

    const QString &text() const { return m_text; }

private:
    // One alternative, split at its stars: "ab*c?*d" gives "ab", "c?" and "d". A pattern
    // without a star has a single piece that must cover the whole name.
    struct Pattern
    {
        QList<QString> pieces;
        bool hasStar = false;
        qsizetype fixedLength = 0; // the characters that the pieces need, stars excluded
    };

    static bool matchesPattern(const Pattern &pattern, QStringView foldedName);

    QString m_text;
    QList<Pattern> m_patterns;
};

// One-off form of FileMask(mask).matches(name).
bool matchesFileMask(QStringView name, const QString &mask);

} // namespace orvanto
