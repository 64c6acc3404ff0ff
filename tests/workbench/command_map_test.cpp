// The built window checked against the command map as users know it: every menu, pop-up and
// tool bar item at its place, with its caption, shortcut and the handler it reaches.

#include "window_fixture.h"

#include "platform/widgets/check_list_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/rich_text_editor.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// menu | level | item name | caption | shortcut | what it runs | flags
// level 1 items belong to the submenu opened by the level-0 item above them ("runs" is ">");
// "-" is a separator; "runs" is empty when the item runs nothing; flags: B bold, T ticks
// itself and is ticked, t ticks itself and is not ticked, D disabled.
const char16_t kMenuItems[] = uR"(
Fichier1|0|Quitter1|Quitter|Ctrl+Q|FichierFileExit1|
Afficher1|0|chk_StayOnTop|Toujours en avant||chk_StayOnTopClick|t
Action1|0|raduction121|Traduction du Script Externe||FUSION_EXT_INTExecute|
Action1|0|raductionenlangageuniversel1|Traduction en langage universel||FUSION_ORVANTOExecute|
DICO1|0|Compresserleslistes1|Compresser tous les dictionnaires ?||DICO_COMPRESS_CONFIRMExecute|
DICO1|0|-|||
DICO1|0|Questions1|Questions||>|
DICO1|1|Sauver8|Sauver||DICO_QUESTIONS_SAVEExecute|
DICO1|1|Recharger7|Recharger||DICO_QUESTIONS_LOADExecute|
DICO1|1|-|||
DICO1|1|RgnrerledictionnaireUniversel1|Régénérer le dictionnaire Universel||DICO_QUESTIONS_REBUILDExecute|
DICO1|0|Externe1|Externe||>|
DICO1|1|Sauver6|Sauver||DICO_EXT_SAVEExecute|
DICO1|1|EnregistrerleDICTIONNAIRE1|Sauver sous...|Ctrl+S|DICO_EXT_SAVEASExecute|
DICO1|1|Recharger5|Recharger||DICO_EXT_LOADExecute|
DICO1|1|Editer1|Editer|||D
DICO1|1|Purger2|Purger||DICO_EXT_CLEARExecute|
DICO1|1|-|||
DICO1|1|Ajoutelesclsuniversellesversledicoexterne1|Ajoute les clés universelles vers le dico externe||DICO_EXT_AddClesUNIVExecute|
DICO1|0|Interne1|Interne||>|
DICO1|1|Sauver7|Sauver||DICO_INT_SAVEExecute|
DICO1|1|SauvegarderledictionnaireInterne1|Sauver sous ...||DICO_INT_SAVEASExecute|
DICO1|1|Charger4|Charger||DICO_INT_LOADExecute|
DICO1|1|Purger3|Purger||DICO_INT_CLEARExecute|
DICO1|0|Fusion1|Fusion||>|
DICO1|1|Sauve1|Sauve||DICO_FUSION_SAVEExecute|
DICO1|1|SauvegarderledictionnairedeFusion1|Sauver sous...||DICO_FUSION_SAVESAExecute|
DICO1|1|Recharger8|Recharger||DICO_FUSION_LOADExecute|
DICO1|0|Velmora1|Velmora||>|
DICO1|1|Charger3|Charger||DICO_VEL_LOADExecute|
DICO1|1|Sauver5|Sauver||DICO_VEL_SAVEExecute|
TRA1|0|OuvrirTramel1|Ouvrir Tramel|Ctrl+D|OuvrirTramel1Click|
TRA1|0|-|||
TRA1|0|Externe2|Externe||>|
TRA1|1|Sauversous1|Sauver sous ...||TRA_EXT_SAVEASExecute|
TRA1|1|Recharger9|Recharger||TRA_EXT_LOADExecute|
TRA1|1|Ouvrir2|Ouvrir||TRA_EXT_OpenExecute|
TRA1|1|Purger4|Purger||TRA_EXT_CLEARExecute|
TRA1|1|EcrirelaLigne13|Ecrire la Ligne 1||TRA_EXT_L1Execute|
TRA1|0|Interne2|Interne||>|
TRA1|1|Sauversous3|Sauver sous ...||TRA_INT_SAVEASExecute|
TRA1|1|Recharger11|Recharger||TRA_UNI_LOADExecute|
TRA1|1|Ouvrir5|Ouvrir||TRA_INT_OPENExecute|
TRA1|1|Purger6|Purger||TRA_INT_CLEARExecute|
TRA1|1|-|||
TRA1|1|Ecrirelaligne15|Ecrire la ligne 1||TRA_INT_L1Execute|
TRA1|0|Universel1|Universel||>|
TRA1|1|Sauversous2|Sauver sous ...||TRA_UNI_SAVEASExecute|
TRA1|1|Recharger10|Recharger||TRA_UNI_LOADExecute|
TRA1|1|Ouvrir3|Ouvrir||TRA_UNI_OPENExecute|
TRA1|1|Purger5|Purger||TRA_UNI_CLEARExecute|
TRA1|1|-|||
TRA1|1|Ecrirelaligne14|Ecrire la ligne 1||TRA_UNI_L1Execute|
Outils1|0|Restaurerlaconfiguration3|Restaurer la configuration||INI_GETExecute|
Outils1|0|Enregistrerlaconfiguration1|Enregistrer la configuration||INI_SAVEExecute|
Outils1|0|-|||
Outils1|0|SauvegardedetouslesFichiers1|Créer une sauvegarde de tous les Fichiers||BACKUPExecute|
Outils1|0|-|||
Outils1|0|DEBUG1|DEBUG||>|
Outils1|1|Editerlaconfiguration1|Editer la configuration||Editerlaconfiguration1Click|
N1|0|Rvisions1|Révisions||Rvisions1Click|
Pop_QUESTIONS|0|mnu_QUESTION_ADD|Ajouter||mnu_QUESTION_ADDClick|
Pop_QUESTIONS|0|mnu_QUESTIOn_edit|Modifier|F2|mnu_QUESTIOn_editClick|
Pop_QUESTIONS|0|mnu_QUESTION_DEL|Supprimer||mnu_QUESTION_DELClick|
Pop_QUESTIONS|0|Purger1|Purger la liste||Purger1Click|
Pop_QUESTIONS|0|-|||
Pop_QUESTIONS|0|Rier2|Trier||Rier2Click|
Pop_QUESTIONS|0|Recharger4|Recharger|||
Pop_QUESTIONS|0|Sauver3|Sauver||DICO_QUESTIONS_SAVEExecute|
Pop_QUESTIONS|0|-|||
Pop_QUESTIONS|0|Complterleslistes1|Ajouter toute les clés|Shift+Ctrl+A|Complterleslistes1Click|
Pop_QUESTIONS|0|Ajouterlaslection1|Ajouter uniquement  la sélection (double clic)||Ajouterlaslection1Click|
Pop_QUESTIONS|0|Ajoutertout1|Séléctionner tout|Ctrl+A|Ajoutertout1Click|
Pop_QUESTIONS|0|-|||
Pop_QUESTIONS|0|DICOQUESTIONSREBUILD1|Régénérer le dictionnaire Universel|Ctrl+U|DICO_QUESTIONS_REBUILDExecute|
Pop_QUESTIONS|0|-|||
Pop_QUESTIONS|0|PlacerdanslescritpUniversel1|Copie le code séléctionné dans le SCRIPT Universel||PlacerdanslescritpUniversel1Click|
Pop_QUESTIONS|0|-|||
Pop_QUESTIONS|0|mnuQuestions_PROP|Propriétés|F12|mnuQuestions_PROPClick|
Pop_MemoQuestions|0|Ouvrir1|Ouvrir (Double Clic)||mnuQuestions_PROPClick|
Pop_DICext|0|MenuItem1|Ajouter||mnu_IN_ADDClick|
Pop_DICext|0|MenuItem2|Supprimer||MenuItem2Click|
Pop_DICext|0|Purgerlaliste1|Purger la liste||Purgerlaliste1Click|
Pop_DICext|0|Restaurerlaconfiguration1|Restaurer la configuration||INI_GETExecute|
Pop_DICext|0|-|||
Pop_DICext|0|Rier1|Trier par Clé||Rier1Click|
Pop_DICext|0|rierparValeur1|Trier par Valeur||rierparValeur1Click|
Pop_DICext|0|-|||
Pop_DICext|0|Sauvergarderledoctionnaire1|Sauver sous...||DICO_EXT_SAVEASExecute|B
Pop_DICext|0|Recharger3|Recharger||DICO_EXT_LOADExecute|
Pop_DICext|0|-|||
Pop_DICext|0|ReconstituerlesQuestionsUniverselles1|Régénérer le dictionnaire Universel||DICO_QUESTIONS_REBUILDExecute|
Pop_DICext|0|Compresserleslistes2|Compresser tous les dictionnaires ?||DICO_COMPRESS_CONFIRMExecute|
Pop_DIint|0|mnu_IN_ADD|Ajouter||mnu_IN_ADDClick|
Pop_DIint|0|mnu_IN_DEL|Supprimer||mnu_IN_DELClick|
Pop_DIint|0|Purgerlaliste2|Purger||TRA_INT_CLEARExecute|
Pop_DIint|0|Restaurerlaconfiguration2|Restaurer la configuration||INI_GETExecute|
Pop_DIint|0|-|||
Pop_DIint|0|RierparCl1|Trier par Clé||RierparCl1Click|
Pop_DIint|0|RierparValeur2|Trier par Valeur||RierparValeur2Click|
Pop_DIint|0|-|||
Pop_DIint|0|Sauvegarderledictionnaire1|Sauver sous ...||DICO_INT_SAVEASExecute|
Pop_DIint|0|-|||
Pop_DIint|0|Compresserleslistes3|Compresser tous les dictionnaires ?||DICO_COMPRESS_CONFIRMExecute|
Pop_FUSION|0|MenuItem8|Trier par Clé||MenuItem8Click|
Pop_FUSION|0|MenuItem9|Trier par Valeur||MenuItem9Click|
Pop_FUSION|0|-|||
Pop_FUSION|0|Charger1|Recharger||DICO_FUSION_LOADExecute|
Pop_FUSION|0|Gnrer1|Générer||DICO_FUSION_CREATEExecute|
Pop_FUSION|0|Sauvegarder1|Sauver sous...||DICO_FUSION_SAVESAExecute|
Pop_FUSION|0|-|||
Pop_FUSION|0|Compresserleslistes4|Compresser tous les dictionnaires ?||DICO_COMPRESS_CONFIRMExecute|
Pop_VELMORA|0|Ajouter1|Ajouter||Ajouter1Click|
Pop_VELMORA|0|-|||
Pop_VELMORA|0|Charger2|Charger||DICO_VEL_LOADExecute|
Pop_VELMORA|0|Sauver4|Sauver||DICO_VEL_SAVEExecute|
Pop_VELMORA|0|-|||
Pop_VELMORA|0|rierparcl2|Trier par clé||rierparcl2Click|
Pop_VELMORA|0|rierparvaleur3|Trier par valeur||rierparvaleur3Click|
Pop_VELMORA|0|-|||
Pop_MemoExt|0|Commenter1|Commenter /* ... */|Alt+C|TRA_COMMENTExecute|
Pop_MemoExt|0|Baliser1|Baliser { ... }|Alt+B|Baliser1Click|
Pop_MemoExt|0|Insrer1|Insérer @@_ := |Alt+A|Insrer1Click|
Pop_MemoExt|0|-|||
Pop_MemoExt|0|Copier1|Copier||Copier1Click|
Pop_MemoExt|0|Coller3|Coller||Coller3Click|
Pop_MemoExt|0|Effacer1|Purger||TRA_EXT_CLEARExecute|
Pop_MemoExt|0|-|||
Pop_MemoExt|0|raduireExtInt1|Traduction du Script Externe||FUSION_EXT_INTExecute|
Pop_MemoExt|0|-|||
Pop_MemoExt|0|MEMO1Open1|Ouvrir||TRA_EXT_OpenExecute|
Pop_MemoExt|0|Recharger1|Recharger||TRA_EXT_LOADExecute|
Pop_MemoExt|0|Sauver1|Sauver sous ...||TRA_EXT_SAVEASExecute|B
Pop_MemoExt|0|-|||
Pop_MemoExt|0|EcrirelaLigne11|Ecrire le Tampon de Script|Ctrl+T|TRA_EXT_L1Execute|
Pop_MemoExt|0|-|||
Pop_MemoExt|0|TRA_EXT_PLAIN|Texte Brut||TRA_EXT_PLAINClick|T
Pop_MemoInt|0|Coller4|Coller||Coller4Click|
Pop_MemoInt|0|Effacer2|Purger||TRA_INT_CLEARExecute|
Pop_MemoInt|0|-|||
Pop_MemoInt|0|raduireExtInt2|Traduction du Script Externe||FUSION_EXT_INTExecute|
Pop_MemoInt|0|-|||
Pop_MemoInt|0|MenuItem3|Ouvrir||TRA_INT_EDITExecute|
Pop_MemoInt|0|Recharger2|Recharger||TRA_INT_LOADExecute|
Pop_MemoInt|0|Sauver2|Sauver sous ...||TRA_INT_SAVEASExecute|
Pop_MemoInt|0|-|||
Pop_MemoInt|0|TRAINTLIGNE11|Ecrire la ligne 1||TRA_INT_L1Execute|
Pop_MemoInt|0|check_TexteBrut1|Texte Brut||check_TexteBrut1Click|T
Pop_MemoInt|0|Commenter2|Commenter /* ... */||TRA_COMMENTExecute|
Pop_UNIVERSEL|0|Coller5|Coller||Coller5Click|
Pop_UNIVERSEL|0|-|||
Pop_UNIVERSEL|0|raductionenlangageuniversel2|Traduction en langage universel||FUSION_ORVANTOExecute|
Pop_UNIVERSEL|0|Ecrirelaligne12|Ecrire la ligne 1||TRA_UNI_L1Execute|
Pop_UNIVERSEL|0|Recharger6|Recharger||TRA_UNI_LOADExecute|
Pop_UNIVERSEL|0|Commenter3|Commenter /* ... */||TRA_COMMENTExecute|
Popup_LISTE|0|RAffraichir1|Raffraichir|F5|RAffraichir1Click|
Popup_LISTE|0|Chargerledictionnaire1|Charger le dictionnaire|Ctrl+O|ChargerDictionnaireExecute|
Popup_LISTE|0|-|||
Popup_LISTE|0|mnu_FICHIER_Read|Ouvrir||mnu_FICHIER_ReadClick|B
Popup_LISTE|0|Renommer1|Renommer|F2|Renommer1Click|
Popup_LISTE|0|Supprimer1|Supprimer||Supprimer1Click|
Popup_LISTE|0|-|||
Popup_LISTE|0|Explorer1|Explorer|Ctrl+E|Explorer1Click|
Popup_LISTE|0|-|||
Popup_LISTE|0|Regrouperlesdictionnaires1|Regrouper les dictionnaires|Ctrl+G|DICOS_JOINExecute|
)";

