/*
 * Finds which other dictionary would already save to the file a page's label names, comparing the
 * labels the dictionaries save under (empty ones replaced by their defaults) without regard to
 * letter case.
 */
#include "workbench/rules/dictionary_file_owner.h"

using namespace Qt::StringLiterals;

namespace orvanto {

QString savedDictionaryLabel(const QString &label, DictionaryPage page)
{
    if (!label.isEmpty())
        return label;
    return page == ExternalPage ? u"~EXTERNE"_s : u"~INTERNE"_s;
}

std::optional<DictionaryOwner> dictionarySavingUnder(const DictionaryLabels &labels, DictionaryPage page,
                                                     const QString &label)
{
    const QString wanted = savedDictionaryLabel(label, page);
    const auto same = [&](const QString &other) { return wanted.compare(other, Qt::CaseInsensitive) == 0; };
    const QString external = savedDictionaryLabel(labels.external, ExternalPage);
    const QString internal = savedDictionaryLabel(labels.internal, InternalPage);
    // A page never counts as its own owner: the external page skips the external test and the
    // internal page skips the internal one. With the internal page, the label "~externe" and an
    // empty external label, this gives EXTERNE with "~EXTERNE".
    if (page != ExternalPage && same(external))
        return DictionaryOwner{u"EXTERNE"_s, external};
    if (page != InternalPage && same(internal))
        return DictionaryOwner{u"INTERNE"_s, internal};
    if (same(u"~VELMORA"_s))
        return DictionaryOwner{u"VELMORA"_s, u"~VELMORA"_s};
    return std::nullopt;
}

} // namespace orvanto
