/*
 * Drives the main window's dictionary commands (save, save as, load and fusion generation) through
 * a test window fixture. Each test then checks the grids' rows, the page captions, the bytes
 * written in the fixture's folder, the DICO section of the settings file and the file list. Each
 * command runs through runCommand with a handler member pointer. The fixture's scripted dialogs
 * are given the save-as answer (a path or a cancel) beforehand, and they record every message
 * shown. Table-driven suites run one check against the external, internal, fusion and Velmora
 * variants through parameter structs holding member pointers. Several tests chain a load and a
 * save to check what the load leaves for the following save, including encodings and a backup
 * copy.
 */
#include "window_fixture.h"

#include "platform/host/file_dialog_object.h"
#include "platform/text/dictionary_file.h"
#include "platform/text/key_value_strings.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "support/qt_printers.h"
#include "support/text_test_helpers.h"
#include "utility/kx32_ini.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using orvanto::test::hexBytes;
using orvanto::test::PrintTo;

// Builds the exact duplicate-key message, so tests can compare whole error lists instead of
// matching fragments; for key "<a>" it quotes <a> between double quotes.
QString duplicateText(const QString &key)
{
    return u"Une clé nommée \""_s + key + u"\" existe déjà"_s;
}

// Reads a grid's current rows as "key=value" strings, the form used by every expectation below.
QStringList lines(const KeyValueGrid *grid)
{
    return grid->strings().lines();
}

// Fixture for the non-parameterised tests, adding shortcuts over the window's command runner, its
// settings file and the fixture folder.
class DictionaryCommands : public test::WindowFixture
{
protected:
    // Runs a handler under the action name "test"; it returns false when the command reports
    // failure, after the command has shown its error through the scripted dialogs.
    bool run(TForm1::Handler handler) { return window().runCommand(u"test"_s, handler); }

    // Reads a key of the DICO section, falling back to "(aucun)" when the key was never written;
    // tests use that fallback to prove that a failed command recorded no path.
    QString setting(const QString &key)
    {
        return INI_ReadString(u"DICO"_s, key, u"(aucun)"_s, window().settingsFile());
    }
    // Records a dictionary path as a previous save would, so a following load finds it.
    void storeSetting(const QString &key, const QString &value)
    {
        INI_WriteString(u"DICO"_s, key, value, window().settingsFile());
    }
    // Joins the name with a forward slash, the form the recorded settings are compared against.
    QString programFile(const QString &name) const { return folder.path() + u'/' + name; }
    // Reflects the list box as last refreshed, not the folder on disk, so a file written behind
    // the window's back is absent until something refreshes it.
    bool listed(const QString &name) { return window().JvFileListBox1->entries().contains(name); }
};

// --- Saving the working copies --------------------------------------------------------------

TEST_F(DictionaryCommands, SavingTheExternalDictionaryTidiesAllFourThenWritesItUnderItsLabel)
{
    // The four grids start untidy; saving the external dictionary tidies all of them, but only the
    // external one is written to disk.
    TForm1 &w = window();
    w.ValueListEditor_EXT->strings().replaceAll({u"<NOM> = £[SG : nom]# "_s});
    w.ValueListEditor_INT->strings().replaceAll({u" <NOM>=$NOM : x"_s});
    w.ValueListEditor_FUSION->strings().replaceAll({u"£[SG : nom]#=$NOM : x"_s});
    w.ValueListEditor_VELMORA->strings().replaceAll({u"<AGE>= £[SG : age]#"_s});

    // Tidying trims spaces around keys and at the start of values; external, internal and fusion
    // values lose everything from their first colon on, while the Velmora value keeps it whole.
    ASSERT_TRUE(run(&TForm1::DICO_EXT_SAVEExecute));

    // The header rows each tidied grid gains at its top, empty because none of the grids had them.
    const QStringList headers = {u"<_AUTEUR>="_s, u"<_CODE>="_s, u"<_TITRE>="_s};
    EXPECT_EQ(lines(w.ValueListEditor_EXT), headers + QStringList{u"<NOM>=£[SG "_s});
    EXPECT_EQ(lines(w.ValueListEditor_INT), headers + QStringList{u"<NOM>=$NOM "_s});
    EXPECT_EQ(lines(w.ValueListEditor_FUSION), headers + QStringList{u"£[SG : nom]#=$NOM "_s});
    EXPECT_EQ(lines(w.ValueListEditor_VELMORA), headers + QStringList{u"<AGE>=£[SG : age]#"_s});

    // Every line ends with CRLF, the last one included, and the file holds only the tidied
    // external grid.
    EXPECT_EQ(folder.read(u"Externe.DICO"_s),
              QByteArray("<_AUTEUR>=\r\n<_CODE>=\r\n<_TITRE>=\r\n<NOM>=\xA3[SG \r\n"));
    // A successful save records the full path, adds the file to the list and sets the caption from
    // the file's base name.
    EXPECT_EQ(setting(u"EXTERNE"_s), programFile(u"Externe.DICO"_s));
    EXPECT_TRUE(listed(u"Externe.DICO"_s));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"Externe"_s);
    // The internal grid was tidied in memory only; no internal file is written.
    EXPECT_FALSE(folder.exists(u"Interne.DICO"_s));
}