// tool bar | buttons from the top: action (tooltip)
const char16_t kToolBars[] = uR"(
ToolBar1|DICO_EXT_SAVE|Sauver DICO EXT
ToolBar1|DICO_EXT_SAVEAS|Enregistrer le DICO EXT sous ...
ToolBar1|DICO_EXT_CLEAR|Purger
ToolBar4|DICO_INT_SAVE|Sauver
ToolBar4|DICO_INT_SAVEAS|Enregistrer le DICO INT sous ...
ToolBar4|DICO_INT_CLEAR|Purger
ToolBar6|DICO_FUSION_SAVESA|Enregistrer le DICO de FUSION sous ...
ToolBar6|DICO_FUSION_CREATE|Générer
ToolBar2|FUSION_EXT_INT|Traduction du Script Externe
ToolBar2|TRA_EXT_SAVEAS|Sauvegarder le SCRIPT Externe sous ...
ToolBar2|TRA_EXT_CLEAR|Purger
ToolBar2|TRA_EXT_PASTE|Coller
ToolBar3|FUSION_EXT_INT|Traduction du Script Externe
ToolBar3|FUSION_ORVANTO|Traduction en langage universel
ToolBar3|TRA_INT_SAVEAS|Sauvegarder le SCRIPT Interne sous ...
ToolBar3|TRA_INT_CLEAR|Purger
ToolBar3|TRA_INT_COPY|Copier
ToolBar5|FUSION_ORVANTO|Traduction en langage universel
ToolBar5|TRA_UNI_SAVEAS|Enregistrer de Script UNIVERSEL sous ...
ToolBar5|TRA_UNI_OPEN|Ouvrir
ToolBar5|TRA_UNI_CLEAR|Purger
)";

