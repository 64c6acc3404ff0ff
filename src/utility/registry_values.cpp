/*
 * Reads registry values through a Registry, either one given by the caller or a HostRegistry made
 * for the single call, and derives the Program Files folder from one such value.
 */
#include "utility/system_routines.h"

#include <variant>

namespace orvanto {

RegistryValue RegReadValue(Registry &registry, RegistryRoot root, const QString &keyPath, const QString &valueName)
{
    return registry.readValue(root, keyPath, valueName);
}

RegistryValue RegReadValue(RegistryRoot root, const QString &keyPath, const QString &valueName)
{
    HostRegistry registry;
    return RegReadValue(registry, root, keyPath, valueName);
}

QString GetProgramFilesDir(Registry &registry)
{
    using namespace Qt::StringLiterals;
    const RegistryValue value = RegReadValue(registry, RegistryRoot::LocalMachine,
                                             u"\\Software\\Microsoft\\Windows\\CurrentVersion"_s,
                                             u"ProgramFilesDir"_s);
    // The value comes back either as an integer or as text: an integer becomes its decimal digits,
    // so 42 gives "42", and text is returned as stored.
    if (const auto *number = std::get_if<qint32>(&value))
        return QString::number(*number);
    return std::get<QString>(value);
}

QString GetProgramFilesDir()
{
    HostRegistry registry;
    return GetProgramFilesDir(registry);
}

} // namespace orvanto
