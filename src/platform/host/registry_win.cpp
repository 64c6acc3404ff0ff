/*
 * Reads one value from the Windows registry. The key is opened for reading under the chosen root
 * and closed by a guard on every exit; the value is then sized, fetched, and turned into a QString
 * or a qint32 according to its stored type. Every failure raises PlatformError. A failed open
 * carries the system's message for its own code, and any later failure carries the message for
 * ERROR_CANTREAD.
 */
#include "platform/host/registry.h"

#include "platform/platform_error.h"

#include <windows.h>

#include <vector>

namespace orvanto {

namespace {

HKEY rootHandle(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RegistryRoot::Users:
        return HKEY_USERS;
    }
    // Reached only by a value outside the four enumerators.
    return HKEY_LOCAL_MACHINE;
}

QString systemMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    // When the system has no text for the code, the fixed cannot-read message is used instead;
    // trimming drops the surrounding whitespace, such as a trailing line break.
    QString text = length ? QString::fromWCharArray(buffer, length).trimmed() : registryCannotReadMessage();
    LocalFree(buffer);
    return text;
}

// Closes the opened key when readValue leaves, whether by return or by throw.
struct KeyCloser
{
    HKEY key;
    ~KeyCloser() { RegCloseKey(key); }
};

} // namespace

RegistryValue HostRegistry::readValue(RegistryRoot root, const QString &keyPath, const QString &valueName)
{
    QString path = keyPath;
    if (path.startsWith(QLatin1Char('\\')))
        path.remove(0, 1);
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(rootHandle(root), reinterpret_cast<const wchar_t *>(path.utf16()), 0,
                                      KEY_READ, &key);
    if (opened != ERROR_SUCCESS)
        throw PlatformError(systemMessage(static_cast<DWORD>(opened)));
    KeyCloser closer{key};

    const auto *name = reinterpret_cast<const wchar_t *>(valueName.utf16());
    DWORD type = 0;
    DWORD size = 0;
    // This first query passes no buffer, so it only learns the type and the size in bytes.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        throw PlatformError(systemMessage(ERROR_CANTREAD));
    // The buffer is zero-filled and one wide character longer than the reported size, e.g. 10
    // bytes reported gives 12.
    std::vector<BYTE> data(size + sizeof(wchar_t));
    DWORD read = size;
    if (RegQueryValueExW(key, name, nullptr, &type, data.data(), &read) != ERROR_SUCCESS)
        throw PlatformError(systemMessage(ERROR_CANTREAD));

    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        const auto *chars = reinterpret_cast<const wchar_t *>(data.data());
        qsizetype count = 0;
        // Stops at the first zero or at the end of the bytes read, so a string stored with or
        // without its terminator gives the same text; e.g. 8 bytes holding "abc" and a zero give
        // count 3.
        while (count < qsizetype(read / sizeof(wchar_t)) && chars[count] != 0)
            ++count;
        return QString::fromWCharArray(chars, count);
    }
    case REG_DWORD:
        // A DWORD of any other size is refused. The bits are taken as signed, so 0xFFFFFFFF reads
        // as -1.
        if (read == sizeof(DWORD))
            return static_cast<qint32>(*reinterpret_cast<const DWORD *>(data.data()));
        break;
    case REG_BINARY:
        // Binary data comes back as one Latin-1 character per byte, but only when the second read
        // returned as many bytes as the first one reported.
        if (read == size)
            return QString::fromLatin1(reinterpret_cast<const char *>(data.data()), read);
        break;
    default:
        break;
    }
    // Other types end here, as do DWORD or binary data of unexpected size.
    throw PlatformError(systemMessage(ERROR_CANTREAD));
}

} // namespace orvanto
