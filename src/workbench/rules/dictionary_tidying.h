#pragma once

// Tidying a dictionary ("Compresser"): the form that translation and the dictionary files
// expect. Keys and values trimmed of blanks and control characters, the old-style header keys
// "<AUTEUR>", "<TITRE>" and "<CODE>" dropped with their values, every line without a key
// dropped, values cut at their first ":" on demand, the three header entries "<_AUTEUR>",
// "<_TITRE>" and "<_CODE>" present, and the lines sorted by key.

#include <QString>
#include <QStringList>

namespace orvanto {

class KeyValueGrid;
class KeyValueStrings;

// Tidies the lines in place. A key that trimming makes equal to another line's key (letter
// case ignored), or a header entry present only in another letter case, is refused with the
// grid's duplicate-key error: the tidying stops there, the lines before it stay tidied and
// nothing is removed, added or sorted. The colon cut leaves the blank before the ":" for the
// next tidying, as a second pass over a tidied list removes it.
void CompressDictionary(KeyValueStrings &lines, bool colonCut);
void CompressDictionary(KeyValueGrid &grid, bool colonCut);

// What writing these dictionary lines over a file's lines loses to the colon cut: the values of
// the file, in its order and as it holds them (blanks around them aside), that hold a ":" and
// whose key the new lines carry (letter case ignored) with only the part before the first ":"
// (blanks around it aside). A value the user changed otherwise is no cut.
QStringList valuesCutAtColon(const QStringList &fileLines, const QStringList &newLines);

} // namespace orvanto
