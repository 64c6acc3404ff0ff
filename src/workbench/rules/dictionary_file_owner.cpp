#include "workbench/rules/dictionary_file_owner.h"

using namespace Qt::StringLiterals;

namespace orvanto {

QString savedDictionaryLabel(const QString &label, DictionaryPage page)
{
    if (!label.isEmpty())
        return label;
    return page == ExternalPage ? u"~EXTERNE"_s : u"~INTERNE"_s;
}

std::optional<QString> dictionarySavingUnder(const DictionaryLabels &labels, DictionaryPage page,
                                             const QString &label)
{
    const QString wanted = savedDictionaryLabel(label, page);
    const auto same = [&](const QString &other) { return wanted.compare(other, Qt::CaseInsensitive) == 0; };
    if (page != ExternalPage && same(savedDictionaryLabel(labels.external, ExternalPage)))
        return u"EXTERNE"_s;
    if (page != InternalPage && same(savedDictionaryLabel(labels.internal, InternalPage)))
        return u"INTERNE"_s;
    if (same(u"~VELMORA"_s))
        return u"VELMORA"_s;
    return std::nullopt;
}

} // namespace orvanto
