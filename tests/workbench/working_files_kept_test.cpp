// What the program writes never replaces text the user has not seen: a file this run did not
// load (or whose load failed, or that another program changed since) is kept as NAME.bak before
// a save replaces it. Each case below once lost that text.

#include "file_panel_fixture.h"
#include "window_fixture.h"

#include "platform/widgets/check_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/messages.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// What a dictionary grid holds at start, once tidied: what a close writes when nothing loaded.
const QByteArray kDesignLines = "<_AUTEUR>=\r\n<_CODE>=\r\n<_TITRE>=\r\n";

// A dictionary of a real size: 2,000 entries.
QByteArray largeDictionary(const char *author)
{
    QByteArray bytes = QByteArray("<_AUTEUR>=") + author + "\r\n";
    for (int i = 0; i < 2000; ++i)
        bytes += "<CLE_" + QByteArray::number(i) + ">=\xA3[SG : valeur " + QByteArray::number(i) + "]#\r\n";
    return bytes;
}

// Bytes that break the UTF-8 mark they start with: no load can take them.
const QByteArray kBroken = "\xEF\xBB\xBF<NOM>=caf\xE9\r\n";

class WorkingFilesKept : public test::WindowFixture
{
protected:
    QString settingsPath() const { return folder.file(u"orvanto.INI"_s); }
    void storeSetting(const QString &section, const QString &key, const QString &value)
    {
        INI_WriteString(section, key, value, settingsPath());
    }

    QStringList backups() const
    {
        return QDir(folder.path()).entryList({u"*.bak"_s}, QDir::Files, QDir::Name);
    }

    bool run(TForm1 &w, TForm1::Handler handler) { return w.runCommand(u"test"_s, handler); }
};

// ---- A start that did not load the file the close writes -----------------------------------------

TEST_F(WorkingFilesKept, DictionariesOfAnEarlierRunInAFolderWithoutSettingsSurviveAStartAndAClose)
{
    // A copied or renamed program finds no settings: its loads look for ~EXTERNE.DICO.
    const QByteArray external = largeDictionary("Dupont");
    const QByteArray internal = largeDictionary("Martin");
    folder.write(u"Externe.DICO"_s, external);
    folder.write(u"Interne.DICO"_s, internal);

    ASSERT_TRUE(closeWindow(shownWindow()));

    EXPECT_EQ(folder.read(u"Externe.DICO"_s), kDesignLines);
    EXPECT_EQ(folder.read(u"Externe.DICO.bak"_s), external);
    EXPECT_EQ(folder.read(u"Interne.DICO"_s), kDesignLines);
    EXPECT_EQ(folder.read(u"Interne.DICO.bak"_s), internal);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(WorkingFilesKept, ADictionaryOfTheLabelsNameSurvivesWhenTheRecordedFileIsGone)
{
    // The recorded dictionary lay on a USB stick that is no longer there.
    storeSetting(u"DICO"_s, u"EXTERNE"_s, folder.file(u"cle-usb/Cardio.DICO"_s));
    const QByteArray external = largeDictionary("Dupont");
    folder.write(u"Externe.DICO"_s, external);

    ASSERT_TRUE(closeWindow(shownWindow()));

    EXPECT_EQ(folder.read(u"Externe.DICO"_s), kDesignLines);
    EXPECT_EQ(folder.read(u"Externe.DICO.bak"_s), external);
}

TEST_F(WorkingFilesKept, TheInternalAndUniversalScriptsWorkingCopiesSurviveAStartAndAClose)
{
    // The start does not reload these two scripts, but the close writes their working copies.
    folder.write(u"~INTERNE.TRAMEL"_s, "texte interne");
    folder.write(u"~ORVANTO.TRAU"_s, "texte universel");

    ASSERT_TRUE(closeWindow(shownWindow()));

    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL"_s), QByteArray());
    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL.bak"_s), QByteArray("texte interne"));
    EXPECT_EQ(folder.read(u"~ORVANTO.TRAU"_s), QByteArray());
    EXPECT_EQ(folder.read(u"~ORVANTO.TRAU.bak"_s), QByteArray("texte universel"));

    // The next run's close finds empty working copies: the copies of the text stay.
    ASSERT_TRUE(closeWindow(*nextRun()));
    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL.bak"_s), QByteArray("texte interne"));
    EXPECT_EQ(folder.read(u"~ORVANTO.TRAU.bak"_s), QByteArray("texte universel"));
}

TEST_F(WorkingFilesKept, EditsAfterTheExternalScriptsSaveAsSurviveTheNextRun)
{
    TForm1 &first = shownWindow();
    first.TRAMEL_EXT->setText(u"version enregistrée"_s);
    dialogs.answerPath(folder.file(u"essai.TRAMEL"_s));
    ASSERT_TRUE(run(first, &TForm1::TRA_EXT_SAVEASExecute));
    first.TRAMEL_EXT->setText(u"version modifiée ensuite"_s);
    ASSERT_TRUE(closeWindow(first));
    // The edits reach only the working copy; the next start reloads essai.TRAMEL.
    ASSERT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("version modifi\xE9" "e ensuite"));

    const std::unique_ptr<TForm1> second = nextRun();
    ASSERT_EQ(second->TRAMEL_EXT->text(), u"version enregistrée"_s);
    ASSERT_TRUE(closeWindow(*second));

    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("version enregistr\xE9" "e"));
    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL.bak"_s), QByteArray("version modifi\xE9" "e ensuite"));
    EXPECT_EQ(folder.read(u"essai.TRAMEL"_s), QByteArray("version enregistr\xE9" "e"));
}

