/*
 * Drives the main window through start, restore, save and close on a program folder, and checks
 * the settings file, the working dictionary and script files, and the dialogs and shell calls that
 * result. Each test writes its files into the fixture's folder before calling window() or
 * shownWindow(), because the window reads them as it starts. nextRun() then starts a second window
 * on the same folder to check what a close left there. Commands are reached by finding a QAction
 * by its object name and triggering it. Parameterized suites feed hand-written settings to check
 * defaults and robustness.
 */
#include "window_fixture.h"

#include "platform/text/key_value_strings.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "utility/kx32_ini.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSplitter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// The question asked after a failed save; a Cancel answer keeps the window open and an OK answer
// lets it close.
const QString kCloseWithoutSaving = u"Fermer sans enregistrer ?"_s;

// A window on a program folder that a test fills before the window starts, and that a second
// window can start on again after the first has closed, as the program does from one run to
// the next.
class Configuration : public test::WindowFixture
{
protected:
    // The name the tests read and write; the window also reads a settings file whose name differs
    // only in case, and the editor command opens it under that name.
    QString settingsPath() const { return folder.file(u"orvanto.INI"_s); }
    QString setting(const QString &section, const QString &key)
    {
        // Falls back to the marker (aucun) when the key is absent, so a missing setting never
        // equals a value a test expects.
        return INI_ReadString(section, key, u"(aucun)"_s, settingsPath());
    }
    void storeSetting(const QString &section, const QString &key, const QString &value)
    {
        // Writes straight into the file under a running window, standing for a hand edit that the
        // window only sees at its next restore or start.
        INI_WriteString(section, key, value, settingsPath());
    }

