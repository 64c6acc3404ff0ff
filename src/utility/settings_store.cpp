/*
 * Reads and writes settings in a profile file, by default the one named after the running
 * executable. Integers and booleans are stored as text, so every value passes through
 * INI_WriteString or INI_ReadString. Writes and the readability check turn file errors into a
 * PlatformError that names the file, while reads never raise and fall back on the caller's
 * default.
 */
#include "utility/kx32_ini.h"

#include "platform/file_io.h"
#include "platform/platform_error.h"
#include "platform/profile_file.h"
#include "utility/integer_text.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The settings file a call works on. A file that exists under another letter case is that
// file, so the store never puts a second settings file beside it.
QString settingsFile(const QString &iniFile)
{
    // An empty name stands for the running program's own settings file.
    return resolveCaseInsensitively(iniFile.isEmpty() ? GetIniFileName() : iniFile);
}

} // namespace

void INI_WriteString(const QString &section, const QString &key, const QString &value, const QString &iniFile)
{
    const QString path = settingsFile(iniFile);
    try {
        writeProfileString(path, section, key, value);
    } catch (const FileError &error) {
        // Both error kinds become one PlatformError naming the file with host separators, so a
        // caller catches a single type.
        throw PlatformError(u"Impossible d'écrire dans %1 : %2"_s.arg(QDir::toNativeSeparators(path), error.reason()));
    } catch (const PlatformError &error) {
        throw PlatformError(u"Impossible d'écrire dans %1 : %2"_s.arg(QDir::toNativeSeparators(path), error.message()));
    }
}

void INI_CheckReadable(const QString &iniFile)
{
    const QString path = settingsFile(iniFile);
    try {
        checkProfileFileReadable(path);
    } catch (const FileError &error) {
        throw PlatformError(u"Le fichier de paramètres \"%1\" ne peut pas être lu : %2. Les réglages par défaut "
                            u"sont utilisés, et ce fichier ne sera pas modifié."_s
                                .arg(QDir::toNativeSeparators(path), error.reason()));
    }
}

QString INI_ReadString(const QString &section, const QString &key, const QString &defaultValue, const QString &iniFile)
{
    try {
        const std::optional<QString> value = readProfileString(settingsFile(iniFile), section, key);
        // A stored value longer than kIniMaxValueLength is cut to that length; an absent key or an
        // error while reading gives the default.
        return value ? value->left(kIniMaxValueLength) : defaultValue;
    } catch (const PlatformError &) {
        return defaultValue;
    }
}

void INI_WriteInteger(const QString &section, const QString &key, std::int32_t value, const QString &iniFile)
{
    INI_WriteString(section, key, QString::number(value), iniFile);
}

std::int32_t INI_ReadInteger(const QString &section, const QString &key, std::int32_t defaultValue,
                             const QString &iniFile)
{
    const QString text = INI_ReadString(section, key, QString(), iniFile);
    // Text longer than two characters with a 0x or 0X prefix is read as hex, so "0x1F" gives 31;
    // shorter text such as "0x" goes to the decimal parser.
    const bool hex = text.size() > 2 && (text.startsWith(u"0x") || text.startsWith(u"0X"));
    const std::optional<std::int32_t> number = hex ? parseHexInt32(QStringView(text).sliced(2))
                                                   : parseDecimalInt32(text);
    return number.value_or(defaultValue);
}

void INI_WriteBool(const QString &section, const QString &key, bool value, const QString &iniFile)
{
    // Stored as 1 or 0, which INI_ReadBool reads back through the integer parser.
    INI_WriteString(section, key, value ? u"1"_s : u"0"_s, iniFile);
}

bool INI_ReadBool(const QString &section, const QString &key, bool defaultValue, const QString &iniFile)
{
    // Any non-zero integer counts as true, "2" or "0x10" alike; text that does not parse gives the
    // default flag.
    return INI_ReadInteger(section, key, defaultValue ? 1 : 0, iniFile) != 0;
}

} // namespace orvanto
