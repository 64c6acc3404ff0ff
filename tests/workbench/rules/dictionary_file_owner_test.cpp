/*
 * Checks dictionarySavingUnder against a table. Given the labels of the two dictionary pages, the
 * page being saved and the label chosen for it, it names the other dictionary that would write to
 * the same file, or nothing. Labels compare without letter case. An empty label stands for the
 * page's default label, "~INTERNE" or "~EXTERNE", and the Velmora label is reported whichever page
 * is saved.
 */
#include "workbench/rules/dictionary_file_owner.h"

#include "support/case_names.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {

// Declared in orvanto rather than in the anonymous namespace, so gtest can find it when a failing
// expectation prints a DictionaryOwner.
void PrintTo(const DictionaryOwner &owner, std::ostream *os)
{
    *os << owner.dictionary.toStdString() << " under \"" << owner.label.toStdString() << '"';
}

namespace {

struct OwnerCase
{
    const char *intent;
    // The first label belongs to the external page and the second to the internal page, as the
    // expected owners show.
    DictionaryLabels labels;
    DictionaryPage page;
    QString label;
    // std::nullopt when the chosen label clashes with no other dictionary's file.
    std::optional<DictionaryOwner> other;
};

class DictionarySavingUnder : public testing::TestWithParam<OwnerCase>
{
};

TEST_P(DictionarySavingUnder, NamesTheOtherDictionaryThatSavesToTheSameFile)
{
    const OwnerCase &c = GetParam();
    EXPECT_EQ(dictionarySavingUnder(c.labels, c.page, c.label), c.other) << c.intent;
}

// In the last edge case the internal page saves under "~INTERNE" and the external page's empty
// label stands for "~EXTERNE", so the two files differ and no owner is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, DictionarySavingUnder,
    testing::Values(
        OwnerCase{"nominal: a label of its own", {u"DUPONT"_s, u"MARTIN"_s}, InternalPage, u"LEFEVRE"_s, std::nullopt},
        OwnerCase{"nominal: the page's own label, in another letter case", {u"DUPONT"_s, u"MARTIN"_s}, InternalPage,
                  u"martin"_s, std::nullopt},
        OwnerCase{"nominal: the external page's label, letter case ignored", {u"DUPONT"_s, u"MARTIN"_s}, InternalPage,
                  u"dupont"_s, DictionaryOwner{u"EXTERNE"_s, u"DUPONT"_s}},
        OwnerCase{"nominal: the internal page's label", {u"DUPONT"_s, u"MARTIN"_s}, ExternalPage, u"MARTIN"_s,
                  DictionaryOwner{u"INTERNE"_s, u"MARTIN"_s}},
        OwnerCase{"nominal: Velmora's file, for either page", {u"DUPONT"_s, u"MARTIN"_s}, ExternalPage, u"~velmora"_s,
                  DictionaryOwner{u"VELMORA"_s, u"~VELMORA"_s}},
        OwnerCase{"edge: an empty label saves as its default, which the other page may hold", {u"~INTERNE"_s, u"X"_s},
                  InternalPage, QString(), DictionaryOwner{u"EXTERNE"_s, u"~INTERNE"_s}},
        OwnerCase{"edge: the other page's empty label stands for its default", {QString(), u"MARTIN"_s},
                  InternalPage, u"~Externe"_s, DictionaryOwner{u"EXTERNE"_s, u"~EXTERNE"_s}},
        OwnerCase{"edge: both labels empty name two files", {QString(), QString()}, ExternalPage, QString(),
                  std::nullopt}),
    test::IntentName());

} // namespace
} // namespace orvanto