// ---- A reload that fails while the program runs ------------------------------------------------

struct FailedReloadCase
{
    const char *intent;
    QString name;              // the working file, loaded at start, then changed outside
    QByteArray loaded;         // what it holds at start
    TForm1::Handler reload;
    friend void PrintTo(const FailedReloadCase &c, std::ostream *os) { *os << c.intent; }
};

class FailedReload : public WorkingFilesKept, public testing::WithParamInterface<FailedReloadCase>
{
};

TEST_P(FailedReload, KeepsTheFileThatFailedBeforeTheCloseWritesTheOldContentOverIt)
{
    const FailedReloadCase &c = GetParam();
    folder.write(c.name, c.loaded);
    TForm1 &w = shownWindow();
    ASSERT_TRUE(dialogs.errors().isEmpty()) << c.intent;

    folder.write(c.name, kBroken);
    EXPECT_FALSE(run(w, c.reload)) << c.intent;
    ASSERT_EQ(dialogs.errors().size(), 1) << c.intent;

    ASSERT_TRUE(closeWindow(w)) << c.intent;
    EXPECT_EQ(folder.read(c.name + u".bak"_s), kBroken) << c.intent;
    EXPECT_NE(folder.read(c.name), kBroken) << c.intent;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedReload,
    testing::Values(
        FailedReloadCase{"nominal: the external dictionary", u"~EXTERNE.DICO"_s, "<NOM>=nom\r\n",
                         &TForm1::DICO_EXT_LOADExecute},
        FailedReloadCase{"nominal: the question list", u"~ORVANTO.DICU"_s, "<NOM>\r\n",
                         &TForm1::DICO_QUESTIONS_LOADExecute},
        FailedReloadCase{"nominal: the external script", u"~EXTERNE.TRAMEL"_s, "script", &TForm1::TRA_EXT_LOADExecute},
        FailedReloadCase{"nominal: Velmora's dictionary", u"~VELMORA.DICO"_s, "<_AUTEUR>=VELMORA\r\n",
                         &TForm1::DICO_VEL_LOADExecute}),
    test::IntentName());

// ---- A working copy edited in the text editor ----------------------------------------------------

