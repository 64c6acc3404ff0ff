/*
 * Derives a file's page label from its path. It also keeps labels and recorded paths on one line,
 * both through profileValueOnOneLine.
 */
#include "workbench/rules/file_label.h"

#include "platform/platform_error.h"
#include "platform/text/profile_file.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {

QString GetFileLabel(const QString &path, const PathRules &rules)
{
    QString name = path.mid(rules.lastSeparator(path) + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // With dot > 0, a leading dot is kept: ".dico" stays whole, while "a.b.dico" gives "a.b".
    if (dot > 0)
        name.truncate(dot);
    return oneLineLabel(upperAscii(name));
}

QString oneLineLabel(const QString &text)
{
    return profileValueOnOneLine(text);
}

void requireRecordablePath(const QString &path)
{
    // A path is recordable only when the one-line form leaves it unchanged. Otherwise the error
    // shows that one-line form with native separators.
    if (profileValueOnOneLine(path) == path)
        return;
    throw PlatformError(u"Impossible d'enregistrer le fichier \"%1\" : son nom contient un saut de ligne, que les "
                        u"paramètres ne peuvent pas retenir"_s
                            .arg(QDir::toNativeSeparators(profileValueOnOneLine(path))));
}

} // namespace orvanto