// One row of the working-copy table, naming what differs between the external and internal saves.
struct WorkingCopyCase
{
    // Becomes the test's name through the generator lambda, so it must stay a valid gtest name of
    // letters, digits and underscores.
    const char *label;
    TForm1::Handler save;
    // Member pointer applied as w.*page to reach this row's dictionary page on the fixture's
    // window.
    TabSheet *TForm1::*page;
    const char16_t *defaultLabel;
    const char16_t *settingsKey;
};

// Parameterised fixture with an empty body; each row carries everything the shared test needs.
class WorkingCopySave : public test::WindowFixture, public testing::WithParamInterface<WorkingCopyCase>
{
};

TEST_P(WorkingCopySave, AnEmptyLabelBecomesTheDefaultWorkingName)
{
    // GetParam returns the current row of the table instantiated below.
    const WorkingCopyCase &c = GetParam();
    TForm1 &w = window();
    (w.*c.page)->setCaption(QString());
    // The empty caption set just above is what makes the save fall back to the default label.
    ASSERT_TRUE(w.runCommand(u"test"_s, c.save));
    const QString label = QString::fromUtf16(c.defaultLabel);
    // An empty caption is replaced by "~EXTERNE" or "~INTERNE", and the file takes that label plus
    // ".DICO", e.g. "~EXTERNE.DICO" under the program folder.
    EXPECT_EQ((w.*c.page)->caption(), label);
    EXPECT_TRUE(folder.exists(label + u".DICO"_s));
    EXPECT_EQ(INI_ReadString(u"DICO"_s, QString::fromUtf16(c.settingsKey), QString(), w.settingsFile()),
              folder.path() + u'/' + label + u".DICO"_s);
    // The script pages keep their labels.
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"Externe"_s);
    // Only the dictionary page is relabelled; the script pages keep their labels.
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"Interne"_s);
}

// The lambda names each instance after its row label, e.g.
// Table/WorkingCopySave.AnEmptyLabelBecomesTheDefaultWorkingName/nominal_internal.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkingCopySave,
    testing::Values(WorkingCopyCase{"nominal_external", &TForm1::DICO_EXT_SAVEExecute, &TForm1::TabSheet_DIC_EXT,
                                    u"~EXTERNE", u"EXTERNE"},
                    WorkingCopyCase{"nominal_internal", &TForm1::DICO_INT_SAVEExecute, &TForm1::TabSheet_DIC_INT,
                                    u"~INTERNE", u"INTERNE"}),
    [](const testing::TestParamInfo<WorkingCopyCase> &info) { return std::string(info.param.label); });

