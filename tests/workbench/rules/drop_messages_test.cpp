/*
 * Checks the drop rules. dropKindForExtension maps a file extension to the word shown to the user
 * and the file-list tab to switch to, or to no kind at all. Four text builders produce the
 * messages of a drop. The table test runs each KindCase through dropKindForExtension and compares
 * its word and tab only when a kind is expected. The plain tests compare whole strings, so any
 * change in wording, spacing or CRLF line breaks fails them.
 */
#include "workbench/rules/drop_messages.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

// One row of the extension table. label becomes the generated test name, so it must be a valid
// identifier and unique across rows.
struct KindCase
{
    const char *label;
    QString extension;
    // nullopt means the extension must be refused; tab is then never checked, so refused rows
    // carry 0 as filler.
    std::optional<QString> word;
    // -1 appears only for letter extensions, where the expected kind asks for no tab change.
    int tab;
};

class DropKindTable : public testing::TestWithParam<KindCase>
{
};

TEST_P(DropKindTable, ChoosesTheKindWordAndTabByExtension)
{
    const KindCase &c = GetParam();
    const std::optional<DropKind> kind = dropKindForExtension(c.extension);
    // ASSERT rather than EXPECT stops the test when the two sides disagree, so the dereference of
    // c.word below only runs when both hold a value.
    ASSERT_EQ(kind.has_value(), c.word.has_value());
    if (kind) {
        EXPECT_EQ(kind->word, *c.word);
        EXPECT_EQ(kind->fileListTab, c.tab);
    }
}

// Matching takes the whole extension with its dot and ignores letter case: ".dico" maps like
// ".DICO", while ".DIC", ".TRAMELS", "DICO" without its dot and an empty extension all give no
// kind.
INSTANTIATE_TEST_SUITE_P(
    Table, DropKindTable,
    testing::Values(
        KindCase{"nominal_dictionary", u".DICO"_s, u"DICTIONNAIRE"_s, 0},
        KindCase{"nominal_question_list", u".DICU"_s, u"DICTIONNAIRE"_s, 0},
        KindCase{"nominal_script", u".TRAMEL"_s, u"SCRIPT/INCIDENCE"_s, 1},
        KindCase{"nominal_universal_script", u".TRAU"_s, u"SCRIPT/INCIDENCE"_s, 1},
        KindCase{"nominal_text_letter_leaves_the_tab", u".TXT"_s, u"COURRIER/DOCUMENT"_s, -1},
        KindCase{"nominal_rich_letter_leaves_the_tab", u".RTF"_s, u"COURRIER/DOCUMENT"_s, -1},
        KindCase{"robustness_lower_case_extension", u".dico"_s, u"DICTIONNAIRE"_s, 0},
        KindCase{"edge_unsupported_fusion_file", u".OVX"_s, std::nullopt, 0},
        KindCase{"edge_unsupported_extension_that_only_begins_alike", u".DIC"_s, std::nullopt, 0},
        KindCase{"edge_unsupported_longer_extension", u".TRAMELS"_s, std::nullopt, 0},
        KindCase{"edge_unsupported_no_dot", u"DICO"_s, std::nullopt, 0},
        KindCase{"edge_unsupported_empty_extension", QString(), std::nullopt, 0}),
    [](const testing::TestParamInfo<KindCase> &info) { return std::string(info.param.label); });

TEST(DropTexts, UnsupportedTypeWarning)
{
    EXPECT_EQ(unsupportedDropText(u"ABC.OVX"_s, u".OVX"_s),
              u"ABC.OVX\r\n\r\nCE TYPE DE FICHIER N'EST PAS PRIS EN CHARGE: .OVX\r\n\r\n"
              u"Uniquement: \"DICO\" \"DICU\" \"TRAMEL\" \"TRAU\" \"RTF\" et \"TXT\""_s);
    // An empty extension still yields the full message, with nothing after the colon and both
    // blank lines kept.
    EXPECT_EQ(unsupportedDropText(u"DOSSIER"_s, QString()),
              u"DOSSIER\r\n\r\nCE TYPE DE FICHIER N'EST PAS PRIS EN CHARGE: \r\n\r\n"
              u"Uniquement: \"DICO\" \"DICU\" \"TRAMEL\" \"TRAU\" \"RTF\" et \"TXT\""_s);
}

TEST(DropTexts, DropConfirmation)
{
    EXPECT_EQ(dropConfirmationText(u"DICTIONNAIRE"_s, u"ABC.DICO"_s),
              u"Vous êtes sur le point de charger un nouveau DICTIONNAIRE...\r\n\r\nABC.DICO"_s);
}

TEST(DropTexts, CopyErrorNamesThePlaceAndBothPaths)
{
    // The error text puts the given message first, then a fixed place marker, then the source and
    // destination paths, each on its own CRLF line.
    EXPECT_EQ(dropCopyErrorText(u"Accès refusé"_s, u"/TMP/ABC.DICO"_s, u"/work/ABC.DICO"_s),
              u"Accès refusé\r\n\r\nJvDragDrop1Drop#1732\r\n/TMP/ABC.DICO\r\n/work/ABC.DICO"_s);
}

TEST(DropTexts, ReplaceVelmoraDictionaryConfirmation)
{
    // The count of current entries and the count of loaded entries are written as plain decimals,
    // separated from the question by blank lines and a rule of 60 asterisks; the doubled blank
    // before "dictionnaire" is part of the expected text.
    EXPECT_EQ(replaceVelmoraDictionaryText(12, u"~VELMORA"_s, 5),
              u"Le Dictionnaire Velmora actuel contient 12 entrées\r\n\r\n"
              u"Le fichier chargé \"~VELMORA\" en contient 5\r\n\r\n\r\n\r\n"_s
                  + QString(60, u'*')
                  + u"\r\n\r\nRemplacer le  dictionnaire Velmora par celui-ci ? "_s);
}

TEST(DropTexts, ReplaceQuestionListConfirmation)
{
    EXPECT_EQ(replaceQuestionListText(3, u"QUESTIONS"_s, 0),
              u"Le Dictionnaire Universel actuel contient 3 entrées\r\n\r\n"
              u"Le fichier chargé \"QUESTIONS\" en contient 0\r\n\r\n\r\n\r\n"_s
                  + QString(60, u'*')
                  + u"\r\n\r\nRemplacer le  dictionnaire universel par celui-ci ? "_s);
}

} // namespace
} // namespace orvanto
