/*
 * Builds the French texts that the workbench shows in message boxes and prompts. Each function
 * returns a new QString and shares no state beyond the constant line break, so the functions can
 * be called in any order. Lines inside a message are joined with CR LF, and a doubled break leaves
 * an empty line between paragraphs. The two long warnings about rebuilding the universal questions
 * share one private helper, which lays out the source, the key count and the closing question.
 */
#include "workbench/messages.h"

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The break is CR LF whatever the host, so every message splits its lines the same way.
const QString kBreak = u"\r\n"_s;

// Layout: heading, source line, empty line, count line, empty line, question; availableKeys 42
// gives the line "42 clés disponibles".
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

// The count is written as given, so 3 gives "3 REMPLACEMENT(S)" and 0 gives "0 REMPLACEMENT(S)".
QString replacementCountTitle(qsizetype count)
{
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

QString dictionariesHelpText()
{
    return u"Déposez un fichier (ou choisissez le dans la liste)"_s + kBreak + kBreak
           + u"DICTIONNAIRES"_s + kBreak + u"CTRL+SUPPR pour supprimer"_s;
}

// Differs from completeQuestionsFromVelmoraWarningText only in its source line and in asking to
// overwrite rather than to complete.
QString rebuildQuestionsWarningText(qsizetype availableKeys)
{
    return questionsWarning(u"A partir des Clés du dictionnaire externe"_s, availableKeys,
                            u"Voulez-vous écraser le Questionnaire Universel ?"_s);
}

// Built without questionsWarning: one heading sentence naming this dictionary as the source, no
// key count, then the overwrite question.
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

// After two lines of text comes a row of 70 dashes, then only the first 500 characters of the
// script; a shorter script is shown whole.
QString internalScriptCopiedText(const QString &internalScript)
{
    return u"TRAMEL \"Utilisateur\" est dans le  presse papier"_s + kBreak
           + u"Vous pouvez le collez dans l'incidence correspondante de Velmora"_s + kBreak + kBreak
           + QString(70, u'-') + kBreak + kBreak + internalScript.left(500);
}

// The selected path and the new path each get their own line, the new one prefixed with "NewN=".
QString renameErrorText(const QString &selectedPath, const QString &newPath)
{
    return u"Erreur Ligne 1187 : Renommer le Fichier"_s + kBreak + selectedPath + kBreak
           + u"NewN="_s + newPath;
}

QString backupConfirmationText()
{
    return u"Sauvegarder l'ensemble des Fichiers de Travail dans un dossier de Sauvegarde ?"_s;
}

// For example, 12 files and folder D gives "12 Fichiers Sauvegardés ", an empty line, then "Dans :
// D".
QString backupDoneText(qsizetype copiedFiles, const QString &backupFolder)
{
    return QString::number(copiedFiles) + u" Fichiers Sauvegardés "_s + kBreak + kBreak
           + u"Dans : "_s + backupFolder;
}

} // namespace orvanto
