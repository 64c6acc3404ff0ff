#pragma once

// The stamp block that records, inside a script, where its translation comes from, and the
// rules that put it into a script's text.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace orvanto {

inline const QString kStampStartMarker = QStringLiteral("/*°");
inline const QString kStampEndMarker = QStringLiteral("°*/");

// The product's web page named on the stamp's second line. The product has no site of its own
// yet: a name under a domain reserved for examples can never lead to someone else's site.
inline const QString kProductWebPage = QStringLiteral("orvanto.example");

struct ScriptStampFields
{
    QString code;          // "<_CODE>" of the external dictionary
    QString title;         // "<_TITRE>"
    QString author;        // "<_AUTEUR>"
    QString externalLabel; // caption of the external script page
    QString internalLabel; // caption of the internal script page
};

// The user's separators between day, month and year, and between hour and minutes, read from
// the locale's short formats; "/" and ":" when the locale's format has none to give.
QString stampDateSeparator(const QLocale &locale);
QString stampTimeSeparator(const QLocale &locale);

// "dd/mm/yyyy - hh:nn" in local time, with the locale's separators in place of "/" and ":".
QString stampDateTime(const QDateTime &when, const QLocale &locale);

// The eleven-line block, from "/*°" to "°*/". Its first line ends with a carriage return alone,
// lines 2 to 10 with CR LF, and nothing follows the end marker.
QString scriptStampBlock(const QDateTime &when, const QLocale &locale,
                         const ScriptStampFields &fields,
                         const QString &webPage = kProductWebPage);

// The script's text with the block placed in it, or nothing when the text stays as it is.
// Without force, a text that already holds "/*°" is left alone. A text without "/*°" gets the
// block at its very end, with no line break put in between. With force and a start marker,
// every copy of the old block (from the first "/*°" through the first "°*/" after it) is
// replaced; no end marker after it, or nothing between the two, leaves the text unchanged.
std::optional<QString> placeScriptStamp(const QString &scriptText, const QString &block,
                                        bool force);

} // namespace orvanto
