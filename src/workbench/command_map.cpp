/*
 * Holds the window's command layout as constant tables: actions, main menu, pop-up menus and tool
 * bars, each handed out as a span. An action joins a string name with two captions, a category and
 * a command. Menu items and tool-bar entries refer to an action by that name, or a menu item
 * carries its own command instead; no item here gives both. Each accessor returns its table in the
 * order it is written.
 */
#include "workbench/command_map.h"

// Every command the window offers, where it offers it and what it runs. Some items run a
// command whose subject differs from what their caption or place suggests (the external
// grid's "Ajouter" adds to the internal dictionary, the internal grid's "Purger" clears the
// internal script, TRAMEL > Interne > "Recharger" reloads the universal script): users know
// them so, and they are kept as they are.

namespace orvanto {

namespace {

using C = CommandMap;

// Builds a command from a TForm1 member function, labelled with the handler's own name:
// RUNS(TRA1Click) gives the label "TRA1Click" and &TForm1::TRA1Click. A handler renamed or removed
// in TForm1 must change here too, or the table no longer compiles. The three actions that call
// standardExit, standardPaste and standardCopy build their command by hand and are labelled with
// the action's name.
#define RUNS(handler) C::Command{#handler, &TForm1::handler}
// A default-built command that runs nothing of its own. Items that name an action carry it and
// leave the work to that action; separators and submenu headers carry it as well.
constexpr C::Command kNothing{};

// ---- Actions --------------------------------------------------------------------------------

const C::Action kActions[] = {
    // INI, Fichier, Edition, FUSION, OUTILS
    {u"INI_GET", u"Restaurer la configuration", u"", u"INI", RUNS(INI_GETExecute)},
    {u"INI_SAVE", u"Enregistrer la configuration", u"", u"INI", RUNS(INI_SAVEExecute)},
    {u"FichierFileExit1", u"&Quitter", u"", u"Fichier", C::Command{"FichierFileExit1", &TForm1::standardExit}},
    {u"EditionEditPaste1", u"Co&ller", u"", u"Edition", C::Command{"EditionEditPaste1", &TForm1::standardPaste}},
    {u"EditionEditCopy1", u"C&opier", u"", u"Edition", C::Command{"EditionEditCopy1", &TForm1::standardCopy}},
    {u"FUSION_EXT_INT", u"Traduction du Script Externe", u"Traduction du Script Externe", u"FUSION",
     RUNS(FUSION_EXT_INTExecute)},
    {u"FUSION_ORVANTO", u"Traduction en langage universel", u"Traduction en langage universel", u"FUSION",
     RUNS(FUSION_ORVANTOExecute)},
    {u"Memo_TradInt_Ext", u"Traduire : Int => Ext", u"", u"FUSION", RUNS(Memo_TradInt_ExtExecute)},
    {u"Memo_TradUniversel_INT", u"Traduction Universel => INTERNE", u"", u"FUSION",
     RUNS(Memo_TradUniversel_INTExecute)},
    {u"BACKUP", u"Créer une sauvegarde de tous les Fichiers", u"Sauvegarde de tous les Fichiers", u"OUTILS",
     RUNS(BACKUPExecute)},

    // DICO
    {u"DICO_COMPRESS_CONFIRM", u"Compresser tous les dictionnaires ?", u"Mettre à jour et Compresser les listes",
     u"DICO", RUNS(DICO_COMPRESS_CONFIRMExecute)},
    {u"DICO_COMPRESS", u"Compresser les dictionnaires", u"Mettre à jour et Compresser les listes", u"DICO",
     RUNS(DICO_COMPRESSExecute)},
    {u"DICO_QUESTIONS_SAVE", u"Sauver", u"", u"DICO", RUNS(DICO_QUESTIONS_SAVEExecute)},
    {u"DICO_QUESTIONS_LOAD", u"Recharger", u"", u"DICO", RUNS(DICO_QUESTIONS_LOADExecute)},
    {u"DICO_QUESTIONS_REBUILD", u"Régénérer le dictionnaire Universel", u"", u"DICO",
     RUNS(DICO_QUESTIONS_REBUILDExecute)},
    {u"DICO_EXT_SAVE", u"Sauver", u"Sauver DICO EXT", u"DICO", RUNS(DICO_EXT_SAVEExecute)},
    {u"DICO_EXT_SAVEAS", u"Sauver sous...", u"Enregistrer le DICO EXT sous ...", u"DICO",
     RUNS(DICO_EXT_SAVEASExecute)},
    {u"DICO_EXT_LOAD", u"Recharger", u"Recharger EXT", u"DICO", RUNS(DICO_EXT_LOADExecute)},
    {u"DICO_EXT_EDIT", u"Editer", u"", u"DICO", kNothing},
    {u"DICO_EXT_CLEAR", u"Purger", u"Purger", u"DICO", RUNS(DICO_EXT_CLEARExecute)},
    {u"DICO_EXT_AddClesUNIV", u"Ajoute les clés universelles vers le dico externe", u"", u"DICO",
     RUNS(DICO_EXT_AddClesUNIVExecute)},
    {u"DICO_INT_SAVE", u"Sauver", u"Sauver", u"DICO", RUNS(DICO_INT_SAVEExecute)},
    {u"DICO_INT_SAVEAS", u"Sauver sous ...", u"Enregistrer le DICO INT sous ...", u"DICO",
     RUNS(DICO_INT_SAVEASExecute)},
    {u"DICO_INT_LOAD", u"Charger", u"Charger", u"DICO", RUNS(DICO_INT_LOADExecute)},
    {u"DICO_INT_CLEAR", u"Purger", u"Purger", u"DICO", RUNS(DICO_INT_CLEARExecute)},
    {u"DICO_FUSION_SAVE", u"Sauve", u"", u"DICO", RUNS(DICO_FUSION_SAVEExecute)},
    {u"DICO_FUSION_SAVESA", u"Sauver sous...", u"Enregistrer le DICO de FUSION sous ...", u"DICO",
     RUNS(DICO_FUSION_SAVESAExecute)},
    {u"DICO_FUSION_LOAD", u"Recharger", u"Recharger", u"DICO", RUNS(DICO_FUSION_LOADExecute)},
    {u"DICO_FUSION_CREATE", u"Générer", u"Générer", u"DICO", RUNS(DICO_FUSION_CREATEExecute)},
    {u"DICO_VEL_LOAD", u"Charger", u"Charger", u"DICO", RUNS(DICO_VEL_LOADExecute)},
    {u"DICO_VEL_SAVE", u"Sauver", u"Sauver", u"DICO", RUNS(DICO_VEL_SAVEExecute)},
    {u"DICOS_JOIN", u"Regrouper les dictionnaires", u"", u"DICO", RUNS(DICOS_JOINExecute)},

    // TRAMEL
    {u"TRA_EXT_SAVEAS", u"Sauver sous ...", u"Sauvegarder le SCRIPT Externe sous ...", u"TRAMEL",
     RUNS(TRA_EXT_SAVEASExecute)},
    {u"TRA_EXT_LOAD", u"Recharger", u"", u"TRAMEL", RUNS(TRA_EXT_LOADExecute)},
    {u"TRA_EXT_Open", u"Ouvrir", u"", u"TRAMEL", RUNS(TRA_EXT_OpenExecute)},
    {u"TRA_EXT_CLEAR", u"Purger", u"Purger", u"TRAMEL", RUNS(TRA_EXT_CLEARExecute)},
    {u"TRA_EXT_L1", u"Ecrire la Ligne 1", u"Ecrire la Ligne 1 (EXT)", u"TRAMEL", RUNS(TRA_EXT_L1Execute)},
    {u"TRA_EXT_PASTE", u"Coller", u"Coller", u"TRAMEL", RUNS(TRA_EXT_PASTEExecute)},
    {u"TRA_INT_SAVEAS", u"Sauver sous ...", u"Sauvegarder le SCRIPT Interne sous ...", u"TRAMEL",
     RUNS(TRA_INT_SAVEASExecute)},
    {u"TRA_INT_LOAD", u"Recharger", u"", u"TRAMEL", RUNS(TRA_INT_LOADExecute)},
    {u"TRA_INT_OPEN", u"Ouvrir", u"", u"TRAMEL", RUNS(TRA_INT_OPENExecute)},
    {u"TRA_INT_CLEAR", u"Purger", u"Purger", u"TRAMEL", RUNS(TRA_INT_CLEARExecute)},
    {u"TRA_INT_L1", u"Ecrire la ligne 1", u"INT: Ecrire la ligne 1", u"TRAMEL", RUNS(TRA_INT_L1Execute)},
    {u"TRA_INT_COPY", u"Copier", u"Copier", u"TRAMEL", RUNS(TRA_INT_COPYExecute)},
    {u"TRA_UNI_SAVEAS", u"Sauver sous ...", u"Enregistrer de Script UNIVERSEL sous ...", u"TRAMEL",
     RUNS(TRA_UNI_SAVEASExecute)},
    {u"TRA_UNI_LOAD", u"Recharger", u"", u"TRAMEL", RUNS(TRA_UNI_LOADExecute)},
    {u"TRA_UNI_OPEN", u"Ouvrir", u"Ouvrir", u"TRAMEL", RUNS(TRA_UNI_OPENExecute)},
    {u"TRA_UNI_CLEAR", u"Purger", u"Purger", u"TRAMEL", RUNS(TRA_UNI_CLEARExecute)},
    {u"TRA_UNI_L1", u"Ecrire la ligne 1", u"Ecrire la ligne 1 (UNIVERSEL)", u"TRAMEL", RUNS(TRA_UNI_L1Execute)},
    {u"TRA_COMMENT", u"Commenter /* ... */", u"", u"TRAMEL", RUNS(TRA_COMMENTExecute)},
};

// ---- Main menu ------------------------------------------------------------------------------

const C::Item kFichier[] = {
    {0, u"Quitter1", u"Quitter", u"Ctrl+Q", u"FichierFileExit1", kNothing},
};

// The only item of this menu has no action: it is flagged AutoCheck and runs chk_StayOnTopClick
// itself.
const C::Item kAfficher[] = {
    {0, u"chk_StayOnTop", u"Toujours en avant", u"", u"", RUNS(chk_StayOnTopClick), C::AutoCheck},
};

// Both entries name the FUSION actions, which also appear in the script pop-ups and the tool bars,
// so the same handler runs wherever they are chosen.
const C::Item kTraductions[] = {
    {0, u"raduction121", u"Traduction du Script Externe", u"", u"FUSION_EXT_INT", kNothing},
    {0, u"raductionenlangageuniversel1", u"Traduction en langage universel", u"", u"FUSION_ORVANTO", kNothing},
};

// Depth 0 entries make up the DICO menu itself. Each run of depth 1 entries follows the Submenu
// entry it sits under, so moving an entry to another group means moving its line, not only
// changing its depth. A caption "-" with an empty name is a separator. Only the external
// dictionary's save-as has a shortcut here, Ctrl+S.
const C::Item kDico[] = {
    {0, u"Compresserleslistes1", u"Compresser tous les dictionnaires ?", u"", u"DICO_COMPRESS_CONFIRM", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Questions1", u"Questions", u"", u"", kNothing, C::Submenu},
    {1, u"Sauver8", u"Sauver", u"", u"DICO_QUESTIONS_SAVE", kNothing},
    {1, u"Recharger7", u"Recharger", u"", u"DICO_QUESTIONS_LOAD", kNothing},
    {1, u"", u"-", u"", u"", kNothing},
    {1, u"RgnrerledictionnaireUniversel1", u"Régénérer le dictionnaire Universel", u"", u"DICO_QUESTIONS_REBUILD",
     kNothing},
    {0, u"Externe1", u"Externe", u"", u"", kNothing, C::Submenu},
    {1, u"Sauver6", u"Sauver", u"", u"DICO_EXT_SAVE", kNothing},
    {1, u"EnregistrerleDICTIONNAIRE1", u"Sauver sous...", u"Ctrl+S", u"DICO_EXT_SAVEAS", kNothing},
    {1, u"Recharger5", u"Recharger", u"", u"DICO_EXT_LOAD", kNothing},
    {1, u"Editer1", u"Editer", u"", u"DICO_EXT_EDIT", kNothing},
    {1, u"Purger2", u"Purger", u"", u"DICO_EXT_CLEAR", kNothing},
    {1, u"", u"-", u"", u"", kNothing},
    {1, u"Ajoutelesclsuniversellesversledicoexterne1", u"Ajoute les clés universelles vers le dico externe", u"",
     u"DICO_EXT_AddClesUNIV", kNothing},
    {0, u"Interne1", u"Interne", u"", u"", kNothing, C::Submenu},
    {1, u"Sauver7", u"Sauver", u"", u"DICO_INT_SAVE", kNothing},
    {1, u"SauvegarderledictionnaireInterne1", u"Sauver sous ...", u"", u"DICO_INT_SAVEAS", kNothing},
    {1, u"Charger4", u"Charger", u"", u"DICO_INT_LOAD", kNothing},
    {1, u"Purger3", u"Purger", u"", u"DICO_INT_CLEAR", kNothing},
    {0, u"Fusion1", u"Fusion", u"", u"", kNothing, C::Submenu},
    {1, u"Sauve1", u"Sauve", u"", u"DICO_FUSION_SAVE", kNothing},
    {1, u"SauvegarderledictionnairedeFusion1", u"Sauver sous...", u"", u"DICO_FUSION_SAVESA", kNothing},
    {1, u"Recharger8", u"Recharger", u"", u"DICO_FUSION_LOAD", kNothing},
    {0, u"Velmora1", u"Velmora", u"", u"", kNothing, C::Submenu},
    {1, u"Charger3", u"Charger", u"", u"DICO_VEL_LOAD", kNothing},
    {1, u"Sauver5", u"Sauver", u"", u"DICO_VEL_SAVE", kNothing},
};

// The first entry runs its own handler under Ctrl+D. The three script groups follow, each under
// its own Submenu header. Their entries name the TRA_* actions, so saving, loading, opening and
// clearing do the same work as from the script pop-ups and tool bars.
const C::Item kTramel[] = {
    {0, u"OuvrirTramel1", u"Ouvrir Tramel", u"Ctrl+D", u"", RUNS(OuvrirTramel1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Externe2", u"Externe", u"", u"", kNothing, C::Submenu},
    {1, u"Sauversous1", u"Sauver sous ...", u"", u"TRA_EXT_SAVEAS", kNothing},
    {1, u"Recharger9", u"Recharger", u"", u"TRA_EXT_LOAD", kNothing},
    {1, u"Ouvrir2", u"Ouvrir", u"", u"TRA_EXT_Open", kNothing},
    {1, u"Purger4", u"Purger", u"", u"TRA_EXT_CLEAR", kNothing},
    {1, u"EcrirelaLigne13", u"Ecrire la Ligne 1", u"", u"TRA_EXT_L1", kNothing},
    {0, u"Interne2", u"Interne", u"", u"", kNothing, C::Submenu},
    {1, u"Sauversous3", u"Sauver sous ...", u"", u"TRA_INT_SAVEAS", kNothing},
    {1, u"Recharger11", u"Recharger", u"", u"TRA_UNI_LOAD", kNothing},
    {1, u"Ouvrir5", u"Ouvrir", u"", u"TRA_INT_OPEN", kNothing},
    {1, u"Purger6", u"Purger", u"", u"TRA_INT_CLEAR", kNothing},
    {1, u"", u"-", u"", u"", kNothing},
    {1, u"Ecrirelaligne15", u"Ecrire la ligne 1", u"", u"TRA_INT_L1", kNothing},
    {0, u"Universel1", u"Universel", u"", u"", kNothing, C::Submenu},
    {1, u"Sauversous2", u"Sauver sous ...", u"", u"TRA_UNI_SAVEAS", kNothing},
    {1, u"Recharger10", u"Recharger", u"", u"TRA_UNI_LOAD", kNothing},
    {1, u"Ouvrir3", u"Ouvrir", u"", u"TRA_UNI_OPEN", kNothing},
    {1, u"Purger5", u"Purger", u"", u"TRA_UNI_CLEAR", kNothing},
    {1, u"", u"-", u"", u"", kNothing},
    {1, u"Ecrirelaligne14", u"Ecrire la ligne 1", u"", u"TRA_UNI_L1", kNothing},
};

// Configuration and backup reuse the INI and OUTILS actions. The single entry of the DEBUG submenu
// has no action and runs its handler directly.
const C::Item kOutils[] = {
    {0, u"Restaurerlaconfiguration3", u"Restaurer la configuration", u"", u"INI_GET", kNothing},
    {0, u"Enregistrerlaconfiguration1", u"Enregistrer la configuration", u"", u"INI_SAVE", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"SauvegardedetouslesFichiers1", u"Créer une sauvegarde de tous les Fichiers", u"", u"BACKUP", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"DEBUG1", u"DEBUG", u"", u"", kNothing, C::Submenu},
    {1, u"Editerlaconfiguration1", u"Editer la configuration", u"", u"", RUNS(Editerlaconfiguration1Click)},
};

// Its single entry runs Rvisions1Click, with no action behind it.
const C::Item kAide[] = {
    {0, u"Rvisions1", u"Révisions", u"", u"", RUNS(Rvisions1Click)},
};

// Each menu gives a name, a caption, an empty control name, its items and a command run when it
// opens; only TRAMEL sets that last command. mainMenu() returns the menus in this order.
const C::Menu kMainMenu[] = {
    {u"Fichier1", u"Fichier", u"", kFichier, kNothing},
    {u"Afficher1", u"Afficher", u"", kAfficher, kNothing},
    {u"Action1", u"Traductions", u"", kTraductions, kNothing},
    {u"DICO1", u"DICO", u"", kDico, kNothing},
    // Opening this menu, or its shortcut, first frames the focused script editor's selection.
    {u"TRA1", u"TRAMEL", u"", kTramel, RUNS(TRA1Click)},
    {u"Outils1", u"Outils", u"", kOutils, kNothing},
    {u"N1", u"?", u"", kAide, kNothing},
};

// ---- Pop-up menus ---------------------------------------------------------------------------

const C::Item kPopQuestions[] = {
    {0, u"mnu_QUESTION_ADD", u"Ajouter", u"", u"", RUNS(mnu_QUESTION_ADDClick)},
    {0, u"mnu_QUESTIOn_edit", u"Modifier", u"F2", u"", RUNS(mnu_QUESTIOn_editClick)},
    {0, u"mnu_QUESTION_DEL", u"Supprimer", u"", u"", RUNS(mnu_QUESTION_DELClick)},
    {0, u"Purger1", u"Purger la liste", u"", u"", RUNS(Purger1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Rier2", u"Trier", u"", u"", RUNS(Rier2Click)},
    {0, u"Recharger4", u"Recharger", u"", u"", kNothing},
    {0, u"Sauver3", u"Sauver", u"", u"DICO_QUESTIONS_SAVE", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Complterleslistes1", u"Ajouter toute les clés", u"Shift+Ctrl+A", u"", RUNS(Complterleslistes1Click)},
    {0, u"Ajouterlaslection1", u"Ajouter uniquement  la sélection (double clic)", u"", u"",
     RUNS(Ajouterlaslection1Click)},
    {0, u"Ajoutertout1", u"Séléctionner tout", u"Ctrl+A", u"", RUNS(Ajoutertout1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"DICOQUESTIONSREBUILD1", u"Régénérer le dictionnaire Universel", u"Ctrl+U", u"DICO_QUESTIONS_REBUILD",
     kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"PlacerdanslescritpUniversel1", u"Copie le code séléctionné dans le SCRIPT Universel", u"", u"",
     RUNS(PlacerdanslescritpUniversel1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"mnuQuestions_PROP", u"Propriétés", u"F12", u"", RUNS(mnuQuestions_PROPClick)},
};

// The question memo's single entry runs mnuQuestions_PROPClick, the same handler as the Propriétés
// item of the question list's pop-up.
const C::Item kPopMemoQuestions[] = {
    {0, u"Ouvrir1", u"Ouvrir (Double Clic)", u"", u"", RUNS(mnuQuestions_PROPClick)},
};

// The external grid's pop-up. Adding, deleting, clearing and sorting run handlers of their own.
// Restoring, save-as, reloading, rebuilding and compressing go through actions shared with the
// DICO and Outils menus. Its save-as entry is flagged Bold.
const C::Item kPopDicExt[] = {
    {0, u"MenuItem1", u"Ajouter", u"", u"", RUNS(mnu_IN_ADDClick)},
    {0, u"MenuItem2", u"Supprimer", u"", u"", RUNS(MenuItem2Click)},
    {0, u"Purgerlaliste1", u"Purger la liste", u"", u"", RUNS(Purgerlaliste1Click)},
    {0, u"Restaurerlaconfiguration1", u"Restaurer la configuration", u"", u"INI_GET", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Rier1", u"Trier par Clé", u"", u"", RUNS(Rier1Click)},
    {0, u"rierparValeur1", u"Trier par Valeur", u"", u"", RUNS(rierparValeur1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Sauvergarderledoctionnaire1", u"Sauver sous...", u"", u"DICO_EXT_SAVEAS", kNothing, C::Bold},
    {0, u"Recharger3", u"Recharger", u"", u"DICO_EXT_LOAD", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"ReconstituerlesQuestionsUniverselles1", u"Régénérer le dictionnaire Universel", u"", u"DICO_QUESTIONS_REBUILD",
     kNothing},
    {0, u"Compresserleslistes2", u"Compresser tous les dictionnaires ?", u"", u"DICO_COMPRESS_CONFIRM", kNothing},
};

// Laid out like the external grid's pop-up, with the internal grid's own handlers for deleting and
// sorting and DICO_INT_SAVEAS for save-as. It has no reload entry.
const C::Item kPopDicInt[] = {
    {0, u"mnu_IN_ADD", u"Ajouter", u"", u"", RUNS(mnu_IN_ADDClick)},
    {0, u"mnu_IN_DEL", u"Supprimer", u"", u"", RUNS(mnu_IN_DELClick)},
    {0, u"Purgerlaliste2", u"Purger", u"", u"TRA_INT_CLEAR", kNothing},
    {0, u"Restaurerlaconfiguration2", u"Restaurer la configuration", u"", u"INI_GET", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"RierparCl1", u"Trier par Clé", u"", u"", RUNS(RierparCl1Click)},
    {0, u"RierparValeur2", u"Trier par Valeur", u"", u"", RUNS(RierparValeur2Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Sauvegarderledictionnaire1", u"Sauver sous ...", u"", u"DICO_INT_SAVEAS", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Compresserleslistes3", u"Compresser tous les dictionnaires ?", u"", u"DICO_COMPRESS_CONFIRM", kNothing},
};

// The fusion grid's pop-up sorts through its own handlers. Loading, generating and saving use the
// DICO_FUSION actions, two of which ToolBar6 also shows.
const C::Item kPopFusion[] = {
    {0, u"MenuItem8", u"Trier par Clé", u"", u"", RUNS(MenuItem8Click)},
    {0, u"MenuItem9", u"Trier par Valeur", u"", u"", RUNS(MenuItem9Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Charger1", u"Recharger", u"", u"DICO_FUSION_LOAD", kNothing},
    {0, u"Gnrer1", u"Générer", u"", u"DICO_FUSION_CREATE", kNothing},
    {0, u"Sauvegarder1", u"Sauver sous...", u"", u"DICO_FUSION_SAVESA", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Compresserleslistes4", u"Compresser tous les dictionnaires ?", u"", u"DICO_COMPRESS_CONFIRM", kNothing},
};

// The Velmora grid's pop-up. Adding and sorting run handlers; loading and saving use the DICO_VEL
// actions that the DICO menu's Velmora submenu also holds.
const C::Item kPopVelmora[] = {
    {0, u"Ajouter1", u"Ajouter", u"", u"", RUNS(Ajouter1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Charger2", u"Charger", u"", u"DICO_VEL_LOAD", kNothing},
    {0, u"Sauver4", u"Sauver", u"", u"DICO_VEL_SAVE", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"rierparcl2", u"Trier par clé", u"", u"", RUNS(rierparcl2Click)},
    {0, u"rierparvaleur3", u"Trier par valeur", u"", u"", RUNS(rierparvaleur3Click)},
    {0, u"", u"-", u"", u"", kNothing},
};

// The external script's pop-up carries the Alt shortcuts. Ctrl+T runs TRA_EXT_L1 under a caption
// of its own that differs from the action's. Texte Brut is flagged AutoCheck and Checked, so it
// starts ticked, and it runs TRA_EXT_PLAINClick.
const C::Item kPopMemoExt[] = {
    {0, u"Commenter1", u"Commenter /* ... */", u"Alt+C", u"TRA_COMMENT", kNothing},
    {0, u"Baliser1", u"Baliser { ... }", u"Alt+B", u"", RUNS(Baliser1Click)},
    {0, u"Insrer1", u"Insérer @@_ := ", u"Alt+A", u"", RUNS(Insrer1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Copier1", u"Copier", u"", u"", RUNS(Copier1Click)},
    {0, u"Coller3", u"Coller", u"", u"", RUNS(Coller3Click)},
    {0, u"Effacer1", u"Purger", u"", u"TRA_EXT_CLEAR", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"raduireExtInt1", u"Traduction du Script Externe", u"", u"FUSION_EXT_INT", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"MEMO1Open1", u"Ouvrir", u"", u"TRA_EXT_Open", kNothing},
    {0, u"Recharger1", u"Recharger", u"", u"TRA_EXT_LOAD", kNothing},
    {0, u"Sauver1", u"Sauver sous ...", u"", u"TRA_EXT_SAVEAS", kNothing, C::Bold},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"EcrirelaLigne11", u"Ecrire le Tampon de Script", u"Ctrl+T", u"TRA_EXT_L1", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"TRA_EXT_PLAIN", u"Texte Brut", u"", u"", RUNS(TRA_EXT_PLAINClick), C::AutoCheck | C::Checked},
};

// The internal script's pop-up. Its Ouvrir entry runs TRA_INT_EDITExecute directly rather than the
// TRA_INT_OPEN action used by the TRAMEL menu. Its Texte Brut entry also starts ticked.
const C::Item kPopMemoInt[] = {
    {0, u"Coller4", u"Coller", u"", u"", RUNS(Coller4Click)},
    {0, u"Effacer2", u"Purger", u"", u"TRA_INT_CLEAR", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"raduireExtInt2", u"Traduction du Script Externe", u"", u"FUSION_EXT_INT", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"MenuItem3", u"Ouvrir", u"", u"", RUNS(TRA_INT_EDITExecute)},
    {0, u"Recharger2", u"Recharger", u"", u"TRA_INT_LOAD", kNothing},
    {0, u"Sauver2", u"Sauver sous ...", u"", u"TRA_INT_SAVEAS", kNothing},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"TRAINTLIGNE11", u"Ecrire la ligne 1", u"", u"TRA_INT_L1", kNothing},
    {0, u"check_TexteBrut1", u"Texte Brut", u"", u"", RUNS(check_TexteBrut1Click), C::AutoCheck | C::Checked},
    {0, u"Commenter2", u"Commenter /* ... */", u"", u"TRA_COMMENT", kNothing},
};

// The universal script's pop-up pastes through its own handler and reaches everything else through
// the FUSION_ORVANTO, TRA_UNI_L1, TRA_UNI_LOAD and TRA_COMMENT actions.
const C::Item kPopUniversel[] = {
    {0, u"Coller5", u"Coller", u"", u"", RUNS(Coller5Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"raductionenlangageuniversel2", u"Traduction en langage universel", u"", u"FUSION_ORVANTO", kNothing},
    {0, u"Ecrirelaligne12", u"Ecrire la ligne 1", u"", u"TRA_UNI_L1", kNothing},
    {0, u"Recharger6", u"Recharger", u"", u"TRA_UNI_LOAD", kNothing},
    {0, u"Commenter3", u"Commenter /* ... */", u"", u"TRA_COMMENT", kNothing},
};

// The file list's pop-up. Every entry except the grouping one runs its own handler. This is the
// only place DICOS_JOIN is reached. The Ouvrir entry is flagged Bold.
const C::Item kPopupListe[] = {
    {0, u"RAffraichir1", u"Raffraichir", u"F5", u"", RUNS(RAffraichir1Click)},
    {0, u"Chargerledictionnaire1", u"Charger le dictionnaire", u"Ctrl+O", u"", RUNS(ChargerDictionnaireExecute)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"mnu_FICHIER_Read", u"Ouvrir", u"", u"", RUNS(mnu_FICHIER_ReadClick), C::Bold},
    {0, u"Renommer1", u"Renommer", u"F2", u"", RUNS(Renommer1Click)},
    {0, u"Supprimer1", u"Supprimer", u"", u"", RUNS(Supprimer1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Explorer1", u"Explorer", u"Ctrl+E", u"", RUNS(Explorer1Click)},
    {0, u"", u"-", u"", u"", kNothing},
    {0, u"Regrouperlesdictionnaires1", u"Regrouper les dictionnaires", u"Ctrl+G", u"DICOS_JOIN", kNothing},
};

// Each pop-up names in its third field the control it belongs to, and has no caption and no
// opening command. These control names are plain strings, so the compiler cannot catch a misspelt
// one.
const C::Menu kPopupMenus[] = {
    {u"Pop_QUESTIONS", u"", u"JvCheckListBox_QUESTION", kPopQuestions, kNothing},
    {u"Pop_MemoQuestions", u"", u"Memo_QUESTIONS", kPopMemoQuestions, kNothing},
    {u"Pop_DICext", u"", u"ValueListEditor_EXT", kPopDicExt, kNothing},
    {u"Pop_DIint", u"", u"ValueListEditor_INT", kPopDicInt, kNothing},
    {u"Pop_FUSION", u"", u"ValueListEditor_FUSION", kPopFusion, kNothing},
    {u"Pop_VELMORA", u"", u"ValueListEditor_VELMORA", kPopVelmora, kNothing},
    {u"Pop_MemoExt", u"", u"TRAMEL_EXT", kPopMemoExt, kNothing},
    {u"Pop_MemoInt", u"", u"TRAMEL_INT", kPopMemoInt, kNothing},
    {u"Pop_UNIVERSEL", u"", u"TRAMEL_ORVANTO", kPopUniversel, kNothing},
    {u"Popup_LISTE", u"", u"JvFileListBox1", kPopupListe, kNothing},
};

// ---- Tool bars ------------------------------------------------------------------------------

const char16_t *const kToolBar1[] = {u"DICO_EXT_SAVE", u"DICO_EXT_SAVEAS", u"DICO_EXT_CLEAR"};
// The internal dictionary's bar offers the same three commands as ToolBar1, on the DICO_INT
// actions.
const char16_t *const kToolBar4[] = {u"DICO_INT_SAVE", u"DICO_INT_SAVEAS", u"DICO_INT_CLEAR"};
// Save-as and generation for the fusion dictionary; reloading is left to the pop-up and the DICO
// menu.
const char16_t *const kToolBar6[] = {u"DICO_FUSION_SAVESA", u"DICO_FUSION_CREATE"};
// The external script's bar; TRA_EXT_PASTE is reached only from here.
const char16_t *const kToolBar2[] = {u"FUSION_EXT_INT", u"TRA_EXT_SAVEAS", u"TRA_EXT_CLEAR", u"TRA_EXT_PASTE"};
// FUSION_EXT_INT also stands on ToolBar2, so both script bars start the external translation;
// TRA_INT_COPY is reached only from here.
const char16_t *const kToolBar3[] = {u"FUSION_EXT_INT", u"FUSION_ORVANTO", u"TRA_INT_SAVEAS", u"TRA_INT_CLEAR",
                                     u"TRA_INT_COPY"};
// The universal script's bar; TRA_UNI_OPEN is also in the TRAMEL menu and TRA_UNI_SAVEAS in its
// Universel submenu.
const char16_t *const kToolBar5[] = {u"FUSION_ORVANTO", u"TRA_UNI_SAVEAS", u"TRA_UNI_OPEN", u"TRA_UNI_CLEAR"};

// Each bar pairs its name with the action names it shows, in the order listed. The bars are
// written here as 1, 4, 6, 2, 3, 5, and toolBars() returns them in that order.
const C::ToolBar kToolBars[] = {
    {u"ToolBar1", kToolBar1}, {u"ToolBar4", kToolBar4}, {u"ToolBar6", kToolBar6},
    {u"ToolBar2", kToolBar2}, {u"ToolBar3", kToolBar3}, {u"ToolBar5", kToolBar5},
};

#undef RUNS

} // namespace

// The span points at a table of static storage, so it stays valid for the whole run of the program
// and nothing is copied; the same holds for the three accessors below.
std::span<const CommandMap::Action> CommandMap::actions()
{
    return kActions;
}

// The seven menus of kMainMenu, Fichier first and ? last.
std::span<const CommandMap::Menu> CommandMap::mainMenu()
{
    return kMainMenu;
}

// The ten pop-ups, each tied to its control by name.
std::span<const CommandMap::Menu> CommandMap::popupMenus()
{
    return kPopupMenus;
}

// The six tool bars, in table order.
std::span<const CommandMap::ToolBar> CommandMap::toolBars()
{
    return kToolBars;
}

} // namespace orvanto
