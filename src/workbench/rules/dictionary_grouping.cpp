#include "workbench/rules/dictionary_grouping.h"

#include "platform/text/key_value_strings.h"

#include <QDir>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {

GroupedDictionary groupedDictionaryLines(const QList<QStringList> &files, const LineComparison &compare)
{
    const QString authorKey = u"<_AUTEUR>"_s;
    const QString headerMark = u"<_"_s;

    QString authorLine;
    GroupedDictionary grouped;
    // The grouped file must load back into a grid, which refuses a key that repeats in any
    // letter case. A line that several files share (the same entry in each dictionary of one
    // author) is kept once and loses nothing; of different lines with one key, the first in
    // list order is kept and the others are left out, for the user to hear of.
    QSet<QString> seen;
    QSet<QString> keys;
    const auto take = [&](const QString &line) {
        if (seen.contains(line))
            return;
        seen.insert(line);
        const QString key = KeyValueStrings::uniqueKeyOf(line);
        if (!key.isEmpty() && keys.contains(key)) {
            grouped.leftOut.append(line);
            return;
        }
        keys.insert(key);
        grouped.lines.append(line);
    };
    for (const QStringList &lines : files) {
        if (!lines.isEmpty() && lines.front().startsWith(authorKey))
            authorLine = lines.front();
        for (const QString &line : lines) {
            if (!line.contains(headerMark))
                take(line);
        }
    }
    // No line left holds "<_", so these header lines meet no key of the files.
    for (const QString &line : {authorLine, u"<_TITRE>=G L O B A L"_s, u"<_CODE>=0"_s})
        take(line);

    std::stable_sort(grouped.lines.begin(), grouped.lines.end(),
                     [&compare](const QString &a, const QString &b) { return compare(a, b) < 0; });
    return grouped;
}

QString groupedDictionaryFileName(const QString &chosenPath, const PathRules &rules)
{
    QString name = chosenPath.mid(rules.lastSeparator(chosenPath) + 1);
    if (!name.isEmpty() && !name.startsWith(u'_'))
        name.prepend(u'_');
    return upperAscii(name);
}

QString groupedDictionaryPath(const QString &fileListFolder, const QString &chosenPath,
                              const PathRules &rules)
{
    return withTrailingDelimiter(fileListFolder, rules) + groupedDictionaryFileName(chosenPath, rules);
}

QString groupingConfirmationText(qsizetype count)
{
    const QString stars = QString(80, u'*');
    const QStringList lines = {
        u"Vous allez regrouper : "_s,
        QString(),
        QString::number(count) + u"  Dictionnaires ?"_s,
        QString(),
        stars,
        QString(),
        u"Il est fortement recommandé de ne regrouper que les dictionnaires du \"MEME AUTEUR\""_s,
        u"Regrouper les dictionnaires d'auteurs différents n'a pas de sens !"_s,
        QString(),
        u"Le Regroupement des Dictionnaires, permettra ensuite de n'utiliser qu'un seul _DICO"_s,
        u"pour tous les scripts/tramel du même auteur"_s,
        QString(),
        stars,
        QString(),
        u"Utilisez le Filtre ou pointez les fichiers (CTRL+CLIC) pour modifier la sélection"_s,
    };
    return lines.join(u"\r\n"_s);
}

QString groupingLeftOutText(const QString &path, const QStringList &leftOut)
{
    constexpr qsizetype kNamedAtMost = 20;
    const QString lineBreak = u"\r\n"_s;
    QString text = u"Le regroupement a été enregistré dans :"_s + lineBreak + QDir::toNativeSeparators(path)
                   + lineBreak + lineBreak
                   + u"%1 ligne(s) laissée(s) de côté : leur clé figure déjà, quelle que soit la casse, sur une "
                     u"ligne gardée (la première ligne de chaque clé est gardée) :"_s.arg(leftOut.size());
    for (const QString &line : leftOut.first(std::min(leftOut.size(), kNamedAtMost)))
        text += lineBreak + line;
    if (leftOut.size() > kNamedAtMost)
        text += lineBreak + u"et %1 autre(s)"_s.arg(leftOut.size() - kNamedAtMost);
    return text;
}

QString groupingNeedsTwoFilesText()
{
    return u"Vous devez selectionner au moins 2 dicos pour pouvoir les Fusionner"_s;
}

} // namespace orvanto
