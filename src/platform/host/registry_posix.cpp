/*
 * Stands in for the registry where the system has none: only the Program Files value under the
 * local machine's current-version key answers "/opt", and every other read raises PlatformError
 * with the fixed cannot-read message.
 */
#include "platform/host/registry.h"

#include "platform/platform_error.h"

using namespace Qt::StringLiterals;

namespace orvanto {

RegistryValue HostRegistry::readValue(RegistryRoot root, const QString &keyPath, const QString &valueName)
{
    QString key = keyPath;
    // A leading backslash is dropped, so "\Software\…" and "Software\…" match alike.
    if (key.startsWith(u'\\'))
        key.remove(0, 1);
    if (root == RegistryRoot::LocalMachine
        && key.compare(u"Software\\Microsoft\\Windows\\CurrentVersion"_s, Qt::CaseInsensitive) == 0
        && valueName.compare(u"ProgramFilesDir"_s, Qt::CaseInsensitive) == 0)
        return u"/opt"_s;
    throw PlatformError(registryCannotReadMessage());
}

} // namespace orvanto
