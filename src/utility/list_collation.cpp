/*
 * Chooses the locale and the case-insensitive collator for list sorts, putting French in place of
 * a C locale or one without a language.
 */
#include "utility/list_collation.h"

namespace orvanto {

QLocale listCollationLocale(const QLocale &userLocale)
{
    const QLocale::Language language = userLocale.language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QLocale(QLocale::French, QLocale::France);
    return userLocale;
}

QCollator listCollator(const QLocale &userLocale)
{
    QCollator collator(listCollationLocale(userLocale));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace orvanto
