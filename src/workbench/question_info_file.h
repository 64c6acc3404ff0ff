#pragma once

// Each universal question may have an information file, "@", its key and ".TXT", in the folder
// the file list shows, created from a fixed template when the user asks for it.

#include "platform/path_rules.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orvanto {

// The key of a question's text: from its second character up to, not including, its first ">".
// '<NOM>' gives 'NOM' and '<A>B>' gives 'A'; a text without ">", or with it in first or
// second place ('<>'), gives an empty key.
QString questionInfoKey(const QString &questionText);

// False for a key that would lead the file's path out of the folder: one that holds a path
// separator ("/" or "\\" on every host, and the host's own). Keys come from files and
// dictionaries, so "<../../x>" is possible; such a key names no information file. "A..B" does:
// it cannot leave the folder.
bool questionInfoKeyNamesAFile(const QString &key, const PathRules &rules = PathRules::host());

// The error raised for such a key.
QString questionInfoKeyRefusedText(const QString &key);

// What the look-up of an information file shows when it fails: the error's text, then the
// operation with the path and the key as they stood, and its line marker.
QString questionInfoLookupErrorText(const QString &errorText, const QString &path, const QString &key);

// The folder, the host's delimiter, "@", the key and ".TXT", joined as they are: no delimiter
// is added or removed, so a folder that already ends with one gives two.
QString questionInfoPath(const QString &folder, const QString &key,
                         const PathRules &rules = PathRules::host());

// The sixteen lines of a new information file for the key.
QStringList questionInfoTemplateLines(const QString &key);

// The template as written to disk: Windows-1252 without a mark, CR LF after every line. A key
// holding a character that Windows-1252 cannot hold is not turned into "?": the file is then
// UTF-8 with its mark, as every list the program writes, and reads back whole.
QByteArray questionInfoTemplateBytes(const QString &key);

} // namespace orvanto
