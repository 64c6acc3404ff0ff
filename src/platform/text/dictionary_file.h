#pragma once

// Dictionary files (".DICO", ".OVX"): text lines read into a grid's string list and written
// back from it. A read decides the encoding by the byte-order mark (none: Windows-1252) and the
// list remembers it; a write uses the remembered encoding with its mark, CR LF after every line.

#include "platform/files/known_bytes.h"
#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orvanto {

// A load that stopped at a repeated key: the list holds the lines before it, in the file's
// encoding.
class PartialLoadError : public PlatformError
{
public:
    using PlatformError::PlatformError;
};

// Replaces the list's lines by the file's lines and remembers the file's encoding.
// - Bytes that break the encoding their mark announces: a PlatformError naming the file; the
//   list keeps its lines and its encoding.
// - A line whose key repeats an earlier one: the list keeps the lines before it and a
//   PartialLoadError is raised whose text is the grid's duplicate-key text, then a line naming
//   the file and the line the load stopped at.
void loadDictionaryBytes(KeyValueStrings &list, QByteArrayView bytes, const QString &sourceName);
// The same from a file on disk; a file that cannot be read raises the file error first. Only
// a whole load makes its bytes the list's known bytes. A load refused whole leaves the list and
// what it knows as they were; after a load that stopped at a repeated key the list knows no
// bytes, and its next save keeps the file it replaces as NAME.bak.
void loadDictionaryFile(KeyValueStrings &list, const QString &path, KnownBytes &known);

// The file's bytes for the list's lines in its remembered encoding. Lines that Windows-1252
// cannot hold go to UTF-8 with its mark instead, and the list remembers UTF-8 from then on.
QByteArray dictionaryFileBytes(KeyValueStrings &list);

// Writes the list to the file, whole and atomically, through the bytes the list knows
// (known_bytes.h): a file that does not hold the bytes the list last loaded or wrote is kept as
// NAME.bak first, and so is one that holds text the write loses (losesText).
void saveDictionaryFile(KeyValueStrings &list, const QString &path, KnownBytes &known,
                        const KnownBytes::LosesText &losesText = {});

// The line added under the duplicate-key text when a load stops: it names the file and says
// that it was loaded only up to that line (counted from 1).
QString incompleteLoadText(const QString &path, qsizetype stoppedAtLine);

} // namespace orvanto
