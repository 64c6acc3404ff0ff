#pragma once

#include <QString>

namespace orvanto {

// How a host spells paths: which characters end a folder part, which one the program adds,
// and whether its file system ignores letter case.
struct PathRules
{
    QString separators;  // Windows: "\" and ":"; elsewhere "/"
    QChar delimiter;     // the one added to the end of a folder
    bool ignoresCase = false;

    static PathRules windows();
    static PathRules posix();
    static PathRules macos();
    static PathRules host();

    bool isSeparator(QChar c) const { return separators.contains(c); }
    // Index of the last separator in the path, -1 when there is none.
    qsizetype lastSeparator(const QString &path) const;
};

// Appends the delimiter when the folder does not end with a separator already.
QString withTrailingDelimiter(const QString &folder, const PathRules &rules = PathRules::host());

// Upper-cases the ASCII letters a to z only; accented letters keep their case.
QString upperAscii(const QString &text);
// Lower-cases the ASCII letters A to Z only.
QString lowerAscii(const QString &text);

} // namespace orvanto