// One parsed line of kMenuItems, with fields in the column order given in the table's header
// comment.
struct Row
{
    QString menu;
    // 0 for an item directly in its menu, 1 for an item of the submenu opened by the nearest
    // level-0 ">" row above it.
    int level;
    // Object name looked up with findChild; "-" marks a separator.
    QString name;
    QString caption;
    QString shortcut;
    // Handler name the probe must report when the item is triggered: empty for none, ">" for a
    // submenu.
    QString runs;
    // Any mix of B, T, t and D; empty for a plain item.
    QString flags;
};

// The raw string starts and ends with a line break, which SkipEmptyParts drops, so only table
// lines are parsed.
QList<Row> menuRows()
{
    QList<Row> rows;
    for (const QString &line : QString::fromUtf16(kMenuItems).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u'|');
        // Separator rows split into six fields and item rows into seven. QStringList::value gives
        // an empty string past the end, so "DICO1|0|-|||" parses to menu DICO1, level 0, name "-"
        // and empty caption, shortcut, runs and flags.
        rows.append({f[0], f[1].toInt(), f[2], f.value(3), f.value(4), f.value(5), f.value(6)});
    }
    return rows;
}

// The items of a menu as "name" (separators as "-"), submenus by their name.
QStringList itemNames(const QMenu *menu)
{
    QStringList names;
    // Separators are entered as "-" to match the table. A submenu shows up through its menu
    // action, whose object name must equal the submenu row's name.
    for (const QAction *action : menu->actions())
        names.append(action->isSeparator() ? u"-"_s : action->objectName());
    return names;
}