    // Finds the command by object name among the window's children; ASSERT_NE in a void helper
    // returns only from this helper, so a missing action fails the test while the caller goes on.
    void trigger(TForm1 &w, const QString &item)
    {
        auto *action = w.findChild<QAction *>(item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
    }
};

// ---- First start and the next one -------------------------------------------------------------

TEST_F(Configuration, FirstStartKeepsTheDesignAndTheDefaultsWithoutAnyMessage)
{
    // The design state is checked before shownWindow(); the pane height is only read after it.
    TForm1 &w = window();
    EXPECT_FALSE(w.chk_StayOnTop->isChecked());
    // The stored default, false, beats the design tick.
    EXPECT_FALSE(w.AUTO_TRAD->ticked());
    EXPECT_TRUE(w.AUTO_SAVE->ticked());
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(),
              (QStringList{u"<_AUTEUR>="_s, u"<_TITRE>="_s, u"<_CODE>="_s}));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"Externe"_s);
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"Interne"_s);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"Externe"_s);
    EXPECT_EQ(w.FileTypeWord, u"dico"_s);
    // No dialog of any kind, neither error nor question, was recorded during the start.
    EXPECT_TRUE(dialogs.records().isEmpty());

    shownWindow();
    EXPECT_EQ(w.scriptsPaneHeight(), 296);
    // Nothing is written before the close.
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(Configuration, FirstCloseWritesEverySettingAndWorkingCopyAndTheNextStartLoadsThem)
{
    TForm1 &w = shownWindow();
    // Taken before the close, so the expected Form1 value can be rebuilt from it.
    const QRect frame = w.frameGeometry();
    ASSERT_TRUE(closeWindow(w));
    EXPECT_TRUE(dialogs.records().isEmpty());

    // Form1 holds x:y:width:height of the frame; a frame at (10,20) sized 900x650 gives
    // 10:20:900:650.
    const QString placement = u"%1:%2:%3:%4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    const QString external = folder.file(u"Externe.DICO"_s);
    // The whole file is compared, so section order, CRLF line ends and native path separators are
    // all part of what is checked.
    EXPECT_EQ(QString::fromUtf8(folder.read(u"orvanto.INI"_s)),
              u"[orvanto]\r\nForm1=%1\r\n"
              u"[CASES_A_COCHER]\r\nchk_StayOnTop=0\r\n"
              u"[OPTIONS]\r\nAUTOTRAD=0\r\nAUTOSAVE=1\r\n"
              u"[DICO]\r\nEXTERNE=%2\r\nINTERNE=%3\r\nVELMORA=%4\r\n"
              u"[AFFICHAGE]\r\nTEXTE=296\r\n"_s.arg(placement, QDir::toNativeSeparators(external),
                                                    QDir::toNativeSeparators(folder.file(u"Interne.DICO"_s)),
                                                    QDir::toNativeSeparators(folder.file(u"~VELMORA.DICO"_s))));
    // Dictionary lines come out sorted by key, <_CODE> before <_TITRE>, while the question list
    // keeps the order shown, with the key alone on each line.
    EXPECT_EQ(folder.read(u"Externe.DICO"_s), QByteArray("<_AUTEUR>=\r\n<_CODE>=\r\n<_TITRE>=\r\n"));
    EXPECT_EQ(folder.read(u"~ORVANTO.DICU"_s), QByteArray("<_AUTEUR>\r\n<_TITRE>\r\n<_CODE>\r\n"));
    // Only the existence of the remaining working files is checked.
    for (const QString &name : {u"Interne.DICO"_s, u"Externe_Interne.OVX"_s, u"~VELMORA.DICO"_s,
                                u"~EXTERNE.TRAMEL"_s, u"~INTERNE.TRAMEL"_s, u"~ORVANTO.TRAU"_s})
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();

    const auto next = nextRun();
    // The label is now the stored file's base name in capitals, Externe.DICO giving EXTERNE, not
    // the design caption Externe.
    EXPECT_EQ(next->TabSheet_DIC_EXT->caption(), u"EXTERNE"_s);
    EXPECT_EQ(next->TabSheet_TRA_EXT->caption(), u"EXTERNE"_s);
    EXPECT_EQ(next->TabSheet_DIC_INT->caption(), u"INTERNE"_s);
    // The frame, not the inner geometry, round-trips: the next start places the window so its
    // frame matches.
    EXPECT_EQ(next->frameGeometry(), frame);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(Configuration, WhatTheUserChangedComesBackAtTheNextStart)
{
    TForm1 &w = shownWindow();
    w.setGeometry(140, 90, 1000, 700);
    // Lets the geometry change take effect before frameGeometry() is read.
    QCoreApplication::processEvents();
    const QRect frame = w.frameGeometry();
    // Stay on top is changed through the action named like the check box, the path the user takes.
    trigger(w, u"chk_StayOnTop"_s);
    w.AUTO_TRAD->setTicked(true);
    w.AUTO_SAVE->setTicked(false);
    w.setScriptsPaneHeight(350);
    QCoreApplication::processEvents();
    // Values without ":", which the tidying before each dictionary save cuts at.
    w.ValueListEditor_EXT->strings().append(u"<NOM>=£NOM#"_s);
    w.ValueListEditor_INT->strings().append(u"<NOM>=$nom"_s);
    // The accented value checks that Velmora's dictionary keeps its characters through save and
    // load.
    w.ValueListEditor_VELMORA->strings().setValue(u"<AGE>"_s, u"âge"_s);
    w.JvCheckListBox_QUESTION->addItem(u"<NOM>"_s);
    // The script keeps its ':' because only dictionary values are tidied before saving.
    w.TRAMEL_EXT->setText(u"Bonjour £[SG : nom]#"_s);
    ASSERT_TRUE(closeWindow(w));

    const auto next = nextRun();
    EXPECT_EQ(next->frameGeometry(), frame);
    EXPECT_TRUE(next->chk_StayOnTop->isChecked());
    // At a fresh start the ticked box also sets the stay-on-top style, unlike a restore on a
    // running window.
    EXPECT_TRUE(next->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(next->AUTO_TRAD->ticked());
    EXPECT_FALSE(next->AUTO_SAVE->ticked());
    EXPECT_EQ(next->scriptsPaneHeight(), 350);
    EXPECT_EQ(next->ValueListEditor_EXT->strings().value(u"<NOM>"_s), u"£NOM#"_s);
    EXPECT_EQ(next->ValueListEditor_INT->strings().value(u"<NOM>"_s), u"$nom"_s);
    EXPECT_EQ(next->ValueListEditor_VELMORA->strings().value(u"<AGE>"_s), u"âge"_s);
    EXPECT_EQ(next->JvCheckListBox_QUESTION->items().last(), u"<NOM>"_s);
    EXPECT_EQ(next->TRAMEL_EXT->text(), u"Bonjour £[SG : nom]#"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// ---- The two options --------------------------------------------------------------------------

struct OptionCase
{
    // Printed with each failed expectation so the failing case can be told apart.
    const char *intent;
    QByteArray stored; // the OPTIONS section as a user or a close left it
    // Ticks expected on AUTO_TRAD and AUTO_SAVE after the start.
    bool autoTrad;
    bool autoSave;
};

class StoredOptions : public Configuration, public testing::WithParamInterface<OptionCase>
{
};

TEST_P(StoredOptions, TickTheCheckBoxesAtStart)
{
    const OptionCase &c = GetParam();
    // The stored text follows the section header, so an empty stored value gives a file holding
    // only [OPTIONS].
    folder.write(u"orvanto.INI"_s, "[OPTIONS]\r\n" + c.stored);
    TForm1 &w = window();
    EXPECT_EQ(w.AUTO_TRAD->ticked(), c.autoTrad) << c.intent;
    EXPECT_EQ(w.AUTO_SAVE->ticked(), c.autoSave) << c.intent;
}

// Values that are not numbers fall back to the same defaults as absent ones: AUTOTRAD off and
// AUTOSAVE on.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredOptions,
    testing::Values(OptionCase{"nominal: nothing stored gives Traduction Auto off and Sauvegarde Auto on", "", false,
                               true},
                    OptionCase{"nominal: both ticked at close", "AUTOTRAD=1\r\nAUTOSAVE=1\r\n", true, true},
                    OptionCase{"nominal: Sauvegarde Auto unticked at close starts unticked", "AUTOSAVE=0\r\n", false,
                               false},
                    OptionCase{"robustness: a word is no number and gives the default",
                               "AUTOTRAD=oui\r\nAUTOSAVE=non\r\n", false, true}),
    test::IntentName());

TEST_F(Configuration, AGreyedOptionIsSavedAsOff)
{
    TForm1 &w = window();
    // Neither ticked nor unticked; the save writes this third state as 0.
    w.AUTO_SAVE->setCheckState(Qt::PartiallyChecked);
    ASSERT_TRUE(w.runCommand(u"INI_SAVEExecute"_s, &TForm1::INI_SAVEExecute));
    EXPECT_EQ(setting(u"OPTIONS"_s, u"AUTOSAVE"_s), u"0"_s);
}

TEST_F(Configuration, AnOptionEditedInTheFileIsTakenByRestoreAndOverwrittenByClose)
{
    TForm1 &w = shownWindow();
    // The file edit alone does not reach the running window, which still shows the tick.
    storeSetting(u"OPTIONS"_s, u"AUTOSAVE"_s, u"0"_s);
    EXPECT_TRUE(w.AUTO_SAVE->ticked());
    trigger(w, u"Restaurerlaconfiguration3"_s);
    EXPECT_FALSE(w.AUTO_SAVE->ticked());

    w.AUTO_SAVE->setTicked(true);
    // The close writes the window's current tick over the hand edit, so the file ends with 1.
    storeSetting(u"OPTIONS"_s, u"AUTOSAVE"_s, u"0"_s);
    ASSERT_TRUE(closeWindow(w));
    EXPECT_EQ(setting(u"OPTIONS"_s, u"AUTOSAVE"_s), u"1"_s);
}

// ---- Restore and save as commands ---------------------------------------------------------------

TEST_F(Configuration, RestoreReplacesUnsavedLinesByTheRecordedFileAndKeepsThemWithoutOne)
{
    TForm1 &w = shownWindow();
    // Neither line is saved: restore replaces the external one with the file that DICO/EXTERNE
    // names, while the internal one stays because no internal file is recorded.
    w.ValueListEditor_EXT->strings().append(u"<NON>=sauvé"_s);
    w.ValueListEditor_INT->strings().append(u"<GARDE>=ceci"_s);
    const QString external = folder.write(u"Dupont.DICO"_s, "<NOM>=dupont\r\n");
    storeSetting(u"DICO"_s, u"EXTERNE"_s, external);

    trigger(w, u"Restaurerlaconfiguration3"_s);
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), QStringList{u"<NOM>=dupont"_s});
    // The label follows the restored file's base name in capitals, Dupont.DICO giving DUPONT.
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"DUPONT"_s);
    EXPECT_TRUE(w.ValueListEditor_INT->strings().lines().contains(u"<GARDE>=ceci"_s));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(Configuration, SavingTheConfigurationWritesTheScriptsAndTidiedDictionariesAndKeepsTheWindowOpen)
{
    TForm1 &w = shownWindow();
    // Outer blanks and a ':' inside the value expose each tidy step: ' £[SG : nom]# ' trims to
    // '£[SG : nom]#', is cut at ':' to '£[SG ', and the second trim leaves '£[SG' in the pane.
    w.ValueListEditor_EXT->strings().append(u"<NOM>= £[SG : nom]# "_s);
    w.TRAMEL_EXT->setText(u"externe"_s);
    w.TRAMEL_INT->setText(u"interne"_s);
    w.TRAMEL_ORVANTO->setText(u"<NOM>"_s);

    trigger(w, u"Enregistrerlaconfiguration1"_s);
    // Unlike a close, saving the configuration leaves the window shown.
    EXPECT_TRUE(w.isVisible());
    // The external save tidies (trim, then cut at ":") and writes; the internal save tidies
    // again, which trims the blank the cut left.
    EXPECT_TRUE(w.ValueListEditor_EXT->strings().lines().contains(u"<NOM>=£[SG"_s));
    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("externe"));
    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL"_s), QByteArray("interne"));
    EXPECT_EQ(folder.read(u"~ORVANTO.TRAU"_s), QByteArray("<NOM>"));
    // The file was written between the cut and the second trim, so it still ends the value with a
    // blank.
    EXPECT_TRUE(folder.read(u"Externe.DICO"_s).contains("<NOM>=\xA3[SG \r\n"));
}

