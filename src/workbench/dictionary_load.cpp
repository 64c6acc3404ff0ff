/*
 * Loads a dictionary file and then runs the caller's labelling step, even after a partial load,
 * whose error then propagates.
 */
#include "workbench/dictionary_load.h"

#include "platform/dictionary_file.h"

namespace orvanto {

void loadLabelledDictionary(KeyValueStrings &list, const QString &path, KnownFiles &files,
                            const std::function<void()> &label)
{
    try {
        loadDictionaryFile(list, path, files);
    } catch (const PartialLoadError &) {
        label();
        throw;
    }
    label();
}

} // namespace orvanto
