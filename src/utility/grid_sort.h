#pragma once

// Sorting the lines of a key/value grid, and the collation every dictionary order uses: the
// user's locale, letter case ignored, so that symbols ("<", "_", "=") come before digits and
// letters and header keys such as "<_AUTEUR>" before "<AGE>". A code-point order never serves:
// where the user's locale is C or POSIX, or brings no collation of its own, the French one does.

#include <QCollator>
#include <QLocale>
#include <QString>

namespace orvanto {

class KeyValueGrid;
class KeyValueStrings;

// The locale the dictionaries are collated in, for a user of the given locale.
QLocale collationLocaleFor(const QLocale &userLocale);

// Whether the collation of a locale orders dictionary lines as a dictionary needs: letter case
// ignored, symbols before digits before letters, accented letters beside their base letter.
bool collatesDictionaries(const QLocale &locale);

// The collator for a user of the given locale: the locale above, case ignored. Every list the
// user sorts (dictionaries, the question list) goes through it.
QCollator dictionaryCollatorFor(const QLocale &userLocale);

// The collator of the user's locale (QLocale()), built at its first use.
const QCollator &dictionaryCollator();

// Whole-line comparison under that collation: below, equal to or above 0 as a sorts before,
// together with or after b. The order of the "Trier par Clé" commands, the grouping of
// dictionaries and the question list.
int CompareLines(const QString &a, const QString &b);

// The values of lines i and j (the text after the first "=", empty without one), compared
// under the same collation: the comparison of SortByValue.
int CompareValues(const KeyValueStrings &list, qsizetype i, qsizetype j);

// Reorders the lines by whole line (so by key, then by value for keys that collate equal).
// Lines that compare equal keep their order. The remembered encoding is kept.
void SortByKey(KeyValueStrings &list);
void SortByKey(KeyValueGrid &grid);

// Reorders the lines by value alone; keys play no part. Lines without "=" and lines with empty
// values come first. Lines that compare equal keep their order.
void SortByValue(KeyValueStrings &list);
void SortByValue(KeyValueGrid &grid);

} // namespace orvanto