TEST_F(Configuration, TheExternalScriptsLabelLineBeatsTheExternalDictionarysLabel)
{
    folder.write(u"~EXTERNE.DICO"_s, "<NOM>=x\r\n");
    // The script's first line carries its label between | and ^ inside a comment; that label,
    // DUPONT, goes to the script tab, while the dictionary tab keeps its file's name.
    folder.write(u"~EXTERNE.TRAMEL"_s, "/* |DUPONT^ */\r\ntexte");
    TForm1 &w = window();
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"~EXTERNE"_s);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"DUPONT"_s);
}

TEST_F(Configuration, RestoreTicksStayOnTopButTheStyleWaitsForTheNextStart)
{
    TForm1 &w = shownWindow();
    storeSetting(u"CASES_A_COCHER"_s, u"chk_StayOnTop"_s, u"1"_s);
    trigger(w, u"Restaurerlaconfiguration3"_s);
    EXPECT_TRUE(w.chk_StayOnTop->isChecked());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Configuration, EmptyLabelsTakeTheirDefaultsAtRestore)
{
    TForm1 &w = shownWindow();
    // All five labels are blanked; restore gives the dictionary and script tabs back their working
    // file names, but the unified script tab has no default and stays blank.
    for (TabSheet *page : {w.TabSheet_DIC_EXT, w.TabSheet_DIC_INT, w.TabSheet_TRA_EXT, w.TabSheet_TRA_INT,
                           w.TabSheet_TRA_UNI})
        page->setCaption(QString());
    trigger(w, u"Restaurerlaconfiguration3"_s);
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"~EXTERNE"_s);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"~EXTERNE"_s);
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"~INTERNE"_s);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"~INTERNE"_s);
    EXPECT_EQ(w.TabSheet_TRA_UNI->caption(), QString());
}

