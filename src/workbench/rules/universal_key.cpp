/*
 * Builds a universal key from a typed answer, so that a key always carries exactly one pair of
 * angle brackets, at its ends.
 */
#include "workbench/rules/universal_key.h"

#include "platform/files/path_rules.h"
#include "utility/text_trim.h"

using namespace Qt::StringLiterals;

namespace orvanto {

QString normaliseUniversalKey(const QString &answer)
{
    QString key = trimBlanksAndControls(upperAscii(answer));
    key.replace(u' ', u'_');
    key.remove(u'<');
    key.remove(u'>');
    return u"<"_s + key + u">"_s;
}

} // namespace orvanto
