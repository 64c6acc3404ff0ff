#include "workbench/dictionary_grouping.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {

QStringList groupedDictionaryLines(const QList<QStringList> &files, const LineComparison &compare)
{
    const QString authorKey = u"<_AUTEUR>"_s;
    const QString headerMark = u"<_"_s;

    QString authorLine;
    QStringList joined;
    // A grid refuses to load a file whose key repeats, so a line that several of the files share
    // (the same entry in each dictionary of one author) is kept once: the grouped file then
    // loads back. Only exact copies go; one key with two different values still stands twice,
    // and a grid will refuse that file, since which of the values is right is for the user to say.
    QSet<QString> seen;
    for (const QStringList &lines : files) {
        if (!lines.isEmpty() && lines.front().startsWith(authorKey))
            authorLine = lines.front();
        for (const QString &line : lines) {
            if (line.contains(headerMark))
                continue;
            if (!seen.contains(line)) {
                seen.insert(line);
                joined.append(line);
            }
        }
    }
    for (const QString &line : {authorLine, u"<_TITRE>=G L O B A L"_s, u"<_CODE>=0"_s}) {
        if (!seen.contains(line)) {
            seen.insert(line);
            joined.append(line);
        }
    }

    std::stable_sort(joined.begin(), joined.end(),
                     [&compare](const QString &a, const QString &b) { return compare(a, b) < 0; });
    return joined;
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

QString groupingNeedsTwoFilesText()
{
    return u"Vous devez selectionner au moins 2 dicos pour pouvoir les Fusionner"_s;
}

} // namespace orvanto
