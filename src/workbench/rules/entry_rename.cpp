#include "workbench/rules/entry_rename.h"

#include "platform/files/file_io.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orvanto {

EntryRename plannedRename(const QString &selectedPath, const QString &typedName, const PathRules &rules)
{
    const qsizetype nameStart = rules.lastSeparator(selectedPath) + 1;
    const QString folder = selectedPath.left(nameStart);
    const qsizetype dot = selectedPath.lastIndexOf(u'.');
    const QString extension = dot >= nameStart ? selectedPath.mid(dot) : QString();
    return {selectedPath, typedName, withTrailingDelimiter(folder, rules) + typedName + extension};
}

bool renameEntry(const EntryRename &rename, const PathRules &rules)
{
    if (rename.oldPath.isEmpty())
        return false;
    // "/" separates folders for the system on every host, whatever the program's own rules say.
    const bool leavesFolder = std::any_of(rename.typedName.begin(), rename.typedName.end(),
                                          [&rules](QChar c) { return c == u'/' || rules.isSeparator(c); });
    if (leavesFolder)
        return false;
    if (rename.newPath == rename.oldPath)
        return true;
    // The folder behaves as on Windows: a name taken in any letter case is taken, but the entry
    // itself may change its name's letter case.
    const QString oldName = QFileInfo(rename.oldPath).fileName();
    const QStringList taken = namesInAnyLetterCase(rename.newPath);
    if (std::any_of(taken.begin(), taken.end(), [&oldName](const QString &name) { return name != oldName; }))
        return false;
    // QFile refuses a target that exists, unless it is the same entry under another letter case
    // on a file system that ignores case; it renames folders as well as files.
    return QFile(rename.oldPath).rename(rename.newPath);
}

} // namespace orvanto
