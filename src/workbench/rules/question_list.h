#pragma once

// The rules of the universal question list that need no window: the presence test that the
// completing commands use, the append of missing questions, the keys a rebuild takes, and the
// order of a sort.

#include <QCollator>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvanto {

class KeyValueStrings;

// The working copy of the question list, in the program folder.
inline constexpr char16_t kQuestionsWorkingCopyName[] = u"~ORVANTO.DICU";

// A question is present in a dictionary when its text occurs anywhere in the dictionary's whole
// text, as an exact, case-sensitive substring: inside a value, or inside a longer key, counts.
// An empty question is never present.
bool questionPresentIn(const QString &question, const QString &dictionaryText);

// For each question in order, appends the question followed by "=" to the dictionary when it is
// not present. The text searched grows with every line appended, so a question met twice goes
// in once, and an empty question appends a line "=" every time. Returns the number of lines
// appended. A line whose key repeats another's (letter case ignored) is refused by the
// dictionary with its error: the questions after it are not looked at, those before stay in.
qsizetype appendMissingQuestions(KeyValueStrings &dictionary, const QStringList &questions);

// The key of every line, in order, as it stands: header keys, repeats and empty keys included.
QStringList dictionaryKeys(const KeyValueStrings &dictionary);

// Where each question goes when the list is sorted once: the old indexes in their new order,
// ascending in the collation; questions that collate equal keep their order.
QList<int> questionSortOrder(const QStringList &questions, const QCollator &collator);

} // namespace orvanto
