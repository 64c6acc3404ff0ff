/*
 * Tests generateFusionDictionary, which fills a fusion dictionary with "external value=internal
 * value" lines for keys present on both sides, and fusionFileName, which builds the fusion file's
 * name from two labels within a size limit. Each generation case loads both sides through
 * KeyValueStrings::replaceAll and seeds the fusion with an old line. It then catches any
 * PlatformError and compares both the error message and the lines left. No expected result holds
 * the seeded line, so the old content is gone even when a run is refused.
 */
#include "workbench/rules/fusion_dictionary.h"

#include "platform/platform_error.h"
#include "platform/text/key_value_strings.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct FusionCase
{
    const char *label;
    QStringList external;
    QStringList internal;
    QStringList fusion;
    QString repeatedKey; // the refused fusion key; empty when the generation runs to its end
};

class FusionGeneration : public testing::TestWithParam<FusionCase>
{
};

TEST_P(FusionGeneration, PairsExternalAndInternalValuesOfTheSameKey)
{
    const FusionCase &c = GetParam();
    KeyValueStrings external;
    external.replaceAll(c.external);
    KeyValueStrings internal;
    internal.replaceAll(c.internal);
    KeyValueStrings fusion;
    // The old line shows that generation drops earlier content in every case, a refused run
    // included.
    fusion.replaceAll({u"ancienne=ligne"_s});

    // Stays empty when nothing is thrown, which matches the empty expectation of a run that ends
    // normally.
    QString refused;
    try {
        generateFusionDictionary(fusion, external, internal);
    } catch (const PlatformError &error) {
        refused = error.message();
    }
    EXPECT_EQ(refused, c.repeatedKey.isEmpty() ? QString()
                                               : u"Une clé nommée \""_s + c.repeatedKey + u"\" existe déjà"_s);
    EXPECT_EQ(fusion.lines(), c.fusion);
}

// Traced rules: pairs follow the external order, and keys match ignoring letter case ("<Nom>" with
// "<NOM>"). "<_CODE>" spelled exactly is skipped, while "<_code>" pairs. Lines without a "<...>"
// key and keys with an empty value on either side are skipped. External values repeat ignoring
// letter case, compared up to their first "=": "même" then "MÊME" stops the run, names "MÊME" in
// the message and keeps the pairs before it. A repeat with no internal value is skipped rather
// than refused.
INSTANTIATE_TEST_SUITE_P(
    Table, FusionGeneration,
    testing::Values(
        FusionCase{"edge_empty_external_dictionary_gives_no_pair", {}, {u"<NOM>=n"_s}, {}, {}},
        FusionCase{"edge_no_key_with_values_on_both_sides_gives_no_pair",
                   {u"<NOM>=£[SG : nom]#"_s, u"<AGE>="_s, u"<DDN>=d"_s}, {u"<AGE>=a"_s, u"<DDN>="_s, u"<SEXE>=s"_s},
                   {}, {}},
        FusionCase{"nominal_pairs_in_the_external_order",
                   {u"<_AUTEUR>=Dupont"_s, u"<_TITRE>=Cardio"_s, u"<NOM>=£[SG : nom]#"_s, u"<AGE>=£[SG : age]#"_s},
                   {u"<AGE>=$AGE"_s, u"<NOM>=$NOM"_s, u"<_TITRE>=Mes scripts"_s, u"<_AUTEUR>=Martin"_s},
                   {u"Dupont=Martin"_s, u"Cardio=Mes scripts"_s, u"£[SG : nom]#=$NOM"_s, u"£[SG : age]#=$AGE"_s},
                   {}},
        FusionCase{"nominal_a_key_in_another_letter_case_still_pairs", {u"<Nom>=n1"_s}, {u"<NOM>=n2"_s},
                   {u"n1=n2"_s}, {}},
        FusionCase{"nominal_code_is_never_paired", {u"<_CODE>=12"_s, u"<NOM>=n"_s},
                   {u"<NOM>=m"_s, u"<_CODE>=34"_s}, {u"n=m"_s}, {}},
        FusionCase{"nominal_a_key_differing_from_code_in_case_is_paired", {u"<_code>=x"_s}, {u"<_CODE>=34"_s},
                   {u"x=34"_s}, {}},
        FusionCase{"nominal_lines_without_key_take_no_part", {u"=a"_s, u"sans signe"_s, u"<A>=1"_s},
                   {u"=b"_s, u"<A>=2"_s}, {u"1=2"_s}, {}},
        FusionCase{"edge_external_value_holding_an_equals_sign_is_written_whole", {u"<SI>=a=b"_s},
                   {u"<SI>=c=d"_s}, {u"a=b=c=d"_s}, {}},
        FusionCase{"robustness_repeated_external_value_stops_with_the_pairs_before",
                   {u"<A>=même"_s, u"<B>=autre"_s, u"<C>=MÊME"_s, u"<D>=d"_s},
                   {u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s, u"<D>=4"_s}, {u"même=1"_s, u"autre=2"_s}, u"MÊME"_s},
        FusionCase{"robustness_values_holding_equals_repeat_by_their_part_before_it",
                   {u"<A>=x=1"_s, u"<B>=X=2"_s}, {u"<A>=a"_s, u"<B>=b"_s}, {u"x=1=a"_s}, u"X"_s},
        FusionCase{"edge_a_repeated_value_without_internal_value_is_skipped_not_refused",
                   {u"<A>=v"_s, u"<B>=v"_s}, {u"<A>=1"_s}, {u"v=1"_s}, {}}),
    [](const testing::TestParamInfo<FusionCase> &info) { return std::string(info.param.label); });

