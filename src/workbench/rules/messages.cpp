/*
 * Builds the French texts of the workbench's message boxes, joined with CR LF. A few take counts,
 * paths or lists: paths are shown with the platform's native separators, and long lists are cut to
 * their first items followed by a count of the rest.
 */
#include "workbench/rules/messages.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kBreak = u"\r\n"_s;

// Lists in a message name this many items, then give the count of the others.
constexpr qsizetype kNamedAtMost = 20;

// Shared by the two question-list warnings: a fixed heading, the source line, a blank line, the
// key count, a blank line and the question.
QString questionsWarning(const QString &source, qsizetype availableKeys, const QString &question)
{
    return u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES"_s + kBreak
           + source + kBreak + kBreak
           + u"%1 clés disponibles"_s.arg(availableKeys) + kBreak + kBreak + question;
}

} // namespace

QString universalTranslationEmptySourceText()
{
    return u"Le texte source est vide !"_s + kBreak + kBreak
           + u"Vous devez d'abord COLLER, OUVRIR ou DEPOSER un texte dans la page 1= \"EXTERNE\""_s;
}

// Unlike the universal form, the direct form starts with "Rien à traiter" and does not offer
// OUVRIR.
QString directTranslationEmptySourceText()
{
    return u"Rien à traiter : Le texte source est vide !"_s + kBreak + kBreak
           + u"Vous devez d'abord COLLER ou DEPOSER un texte dans la page 1= \"EXTERNE\""_s;
}

QString universalNoReplacementTitle()
{
    return u"Aucun remplacement n'a été effectué"_s;
}

QString directNoReplacementTitle()
{
    return u"Aucun remplacement n'a pu être effectué"_s;
}

QString directNoReplacementText()
{
    return u"Etes vous sûr d'avoir choisi les bons dictionnaires ?"_s + kBreak + kBreak
           + u"Et de les avoir placés dans le bon sens"_s + kBreak + kBreak
           + u"Verifiez que le DICO de Gauche correspond aux champs du TRAMEL de Gauche (SOURCE)"_s
           + kBreak
           + u"Et que le DICO de Droite correspond aux champs du TRAMEL de Droite (CIBLE)"_s;
}

QString replacementCountTitle(qsizetype count)
{
    // The suffix carries its own leading blank: 3 gives "3 REMPLACEMENT(S)".
    return QString::number(count) + u" REMPLACEMENT(S)"_s;
}

QString tidyAllDictionariesConfirmationText()
{
    return u"Vous aller mettre à jour et compresser tous les dictionnaires, afin des les adapter "
           u"aux nouveau formats et de supprimer tous les espaces en trop (TRIM)"_s
           + kBreak + kBreak
           + u"Cette action doit être réalisée régulièrement si la traduction ne s'effectue pas "
             u"correctement sur tous les  champs"_s;
}

QString dictionaryLabelTakenText(const QString &label, const QString &otherDictionary)
{
    // %2 takes the label twice, once in quotes and once as the file's base name; %1 is the other
    // dictionary's name.
    return u"Le dictionnaire %1 est déjà enregistré sous l'étiquette \"%2\" : les deux dictionnaires "
           u"écriraient le même fichier \"%2.DICO\". L'étiquette n'a pas été changée."_s.arg(otherDictionary, label);
}

QString restoredLabelTakenText(const QString &dictionary, const QString &label, const QString &otherDictionary,
                               const QString &labelTaken)
{
    // %1 is the page's dictionary, %2 the label it wanted, %3 the dictionary already on that file
    // and %4 the label it takes instead.
    return u"Le dictionnaire %1 devait reprendre le fichier \"%2.DICO\", où s'enregistre déjà le "
           u"dictionnaire %3 : deux dictionnaires n'écrivent jamais le même fichier. Le dictionnaire %1 "
           u"prend l'étiquette \"%4\" (fichier \"%4.DICO\")."_s.arg(dictionary, label, otherDictionary, labelTaken);
}

QString dictionariesHelpText()
{
    return u"Déposez un fichier (ou choisissez le dans la liste)"_s + kBreak + kBreak
           + u"DICTIONNAIRES"_s + kBreak + u"CTRL+SUPPR pour supprimer"_s;
}

QString rebuildQuestionsWarningText(qsizetype availableKeys)
{
    return questionsWarning(u"A partir des Clés du dictionnaire externe"_s, availableKeys,
                            u"Voulez-vous écraser le Questionnaire Universel ?"_s);
}

QString rebuildQuestionsShortWarningText()
{
    return u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES à partir de ce "
           u"dictionnaire"_s
           + kBreak + kBreak + u"Voulez vous écraser le dictionaire Universel ?"_s;
}

QString completeQuestionsFromVelmoraWarningText(qsizetype availableKeys)
{
    return questionsWarning(u"A partir des Clés du dictionnaire Velmora"_s, availableKeys,
                            u"Voulez vous compléter le Questionnaire Universel ?"_s);
}

QString internalScriptCopiedText(const QString &internalScript)
{
    // A script shorter than 500 characters is shown whole after the hyphen line.
    return u"TRAMEL \"Utilisateur\" est dans le  presse papier"_s + kBreak
           + u"Vous pouvez le collez dans l'incidence correspondante de Velmora"_s + kBreak + kBreak
           + QString(70, u'-') + kBreak + kBreak + internalScript.left(500);
}