TEST_F(WorkingFilesKept, AnEditSavedInTheTextEditorAfterOuvrirSurvivesTheClose)
{
    TForm1 &w = shownWindow();
    w.TRAMEL_INT->setText(u"mon script"_s);
    ASSERT_TRUE(run(w, &TForm1::TRA_INT_OPENExecute));
    ASSERT_EQ(shell.calls.size(), 1);
    // The user corrects the script in the text editor and saves it there.
    folder.write(u"~INTERNE.TRAMEL"_s, "mon script corrig\xE9 dans l'\xE9" "diteur");

    ASSERT_TRUE(closeWindow(w));

    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL"_s), QByteArray("mon script"));
    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL.bak"_s), QByteArray("mon script corrig\xE9 dans l'\xE9" "diteur"));
}

// ---- A write that loses characters ----------------------------------------------------------------

TEST_F(WorkingFilesKept, AUtf8ScriptWhoseCharactersWindows1252CannotHoldIsKeptBeforeTheCloseWritesQuestionMarks)
{
    const QByteArray original = "\xEF\xBB\xBFTension \xE2\x89\xA5 12 \xCE\xA9 \xE2\x9C\x93\r\n";
    folder.write(u"~EXTERNE.TRAMEL"_s, original);
    TForm1 &w = shownWindow();
    ASSERT_TRUE(w.TRAMEL_EXT->text().startsWith(u"Tension ≥ 12 Ω ✓"_s)) << w.TRAMEL_EXT->text().toStdString();

    // Saved twice in the run: the copy stays the file as it was loaded.
    ASSERT_TRUE(run(w, &TForm1::INI_SAVEExecute));
    ASSERT_TRUE(closeWindow(w));

    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("Tension ? 12 ? ?\r\n"));
    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL.bak"_s), original);
    const QString script = folder.file(u"~EXTERNE.TRAMEL"_s);
    EXPECT_EQ(dialogs.notices(), QStringList{lostCharactersKeptNoticeText(script, script + u".bak"_s,
                                                                          {u"≥"_s, u"Ω"_s, u"✓"_s})});
    const QStringList warnings = dialogs.messages(MessageKind::Warning);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings.first().contains(u"\"≥\" (U+2265)"_s)) << warnings.first().toStdString();
}

// ---- An ordinary session keeps no copies --------------------------------------------------------