// Each test builds the window through the fixture; tests that trigger actions go through
// probedWindow so the handler names reached are collected.
class CommandMapTest : public test::WindowFixture
{
protected:
    // Cleared by each test just before the action it measures, so names reported earlier,
    // including during a focus change, do not count.
    QStringList reached;

    // The probe appends to reached every name the window passes to it; the tests expect these to
    // be the handler names of the table.
    TForm1 &probedWindow()
    {
        TForm1 &w = shownWindow();
        w.setCommandProbe([this](const QString &name) { reached.append(name); });
        return w;
    }

    // Searches the whole window tree by object name; nullptr when no menu has that name.
    QMenu *menuNamed(const QString &name) { return window().findChild<QMenu *>(name); }
};

// Captions and object names are checked separately because they differ: the third menu is
// captioned Traductions but named Action1, and the last is captioned ? but named N1.
TEST_F(CommandMapTest, MainMenuHasItsSevenMenusInOrder)
{
    QStringList titles;
    QStringList names;
    for (const QAction *action : window().menuBar()->actions()) {
        titles.append(action->text());
        names.append(action->menu()->objectName());
    }
    EXPECT_EQ(titles, (QStringList{u"Fichier"_s, u"Afficher"_s, u"Traductions"_s, u"DICO"_s, u"TRAMEL"_s,
                                   u"Outils"_s, u"?"_s}));
    EXPECT_EQ(names, (QStringList{u"Fichier1"_s, u"Afficher1"_s, u"Action1"_s, u"DICO1"_s, u"TRA1"_s,
                                  u"Outils1"_s, u"N1"_s}));
    EXPECT_EQ(window().menuBar()->objectName(), u"MainMenu1"_s);
}

