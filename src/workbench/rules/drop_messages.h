#pragma once

// The texts of a file dropped on the window, and of the two loads that ask before they replace
// a whole list. Line breaks are CR LF.

#include <QString>

#include <optional>

namespace orvanto {

// What a dropped file is taken for, by its extension (with its dot: ".DICO").
struct DropKind
{
    QString word;     // named in the drop confirmation
    int fileListTab;  // the file list's type tab the drop selects; -1 leaves the tab as it is
};

// ".DICO" and ".DICU": "DICTIONNAIRE", tab 0; ".TRAMEL" and ".TRAU": "SCRIPT/INCIDENCE", tab 1;
// ".TXT" and ".RTF": "COURRIER/DOCUMENT", tab unchanged; nothing for any other extension, an
// empty one included. The extension's ASCII letters may be in either case.
std::optional<DropKind> dropKindForExtension(const QString &extension);

// The warning for a dropped file of a type the program does not load. The name is the
// upper-cased file name without its folder; the extension is shown as taken, possibly empty.
QString unsupportedDropText(const QString &upperFileName, const QString &extension);

// The question asked before a dropped file is copied and loaded. When the copy replaces a file
// of the listed folder that holds something else, the question names it and where it is kept.
QString dropConfirmationText(const QString &kindWord, const QString &upperFileName, const QString &replaced = {});

// Shown when copying a dropped file raised an error; the drop goes on and loads the file.
QString dropCopyErrorText(const QString &errorText, const QString &upperDroppedPath,
                          const QString &destination);

// The questions asked before Velmora's dictionary or the universal question list is replaced
// by a file: the entries now held, the file's label and its number of lines.
QString replaceVelmoraDictionaryText(qsizetype currentEntries, const QString &fileLabel,
                                     qsizetype fileLines);
QString replaceQuestionListText(qsizetype currentEntries, const QString &fileLabel,
                                qsizetype fileLines);

} // namespace orvanto
