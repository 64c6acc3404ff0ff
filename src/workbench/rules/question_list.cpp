#include "workbench/rules/question_list.h"

#include "platform/text/key_value_strings.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace orvanto {

bool questionPresentIn(const QString &question, const QString &dictionaryText)
{
    return !question.isEmpty() && dictionaryText.contains(question, Qt::CaseSensitive);
}

qsizetype appendMissingQuestions(KeyValueStrings &dictionary, const QStringList &questions)
{
    // The text is kept in step with the appends rather than joined again for every question:
    // the same text that KeyValueStrings::text() would give, without re-reading a large grid.
    QString text = dictionary.text();
    qsizetype appended = 0;
    const KeyValueStrings::UpdateScope update(dictionary);
    for (const QString &question : questions) {
        if (questionPresentIn(question, text))
            continue;
        const QString line = question + u'=';
        const bool wasEmpty = dictionary.isEmpty();
        dictionary.append(line);
        text += wasEmpty ? line : u"\r\n"_s + line;
        ++appended;
    }
    return appended;
}

QStringList dictionaryKeys(const KeyValueStrings &dictionary)
{
    QStringList keys;
    keys.reserve(dictionary.count());
    for (qsizetype i = 0; i < dictionary.count(); ++i)
        keys.append(dictionary.key(i));
    return keys;
}

QList<int> questionSortOrder(const QStringList &questions, const QCollator &collator)
{
    // One sort key per question, so a long list is not collated afresh at every comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(questions.size()));
    for (const QString &question : questions)
        keys.push_back(collator.sortKey(question));
    QList<int> order(questions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

} // namespace orvanto
