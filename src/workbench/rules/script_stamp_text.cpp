#include "workbench/rules/script_stamp_text.h"

#include "utility/text_markers.h"

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

// The separator of a short format: what stands between its first field and the next one
// ("dd/MM/yyyy" gives "/", "yy. M. d." gives ".", "HH.mm" gives "."). A format whose fields
// are parted by blanks alone, by words or by quoted text gives nothing.
QString separatorInFormat(const QString &format, const QString &fieldLetters)
{
    qsizetype i = 0;
    while (i < format.size() && !fieldLetters.contains(format.at(i)))
        ++i;
    const QChar field = i < format.size() ? format.at(i) : QChar();
    while (i < format.size() && format.at(i) == field)
        ++i;
    const qsizetype begin = i;
    while (i < format.size() && !fieldLetters.contains(format.at(i)))
        ++i;
    if (i >= format.size())
        return {};
    const QString between = format.mid(begin, i - begin).trimmed();
    for (const QChar c : between) {
        if (c.isLetterOrNumber() || c == u'\'')
            return {};
    }
    return between;
}

QString orDefault(const QString &separator, const QString &fallback)
{
    return separator.isEmpty() ? fallback : separator;
}

QString twoDigits(int value)
{
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

} // namespace

QString stampDateSeparator(const QLocale &locale)
{
    return orDefault(separatorInFormat(locale.dateFormat(QLocale::ShortFormat), u"dMy"_s), u"/"_s);
}

QString stampTimeSeparator(const QLocale &locale)
{
    return orDefault(separatorInFormat(locale.timeFormat(QLocale::ShortFormat), u"hHms"_s), u":"_s);
}

QString stampDateTime(const QDateTime &when, const QLocale &locale)
{
    const QDateTime local = when.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    const QString dateSeparator = stampDateSeparator(locale);
    return twoDigits(date.day()) + dateSeparator + twoDigits(date.month()) + dateSeparator
           + u"%1"_s.arg(date.year(), 4, 10, QChar(u'0')) + u" - "_s + twoDigits(time.hour())
           + stampTimeSeparator(locale) + twoDigits(time.minute());
}

QString scriptStampBlock(const QDateTime &when, const QLocale &locale,
                         const ScriptStampFields &fields, const QString &webPage)
{
    const QString stars = QString(60, u'*');
    const QString crlf = u"\r\n"_s;
    // The first line ends with a carriage return alone: the editors take it as a line break,
    // and an existing stamp must be matched byte for byte when it is replaced.
    return kStampStartMarker + stars + u"\r"_s
           + u"Orvanto 19 : "_s + webPage + u" ^ "_s + stampDateTime(when, locale) + crlf
           + crlf
           + u"- TITRE : ["_s + fields.code + u"] = \""_s + fields.title + u"\""_s + crlf
           + u"- AUTEUR : "_s + fields.author + crlf
           + u"- DICOS : "_s + fields.externalLabel + u" => ("_s + fields.internalLabel + u")"_s
           + crlf
           + crlf
           + u"SCRIPT à placer dans [Valeur/défaut] de la \"QUESTION\" : {"_s
           + fields.externalLabel + u" }"_s + crlf
           + u"CALCUL à partir des QUESTIONS :"_s + crlf
           + crlf
           + stars + kStampEndMarker;
}

std::optional<QString> placeScriptStamp(const QString &scriptText, const QString &block, bool force)
{
    const bool hasStartMarker = scriptText.contains(kStampStartMarker, Qt::CaseSensitive);
    if (!hasStartMarker)
        return scriptText + block;
    if (!force)
        return std::nullopt;

    const QString oldBlock = ExtractBetween(scriptText, kStampStartMarker, kStampEndMarker, true);
    if (oldBlock.isEmpty())
        return std::nullopt;
    QString stamped = scriptText;
    stamped.replace(oldBlock, block, Qt::CaseSensitive);
    if (stamped == scriptText)
        return std::nullopt;
    return stamped;
}

} // namespace orvanto