TEST_F(WorkingFilesKept, RunsThatLoadWhatTheyWriteKeepNoCopy)
{
    TForm1 &first = shownWindow();
    first.TRAMEL_EXT->setText(u"externe"_s);
    first.TRAMEL_INT->setText(u"interne"_s);
    first.JvCheckListBox_QUESTION->addItem(u"<NOM>"_s);
    first.ValueListEditor_EXT->strings().setValue(u"<_AUTEUR>"_s, u"Dupont"_s);
    ASSERT_TRUE(closeWindow(first));

    ASSERT_TRUE(closeWindow(*nextRun()));
    ASSERT_TRUE(closeWindow(*nextRun()));
    EXPECT_EQ(backups(), QStringList{u"~INTERNE.TRAMEL.bak"_s})
        << "only the internal script, which no start reloads, is kept once";
    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL.bak"_s), QByteArray("interne"));
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// ---- A settings file that cannot be read -----------------------------------------------------------

TEST_F(WorkingFilesKept, ASettingsFileOver4MbIsNamedOnceAtStartAndNeverReplaced)
{
    QByteArray settings = "[OPTIONS]\r\nAUTOTRAD=1\r\n";
    settings.append(QByteArray(4 * 1024 * 1024, ';'));
    folder.write(u"orvanto.INI"_s, settings);
    const QString ini = QDir::toNativeSeparators(settingsPath());

    TForm1 &w = shownWindow();
    EXPECT_EQ(dialogs.errors(),
              QStringList{u"Le fichier de paramètres \"%1\" ne peut pas être lu : fichier trop volumineux (4 Mo au plus). "
                          u"Les réglages par défaut sont utilisés, et ce fichier ne sera pas modifié."_s.arg(ini)});
    EXPECT_FALSE(w.AUTO_TRAD->ticked());

    dialogs.clear();
    dialogs.answerOk();
    ASSERT_TRUE(closeWindow(w));
    EXPECT_EQ(dialogs.errors(),
              QStringList{u"Impossible d'écrire dans %1 : fichier trop volumineux (4 Mo au plus)"_s.arg(ini)});
    EXPECT_EQ(folder.read(u"orvanto.INI"_s), settings);
    EXPECT_TRUE(backups().isEmpty());
}

// ---- Copies kept while the program runs, and told --------------------------------------------------

class KeptWhileRunning : public test::FilePanelFixture
{
protected:
    void record(const QString &key, const QString &name, const QByteArray &bytes)
    {
        INI_WriteString(u"DICO"_s, key, folder.write(name, bytes), folder.file(u"orvanto.INI"_s));
    }

    bool save(TForm1::Handler handler) { return w->runCommand(u"test"_s, handler); }
};

// A colleague's dictionary holds author's expressions with a ":", which the tidying before each
// save cuts: the first save keeps the file as it was and says which values it cut; later saves
// keep nothing more. The internal page's values, cut by the same tidying, are kept at its save.
class ColonCut : public KeptWhileRunning
{
protected:
    void SetUp() override
    {
        record(u"EXTERNE"_s, u"COLLEGUE.DICO"_s, kColleague);
        record(u"INTERNE"_s, u"MOI.DICO"_s, kMine);
        KeptWhileRunning::SetUp();
    }

    static inline const QByteArray kColleague =
        "<_AUTEUR>=Lefevre\r\n<_CODE>=\r\n<_TITRE>=\r\n<AGE>=\xA3[SG : \xE2ge]#\r\n<NOM>=\xA3[SG : nom]#\r\n";
    static inline const QByteArray kMine = "<_AUTEUR>=Moi\r\n<_CODE>=\r\n<_TITRE>=\r\n<NOM>=$[PAT:NOM]\r\n";
};

TEST_F(ColonCut, TheFirstSaveKeepsTheUncutFileOnceAndANoticeNamesTheValuesCut)
{
    ASSERT_EQ(w->ValueListEditor_EXT->strings().value(u"<NOM>"_s), u"£[SG : nom]#"_s);
    const QString file = folder.file(u"COLLEGUE.DICO"_s);

    ASSERT_TRUE(save(&TForm1::DICO_EXT_SAVEExecute));
    EXPECT_TRUE(folder.read(u"COLLEGUE.DICO"_s).contains("<NOM>=\xA3[SG \r\n"));
    EXPECT_EQ(folder.read(u"COLLEGUE.DICO.bak"_s), kColleague);
    EXPECT_EQ(dialogs.notices(), QStringList{cutValuesKeptNoticeText(file, file + u".bak"_s,
                                                                     {u"£[SG : âge]#"_s, u"£[SG : nom]#"_s})});

    // Saved again, the file holds no uncut value any more: the copy stays the original.
    ASSERT_TRUE(save(&TForm1::DICO_EXT_SAVEExecute));
    EXPECT_EQ(folder.read(u"COLLEGUE.DICO.bak"_s), kColleague);
    EXPECT_EQ(dialogs.notices().size(), 1);

    ASSERT_TRUE(closeWindow(*w));
    EXPECT_EQ(folder.read(u"MOI.DICO.bak"_s), kMine);
    EXPECT_TRUE(folder.read(u"MOI.DICO"_s).contains("<NOM>=$[PAT\r\n"));
    EXPECT_EQ(folder.read(u"COLLEGUE.DICO.bak"_s), kColleague);
}

// An outside program adds a line to the dictionary a page shows: the page's save keeps it as
// NAME.bak and says so. A load that fails afterwards leaves the page knowing what it wrote, so
// its next save keeps nothing: the copy of the outside line stays.
class OutsideEdit : public KeptWhileRunning
{
protected:
    void SetUp() override
    {
        record(u"EXTERNE"_s, u"ALPHA.DICO"_s, kAlpha);
        folder.write(u"BAD.DICO"_s, kBroken);
        KeptWhileRunning::SetUp();
    }

    static inline const QByteArray kAlpha = "<_AUTEUR>=Dupont\r\n<_CODE>=\r\n<_TITRE>=\r\n<NOM>=nom\r\n";
};

TEST_F(OutsideEdit, ItsCopySurvivesAFailedLoadAndTheNextSave)
{
    ASSERT_EQ(w->TabSheet_DIC_EXT->caption(), u"ALPHA"_s);
    const QByteArray outside = kAlpha + "<AGE>=ligne ajout\xE9" "e dehors\r\n";
    folder.write(u"ALPHA.DICO"_s, outside);

    w->ValueListEditor_EXT->strings().setValue(u"<NOM>"_s, u"nom modifié"_s);
    ASSERT_TRUE(save(&TForm1::DICO_EXT_SAVEExecute));
    ASSERT_EQ(folder.read(u"ALPHA.DICO.bak"_s), outside);
    const QString file = folder.file(u"ALPHA.DICO"_s);
    EXPECT_EQ(dialogs.notices(), QStringList{keptCopyNoticeText(file, file + u".bak"_s)});

    showFolder(folder.path());
    const QStringList shown = w->ValueListEditor_EXT->strings().lines();
    clickEntry(u"BAD.DICO"_s);
    ASSERT_EQ(dialogs.errors().size(), 1);
    ASSERT_EQ(w->ValueListEditor_EXT->strings().lines(), shown);
    ASSERT_EQ(w->TabSheet_DIC_EXT->caption(), u"ALPHA"_s);

    w->ValueListEditor_EXT->strings().setValue(u"<NOM>"_s, u"nom modifié encore"_s);
    ASSERT_TRUE(save(&TForm1::DICO_EXT_SAVEExecute));
    EXPECT_EQ(folder.read(u"ALPHA.DICO.bak"_s), outside);
    EXPECT_EQ(dialogs.notices().size(), 1);
    EXPECT_TRUE(folder.read(u"ALPHA.DICO"_s).contains("<NOM>=nom modifi\xE9 encore\r\n"));
}

// ---- A dictionary load stopped at a repeated key --------------------------------------------------

class RepeatedKeyLoad : public test::FilePanelFixture
{
};

TEST_F(RepeatedKeyLoad, TheSaveWritesTheLinesReadUnderTheirOwnFileAndLeavesTheDictionaryShownBeforeWhole)
{
    const QByteArray dupont = "<_AUTEUR>=Dupont\r\n<NOM>=\xA3[SG : nom]#\r\n";
    const QByteArray repeated = "<A>=1\r\n<a>=2\r\n<B>=3\r\n";
    folder.write(u"DUPONT_EXTERNE.DICO"_s, dupont);
    folder.write(u"DOUBLE.DICO"_s, repeated);
    showFolder(folder.path());

    clickEntry(u"DUPONT_EXTERNE.DICO"_s);
    ASSERT_EQ(w->TabSheet_DIC_EXT->caption(), u"DUPONT_EXTERNE"_s);
    clickEntry(u"DOUBLE.DICO"_s);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(), QStringList{u"<A>=1"_s});
    EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), u"DOUBLE"_s);

    ASSERT_TRUE(w->runCommand(u"test"_s, &TForm1::DICO_EXT_SAVEExecute));

    EXPECT_EQ(folder.read(u"DUPONT_EXTERNE.DICO"_s), dupont);
    EXPECT_EQ(folder.read(u"DOUBLE.DICO.bak"_s), repeated);
    EXPECT_EQ(folder.read(u"DOUBLE.DICO"_s), QByteArray("<_AUTEUR>=\r\n<_CODE>=\r\n<_TITRE>=\r\n<A>=1\r\n"));
}

} // namespace
} // namespace orvanto
