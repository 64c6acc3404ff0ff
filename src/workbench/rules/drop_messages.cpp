/*
 * Builds the drop texts, all joined by CR LF. A dropped file's extension chooses its kind word and
 * the file list tab. The confirmation and copy-error texts name the file. Both replace questions
 * share one body.
 */
#include "workbench/rules/drop_messages.h"

#include "platform/files/known_bytes.h"
#include "platform/files/path_rules.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kBreak = u"\r\n"_s;

// Shared body of both replace questions: the opening, the current count, the file label in quotes
// with its line count, four breaks, a rule of 60 stars, then the question. For 12 entries and 30
// lines it reads "...contient 12 entrées", then "...\" en contient 30".
QString replaceListText(const QString &opening, qsizetype currentEntries, const QString &fileLabel,
                        qsizetype fileLines, const QString &question)
{
    return opening + QString::number(currentEntries) + u" entrées"_s + kBreak + kBreak
           + u"Le fichier chargé \""_s + fileLabel + u"\" en contient "_s
           + QString::number(fileLines) + kBreak + kBreak + kBreak + kBreak + QString(60, u'*')
           + kBreak + kBreak + question;
}

} // namespace

std::optional<DropKind> dropKindForExtension(const QString &extension)
{
    // Only ASCII letters are upper-cased, so ".dico" and ".Dico" both match ".DICO". An extension
    // given without its dot matches nothing.
    const QString ext = upperAscii(extension);
    if (ext == u".DICO"_s || ext == u".DICU"_s)
        return DropKind{u"DICTIONNAIRE"_s, 0};
    if (ext == u".TRAMEL"_s || ext == u".TRAU"_s)
        return DropKind{u"SCRIPT/INCIDENCE"_s, 1};
    // Here -1 tells the caller to leave the file list's tab as it is.
    if (ext == u".TXT"_s || ext == u".RTF"_s)
        return DropKind{u"COURRIER/DOCUMENT"_s, -1};
    return std::nullopt;
}

QString unsupportedDropText(const QString &upperFileName, const QString &extension)
{
    return upperFileName + kBreak + kBreak + u"CE TYPE DE FICHIER N'EST PAS PRIS EN CHARGE: "_s
           + extension + kBreak + kBreak
           + u"Uniquement: \"DICO\" \"DICU\" \"TRAMEL\" \"TRAU\" \"RTF\" et \"TXT\""_s;
}

QString dropConfirmationText(const QString &kindWord, const QString &upperFileName, const QString &replaced)
{
    QString text = u"Vous êtes sur le point de charger un nouveau "_s + kindWord + u"..."_s + kBreak + kBreak
                   + upperFileName;
    // An empty replaced path means no file is overwritten, so the text ends at the file name.
    // Otherwise it shows both the replaced path and its backup path from backupPathOf, with native
    // separators.
    if (!replaced.isEmpty()) {
        text += kBreak + kBreak
                + u"Le fichier \"%1\" sera remplacé ; son contenu actuel sera gardé dans \"%2\"."_s.arg(
                    QDir::toNativeSeparators(replaced), QDir::toNativeSeparators(backupPathOf(replaced)));
    }
    return text;
}

QString dropCopyErrorText(const QString &errorText, const QString &upperDroppedPath,
                          const QString &destination)
{
    // The fixed tag line stands between the error text and the two paths.
    return errorText + kBreak + kBreak + u"JvDragDrop1Drop#1732"_s + kBreak + upperDroppedPath
           + kBreak + destination;
}

QString replaceVelmoraDictionaryText(qsizetype currentEntries, const QString &fileLabel,
                                     qsizetype fileLines)
{
    // Same body as the question-list text; only the opening and the question differ.
    return replaceListText(u"Le Dictionnaire Velmora actuel contient "_s, currentEntries, fileLabel,
                           fileLines, u"Remplacer le  dictionnaire Velmora par celui-ci ? "_s);
}

QString replaceQuestionListText(qsizetype currentEntries, const QString &fileLabel,
                                qsizetype fileLines)
{
    return replaceListText(u"Le Dictionnaire Universel actuel contient "_s, currentEntries,
                           fileLabel, fileLines,
                           u"Remplacer le  dictionnaire universel par celui-ci ? "_s);
}

} // namespace orvanto
