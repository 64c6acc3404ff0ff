#pragma once

// Joining several dictionary files of one author into one grouped dictionary.

#include "platform/files/path_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvanto {

// Below, equal to or above 0 as the first line sorts before, together with or after the second.
// The window passes the dictionary grids' collation (locale-aware, case ignored).
using LineComparison = std::function<int(const QString &, const QString &)>;

struct GroupedDictionary
{
    QStringList lines;   // what the grouped file holds, sorted
    QStringList leftOut; // lines left out because an earlier line has their key, in list order
};

// The grouped dictionary's lines from the chosen files' lines, files in list order: every line
// of every file except those holding "<_" anywhere, then the author line remembered from the
// files (the first line of a file when it begins with "<_AUTEUR>"; the last such file wins; an
// empty line when none), "<_TITRE>=G L O B A L" and "<_CODE>=0", all sorted by whole lines.
// A line found several times is kept once. A key stands once, letter case ignored, as a grid
// holds it: the first line that carries it is kept and any other line with that key is left
// out ("<nom>=x" after "<NOM>=x"), so the grouped file loads back whole.
GroupedDictionary groupedDictionaryLines(const QList<QStringList> &files, const LineComparison &compare);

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

// Shown once the grouped file is written, when lines were left out: where the file is, how
// many lines were left out and which (after the first twenty, a count).
QString groupingLeftOutText(const QString &path, const QStringList &leftOut);

// The notice shown when only one file is chosen.
QString groupingNeedsTwoFilesText();

} // namespace orvanto
