#pragma once

#include <QStringList>

// Which keys of one dictionary the other lacks, by the presence test the key import uses: a
// key counts as present when its text occurs anywhere in the other dictionary's whole text,
// keys and values alike, as an exact, case-sensitive substring.

namespace orvanto {

// The keys to append, in their order, each to become the line made of the key and "=". Each
// key is tested against the lines given plus the lines appended for the keys before it, so a
// key that repeats is taken once. An empty key is never present: every one is taken.
//
// Reading the whole text again for every key would cost the size of the dictionary per key,
// which on large dictionaries the user would wait for at each selection of the internal page:
// the text is searched for all keys at once, then each appended line, as one growing text.
QStringList keysMissingFrom(const QStringList &keys, const QStringList &lines);

} // namespace orvanto
