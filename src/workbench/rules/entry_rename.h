#pragma once

// Renaming an entry of the file list inside its own folder.

#include "platform/files/path_rules.h"

#include <QString>

namespace orvanto {

struct EntryRename
{
    QString oldPath;   // the list's selected path; empty when no entry is selected there
    QString typedName; // the new name as the user typed it, without the extension
    QString newPath;   // the old path's folder, the typed name, then the old extension as written
};

// The rename the user asked for: the extension keeps its letter case ("abc.dico" renamed to
// "ABC" gives "ABC.dico").
EntryRename plannedRename(const QString &selectedPath, const QString &typedName,
                          const PathRules &rules = PathRules::host());

// Renames the entry, a file or a folder. Never replaces an existing entry, nor puts a second
// one beside an entry whose name differs only in letter case ("ABC.dico" to "~EXTERNE" beside
// "~EXTERNE.DICO"), and never moves one out of its folder: a typed name holding a folder
// separator is refused. False when nothing was renamed (an empty old path included); the same
// name again is no change and succeeds, and so does a change of the name's letter case alone.
bool renameEntry(const EntryRename &rename, const PathRules &rules = PathRules::host());

} // namespace orvanto