QString unwritableCharactersWarningText(const QString &path, const QStringList &characters)
{
    QStringList named;
    // Only the first twenty characters are named; on a shorter list the loop stops at its end.
    for (qsizetype i = 0; i < characters.size() && i < kNamedAtMost; ++i) {
        const QString &character = characters.at(i);
        // toUcs4 joins a surrogate pair into one code point; an empty entry gives code 0.
        const QList<uint> codes = character.toUcs4();
        const uint code = codes.isEmpty() ? 0 : codes.first();
        // The code is padded to at least four hex digits but never cut: 0xE9 gives "U+00E9", and a
        // code above 0xFFFF keeps its five or six digits.
        const QString hex = QString::number(code, 16).toUpper().rightJustified(4, u'0');
        named.append(u"\"%1\" (U+%2)"_s.arg(character, hex));
    }
    QString list = named.join(u", "_s);
    // With 25 characters, 20 are named and the list ends with " et 5 autre(s)".
    const qsizetype more = characters.size() - named.size();
    if (more > 0)
        list += u" et %1 autre(s)"_s.arg(more);
    return u"Ce fichier a été écrit en Windows-1252, le jeu de caractères que lit Velmora :"_s + kBreak
           + QDir::toNativeSeparators(path) + kBreak + kBreak
           + u"Ces caractères n'y existent pas ; ils ont été écrits \"?\" :"_s + kBreak + list;
}

namespace {

// The first few texts of a list, each between double quotes, then how many others there are.
QString firstQuoted(const QStringList &texts)
{
    // With five texts the result is three quoted names, then " et 2 autre(s)"; an empty list gives
    // an empty string.
    constexpr qsizetype kNamed = 3;
    QStringList quoted;
    // texts.first needs a count no greater than the list's size, hence the min.
    for (const QString &text : texts.first(std::min(kNamed, texts.size())))
        quoted.append(u'"' + text + u'"');
    QString list = quoted.join(u", "_s);
    if (texts.size() > kNamed)
        list += u" et %1 autre(s)"_s.arg(texts.size() - kNamed);
    return list;
}

} // namespace

QString keptCopyNoticeTitle()
{
    return u"Copie gardée"_s;
}

QString keptCopyNoticeText(const QString &file, const QString &backup)
{
    // %1 and %2 are the file and its kept copy, both with native separators.
    return u"\"%1\" contenait un texte que cette fenêtre n'y avait ni lu ni écrit : il est gardé dans \"%2\"."_s
        .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(backup));
}

QString cutValuesKeptNoticeText(const QString &file, const QString &backup, const QStringList &values)
{
    // The list of cut values sits between the file's path and the kept copy's path.
    return u"L'enregistrement de \"%1\" coupe des valeurs à leur premier \":\" : %2. Le fichier tel qu'il "
           u"était est gardé dans \"%3\"."_s
        .arg(QDir::toNativeSeparators(file), firstQuoted(values), QDir::toNativeSeparators(backup));
}

QString lostCharactersKeptNoticeText(const QString &file, const QString &backup, const QStringList &characters)
{
    return u"L'enregistrement de \"%1\" écrit \"?\" pour des caractères que ce fichier contenait : %2. Le "
           u"fichier tel qu'il était est gardé dans \"%3\"."_s
        .arg(QDir::toNativeSeparators(file), firstQuoted(characters), QDir::toNativeSeparators(backup));
}

QString renameErrorText(const QString &selectedPath, const QString &newPath)
{
    // A fixed heading, then the selected path, then the new path after "NewN=".
    return u"Erreur Ligne 1187 : Renommer le Fichier"_s + kBreak + selectedPath + kBreak
           + u"NewN="_s + newPath;
}

QString backupConfirmationText()
{
    return u"Sauvegarder l'ensemble des Fichiers de Travail dans un dossier de Sauvegarde ?"_s;
}

QString failedSavesText(const QStringList &failures)
{
    // A single failure is returned without the counting line.
    if (failures.size() == 1)
        return failures.first();
    return u"%1 enregistrements ont échoué :"_s.arg(failures.size()) + kBreak + kBreak
           + failures.join(kBreak + kBreak);
}

QString backupDoneText(qsizetype copiedFiles, const QString &backupFolder, const QStringList &notCopied)
{
    // The folder is appended as given, with no separator conversion.
    QString text = QString::number(copiedFiles) + u" Fichiers Sauvegardés "_s + kBreak + kBreak
                   + u"Dans : "_s + backupFolder;
    if (notCopied.isEmpty())
        return text;
    // The count covers every file that was not copied, including those beyond the twenty listed.
    text += kBreak + kBreak + QString::number(notCopied.size()) + u" Fichiers non Sauvegardés :"_s;
    for (const QString &error : notCopied.first(std::min<qsizetype>(notCopied.size(), kNamedAtMost)))
        text += kBreak + error;
    // With 23 errors, twenty are listed one per line and a last line reads "et 3 autre(s)".
    if (notCopied.size() > kNamedAtMost)
        text += kBreak + u"et %1 autre(s)"_s.arg(notCopied.size() - kNamedAtMost);
    return text;
}

} // namespace orvanto