TEST_F(Configuration, EditingTheConfigurationOpensTheSettingsFileUnderItsOwnName)
{
    // Written under a name differing in case; AUTOTRAD=1 being ticked shows the window read this
    // file, and the editor must receive this exact path.
    const QString ini = folder.write(u"ORVANTO.ini"_s, "[OPTIONS]\r\nAUTOTRAD=1\r\n");
    TForm1 &w = shownWindow();
    EXPECT_TRUE(w.AUTO_TRAD->ticked());
    trigger(w, u"Editerlaconfiguration1"_s);
    // Exactly one shell call: the text editor on the settings path, with an empty third field.
    EXPECT_EQ(shell.calls, (QList<test::RecordingShell::Call>{{test::RecordingShell::Kind::TextEditor, ini, {}}}));
}

// ---- Placement --------------------------------------------------------------------------------

TEST_F(Configuration, StoredPlacementIsBroughtOntoTheEnvironmentsWorkArea)
{
    // The left edge is beyond the work area's width, so the window moves in by the width it had
    // before the restore: its design width.
    folder.write(u"orvanto.INI"_s, "[orvanto]\r\nForm1=2000:50:800:600\r\n");
    TForm1 &w = shownWindow();
    // 1920 - 876 = 1044: the stored x of 2000 lies past the work area, so the left edge is pulled
    // in by the design width 876 rather than the stored 800, while y, width and height stay as
    // stored.
    EXPECT_EQ(w.frameGeometry(), QRect(1920 - 876, 50, 800, 600));
}