// ---- The fusion file's name ----------------------------------------------------------------------

TEST(FusionFileName, IsBothLabelsWhenTheyFitAndACutStableNameOtherwise)
{
    // Builds the fit test that fusionFileName calls for each candidate name; here a name fits when
    // its UTF-8 form is at most the given number of bytes.
    const auto atMost = [](qsizetype bytes) {
        return [bytes](const QString &name) { return name.toUtf8().size() <= bytes; };
    };
    EXPECT_EQ(fusionFileName(u"DUPONT"_s, u"MARTIN"_s, atMost(255)), u"DUPONT_MARTIN.OVX"_s);

    // 245 letters plus "_MARTIN.OVX" make 256 bytes, one over 255, so the name must be cut. The
    // expected result fills exactly 255 bytes: 235 letters and "_MARTIN~" take 243, and ".OVX"
    // takes 4, leaving 8 bytes after the tilde.
    const QString longLabel = QString(245, u'A');
    const QString cut = fusionFileName(longLabel, u"MARTIN"_s, atMost(255));
    EXPECT_EQ(cut.toUtf8().size(), 255) << "as long as the file system takes";
    EXPECT_TRUE(cut.startsWith(QString(235, u'A') + u"_MARTIN~"_s)) << "the short label stays whole: " << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(u".OVX"_s));
    EXPECT_EQ(fusionFileName(longLabel, u"MARTIN"_s, atMost(255)), cut) << "the same labels, the same name";
    // Case-folded results match when only a label's letter case changes, and a label one letter
    // longer that cuts to the same prefix still gives a different name.
    EXPECT_EQ(fusionFileName(longLabel, u"martin"_s, atMost(255)).toCaseFolded(), cut.toCaseFolded())
        << "found again when a label comes back in another letter case";
    EXPECT_NE(fusionFileName(longLabel + u'B', u"MARTIN"_s, atMost(255)), cut)
        << "two labels cut alike still name two files";

    // Two long labels share the room; a character is never cut in half.
    const QString accents = QString(200, u'é');
    const QString emoji = QString::fromUtf8("ð").repeated(100);
    // Both labels here are too long to fit whole, so both are cut; the result stays within 255
    // bytes, starts with the first label and holds the second after the underscore.
    const QString withPairs = fusionFileName(emoji, accents, atMost(255));
    EXPECT_LE(withPairs.toUtf8().size(), 255);
    EXPECT_FALSE(withPairs.toUtf8().contains("ï¿½")) << "no half of a pair written as a replacement";
    EXPECT_TRUE(withPairs.startsWith(QString::fromUtf8("ð")));
    EXPECT_TRUE(withPairs.contains(u"_é"_s));

    // A file system that takes no such name at all: the whole name, for the write to say why.
    EXPECT_EQ(fusionFileName(u"A"_s, u"B"_s, atMost(3)), u"A_B.OVX"_s);
}

} // namespace
} // namespace orvanto
