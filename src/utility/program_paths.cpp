#include "utility/kx32_ini.h"

#include "platform/files/file_io.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// Qt reports the executable with "/" on every host; the path rules expect the host's own.
QString runningExecutable()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

} // namespace

QString GetIniFileName(const QString &executablePath, const PathRules &rules)
{
    if (executablePath.isEmpty())
        return QString();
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
    QString folder = executablePath.left(rules.lastSeparator(executablePath) + 1);
    if (rules.ignoresCase)
        folder = lowerAscii(folder);
    // Callers append a file name directly, so the folder ends with the delimiter itself; a
    // drive prefix such as "c:" alone is not enough.
    if (!folder.endsWith(rules.delimiter))
        folder += rules.delimiter;
    return folder;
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
    return resolveCaseInsensitively(GetIniFileName(runningExecutable()));
}

QString GetAppDir()
{
    return GetAppDir(runningExecutable());
}

QString GetAppName(bool upper)
{
    return GetAppName(runningExecutable(), upper);
}

} // namespace orvanto