// Under a window manager the frame comes round the inside the window was designed with.
TEST_F(Configuration, FirstStartShowsTheDesignedInsideWhateverTheFrame)
{
    TForm1 &w = shownWindow();
    // Without a frame the size check below would prove nothing, so the test stops here.
    ASSERT_NE(w.frameGeometry().size(), w.geometry().size()) << "the platform draws no frame";
    // 876x585 stays the central widget's size; the frame is added around it rather than taken out
    // of it.
    EXPECT_EQ(w.centralWidget()->size(), QSize(876, 585));
}

// A stored width below what the layout needs comes out wider; the settings keep what was
// stored until the user moves or resizes the window.
TEST_F(Configuration, APlacementTheWindowCannotTakeWholeIsSavedAsStoredUntilTheUserChangesIt)
{
    folder.write(u"orvanto.INI"_s, "[orvanto]\r\nForm1=100:80:300:200\r\n");
    TForm1 &w = shownWindow();
    // The layout cannot be as narrow as 300, so the shown frame differs from what is stored.
    ASSERT_GT(w.frameGeometry().width(), 300);
    // A save right after start still writes the stored 100:80:300:200, not the wider frame.
    w.INI_SAVEExecute();
    EXPECT_TRUE(folder.read(u"orvanto.INI"_s).startsWith("[orvanto]\r\nForm1=100:80:300:200\r\n"));

    // Once the user moves the window, its real frame replaces the stored placement at close.
    w.move(120, 90);
    QCoreApplication::processEvents();
    const QRect frame = w.frameGeometry();
    ASSERT_TRUE(closeWindow(w));
    EXPECT_TRUE(folder.read(u"orvanto.INI"_s)
                    .startsWith(u"[orvanto]\r\nForm1=%1:%2:%3:%4\r\n"_s.arg(frame.x()).arg(frame.y())
                                    .arg(frame.width()).arg(frame.height()).toUtf8()));
}

TEST_F(Configuration, PlacementOfAnotherProgramNameIsNotRead)
{
    // The placement section is named after the program; a section with another name leaves the
    // design width of 876.
    folder.write(u"orvanto.INI"_s, "[outil]\r\nForm1=100:100:800:600\r\n");
    TForm1 &w = window();
    EXPECT_EQ(w.size().width(), 876);
}

