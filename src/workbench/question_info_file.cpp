/*
 * Builds the keys, paths, messages and template contents for question information files.
 * questionInfoKey takes the key from a question's text, and questionInfoKeyNamesAFile screens it
 * before questionInfoPath joins it to a folder. questionInfoTemplateBytes encodes the lines from
 * questionInfoTemplateLines so they can be written out. The functions share no state; the only
 * outside input is the host's path rules, used as default arguments.
 */
#include "workbench/question_info_file.h"

#include "platform/text_file.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// A field label padded to 15 characters, then ": ": 17 characters in all.
QString fieldLine(const QString &label)
{
    // leftJustified does not truncate here: "Type" gets 11 spaces before ": ", "Lecture seule"
    // gets 2, and a label over 15 characters would keep its full length.
    return label.leftJustified(15, u' ') + u": "_s;
}

} // namespace

QString questionInfoKey(const QString &questionText)
{
    const qsizetype close = questionText.indexOf(u'>');
    // Rejects -1 (no ">"), 0 and 1, the positions that would leave nothing between the first
    // character and ">".
    if (close < 2)
        return {};
    // The first character is skipped whatever it is: for "<NOM>", close is 4 and mid(1, 3) gives
    // "NOM".
    return questionText.mid(1, close - 1);
}

bool questionInfoKeyNamesAFile(const QString &key, const PathRules &rules)
{
    // The name always begins with "@", so a key without a separator, ".." included, names a
    // file of the folder itself.
    if (key.contains(u'/') || key.contains(u'\\'))
        return false;
    // Besides the two literal separators checked above, any separator listed in the given rules
    // (by default the host's) also refuses the key.
    return std::none_of(rules.separators.cbegin(), rules.separators.cend(),
                        [&key](QChar separator) { return key.contains(separator); });
}

QString questionInfoKeyRefusedText(const QString &key)
{
    return u"La clé \""_s + key
           + u"\" ne peut pas nommer un fichier d'information : elle contient un séparateur de "
             u"dossier, et le fichier serait écrit hors du dossier affiché."_s;
}

QString questionInfoLookupErrorText(const QString &errorText, const QString &path, const QString &key)
{
    const QString lineBreak = u"\r\n"_s;
    // The path and the key are inserted as passed, so an empty path shows as nothing between "("
    // and ";".
    return errorText + lineBreak + lineBreak + u"procedure TForm1.GetFile_QuestionInfo(%1;%2)"_s.arg(path, key)
           + lineBreak + lineBreak + u"LIGNE 471"_s;
}

QString questionInfoPath(const QString &folder, const QString &key, const PathRules &rules)
{
    // With folder "C:/q", delimiter "/" and key "NOM", the result is "C:/q/@NOM.TXT".
    return folder + rules.delimiter + u"@"_s + key + u".TXT"_s;
}

QStringList questionInfoTemplateLines(const QString &key)
{
    // One row of 80 dashes, used three times to divide the template's sections.
    const QString rule = QString(80, u'-');
    return {
        u"*** <"_s + key + u"> ***"_s,
        u"Définition : "_s,
        rule,
        u"== QUESTION =={"_s + key + u"} : Valeur/Défaut"_s,
        rule,
        fieldLine(u"Type"_s),
        fieldLine(u"Unité"_s),
        fieldLine(u"Précision"_s),
        fieldLine(u"Minimum"_s),
        fieldLine(u"Maximum"_s),
        fieldLine(u"Obligatoire"_s),
        fieldLine(u"Lecture seule"_s),
        rule,
        fieldLine(u"Note"_s),
        QString(),
        u"Incidence Velmora :"_s,
    };
}

QByteArray questionInfoTemplateBytes(const QString &key)
{
    // Only the encoded bytes are kept; the encoding that was chosen is not passed on to the
    // caller.
    return encodeTextLines(questionInfoTemplateLines(key), TextEncoding::Ansi).bytes;
}

} // namespace orvanto