// An existing "interne.dico" matches the working name case-insensitively, so the save overwrites
// it and records that spelling rather than creating a second "Interne.DICO" beside it.
TEST_F(DictionaryCommands, ASaveReplacesTheWorkingCopyUnderTheLetterCaseItAlreadyHas)
{
    folder.write(u"interne.dico"_s, "ancien\r\n");
    ASSERT_TRUE(run(&TForm1::DICO_INT_SAVEExecute));
    EXPECT_EQ(folder.read(u"interne.dico"_s), QByteArray("<_AUTEUR>=\r\n<_CODE>=\r\n<_TITRE>=\r\n"));
    EXPECT_FALSE(folder.exists(u"Interne.DICO"_s));
    EXPECT_EQ(setting(u"INTERNE"_s), programFile(u"interne.dico"_s));
}

// The subfolder exists, so only the separator in the caption can cause the refusal; the result is
// one error starting with the write-failure text, no file and no recorded setting.
TEST_F(DictionaryCommands, ALabelHoldingAFolderSeparatorIsRefusedAndNothingIsWritten)
{
    TForm1 &w = window();
    folder.mkdir(u"sous"_s);
    w.TabSheet_DIC_EXT->setCaption(u"sous/DICO"_s);
    EXPECT_FALSE(run(&TForm1::DICO_EXT_SAVEExecute));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().startsWith(u"Impossible d'écrire le fichier"_s));
    EXPECT_FALSE(folder.exists(u"sous/DICO.DICO"_s));
    EXPECT_EQ(setting(u"EXTERNE"_s), u"(aucun)"_s);
}

// The internal grid holds "<A>" and "<a>", keys that differ only in case; tidying it during the
// external save fails on the second key, so neither the file nor the setting is written.
TEST_F(DictionaryCommands, AFailedTidyingAbandonsTheSaveBeforeAnythingIsWritten)
{
    TForm1 &w = window();
    w.ValueListEditor_INT->strings().replaceAll({u"<A>=1"_s, u"<a> =2"_s});
    EXPECT_FALSE(run(&TForm1::DICO_EXT_SAVEExecute));
    // The message quotes the later spelling, "<a>", i.e. the row found to repeat an earlier key.
    EXPECT_EQ(dialogs.errors(), QStringList{duplicateText(u"<a>"_s)});
    EXPECT_FALSE(folder.exists(u"Externe.DICO"_s));
    EXPECT_EQ(setting(u"EXTERNE"_s), u"(aucun)"_s);
}

