#include "workbench/rules/fusion_dictionary.h"

#include "platform/text/key_value_strings.h"

using namespace Qt::StringLiterals;

namespace orvanto {

void generateFusionDictionary(KeyValueStrings &fusion, const KeyValueStrings &external,
                              const KeyValueStrings &internal)
{
    // A shown grid hears of the whole generation as one change, also when it stops part-way.
    const KeyValueStrings::UpdateScope update(fusion);
    fusion.clear();
    const QString code = u"<_CODE>"_s;
    const qsizetype n = external.count();
    for (qsizetype i = 0; i < n; ++i) {
        const QString key = external.key(i);
        if (key.isEmpty() || key == code)
            continue;
        const QString externalValue = external.value(key);
        if (externalValue.isEmpty())
            continue;
        const QString internalValue = internal.value(key);
        if (internalValue.isEmpty())
            continue;
        fusion.append(externalValue + u'=' + internalValue);
    }
}

} // namespace orvanto
