#pragma once

// Two dictionary pages never save to one file. The external and the internal page each save to
// the program folder's file their label names (an empty label by its default, "~EXTERNE" or
// "~INTERNE"), Velmora's dictionary always to "~VELMORA.DICO", and the folder tells names
// apart without regard to letter case: a page is never given a label that would name another
// dictionary's file, whatever gives it (a rename, a load, a drop, "Sauver sous", the settings).

#include "workbench/rules/file_by_type.h"

#include <QString>

#include <optional>

namespace orvanto {

struct DictionaryLabels
{
    QString external;
    QString internal;
};

// The label the page saves under: an empty one becomes its default at the save.
QString savedDictionaryLabel(const QString &label, DictionaryPage page);

// The dictionary that already saves to a file: its name ("EXTERNE", "INTERNE", "VELMORA") and
// the label it saves under, as its tab shows it (an empty one by its default).
struct DictionaryOwner
{
    QString dictionary;
    QString label;

    friend bool operator==(const DictionaryOwner &, const DictionaryOwner &) = default;
};

// The other dictionary that saves to the file this label would give the page. Nothing when that
// file would be the page's alone.
std::optional<DictionaryOwner> dictionarySavingUnder(const DictionaryLabels &labels, DictionaryPage page,
                                                     const QString &label);

} // namespace orvanto
