/*
 * Pins the exact wording of the message builders, character for character, including CRLF pairs,
 * doubled blanks and spelling as written. Each MessageCase pairs a callable that builds a text
 * with the string it must equal. Builders that take arguments are wrapped in lambdas so every row
 * shares one signature. Three further tests check internalScriptCopiedText, which puts a fixed
 * head before a script that is cut at 500 characters.
 */
#include "workbench/rules/messages.h"

#include "support/qt_printers.h"
#include "support/text_test_helpers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::PrintTo;

struct MessageCase
{
    const char *label;
    // Both plain builder functions and capture-free lambdas convert to this signature, so one
    // table holds builders with and without arguments.
    std::function<QString()> build;
    QString expected;
};

class MessageTexts : public testing::TestWithParam<MessageCase>
{
};

TEST_P(MessageTexts, ReadsExactlyAsWritten)
{
    // build is called once per row, and its result must equal expected exactly.
    EXPECT_EQ(GetParam().build(), GetParam().expected);
}

// Numbers are written as plain decimals with no plural handling, so 0 gives "0 clés disponibles".
// renameErrorText with an empty selected path leaves an empty line between the title and "NewN=".
// backupDoneText adds the folder as given, trailing slash included.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageTexts,
    testing::Values(
        MessageCase{"nominal_universal_translation_empty_source", universalTranslationEmptySourceText,
                    u"Le texte source est vide !\r\n\r\nVous devez d'abord COLLER, OUVRIR ou "
                    u"DEPOSER un texte dans la page 1= \"EXTERNE\""_s},
        MessageCase{"nominal_direct_translation_empty_source", directTranslationEmptySourceText,
                    u"Rien à traiter : Le texte source est vide !\r\n\r\nVous devez d'abord "
                    u"COLLER ou DEPOSER un texte dans la page 1= \"EXTERNE\""_s},
        MessageCase{"nominal_universal_no_replacement_title", universalNoReplacementTitle,
                    u"Aucun remplacement n'a été effectué"_s},
        MessageCase{"nominal_direct_no_replacement_title", directNoReplacementTitle,
                    u"Aucun remplacement n'a pu être effectué"_s},
        MessageCase{"nominal_direct_no_replacement_text", directNoReplacementText,
                    u"Etes vous sûr d'avoir choisi les bons dictionnaires ?\r\n\r\n"
                    u"Et de les avoir placés dans le bon sens\r\n\r\n"
                    u"Verifiez que le DICO de Gauche correspond aux champs du TRAMEL de Gauche "
                    u"(SOURCE)\r\n"
                    u"Et que le DICO de Droite correspond aux champs du TRAMEL de Droite (CIBLE)"_s},
        MessageCase{"nominal_replacement_count_title", [] { return replacementCountTitle(20); },
                    u"20 REMPLACEMENT(S)"_s},
        MessageCase{"nominal_tidy_all_dictionaries_confirmation", tidyAllDictionariesConfirmationText,
                    u"Vous aller mettre à jour et compresser tous les dictionnaires, afin des les "
                    u"adapter aux nouveau formats et de supprimer tous les espaces en trop (TRIM)"
                    u"\r\n\r\nCette action doit être réalisée régulièrement si la traduction ne "
                    u"s'effectue pas correctement sur tous les  champs"_s},
        MessageCase{"nominal_dictionaries_help", dictionariesHelpText,
                    u"Déposez un fichier (ou choisissez le dans la liste)\r\n\r\nDICTIONNAIRES\r\n"
                    u"CTRL+SUPPR pour supprimer"_s},
        MessageCase{"nominal_rebuild_questions_warning", [] { return rebuildQuestionsWarningText(42); },
                    u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES\r\n"
                    u"A partir des Clés du dictionnaire externe\r\n\r\n42 clés disponibles\r\n\r\n"
                    u"Voulez-vous écraser le Questionnaire Universel ?"_s},
        MessageCase{"nominal_rebuild_questions_warning_with_no_key",
                    [] { return rebuildQuestionsWarningText(0); },
                    u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES\r\n"
                    u"A partir des Clés du dictionnaire externe\r\n\r\n0 clés disponibles\r\n\r\n"
                    u"Voulez-vous écraser le Questionnaire Universel ?"_s},
        MessageCase{"nominal_rebuild_questions_short_warning", rebuildQuestionsShortWarningText,
                    u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES à partir "
                    u"de ce dictionnaire\r\n\r\nVoulez vous écraser le dictionaire Universel ?"_s},
        MessageCase{"nominal_complete_questions_from_velmora_warning",
                    [] { return completeQuestionsFromVelmoraWarningText(7); },
                    u"Vous allez reconstituer le Dictionnaire des QUESTIONS UNIVERSELLES\r\n"
                    u"A partir des Clés du dictionnaire Velmora\r\n\r\n7 clés disponibles\r\n\r\n"
                    u"Voulez vous compléter le Questionnaire Universel ?"_s},
        MessageCase{"nominal_rename_error",
                    [] { return renameErrorText(u"/work/abc.dico"_s, u"/work/XYZ.dico"_s); },
                    u"Erreur Ligne 1187 : Renommer le Fichier\r\n/work/abc.dico\r\n"
                    u"NewN=/work/XYZ.dico"_s},
        MessageCase{"nominal_rename_error_with_empty_selected_path",
                    [] { return renameErrorText(QString(), u"/work/XYZ"_s); },
                    u"Erreur Ligne 1187 : Renommer le Fichier\r\n\r\nNewN=/work/XYZ"_s},
        MessageCase{"nominal_backup_confirmation", backupConfirmationText,
                    u"Sauvegarder l'ensemble des Fichiers de Travail dans un dossier de "
                    u"Sauvegarde ?"_s},
        MessageCase{"nominal_backup_done", [] { return backupDoneText(5, u"/opt/orvanto/SAUVE/"_s); },
                    u"5 Fichiers Sauvegardés \r\n\r\nDans : /opt/orvanto/SAUVE/"_s}),
    [](const testing::TestParamInfo<MessageCase> &info) { return std::string(info.param.label); });

// The fixed head every copied text starts with; it ends in a rule of 70 hyphens followed by a
// blank line.
const QString kCopiedHead =
    u"TRAMEL \"Utilisateur\" est dans le  presse papier\r\n"
    u"Vous pouvez le collez dans l'incidence correspondante de Velmora\r\n\r\n"
    u"----------------------------------------------------------------------\r\n\r\n"_s;

TEST(InternalScriptCopiedText, ShowsOnlyTheFirst500Characters)
{
    // 600 characters in, 500 'a' then 100 'b'. Only the 500 'a' come out, so the cut is at exactly
    // 500 with nothing added after it.
    const QString script = QString(500, u'a') + QString(100, u'b');
    EXPECT_EQ(internalScriptCopiedText(script), kCopiedHead + QString(500, u'a'));
}

TEST(InternalScriptCopiedText, ShortScriptIsShownWhole)
{
    // A script under 500 characters is shown whole, its own CRLF pairs included.
    EXPECT_EQ(internalScriptCopiedText(u"a := 1;\r\nb := 2;"_s), kCopiedHead + u"a := 1;\r\nb := 2;"_s);
}

TEST(InternalScriptCopiedText, EmptyScriptEndsAfterTheHyphens)
{
    EXPECT_EQ(internalScriptCopiedText(QString()), kCopiedHead);
    // The hyphen count holds only because the rule is the one place in the head with hyphens.
    EXPECT_EQ(kCopiedHead.count(u'-'), 70);
}

} // namespace
} // namespace orvanto