// The file is left readable but not writable by its owner, so the write fails; the old bytes
// survive and the setting stays unset, showing that the setting is recorded only after the file is
// written.
TEST_F(DictionaryCommands, AReadOnlyWorkingCopyStopsTheSaveBeforeTheSetting)
{
    const QString path = folder.write(u"Externe.DICO"_s, "<A>=lecture seule\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    EXPECT_FALSE(run(&TForm1::DICO_EXT_SAVEExecute));
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(folder.read(u"Externe.DICO"_s), QByteArray("<A>=lecture seule\r\n"));
    EXPECT_EQ(setting(u"EXTERNE"_s), u"(aucun)"_s);
}

// The fusion file takes both captions joined by an underscore plus ".OVX", here "CARDIO_MOI.OVX";
// it is written untidied, records no setting and is not added to the list.
TEST_F(DictionaryCommands, TheFusionAndVelmoraWorkingCopiesAreNamedAsTheyShouldBe)
{
    TForm1 &w = window();
    w.TabSheet_DIC_EXT->setCaption(u"CARDIO"_s);
    w.TabSheet_DIC_INT->setCaption(u"MOI"_s);
    w.ValueListEditor_FUSION->strings().replaceAll({u" pas tidy = x "_s});

    ASSERT_TRUE(run(&TForm1::DICO_FUSION_SAVEExecute));
    EXPECT_EQ(folder.read(u"CARDIO_MOI.OVX"_s), QByteArray(" pas tidy = x \r\n"));
    EXPECT_EQ(setting(u"EXTERNE"_s), u"(aucun)"_s);
    EXPECT_FALSE(listed(u"CARDIO_MOI.OVX"_s));

    // The Velmora copy has the fixed name "~VELMORA.DICO", and its saved header carries author
    // VELMORA and code 0.
    ASSERT_TRUE(run(&TForm1::DICO_VEL_SAVEExecute));
    EXPECT_TRUE(folder.read(u"~VELMORA.DICO"_s).startsWith("<_AUTEUR>=VELMORA\r\n<_CODE>=0\r\n"));
    EXPECT_EQ(setting(u"VELMORA"_s), programFile(u"~VELMORA.DICO"_s));
    EXPECT_TRUE(listed(u"~VELMORA.DICO"_s));
}

// --- Save as --------------------------------------------------------------------------------

struct SaveAsCase
{
    // Used as the instance name through the generator lambda below.
    const char *label;
    TForm1::Handler command;
    // Compared exactly, so the trailing space in the internal row's title is part of the
    // expectation.
    const char16_t *title;
    const char16_t *proposed;
    // Description and pattern pairs in display order; filterIndex 1 selects the first pair.
    QList<FileFilter> filters;
    // The extension the dialog appends when the chosen name has none.
    const char16_t *defaultExtension;
};

// Parameterised fixture for the three save-as commands; the rows supply everything.
class SaveAsDialog : public test::WindowFixture, public testing::WithParamInterface<SaveAsCase>
{
};

TEST_P(SaveAsDialog, ShowsTheSharedSaveDialogSetForThatDictionary)
{
    const SaveAsCase &c = GetParam();
    TForm1 &w = window();
    w.TabSheet_DIC_EXT->setCaption(u"CARDIO"_s);
    w.TabSheet_DIC_INT->setCaption(u"MOI"_s);
    // A cancel lets the command return right after the dialog, so only the recorded request is
    // inspected.
    dialogs.answerCancel();
    ASSERT_TRUE(w.runCommand(u"test"_s, c.command));

    // last() is the request captured for the command just run.
    const FileDialogRequest &request = dialogs.last().request;
    EXPECT_EQ(request.title, QString::fromUtf16(c.title));
    EXPECT_EQ(request.fileName, QString::fromUtf16(c.proposed));
    EXPECT_EQ(request.initialFolder, w.programFolder());
    EXPECT_EQ(request.filters, c.filters);
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExtension, QString::fromUtf16(c.defaultExtension));
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_TRUE(request.pathMustExist);
}

// The external row proposes the bare caption, the internal row adds ".DICO", and the fusion row
// joins both captions; the filter patterns and descriptions differ in letter case between rows.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveAsDialog,
    testing::Values(
        SaveAsCase{"nominal_external_proposes_the_label_alone", &TForm1::DICO_EXT_SAVEASExecute,
                   u"Sauvegarder le dictionnaire EXTERNE", u"CARDIO",
                   {{u"DICO"_s, u"*.DICO"_s}, {u"Tous"_s, u"*.*"_s}}, u"DICO"},
        SaveAsCase{"nominal_internal_proposes_the_label_with_its_extension", &TForm1::DICO_INT_SAVEASExecute,
                   u"Sauvegarder le dictionnaire INTERNE ", u"MOI.DICO",
                   {{u"DICO"_s, u"*.dico"_s}, {u"TOUS"_s, u"*.*"_s}}, u"DICO"},
        SaveAsCase{"nominal_fusion_proposes_both_labels", &TForm1::DICO_FUSION_SAVESAExecute,
                   u"Sauvegarder le dictionnaire de FUSION", u"CARDIO_MOI",
                   {{u"OVX"_s, u"*.OVX"_s}, {u"Tous"_s, u"*.*"_s}}, u"OVX"}),
    [](const testing::TestParamInfo<SaveAsCase> &info) { return std::string(info.param.label); });

// The answer "…/cardio" has no extension, so the dialog's default gives "cardio.DICO" in the
// subfolder; both external pages take the upper-cased base name "CARDIO", and the setting records
// the path outside the program folder.
TEST_F(DictionaryCommands, SavingTheExternalDictionaryAsAChosenNameRelabelsBothExternalPages)
{
    TForm1 &w = window();
    const QString elsewhere = folder.mkdir(u"ailleurs"_s);
    w.ValueListEditor_EXT->strings().replaceAll({u" <NOM> =n "_s});
    dialogs.answerPath(elsewhere + u"/cardio"_s);

    ASSERT_TRUE(run(&TForm1::DICO_EXT_SAVEASExecute));
    // Saving under a chosen name does not tidy.
    EXPECT_EQ(folder.read(u"ailleurs/cardio.DICO"_s), QByteArray(" <NOM> =n \r\n"));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"CARDIO"_s);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"CARDIO"_s);
    EXPECT_EQ(setting(u"EXTERNE"_s), elsewhere + u"/cardio.DICO"_s);
}

