/*
 * Reads the label from a script's first line, which ends at CR, LF or a Unicode line or paragraph
 * separator.
 */
#include "workbench/rules/label_line.h"

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kLabelLineStart = u"/* |"_s;

QString firstLine(const QString &text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n'
           && text.at(end) != QChar::ParagraphSeparator && text.at(end) != QChar::LineSeparator)
        ++end;
    return text.left(end);
}

} // namespace

QString labelEndMarker(ScriptSide side)
{
    return side == ScriptSide::External ? u"^"_s : u" - "_s;
}

std::optional<QString> scriptLabel(const QString &scriptText, ScriptSide side)
{
    const QString line = firstLine(scriptText);
    if (!line.startsWith(kLabelLineStart))
        return std::nullopt;
    const qsizetype labelStart = kLabelLineStart.size();
    const qsizetype end = line.indexOf(labelEndMarker(side), labelStart);
    if (end < 0)
        return QString();
    return line.mid(labelStart, end - labelStart);
}

} // namespace orvanto
