#pragma once

#include <QString>
#include <QTextListFormat>

#include <vector>

namespace orvanto::rtf {

// One level of an RTF list definition (\listlevel): its number format (\levelnfc) and its
// level text, whose first character is a length and whose characters below 10 stand for the
// numbers of the levels.
struct ListLevelDefinition
{
    int numberFormat = 0;
    QString levelText;
};

struct ListDefinition
{
    int id = 0;
    std::vector<ListLevelDefinition> levels;
};

// The Qt list format for a level, indented by its depth; Style is ListStyleUndefined when the
// level shows no label.
QTextListFormat listFormatFor(const ListLevelDefinition &level, int depth);

// Old-style paragraph numbering (\pn): the kinds of label it offers.
enum class OldNumbering { None, Bullet, Decimal, UpperRoman, LowerRoman, UpperLetter, LowerLetter };
QTextListFormat listFormatFor(OldNumbering numbering, int depth);

// What the writer puts in a \listlevel for a Qt style: \levelnfc, the label's text around the
// number, and the bullet character.
struct LevelSpelling
{
    int numberFormat = 23;
    bool bullet = true;
    char16_t bulletChar = 0x2022;
};
LevelSpelling levelSpellingFor(QTextListFormat::Style style);

// The text before and after the number of a numbered list as the writer writes it: the suffix
// Qt shows when the format names none ("."), without the characters below 10 that a level
// text takes for numbers, and short enough for a level text to count in one byte under 128.
struct NumberAffixes
{
    QString prefix;
    QString suffix;
};
NumberAffixes numberAffixesOf(const QTextListFormat &format);

// The label of item number (from 1) of a numbered list, with its prefix and suffix, as the
// writer spells it for readers that know no lists.
QString listLabel(const QTextListFormat &format, int number);

} // namespace orvanto::rtf