// The internal save-as relabels only its dictionary page; the internal script page keeps
// "Interne".
TEST_F(DictionaryCommands, SavingTheInternalDictionaryAsAChosenNameLeavesTheScriptPageLabel)
{
    TForm1 &w = window();
    dialogs.answerPath(programFile(u"moi.dico"_s));
    ASSERT_TRUE(run(&TForm1::DICO_INT_SAVEASExecute));
    EXPECT_TRUE(folder.exists(u"moi.dico"_s));
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"MOI"_s);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"Interne"_s);
    EXPECT_EQ(setting(u"INTERNE"_s), programFile(u"moi.dico"_s));
}

// "paire" gains ".OVX" and is written as is; no caption or setting changes.
TEST_F(DictionaryCommands, SavingTheFusionDictionaryAsAChosenNameChangesNoLabelNorSetting)
{
    TForm1 &w = window();
    w.ValueListEditor_FUSION->strings().replaceAll({u"a=b"_s});
    dialogs.answerPath(programFile(u"paire"_s));
    ASSERT_TRUE(run(&TForm1::DICO_FUSION_SAVESAExecute));
    EXPECT_EQ(folder.read(u"paire.OVX"_s), QByteArray("a=b\r\n"));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"Externe"_s);
    EXPECT_EQ(setting(u"EXTERNE"_s), u"(aucun)"_s);
}

// The settings would record the chosen path with a blank for its line break, and the next start
// would not find the file: such a name is refused before anything is written.
TEST_F(DictionaryCommands, ASaveAsNameHoldingALineBreakIsRefusedBeforeAnythingIsWritten)
{
    // The chosen name holds a newline; one error mentioning "saut de ligne" is shown, and the
    // file, caption and setting stay untouched.
    TForm1 &w = window();
    dialogs.answerPath(programFile(u"a\nb.DICO"_s));
    EXPECT_FALSE(run(&TForm1::DICO_EXT_SAVEASExecute));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"saut de ligne"_s)) << dialogs.errors().first().toStdString();
    EXPECT_FALSE(folder.exists(u"a\nb.DICO"_s));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"Externe"_s);
    EXPECT_EQ(setting(u"EXTERNE"_s), u"(aucun)"_s);
}

// The file appears after the window opened, so the list lacks it until the cancelled save-as
// refreshes the list; the command still returns true.
TEST_F(DictionaryCommands, CancellingASaveAsWritesNothingButRefreshesTheFileList)
{
    TForm1 &w = window();
    ASSERT_FALSE(listed(u"arrivé.DICO"_s));
    folder.write(u"arrivé.DICO"_s, "<A>=1\r\n");
    dialogs.answerCancel();
    ASSERT_TRUE(run(&TForm1::DICO_EXT_SAVEASExecute));
    EXPECT_TRUE(listed(u"arrivé.DICO"_s));
    EXPECT_FALSE(folder.exists(u"Externe.DICO"_s));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"Externe"_s);
    EXPECT_EQ(setting(u"EXTERNE"_s), u"(aucun)"_s);
}

// --- Loading --------------------------------------------------------------------------------

TEST_F(DictionaryCommands, LoadingTheExternalDictionaryTakesTheRecordedFileWhereverItLies)
{
    // The recorded path points outside the program folder and to a mixed-case name; rows load in
    // file order with no header added, and both external pages take "CARDIO".
    TForm1 &w = window();
    const QString elsewhere = folder.mkdir(u"ailleurs"_s);
    folder.write(u"ailleurs/Cardio.dico"_s, "<NOM>=n\r\n<AGE>=a\r\n");
    storeSetting(u"EXTERNE"_s, elsewhere + u"/Cardio.dico"_s);

    ASSERT_TRUE(run(&TForm1::DICO_EXT_LOADExecute));
    EXPECT_EQ(lines(w.ValueListEditor_EXT), (QStringList{u"<NOM>=n"_s, u"<AGE>=a"_s}));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"CARDIO"_s);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"CARDIO"_s);
}

