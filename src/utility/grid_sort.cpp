/*
 * Builds the one case-insensitive collator every dictionary order uses and sorts key/value lines
 * with it. collatesDictionaries probes a locale with sample pairs, and collationLocaleFor falls
 * back to French when a probe fails. dictionaryCollator builds its collator once from the default
 * locale. The sorts compute one sort key per line, then reorder by comparing keys.
 */
#include "utility/grid_sort.h"

#include "platform/text/key_value_strings.h"
#include "platform/widgets/key_value_grid.h"

#include <QCollatorSortKey>

#include <vector>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

QCollator caseInsensitiveCollator(const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // With numeric mode off, digits compare one by one; keeping punctuation lets the symbols
    // decide that "<_AUTEUR>" comes before "<AGE>".
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    return collator;
}

// Sorts by keys computed once per line: a sort key makes each of the n log n comparisons a
// byte comparison instead of a walk through the collation tables.
template<typename TextOf>
void sortByCollationKeys(KeyValueStrings &list, TextOf textOf)
{
    if (list.count() < 2)
        return;
    const QCollator &collator = dictionaryCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(list.count()));
    for (qsizetype i = 0; i < list.count(); ++i)
        keys.push_back(collator.sortKey(textOf(list, i)));
    // keys are stored by line index, so the comparator, handed two indices, compares the keys
    // computed for those lines.
    list.sort([&keys](const KeyValueStrings &, qsizetype i, qsizetype j) {
        return keys[static_cast<std::size_t>(i)].compare(keys[static_cast<std::size_t>(j)]);
    });
}

} // namespace

bool collatesDictionaries(const QLocale &locale)
{
    // The C locale is refused before any probe; every probe must hold, so a single failing pair
    // sends collationLocaleFor to French.
    if (locale.language() == QLocale::C)
        return false;
    const QCollator collator = caseInsensitiveCollator(locale);
    const auto before = [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; };
    return collator.compare(u"a"_s, u"A"_s) == 0 && before(u"a"_s, u"B"_s) && before(u"B"_s, u"c"_s)
           && before(u"_"_s, u"0"_s) && before(u"="_s, u"0"_s) && before(u"0"_s, u"a"_s)
           && before(u"<_AUTEUR>"_s, u"<AGE>"_s) && before(u"e"_s, u"é"_s) && before(u"é"_s, u"f"_s);
}

QLocale collationLocaleFor(const QLocale &userLocale)
{
    if (collatesDictionaries(userLocale))
        return userLocale;
    return QLocale(QLocale::French, QLocale::France);
}

QCollator dictionaryCollatorFor(const QLocale &userLocale)
{
    return caseInsensitiveCollator(collationLocaleFor(userLocale));
}

const QCollator &dictionaryCollator()
{
    // Built on the first call from the default locale of that moment; a later change of QLocale's
    // default does not reach it.
    static const QCollator collator = dictionaryCollatorFor(QLocale());
    return collator;
}

int CompareLines(const QString &a, const QString &b)
{
    return dictionaryCollator().compare(a, b);
}

int CompareValues(const KeyValueStrings &list, qsizetype i, qsizetype j)
{
    return dictionaryCollator().compare(list.valueView(i), list.valueView(j));
}

void SortByKey(KeyValueStrings &list)
{
    sortByCollationKeys(list, [](const KeyValueStrings &l, qsizetype i) { return l.line(i); });
}

void SortByKey(KeyValueGrid &grid)
{
    SortByKey(grid.strings());
}

void SortByValue(KeyValueStrings &list)
{
    sortByCollationKeys(list, [](const KeyValueStrings &l, qsizetype i) { return l.valueAt(i); });
}

void SortByValue(KeyValueGrid &grid)
{
    SortByValue(grid.strings());
}

} // namespace orvanto
