/*
 * Converts between RTF list levels and Qt list formats and spells list labels. When reading,
 * listFormatFor maps \levelnfc or old \pn numbering to a Qt style and an indent, and takes the
 * prefix and suffix from the level text. When writing, levelSpellingFor gives the \levelnfc and
 * bullet for a Qt style, numberAffixesOf gives the text around the number, and listLabel joins
 * those affixes with a figure made by the alphabetic or roman helper.
 */
#include "platform/rtf/rtf_lists.h"

using namespace Qt::StringLiterals;

namespace orvanto::rtf {

namespace {

QTextListFormat::Style bulletStyle(const QString &levelText)
{
    // The bullet is the first character after the length; symbol fonts put it in the private area.
    for (qsizetype i = 1; i < levelText.size(); ++i) {
        // Characters below 0x20 are skipped, and the first printable character decides the style.
        const char16_t c = levelText.at(i).unicode();
        if (c == u'o' || c == 0x25CB || c == 0x25E6 || c == 0xF06F)
            return QTextListFormat::ListCircle;
        if (c == 0xF0A7 || c == 0x25AA || c == 0x25A0 || c == 0xA7 || c == 0xF0A8 || c == 0xF0FC)
            return QTextListFormat::ListSquare;
        // A printable character that is neither a circle nor a square ends the search, and the
        // result is a disc.
        if (c >= 0x20)
            break;
    }
    return QTextListFormat::ListDisc;
}

} // namespace

QTextListFormat listFormatFor(const ListLevelDefinition &level, int depth)
{
    QTextListFormat format;
    // Qt indents count from 1, so depth 0 gets indent 1.
    format.setIndent(depth + 1);
    switch (level.numberFormat) {
    // These four values all give decimal figures.
    case 0: case 5: case 6: case 22:
        format.setStyle(QTextListFormat::ListDecimal);
        break;
    case 1: format.setStyle(QTextListFormat::ListUpperRoman); break;
    case 2: format.setStyle(QTextListFormat::ListLowerRoman); break;
    case 3: format.setStyle(QTextListFormat::ListUpperAlpha); break;
    case 4: format.setStyle(QTextListFormat::ListLowerAlpha); break;
    // 255 shows no label: the style is undefined and no affixes are set.
    case 255:
        format.setStyle(QTextListFormat::ListStyleUndefined);
        return format;
    // Any other value is treated as a bullet whose shape comes from the level text; bullets get no
    // prefix or suffix.
    default:
        format.setStyle(bulletStyle(level.levelText));
        return format;
    }
    // Text around the number: before the first placeholder and after the last one.
    const QString &text = level.levelText;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        // Characters below 10 are number placeholders, and the loop records the first and the last
        // of them. For a level text of length char, "(", placeholder, ")", first and last are both
        // 2, so the prefix is "(" and the suffix is ")". Text between two placeholders is dropped.
        if (text.at(i).unicode() < 10) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // Without a placeholder, no prefix or suffix is set and Qt's defaults apply.
    if (first > 0) {
        format.setNumberPrefix(text.mid(1, first - 1));
        format.setNumberSuffix(text.mid(last + 1));
    }
    return format;
}

QTextListFormat listFormatFor(OldNumbering numbering, int depth)
{
    QTextListFormat format;
    format.setIndent(depth + 1);
    switch (numbering) {
    case OldNumbering::None: format.setStyle(QTextListFormat::ListStyleUndefined); break;
    case OldNumbering::Bullet: format.setStyle(QTextListFormat::ListDisc); break;
    case OldNumbering::Decimal: format.setStyle(QTextListFormat::ListDecimal); break;
    case OldNumbering::UpperRoman: format.setStyle(QTextListFormat::ListUpperRoman); break;
    case OldNumbering::LowerRoman: format.setStyle(QTextListFormat::ListLowerRoman); break;
    case OldNumbering::UpperLetter: format.setStyle(QTextListFormat::ListUpperAlpha); break;
    case OldNumbering::LowerLetter: format.setStyle(QTextListFormat::ListLowerAlpha); break;
    }
    return format;
}

LevelSpelling levelSpellingFor(QTextListFormat::Style style)
{
    // Each triple is the \levelnfc, whether the level is a bullet, and the bullet character. All
    // bullets use 23, and the default branch covers ListDisc and any other style.
    switch (style) {
    case QTextListFormat::ListDecimal: return {0, false, 0};
    case QTextListFormat::ListUpperRoman: return {1, false, 0};
    case QTextListFormat::ListLowerRoman: return {2, false, 0};
    case QTextListFormat::ListUpperAlpha: return {3, false, 0};
    case QTextListFormat::ListLowerAlpha: return {4, false, 0};
    case QTextListFormat::ListCircle: return {23, true, u'o'};
    case QTextListFormat::ListSquare: return {23, true, 0x25AA};
    default: return {23, true, 0x2022};
    }
}

NumberAffixes numberAffixesOf(const QTextListFormat &format)
{
    // hasProperty separates a suffix that is set to empty, which stays empty, from no suffix at
    // all, which becomes ".", the suffix Qt shows.
    NumberAffixes affixes{format.numberPrefix(),
                          format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : u"."_s};
    const auto isNumber = [](QChar c) { return c.unicode() < 10; };
    // Characters below 10 are removed so the writer's level text cannot read them as placeholders.
    affixes.prefix.removeIf(isNumber);
    affixes.suffix.removeIf(isNumber);
    // The prefix keeps at most 63 characters and the suffix whatever is left of 126. A
    // 63-character prefix leaves 63 for the suffix, and a 2-character prefix leaves 124.
    affixes.prefix.truncate(63);
    affixes.suffix.truncate(126 - affixes.prefix.size());
    return affixes;
}

namespace {

// a, b ... z, aa, ab ...: up to "zzz", then in figures.
QString alphabetic(int number, char16_t a)
{
    // 26 + 676 + 17576 = 18278 is the number for "zzz"; larger numbers are written in figures.
    if (number > 26 + 26 * 26 + 26 * 26 * 26)
        return QString::number(number);
    QString letters;
    // Letters count in base 26 with no zero digit. For 28, (27 % 26) gives 'b' and n becomes 1,
    // which gives 'a', so the result is "ab"; 27 gives "aa".
    for (int n = number; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(char16_t(a + (n - 1) % 26)));
    return letters;
}

// Roman numerals up to 4999 (MMMMCMXCIX), then in figures.
QString roman(int number, bool upper)
{
    // Numbers of 5000 and above are written in figures.
    if (number >= 5000)
        return QString::number(number);
    static constexpr struct { int value; const char *upper; const char *lower; } kSteps[] = {
        {1000, "M", "m"}, {900, "CM", "cm"}, {500, "D", "d"}, {400, "CD", "cd"}, {100, "C", "c"},
        {90, "XC", "xc"}, {50, "L", "l"}, {40, "XL", "xl"}, {10, "X", "x"}, {9, "IX", "ix"},
        {5, "V", "v"}, {4, "IV", "iv"}, {1, "I", "i"},
    };
    QString out;
    // Greedy subtraction from the largest step: 1994 gives M, CM, XC, IV, which is "MCMXCIV".
    for (const auto &step : kSteps) {
        for (; number >= step.value; number -= step.value)
            out += QLatin1StringView(upper ? step.upper : step.lower);
    }
    return out;
}

} // namespace

QString listLabel(const QTextListFormat &format, int number)
{
    QString figure;
    // Bullets and all other styles get decimal figures here.
    switch (format.style()) {
    case QTextListFormat::ListLowerAlpha: figure = alphabetic(number, u'a'); break;
    case QTextListFormat::ListUpperAlpha: figure = alphabetic(number, u'A'); break;
    case QTextListFormat::ListLowerRoman: figure = roman(number, false); break;
    case QTextListFormat::ListUpperRoman: figure = roman(number, true); break;
    default: figure = QString::number(number); break;
    }
    // The same affixes as the writer's level text, so a plain label matches the list's own label.
    const NumberAffixes affixes = numberAffixesOf(format);
    return affixes.prefix + figure + affixes.suffix;
}

} // namespace orvanto::rtf
