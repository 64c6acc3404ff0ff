#include "utility/kx32_ini.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace orvanto {

QString GetIniFileName(const QString &executablePath, const PathRules &rules)
{
    qsizetype cut = executablePath.size();
    for (qsizetype i = executablePath.size() - 1; i >= 0; --i) {
        const QChar c = executablePath.at(i);
        if (rules.isSeparator(c))
            break;
        if (c == u'.') {
            if (i > 0)
                cut = i;
            break;
        }
    }
    return executablePath.left(cut) + u".INI"_s;
}

QString GetAppDir(const QString &executablePath, const PathRules &rules)
{
    const qsizetype separator = rules.lastSeparator(executablePath);
    QString folder = executablePath.left(separator + 1);
    if (rules.ignoresCase)
        folder = lowerAscii(folder);
    return withTrailingDelimiter(folder, rules);
}

QString GetAppName(const QString &executablePath, bool upper, const PathRules &rules)
{
    QString name = executablePath.mid(rules.lastSeparator(executablePath) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return upper ? upperAscii(name) : name;
}

QString GetIniFileName()
{
    return GetIniFileName(QCoreApplication::applicationFilePath());
}

QString GetAppDir()
{
    return GetAppDir(QCoreApplication::applicationFilePath());
}

QString GetAppName(bool upper)
{
    return GetAppName(QCoreApplication::applicationFilePath(), upper);
}

} // namespace orvanto