// Builds each menu's and submenu's expected item list from the table, then compares it in order
// with the built menu. The level-0 row Questions1 with ">" is expected in DICO1. The rows after
// it, Sauver8, Recharger7, "-" and RgnrerledictionnaireUniversel1, are expected in Questions1.
TEST_F(CommandMapTest, EveryMenuListsItsItemsInOrder)
{
    QMap<QString, QStringList> expected;
    QString submenu;
    for (const Row &row : menuRows()) {
        // A level-1 row goes to the current submenu; the table lists each submenu's items right
        // after its opening row.
        const QString menu = row.level == 0 ? row.menu : submenu;
        expected[menu].append(row.name);
        // Only a level-0 ">" row changes the current submenu. It has already been added to its
        // parent, so it lists under DICO1 or TRA1 and not under itself.
        if (row.level == 0 && row.runs == u">"_s)
            submenu = row.name;
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QMenu *menu = menuNamed(it.key());
        ASSERT_NE(menu, nullptr) << it.key().toStdString();
        EXPECT_EQ(itemNames(menu), it.value()) << it.key().toStdString();
    }
}

// For each row, checks caption, shortcut, enabled state, tick state and default item, then
// triggers the item and compares the names the probe collected. The state checks come first
// because triggering a checkable action flips its tick.
TEST_F(CommandMapTest, EveryItemHasItsCaptionShortcutFlagsAndReachesItsHandler)
{
    TForm1 &w = probedWindow();
    for (const Row &row : menuRows()) {
        // Separators are covered by the order test above.
        if (row.name == u"-"_s)
            continue;
        const std::string where = QString(row.menu + u" > "_s + row.name).toStdString();
        // A submenu row checks only the submenu's title; its items are rows of their own.
        if (row.runs == u">"_s) {
            const QMenu *submenu = menuNamed(row.name);
            ASSERT_NE(submenu, nullptr) << where;
            EXPECT_EQ(submenu->title(), row.caption) << where;
            continue;
        }
        // findChild returns the first object with this name anywhere under the window, so the
        // check relies on each item name occurring once.
        auto *item = w.findChild<QAction *>(row.name);
        ASSERT_NE(item, nullptr) << where;
        EXPECT_EQ(item->text(), row.caption) << where;
        // An empty shortcut field builds an empty QKeySequence, so an item without a key in the
        // table must have none.
        EXPECT_EQ(item->shortcut(), QKeySequence(row.shortcut)) << where;
        // Editer1 is the one row flagged D.
        EXPECT_EQ(item->isEnabled(), !row.flags.contains(u'D')) << where;
        EXPECT_EQ(item->isCheckable(), row.flags.contains(u'T') || row.flags.contains(u't')) << where;
        // T and t both make the item checkable; only T expects it ticked at start.
        EXPECT_EQ(item->isChecked(), row.flags.contains(u'T')) << where;
        // The item's QObject parent must be the menu that holds it, since the default-item check
        // asks that menu.
        const QMenu *menu = qobject_cast<QMenu *>(item->parent());
        ASSERT_NE(menu, nullptr) << where;
        EXPECT_EQ(menu->defaultAction() == item, row.flags.contains(u'B')) << where;

        // QAction::trigger does nothing on a disabled action, so there is no handler to compare.
        if (!item->isEnabled())
            continue;
        reached.clear();
        item->trigger();
        // A row with a handler expects exactly that one name, and a row with an empty field, such
        // as Recharger4, expects none. A handler that also ran another command would fail.
        EXPECT_EQ(reached, row.runs.isEmpty() ? QStringList{} : QStringList{row.runs}) << where;
    }
}