// With no INTERNE setting, the load searches the program folder for the internal working name in
// any letter case, finding "~Interne.dico"; the captions take the upper-cased base name.
TEST_F(DictionaryCommands, WithoutASettingTheWorkingCopyIsFoundUnderAnyLetterCase)
{
    TForm1 &w = window();
    folder.write(u"~Interne.dico"_s, "<MOI>=m\r\n");
    ASSERT_TRUE(run(&TForm1::DICO_INT_LOADExecute));
    EXPECT_EQ(lines(w.ValueListEditor_INT), QStringList{u"<MOI>=m"_s});
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"~INTERNE"_s);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"~INTERNE"_s);
}

struct MissingCase
{
    // Instance name for the generator lambda below.
    const char *label;
    // The load command under test; every row shares the setup in the test body.
    TForm1::Handler load;
};

// Parameterised fixture for the four loads that find no file.
class MissingDictionaryFile : public test::WindowFixture, public testing::WithParamInterface<MissingCase>
{
};

TEST_P(MissingDictionaryFile, IsSkippedWithoutAMessage)
{
    TForm1 &w = window();
    // EXTERNE points to a file that is never created.
    INI_WriteString(u"DICO"_s, u"EXTERNE"_s, folder.path() + u"/parti.DICO"_s, w.settingsFile());
    // A folder where the file should be does not count as a file.
    folder.mkdir(u"~INTERNE.DICO"_s);
    // Snapshots taken so the test can show that the failed loads leave these grids unchanged.
    const QStringList external = lines(w.ValueListEditor_EXT);
    const QStringList velmora = lines(w.ValueListEditor_VELMORA);

    ASSERT_TRUE(w.runCommand(u"test"_s, GetParam().load));
    // records() being empty means no dialog of any kind was shown, neither error nor notice.
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(lines(w.ValueListEditor_EXT), external);
    EXPECT_EQ(lines(w.ValueListEditor_VELMORA), velmora);
    // The fusion grid starts empty and must stay so.
    EXPECT_TRUE(lines(w.ValueListEditor_FUSION).isEmpty());
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"Externe"_s);
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"Interne"_s);
}

// Covers each of the four load commands once.
INSTANTIATE_TEST_SUITE_P(
    Table, MissingDictionaryFile,
    testing::Values(MissingCase{"edge_recorded_external_file_moved_away", &TForm1::DICO_EXT_LOADExecute},
                    MissingCase{"edge_internal_working_copy_is_a_folder", &TForm1::DICO_INT_LOADExecute},
                    MissingCase{"edge_no_fusion_file_for_these_labels", &TForm1::DICO_FUSION_LOADExecute},
                    MissingCase{"edge_no_velmora_working_copy", &TForm1::DICO_VEL_LOADExecute}),
    [](const testing::TestParamInfo<MissingCase> &info) { return std::string(info.param.label); });

// The fusion file exists only as "cardio_moi.ovx", so the load matches the joined captions without
// regard to case.
TEST_F(DictionaryCommands, TheFusionAndVelmoraDictionariesLoadFromTheirWorkingCopies)
{
    TForm1 &w = window();
    w.TabSheet_DIC_EXT->setCaption(u"CARDIO"_s);
    w.TabSheet_DIC_INT->setCaption(u"MOI"_s);
    folder.write(u"cardio_moi.ovx"_s, "a=b=c\r\n");
    folder.write(u"~VELMORA.DICO"_s, "<_AUTEUR>=VELMORA\r\n");

    ASSERT_TRUE(run(&TForm1::DICO_FUSION_LOADExecute));
    ASSERT_TRUE(run(&TForm1::DICO_VEL_LOADExecute));
    EXPECT_EQ(lines(w.ValueListEditor_FUSION), QStringList{u"a=b=c"_s});
    // The row splits at its first "=", giving key "a" and value "b=c".
    EXPECT_EQ(w.ValueListEditor_FUSION->strings().key(0), u"a"_s);
    EXPECT_EQ(lines(w.ValueListEditor_VELMORA), QStringList{u"<_AUTEUR>=VELMORA"_s});
    // Loading the fusion dictionary leaves the external caption as it was.
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"CARDIO"_s);
}

