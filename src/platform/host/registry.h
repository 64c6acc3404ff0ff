#pragma once

#include <QString>

#include <variant>

namespace orvanto {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// A registry value: text or a signed 32-bit integer.
using RegistryValue = std::variant<QString, qint32>;

// Reads single values from the system registry. A value that cannot be read raises a
// PlatformError carrying the system's message.
class Registry
{
public:
    virtual ~Registry() = default;
    virtual RegistryValue readValue(RegistryRoot root, const QString &keyPath, const QString &valueName) = 0;
};

// The registry of the machine the program runs on. Where there is no registry, it answers
// the one value the program reads, the Program Files folder, with "/opt".
class HostRegistry : public Registry
{
public:
    RegistryValue readValue(RegistryRoot root, const QString &keyPath, const QString &valueName) override;
};

// The system's message for a value that cannot be read (error code 1012).
QString registryCannotReadMessage();

} // namespace orvanto