TEST_F(Configuration, AMalformedPlacementIsIgnoredAndTheRestoreGoesOn)
{
    // Three fields instead of four: the placement is dropped, yet the OPTIONS section after it is
    // still read and no message is shown.
    folder.write(u"orvanto.INI"_s, "[orvanto]\r\nForm1=100:100:800\r\n[OPTIONS]\r\nAUTOTRAD=1\r\n");
    TForm1 &w = window();
    EXPECT_EQ(w.size().width(), 876);
    EXPECT_TRUE(w.AUTO_TRAD->ticked());
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Numbers edited by hand, or left by a damaged file: whatever 32-bit number is stored, the window
// starts without a message, its pane and frame within what it can show, and closes again.
struct StoredNumbersCase
{
    const char *intent;
    // The whole settings file text, written as is before the start.
    QByteArray settings;
};

class StoredNumbers : public Configuration, public testing::WithParamInterface<StoredNumbersCase>
{
};

TEST_P(StoredNumbers, LeaveAUsableWindow)
{
    const StoredNumbersCase &c = GetParam();
    folder.write(u"orvanto.INI"_s, c.settings);
    TForm1 &w = shownWindow();
    // The pane height must lie between 0 and the splitter's height, the frame must fit within 1920
    // by 1040, and the close must still succeed.
    EXPECT_GE(w.scriptsPaneHeight(), 0) << c.intent;
    EXPECT_LE(w.scriptsPaneHeight(), w.Splitter1->height()) << c.intent;
    EXPECT_LE(w.frameGeometry().width(), 1920) << c.intent;
    EXPECT_LE(w.frameGeometry().height(), 1040) << c.intent;
    EXPECT_TRUE(dialogs.records().isEmpty()) << c.intent;
    EXPECT_TRUE(closeWindow(w)) << c.intent;
}

// Cases cover a negative pane height, the lowest and highest 32-bit pane heights, and placements
// at both ends of int, one with all four fields zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredNumbers,
    testing::Values(
        StoredNumbersCase{"robustness: a negative pane height", "[AFFICHAGE]\r\nTEXTE=-40\r\n"},
        StoredNumbersCase{"robustness: the lowest pane height, with an empty placement",
                          "[orvanto]\r\nForm1=0:0:0:0\r\n[AFFICHAGE]\r\nTEXTE=-2147483648\r\n"},
        StoredNumbersCase{"robustness: the highest pane height", "[AFFICHAGE]\r\nTEXTE=2147483647\r\n"},
        StoredNumbersCase{"robustness: a placement at the top of int",
                          "[orvanto]\r\nForm1=2147483647:2147483647:2147483647:2147483647\r\n"},
        StoredNumbersCase{"robustness: a placement at the bottom of int",
                          "[orvanto]\r\nForm1=-2147483648:-2147483648:-2147483648:-2147483648\r\n"}),
    test::IntentName());

// ---- A restore step that fails --------------------------------------------------------------------

// Bytes that break the UTF-8 mark they start with: such a file cannot be loaded.
const QByteArray kBroken = "\xEF\xBB\xBF<NOM>=caf\xE9\r\n";

TEST_F(Configuration, EachFailedLoadShowsItsErrorAndTheOthersStillLoad)
{
    folder.write(u"~ORVANTO.DICU"_s, kBroken);
    folder.write(u"~EXTERNE.DICO"_s, kBroken);
    folder.write(u"~INTERNE.DICO"_s, "<NOM>=$nom\r\n");
    folder.write(u"~EXTERNE.TRAMEL"_s, "script");
    folder.write(u"orvanto.INI"_s, "[OPTIONS]\r\nAUTOTRAD=1\r\n[AFFICHAGE]\r\nTEXTE=250\r\n");

    TForm1 &w = shownWindow();
    const QStringList errors = dialogs.errors();
    // Only the two broken files give an error, in the order the start loads them: the question
    // list before the external dictionary.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.at(0).contains(QDir::toNativeSeparators(folder.file(u"~ORVANTO.DICU"_s))));
    EXPECT_TRUE(errors.at(1).contains(QDir::toNativeSeparators(folder.file(u"~EXTERNE.DICO"_s))));
    // The internal dictionary, the script, the options, the pane height, the file-type word and
    // the save folder are all set despite the earlier failures.
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"~INTERNE"_s);
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"script"_s);
    EXPECT_TRUE(w.AUTO_TRAD->ticked());
    EXPECT_EQ(w.scriptsPaneHeight(), 250);
    EXPECT_EQ(w.FileTypeWord, u"dico"_s);
    // The save folder is the program folder's SAUVE subfolder, with a trailing slash.
    EXPECT_EQ(w.DIR.sauve, folder.path() + u"/SAUVE/"_s);
}