// The grid holds that file's first lines: the labels follow the file read, so that a save writes
// those lines under its name and not over the dictionary shown before.
TEST_F(DictionaryCommands, ALoadThatMeetsARepeatedKeyKeepsTheLinesBeforeItUnderTheFilesLabel)
{
    // The third line "<b>" repeats "<B>" in another case; the load keeps the two lines before it.
    TForm1 &w = window();
    const QString path = folder.write(u"Cardio.DICO"_s, "<A>=1\r\n<B>=2\r\n<b>=3\r\n<C>=4\r\n");
    storeSetting(u"EXTERNE"_s, path);

    // The load returns false, yet it has already replaced the grid and the captions.
    EXPECT_FALSE(run(&TForm1::DICO_EXT_LOADExecute));
    // The two messages are joined by CRLF; the second is built from the path and 3, the place of
    // "<b>" in the file.
    EXPECT_EQ(dialogs.errors(), QStringList{duplicateText(u"<b>"_s) + u"\r\n"_s + incompleteLoadText(path, 3)});
    EXPECT_EQ(lines(w.ValueListEditor_EXT), (QStringList{u"<A>=1"_s, u"<B>=2"_s}));
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"CARDIO"_s);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"CARDIO"_s);
}

TEST_F(DictionaryCommands, AFileWhoseBytesBreakItsMarkIsRefusedAndTheGridKeepsItsLines)
{
    // The file opens with the mark bytes but later holds a byte the mark's encoding cannot carry;
    // the error names the path in native separators.
    TForm1 &w = window();
    const QString path = folder.write(u"~INTERNE.DICO"_s, "\xEF\xBB\xBF<NOM>=caf\xE9\r\n");
    const QStringList before = lines(w.ValueListEditor_INT);

    EXPECT_FALSE(run(&TForm1::DICO_INT_LOADExecute));
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(QDir::toNativeSeparators(path)));
    // A refused file leaves the grid and caption exactly as they were.
    EXPECT_EQ(lines(w.ValueListEditor_INT), before);
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"Interne"_s);
}

// A dictionary cut short by a repeated key must not lose its other lines to the next save.
TEST_F(DictionaryCommands, TheSaveAfterAnIncompleteLoadKeepsTheOldFileBesideIt)
{
    // The load stops at "<a>" and keeps only "<A>=1" in the grid.
    const QByteArray original = "<A>=1\r\n<a>=2\r\n<B>=3\r\n";
    const QString path = folder.write(u"Externe.DICO"_s, original);
    storeSetting(u"EXTERNE"_s, path);
    EXPECT_FALSE(run(&TForm1::DICO_EXT_LOADExecute));

    // Before writing, the save copies the old file unchanged to "Externe.DICO.bak", so "<a>=2" and
    // "<B>=3" are not lost.
    ASSERT_TRUE(run(&TForm1::DICO_EXT_SAVEExecute));
    EXPECT_EQ(folder.read(u"Externe.DICO.bak"_s), original);
    EXPECT_EQ(folder.read(u"Externe.DICO"_s), QByteArray("<_AUTEUR>=\r\n<_CODE>=\r\n<_TITRE>=\r\n<A>=1\r\n"));
}

// --- Encodings kept through a load, a tidying and a save -----------------------------------

