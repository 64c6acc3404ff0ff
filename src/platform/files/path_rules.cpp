/*
 * Builds the path conventions of each host family and picks the one the program was compiled for.
 * The free helpers use those rules to find or add separators, or change the case of ASCII letters
 * while leaving other letters alone.
 */
#include "platform/files/path_rules.h"

using namespace Qt::StringLiterals;

namespace orvanto {

PathRules PathRules::windows()
{
    // Both the backslash and the drive colon count as separators, so "C:" already ends in one;
    // only the backslash is ever added.
    return {u"\\:"_s, u'\\', true};
}

PathRules PathRules::posix()
{
    return {u"/"_s, u'/', false};
}

PathRules PathRules::macos()
{
    // Differs from posix() only in ignoring case.
    return {u"/"_s, u'/', true};
}

PathRules PathRules::host()
{
#if defined(Q_OS_WIN)
    return windows();
#elif defined(Q_OS_MACOS)
    return macos();
#else
    return posix();
#endif
}

qsizetype PathRules::lastSeparator(const QString &path) const
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return i;
    }
    return -1;
}

QString withTrailingDelimiter(const QString &folder, const PathRules &rules)
{
    if (!folder.isEmpty() && rules.isSeparator(folder.back()))
        return folder;
    // An empty folder gets the delimiter alone: "" gives "/" on POSIX.
    return folder + rules.delimiter;
}

QString upperAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        // A letter such as "é" lies outside a to z and keeps its case.
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

QString lowerAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

} // namespace orvanto