struct FailedFileCase
{
    const char *intent;
    QString name;         // the working file that fails to load
    QByteArray settings;  // what points the load at it
};

class FileThatFailedAtStart : public Configuration, public testing::WithParamInterface<FailedFileCase>
{
};

// The save at close replaces these files: what they hold was never shown, so it is kept.
TEST_P(FileThatFailedAtStart, IsKeptAsBakBeforeTheCloseReplacesIt)
{
    const FailedFileCase &c = GetParam();
    QByteArray settings = c.settings;
    // %DIR% becomes the folder path with a trailing separator in native form, so the settings can
    // point at a file inside the folder.
    settings.replace("%DIR%", QDir::toNativeSeparators(folder.path() + u'/').toUtf8());
    folder.write(u"orvanto.INI"_s, settings);
    // Only the named file is broken, so exactly one error is expected at start.
    folder.write(c.name, kBroken);

    TForm1 &w = shownWindow();
    ASSERT_EQ(dialogs.errors().size(), 1) << c.intent;
    ASSERT_TRUE(closeWindow(w)) << c.intent;
    // The failed file's bytes survive under the .bak name, while the file itself now holds what
    // the close saved.
    EXPECT_EQ(folder.read(c.name + u".bak"_s), kBroken) << c.intent;
    EXPECT_NE(folder.read(c.name), kBroken) << c.intent;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileThatFailedAtStart,
    testing::Values(
        FailedFileCase{"nominal: the question list", u"~ORVANTO.DICU"_s, ""},
        FailedFileCase{"nominal: the external script", u"~EXTERNE.TRAMEL"_s, ""},
        FailedFileCase{"nominal: the external dictionary saved under its label", u"EXTERNE.DICO"_s,
                       "[DICO]\r\nEXTERNE=%DIR%EXTERNE.DICO\r\n"},
        FailedFileCase{"nominal: the fusion dictionary", u"Externe_Interne.OVX"_s, ""},
        FailedFileCase{"nominal: Velmora's dictionary", u"~VELMORA.DICO"_s, ""}),
    test::IntentName());

TEST_F(Configuration, AFileThatLoadsAtALaterRestoreIsSavedOverWithoutACopy)
{
    // The broken file fails at start, then a readable one replaces it and a restore loads it;
    // since its content was then shown, the close overwrites it and leaves no .bak.
    const QString questions = folder.write(u"~ORVANTO.DICU"_s, kBroken);
    TForm1 &w = shownWindow();
    folder.write(u"~ORVANTO.DICU"_s, "<NOM>\r\n");
    trigger(w, u"Restaurerlaconfiguration3"_s);
    ASSERT_EQ(w.JvCheckListBox_QUESTION->items(), QStringList{u"<NOM>"_s});

    ASSERT_TRUE(closeWindow(w));
    EXPECT_FALSE(QFile::exists(questions + u".bak"_s));
}

// ---- A save at close that fails ------------------------------------------------------------------

