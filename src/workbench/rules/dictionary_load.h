#pragma once

#include <QString>

#include <functional>

namespace orvanto {

class KeyValueStrings;
class KnownBytes;

// Loads a dictionary file into a grid's lines, then runs label, which gives the pages the
// file's label. A load that stopped at a repeated key has put the file's first lines into the
// grid: the pages take that file's label all the same, so that a save writes those lines under
// its name, never over the file the grid showed before; the load's error then goes on.
void loadLabelledDictionary(KeyValueStrings &list, const QString &path, KnownBytes &known,
                            const std::function<void()> &label);

} // namespace orvanto
