/*
 * Gives the pages the file's label once a load ends, or stops at a partial load.
 */
#include "workbench/rules/dictionary_load.h"

#include "platform/text/dictionary_file.h"

namespace orvanto {

void loadLabelledDictionary(KeyValueStrings &list, const QString &path, KnownBytes &known,
                            const std::function<void()> &label)
{
    try {
        loadDictionaryFile(list, path, known);
    } catch (const PartialLoadError &) {
        // The label comes before the rethrow. Any other error leaves the label unchanged.
        label();
        throw;
    }
    label();
}

} // namespace orvanto