// Groups the tool bar table by bar, keeping buttons in table order. For each position it compares
// the object name and tooltip, requires an icon, and expects the button to reach exactly one
// handler.
TEST_F(CommandMapTest, ToolBarsShowTheirActionsWithTheActionsHintsAsTooltips)
{
    TForm1 &w = probedWindow();
    QMap<QString, QList<QStringList>> expected;
    for (const QString &line : QString::fromUtf16(kToolBars).split(u'\n', Qt::SkipEmptyParts))
        expected[line.section(u'|', 0, 0)].append(line.split(u'|').mid(1));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const auto *bar = w.findChild<QToolBar *>(it.key());
        ASSERT_NE(bar, nullptr);
        const QList<QAction *> buttons = bar->actions();
        // ASSERT, so the per-index loop below never reads past the shorter list.
        ASSERT_EQ(buttons.size(), it.value().size()) << it.key().toStdString();
        for (int i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->objectName(), it.value()[i][0]);
            EXPECT_EQ(buttons[i]->toolTip(), it.value()[i][1]);
            EXPECT_FALSE(buttons[i]->icon().isNull()) << "a tool button shows only its picture";
            reached.clear();
            buttons[i]->trigger();
            // Only the count is compared here; which handler a button reaches is not.
            EXPECT_EQ(reached.size(), 1);
        }
    }
}

