#include "workbench/rules/dictionary_tidying.h"

#include "platform/text/key_value_strings.h"
#include "platform/widgets/key_value_grid.h"
#include "utility/grid_sort.h"
#include "utility/text_trim.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// A value is read and written through its key: the line that carries it is the row's own for a
// non-empty key (keys are unique); for an empty key it is the first keyless line, which the
// deletion step removes like every other keyless line.
void tidyLine(KeyValueStrings &lines, qsizetype i, bool colonCut)
{
    lines.setKeyAt(i, trimBlanksAndControls(lines.key(i)));

    QString key = lines.key(i);
    qsizetype carrier = lines.indexOfKey(key);
    lines.setValueAt(carrier, trimBlanksAndControls(lines.valueAt(carrier)));

    for (const QString &oldHeader : {u"<AUTEUR>"_s, u"<TITRE>"_s, u"<CODE>"_s}) {
        if (lines.key(i) == oldHeader)
            lines.setKeyAt(i, QString());
    }

    if (!colonCut)
        return;
    key = lines.key(i);
    carrier = lines.indexOfKey(key);
    const QString value = lines.valueAt(carrier);
    const qsizetype colon = value.indexOf(u':');
    if (colon >= 0)
        lines.setValueAt(carrier, value.left(colon));
}

// The presence test of the header entries: an exact, case-sensitive search of the whole text,
// keys and values alike. No line holds a line break, so searching line by line is the same.
bool occursInText(const KeyValueStrings &lines, const QString &text)
{
    for (const QString &line : lines.lines()) {
        if (line.contains(text, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

void CompressDictionary(KeyValueStrings &lines, bool colonCut)
{
    // A shown grid hears of the whole tidying as one change.
    const KeyValueStrings::UpdateScope update(lines);

    const qsizetype n = lines.count();
    for (qsizetype i = 0; i < n; ++i)
        tidyLine(lines, i, colonCut);

    lines.removeIf([](const KeyValueStrings &list, qsizetype i) { return list.keyView(i).isEmpty(); });

    for (const QString &header : {u"<_AUTEUR>"_s, u"<_TITRE>"_s, u"<_CODE>"_s}) {
        if (!occursInText(lines, header))
            lines.append(header + u'=');
    }

    SortByKey(lines);
}

void CompressDictionary(KeyValueGrid &grid, bool colonCut)
{
    CompressDictionary(grid.strings(), colonCut);
}

QStringList valuesCutAtColon(const QStringList &fileLines, const QStringList &newLines)
{
    // The first line carrying a key holds its value, as in a grid.
    QHash<QString, QString> newValues;
    newValues.reserve(newLines.size());
    for (const QString &line : newLines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = trimBlanksAndControls(line.left(equals)).toCaseFolded();
        if (!newValues.contains(key))
            newValues.insert(key, trimBlanksAndControls(line.mid(equals + 1)));
    }

    QStringList cut;
    for (const QString &line : fileLines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString value = trimBlanksAndControls(line.mid(equals + 1));
        const qsizetype colon = value.indexOf(u':');
        if (colon < 0)
            continue;
        const auto written = newValues.constFind(trimBlanksAndControls(line.left(equals)).toCaseFolded());
        if (written != newValues.constEnd() && *written == trimBlanksAndControls(value.left(colon)))
            cut.append(value);
    }
    return cut;
}

} // namespace orvanto
