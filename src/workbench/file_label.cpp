/*
 * Derives a file's page label from its path by dropping folder and extension, then upper-casing
 * ASCII letters.
 */
#include "workbench/file_label.h"

namespace orvanto {

QString GetFileLabel(const QString &path, const PathRules &rules)
{
    QString name = path.mid(rules.lastSeparator(path) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return upperAscii(name);
}

} // namespace orvanto