// Each direct child action of ActionList1 must carry a category property from the seven listed,
// and all seven must occur. Every action must be enabled except DICO_EXT_EDIT, which must be
// disabled.
TEST_F(CommandMapTest, ActionListHoldsFiftyActionsInSevenCategories)
{
    const QObject *list = window().findChild<QObject *>(u"ActionList1"_s);
    ASSERT_NE(list, nullptr);
    // FindDirectChildrenOnly keeps actions nested deeper out of the count of 50.
    const QList<QAction *> actions = list->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(actions.size(), 50);
    QSet<QString> categories;
    for (const QAction *action : actions) {
        // An action without the property adds an empty string, which makes the set differ.
        categories.insert(action->property("category").toString());
        EXPECT_EQ(action->isEnabled(), action->objectName() != u"DICO_EXT_EDIT"_s) << action->objectName().toStdString();
    }
    EXPECT_EQ(categories, (QSet<QString>{u"INI"_s, u"Fichier"_s, u"Edition"_s, u"FUSION"_s, u"OUTILS"_s,
                                         u"DICO"_s, u"TRAMEL"_s}));
}

// Keys pressed with the focus in a control: what each reaches.
TEST_F(CommandMapTest, PopupShortcutsActOnlyInTheirComponent)
{
    TForm1 &w = probedWindow();
    QWidget *questions = w.JvCheckListBox_QUESTION;
    // Focus and keys go to the widget itemView returns rather than to the list box object.
    QWidget *files = w.JvFileListBox1->itemView();
    QWidget *grid = w.ValueListEditor_EXT;
    QWidget *editor = w.TRAMEL_EXT;

    struct Case
    {
        const char *intent;
        QWidget *focus;
        QKeySequence key;
        QStringList reaches;
    };
    // Each case gives the focused widget, the key, and the handler names expected in order; an
    // empty list means the key must reach nothing. The F2 cases show one key reaching different
    // handlers by focus, while Ctrl+S and Ctrl+Q must work from any control.
    const Case cases[] = {
        {"F2 in the question list edits the question", questions, QKeySequence(Qt::Key_F2), {u"mnu_QUESTIOn_editClick"_s}},
        {"F2 in the file list renames the file", files, QKeySequence(Qt::Key_F2), {u"Renommer1Click"_s}},
        {"F2 elsewhere runs neither", editor, QKeySequence(Qt::Key_F2), {}},
        {"F12 in the question list opens the properties", questions, QKeySequence(Qt::Key_F12), {u"mnuQuestions_PROPClick"_s}},
        {"Ctrl+U in the question list rebuilds it", questions, QKeySequence(u"Ctrl+U"_s), {u"DICO_QUESTIONS_REBUILDExecute"_s}},
        {"Shift+Ctrl+A in the question list completes the external dictionary", questions,
         QKeySequence(u"Shift+Ctrl+A"_s), {u"Complterleslistes1Click"_s}},
        {"F5 in the file list re-reads it", files, QKeySequence(Qt::Key_F5), {u"RAffraichir1Click"_s}},
        {"F5 in a grid does nothing", grid, QKeySequence(Qt::Key_F5), {}},
        {"Ctrl+G in the file list joins dictionaries", files, QKeySequence(u"Ctrl+G"_s), {u"DICOS_JOINExecute"_s}},
        {"Ctrl+T in the external editor writes its stamp", editor, QKeySequence(u"Ctrl+T"_s), {u"TRA_EXT_L1Execute"_s}},
        {"Alt+B in the external editor frames the selection", editor, QKeySequence(u"Alt+B"_s), {u"Baliser1Click"_s}},
        {"Ctrl+T in the internal editor does nothing", w.TRAMEL_INT, QKeySequence(u"Ctrl+T"_s), {}},
        {"Ctrl+S anywhere saves the external dictionary as", grid, QKeySequence(u"Ctrl+S"_s), {u"DICO_EXT_SAVEASExecute"_s}},
        {"Ctrl+D frames the selection, then starts the script tool", editor, QKeySequence(u"Ctrl+D"_s),
         {u"TRA1Click"_s, u"OuvrirTramel1Click"_s}},
        {"Ctrl+Q anywhere quits", questions, QKeySequence(u"Ctrl+Q"_s), {u"FichierFileExit1"_s}},
    };
    for (const Case &c : cases) {
        // processEvents lets the focus change settle before the key is sent, and reached is
        // cleared only afterwards.
        c.focus->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        reached.clear();
        // The key press and release go to the focused widget, so shortcut resolution starts from
        // that control.
        QTest::keySequence(c.focus, c.key);
        EXPECT_EQ(reached, c.reaches) << c.intent;
    }
}

// Opens the DICO menu from the menu bar and closes it with Escape. It then checks that the
// window-wide Ctrl+S still reaches its handler.
TEST_F(CommandMapTest, MainMenuKeyStillWorksAfterAMenuWasClosedWithEscape)
{
    TForm1 &w = probedWindow();
    QMenuBar *bar = w.menuBar();
    QMenu *dico = menuNamed(u"DICO1"_s);
    // setActiveAction opens the DICO menu from its menu bar entry.
    bar->setActiveAction(dico->menuAction());
    QCoreApplication::processEvents();
    QTest::keyClick(dico, Qt::Key_Escape);
    QCoreApplication::processEvents();
    reached.clear();
    // Sent to the window itself, not to any control.
    QTest::keySequence(&w, QKeySequence(u"Ctrl+S"_s));
    EXPECT_EQ(reached, QStringList{u"DICO_EXT_SAVEASExecute"_s});
}

} // namespace
} // namespace orvanto
