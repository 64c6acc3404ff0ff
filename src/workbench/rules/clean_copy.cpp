#include "workbench/rules/clean_copy.h"

using namespace Qt::StringLiterals;

namespace orvanto {

std::optional<QString> cleanCopyText(const QString &selection)
{
    if (selection.isEmpty())
        return std::nullopt;
    QString text = selection;
    text.remove(u'{');
    text.remove(u'(');
    text.remove(u'}');
    text.remove(u')');
    // One pass, no rescan: in "a  : b" only the blank next to the colon goes.
    text.replace(u" :"_s, u":"_s);
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0)
        text.truncate(colon);
    return text;
}

} // namespace orvanto
