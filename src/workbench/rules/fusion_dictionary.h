#pragma once

// The fusion dictionary: for each key of the external dictionary, in its order, the external
// value, "=" and the internal value of the same key. Its lines are what the direct translation
// applies, in that order.

#include <QString>

#include <functional>

namespace orvanto {

class KeyValueStrings;

// The fusion file's name: the external label, "_", the internal label and ".OVX". When the file
// system cannot take a name that long (fits says), the longer label is cut, then both, until it
// fits, and "~" with eight hexadecimal digits of the whole name's fingerprint follows them, so
// two pairs of labels cut alike still name two files. The same labels give the same name at
// every save and load.
QString fusionFileName(const QString &externalLabel, const QString &internalLabel,
                       const std::function<bool(const QString &name)> &fits);

// Replaces the fusion lines by the pairs of every external line whose key is not empty, is not
// exactly "<_CODE>" (letter case counts) and has a non-empty value on both sides (the internal
// value of the first internal line whose key equals it, letter case ignored). The fusion keys
// are external values: an external value that repeats an earlier one (letter case ignored; for
// values holding "=", their part before it) is refused with the grid's duplicate-key error, and
// the generation stops with the pairs appended before it.
void generateFusionDictionary(KeyValueStrings &fusion, const KeyValueStrings &external,
                              const KeyValueStrings &internal);

} // namespace orvanto
