#pragma once

// Joining several dictionary files of one author into one grouped dictionary.

#include "platform/path_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvanto {

// Below, equal to or above 0 as the first line sorts before, together with or after the second.
// The window passes the dictionary grids' collation (locale-aware, case ignored).
using LineComparison = std::function<int(const QString &, const QString &)>;

// The grouped dictionary's lines from the chosen files' lines, files in list order: every line
// of every file except those holding "<_" anywhere, then the author line remembered from the
// files (the first line of a file when it begins with "<_AUTEUR>"; the last such file wins; an
// empty line when none), "<_TITRE>=G L O B A L" and "<_CODE>=0", all sorted by whole lines.
// A line found several times is kept once.
QStringList groupedDictionaryLines(const QList<QStringList> &files, const LineComparison &compare);

// The grouped file's name from the path chosen in the save dialog: its file-name part, with "_"
// put in front unless it is empty or already begins with "_", then ASCII letters upper-cased
// (accented letters keep their case). "global.DICO" gives "_GLOBAL.DICO".
QString groupedDictionaryFileName(const QString &chosenPath,
                                  const PathRules &rules = PathRules::host());

// Where the grouped file goes: the file list's folder, whatever folder the dialog was in.
QString groupedDictionaryPath(const QString &fileListFolder, const QString &chosenPath,
                              const PathRules &rules = PathRules::host());

// The confirmation shown before joining, naming the number of chosen files.
QString groupingConfirmationText(qsizetype count);

// The notice shown when only one file is chosen.
QString groupingNeedsTwoFilesText();

} // namespace orvanto