TEST_F(DictionaryCommands, AUtf8WorkingCopyKeepsItsMarkAndItsAccentsThroughATidiedSave)
{
    // A UTF-8 working copy with a mark, no setting recorded and lines in untidied order.
    TForm1 &w = window();
    folder.write(u"~EXTERNE.DICO"_s, "\xEF\xBB\xBF<NOM>= H\xC3\xA9l\xC3\xA8ne \xC5\x91 \r\n<_AUTEUR>=\xC3\x89lodie\r\n");
    ASSERT_TRUE(run(&TForm1::DICO_EXT_LOADExecute));
    // The caption confirms that "~EXTERNE.DICO" was the file that loaded.
    ASSERT_EQ(w.TabSheet_DIC_EXT->caption(), u"~EXTERNE"_s);

    ASSERT_TRUE(run(&TForm1::DICO_EXT_SAVEExecute));
    // Hex comparison gives readable failure output; the mark is kept, the author row moves to the
    // header block before code and title, and the value's surrounding spaces are trimmed.
    EXPECT_EQ(hexBytes(folder.read(u"~EXTERNE.DICO"_s)),
              hexBytes("\xEF\xBB\xBF<_AUTEUR>=\xC3\x89lodie\r\n<_CODE>=\r\n<_TITRE>=\r\n"
                       "<NOM>=H\xC3\xA9l\xC3\xA8ne \xC5\x91\r\n"));
}

TEST_F(DictionaryCommands, AWindows1252WorkingCopyKeepsItsBytes)
{
    // A file without the mark whose header is already complete and in order, so the tidied save
    // must reproduce every byte.
    const QByteArray bytes = "<_AUTEUR>=\xC9lodie\r\n<_CODE>=0\r\n<_TITRE>=Cardio \x80\r\n<NOM>=\xA3[SG\x9C\r\n";
    folder.write(u"~INTERNE.DICO"_s, bytes);
    ASSERT_TRUE(run(&TForm1::DICO_INT_LOADExecute));
    ASSERT_TRUE(run(&TForm1::DICO_INT_SAVEExecute));
    EXPECT_EQ(hexBytes(folder.read(u"~INTERNE.DICO"_s)), hexBytes(bytes));
}

// --- Generating the fusion dictionary -------------------------------------------------------

TEST_F(DictionaryCommands, GeneratingTheFusionDictionaryReplacesItsLinesAndNeitherSortsNorSaves)
{
    // Pairs each external value with the internal value of the same key, matched
    // case-insensitively ("<AGE>" with "<age>"), in external order; the code rows yield no pair.
    TForm1 &w = window();
    w.ValueListEditor_EXT->strings().replaceAll({u"<_CODE>=1"_s, u"<NOM>=n"_s, u"<AGE>=a"_s});
    w.ValueListEditor_INT->strings().replaceAll({u"<_CODE>=2"_s, u"<age>=$a"_s, u"<NOM>=$n"_s});
    w.ValueListEditor_FUSION->strings().replaceAll({u"vieux=x"_s});

    ASSERT_TRUE(run(&TForm1::DICO_FUSION_CREATEExecute));
    EXPECT_EQ(lines(w.ValueListEditor_FUSION), (QStringList{u"n=$n"_s, u"a=$a"_s}));
    // Generation only fills the grid; no .OVX file is written.
    EXPECT_FALSE(folder.exists(u"Externe_Interne.OVX"_s));
}

TEST_F(DictionaryCommands, AGenerationThatMeetsARepeatedExternalValueStopsWithThePairsBefore)
{
    // "v" and "V" are external values differing only in case; generation stops at "<C>", quotes
    // "V" and keeps the two pairs built before it.
    TForm1 &w = window();
    w.ValueListEditor_EXT->strings().replaceAll({u"<A>=v"_s, u"<B>=w"_s, u"<C>=V"_s});
    w.ValueListEditor_INT->strings().replaceAll({u"<A>=1"_s, u"<B>=2"_s, u"<C>=3"_s});

    EXPECT_FALSE(run(&TForm1::DICO_FUSION_CREATEExecute));
    EXPECT_EQ(dialogs.errors(), QStringList{duplicateText(u"V"_s)});
    EXPECT_EQ(lines(w.ValueListEditor_FUSION), (QStringList{u"v=1"_s, u"w=2"_s}));
}

} // namespace
} // namespace orvanto