TEST_F(Configuration, AReadOnlySettingsFileIsNamedOnceTheWorkingFilesAreSavedAndTheCloseAsks)
{
    const QByteArray settings = "[OPTIONS]\r\nAUTOSAVE=1\r\n";
    const QString ini = folder.write(u"orvanto.INI"_s, settings);
    // Owner and group may read but not write, so every settings write is refused.
    ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    TForm1 &w = shownWindow();
    w.TRAMEL_EXT->setText(u"à garder"_s);
    const QString refused =
        u"Impossible d'écrire dans %1 : le fichier est en lecture seule"_s.arg(QDir::toNativeSeparators(ini));

    // Cancel is queued for the close question, so this close must fail and leave the window open.
    dialogs.answerCancel();
    EXPECT_FALSE(closeWindow(w));
    // Every settings write met the same refusal: it is named once.
    EXPECT_EQ(dialogs.errors(), QStringList{refused});
    EXPECT_EQ(dialogs.last().call, test::ScriptedDialogs::Call::Ask);
    EXPECT_EQ(dialogs.last().text, kCloseWithoutSaving);
    // The settings file keeps exactly what it held before the close.
    EXPECT_EQ(folder.read(u"orvanto.INI"_s), settings);
    // The files after the refused settings were saved all the same.
    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("\xE0 garder"));
    for (const QString &name : {u"Externe.DICO"_s, u"Interne.DICO"_s, u"~VELMORA.DICO"_s, u"~ORVANTO.DICU"_s,
                                u"~INTERNE.TRAMEL"_s, u"~ORVANTO.TRAU"_s})
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();

    // Each close tries the whole save again; OK then closes without the settings.
    dialogs.clear();
    // OK this time: the close retries the whole save, meets the same refusal once more and then
    // closes.
    dialogs.answerOk();
    EXPECT_TRUE(closeWindow(w));
    EXPECT_EQ(dialogs.errors(), QStringList{refused});
    EXPECT_EQ(folder.read(u"orvanto.INI"_s), settings);
}

TEST_F(Configuration, SavingTheConfigurationWithAReadOnlySettingsFileOnlyShowsTheError)
{
    // An empty settings file made read-only, so the save meets the refusal on its first write.
    const QString ini = folder.write(u"orvanto.INI"_s, "");
    ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner));
    TForm1 &w = shownWindow();
    trigger(w, u"Enregistrerlaconfiguration1"_s);
    EXPECT_EQ(dialogs.errors(), QStringList{u"Impossible d'écrire dans %1 : le fichier est en lecture seule"_s.arg(
                                    QDir::toNativeSeparators(ini))});
    // The error is the only dialog: saving the configuration does not ask to close.
    EXPECT_EQ(dialogs.records().size(), 1);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Configuration, ACloseThatFailedSavesEverythingOnceTheFileCanBeWritten)
{
    // The script is made read-only only after start, so the start loads it and only the save meets
    // the refusal.
    const QString script = folder.write(u"~EXTERNE.TRAMEL"_s, "ancien");
    TForm1 &w = shownWindow();
    ASSERT_TRUE(QFile::setPermissions(script, QFileDevice::ReadOwner));
    w.TRAMEL_EXT->setText(u"nouveau"_s);

    dialogs.answerCancel();
    EXPECT_FALSE(closeWindow(w));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(QDir::toNativeSeparators(script)));
    // The save went on after the script: the pane height after it was written.
    EXPECT_EQ(setting(u"AFFICHAGE"_s, u"TEXTE"_s), u"296"_s);
    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("ancien"));

    // With write permission back, the next close saves the new script text and succeeds.
    ASSERT_TRUE(QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_TRUE(closeWindow(w));
    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("nouveau"));
    EXPECT_EQ(setting(u"AFFICHAGE"_s, u"TEXTE"_s), u"296"_s);
}

TEST_F(Configuration, QuitterShowsTheSavesErrorBeforeAskingWhetherToClose)
{
    const QString ini = folder.write(u"orvanto.INI"_s, "");
    ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner));
    TForm1 &w = shownWindow();

    dialogs.answerCancel();
    // Ctrl+Q goes through the quit command rather than a direct close; processEvents lets the key
    // reach it.
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Exactly two dialogs, the error first and the question second; Cancel keeps the window
    // visible.
    ASSERT_EQ(dialogs.records().size(), 2);
    EXPECT_EQ(dialogs.records().at(0).kind, MessageKind::Error);
    EXPECT_EQ(dialogs.records().at(1).text, kCloseWithoutSaving);
    EXPECT_TRUE(w.isVisible());
}

} // namespace
} // namespace orvanto
