// A save replaces only the bytes its own page showed: what another page wrote, the file a page
// showed before it loaded another, and what a copy put there are kept as NAME.bak first. And the
// close saves every file it can, however many fail. Each case below once lost text.

#include "file_panel_fixture.h"
#include "grid_editing_fixture.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/host/qt_dialogs.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "utility/kx32_ini.h"
#include "workbench/rules/drop_messages.h"
#include "workbench/rules/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Writes value under section and key in the test folder's orvanto.INI, the same file the settings
// checks below read back with INI_ReadString.
void storeSetting(const test::TempFolder &folder, const QString &section, const QString &key, const QString &value)
{
    INI_WriteString(section, key, value, folder.file(u"orvanto.INI"_s));
}

// ---- Settings that name one file for both dictionary pages --------------------------------------

class OneFileInTwoPages : public test::GridEditingFixture
{
protected:
    void SetUp() override
    {
        // The settings of an earlier run name one file for both pages.
        const QString shared = folder.write(u"X.DICO"_s, "<_AUTEUR>=Dupont\r\n<NOM>=nom\r\n");
        // Both pages are recorded with the same full path, the one folder.write returns.
        storeSetting(folder, u"DICO"_s, u"EXTERNE"_s, shared);
        storeSetting(folder, u"DICO"_s, u"INTERNE"_s, shared);
        // The working copy gets contents of its own, so the internal page's values show which file
        // it took.
        folder.write(u"~INTERNE.DICO"_s, kInternal);
        // The base SetUp runs last, so the files and settings above are already in place for it.
        GridEditingFixture::SetUp();
    }

    // The row is the key's index in the grid's strings plus one: in X.DICO, <NOM> sits at index 1,
    // which gives row 2.
    static int rowOf(const KeyValueGrid *grid, const QString &key) { return int(grid->strings().indexOfKey(key)) + 1; }

    // The author and <NOM> differ from those of X.DICO, so any mixing of the two files shows in
    // the checks.
    static inline const QByteArray kInternal = "<_AUTEUR>=Moi\r\n<NOM>=mon nom\r\n";
};

TEST_F(OneFileInTwoPages, TheInternalPageKeepsItsWorkingCopyTheUserIsToldOnceAndNoSaveWritesTheOthersFile)
{
    KeyValueGrid *external = w->ValueListEditor_EXT;
    // At the start the external page keeps X, while the internal page shows its working copy under
    // the label ~INTERNE. Exactly one warning tells the user which label was taken.
    ASSERT_EQ(w->TabSheet_DIC_EXT->caption(), u"X"_s);
    EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"~INTERNE"_s);
    EXPECT_EQ(w->ValueListEditor_INT->strings().value(u"<NOM>"_s), u"mon nom"_s);
    EXPECT_EQ(dialogs.messages(MessageKind::Warning),
              QStringList{restoredLabelTakenText(u"INTERNE"_s, u"X"_s, u"EXTERNE"_s, u"~INTERNE"_s)});

    // The external page comes to the front, and processEvents lets the switch take effect before
    // the click on its grid.
    w->PageControl_DICOS->setActivePageIndex(0);
    QCoreApplication::processEvents();
    click(external, rowOf(external, u"<NOM>"_s));
    QTest::keyClicks(QApplication::focusWidget(), u" saisi"_s);
    // Clicking into the external script editor moves the focus out of the grid before the close.
    QTest::mouseClick(w->TRAMEL_EXT->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QCoreApplication::processEvents();
    ASSERT_TRUE(closeWindow(*w));

    // Each file holds only its own page's text, and no .bak appears: neither save found bytes that
    // another page wrote.
    EXPECT_TRUE(folder.read(u"X.DICO"_s).contains("<NOM>=nom saisi\r\n")) << folder.read(u"X.DICO"_s).constData();
    EXPECT_TRUE(folder.read(u"~INTERNE.DICO"_s).contains("<NOM>=mon nom\r\n"));
    EXPECT_FALSE(folder.exists(u"X.DICO.bak"_s));
    EXPECT_FALSE(folder.exists(u"~INTERNE.DICO.bak"_s));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    // The close adds no warning of its own, so the count stays at the one from the start.
    EXPECT_EQ(dialogs.messages(MessageKind::Warning).size(), 1) << "told once, at the start only";

    // The next start finds two files, one for each page.
    dialogs.clear();
    // nextRun starts the window again from the settings the close left.
    const std::unique_ptr<TForm1> next = nextRun();
    // After the close the settings name two files, and the next start gives no warning.
    EXPECT_EQ(next->TabSheet_DIC_INT->caption(), u"~INTERNE"_s);
    EXPECT_TRUE(dialogs.messages(MessageKind::Warning).isEmpty());
}

// What the start gives each page when the settings would give two dictionaries one file.
struct RestoreCase
{
    const char *intent;
    QString externalFile; // recorded under "EXTERNE", written with a line of its own
    QString internalFile; // recorded under "INTERNE"
    bool internalWorkingCopy; // ~INTERNE.DICO is there
    // externalLabel and internalLabel are the tab captions expected once the start is done.
    QString externalLabel;
    QString internalLabel;
    QString internalAuthor; // the <_AUTEUR> the internal page shows
    // warnings is the number of warning boxes the start is expected to show.
    int warnings;
    // PrintTo makes gtest print a failing row by its intent rather than as raw bytes.
    friend void PrintTo(const RestoreCase &c, std::ostream *os) { *os << c.intent; }
};

class RestoredLabels : public test::WindowFixture, public testing::WithParamInterface<RestoreCase>
{
};

TEST_P(RestoredLabels, GiveEachPageAFileOfItsOwn)
{
    const RestoreCase &c = GetParam();
    // folder.write returns the full path, which becomes the EXTERNE setting. The external file is
    // written for every row.
    storeSetting(folder, u"DICO"_s, u"EXTERNE"_s, folder.write(c.externalFile, "<_AUTEUR>=externe\r\n"));
    // The internal file is written only under a name of its own, so rows that share one file keep
    // the external author in it.
    if (c.internalFile != c.externalFile)
        folder.write(c.internalFile, "<_AUTEUR>=interne\r\n");
    // The INTERNE setting is stored even when the file it names was not written separately, as in
    // the shared rows.
    storeSetting(folder, u"DICO"_s, u"INTERNE"_s, folder.file(c.internalFile));
    if (c.internalWorkingCopy)
        folder.write(u"~INTERNE.DICO"_s, "<_AUTEUR>=copie de travail\r\n");

    TForm1 &w = shownWindow();

    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), c.externalLabel) << c.intent;
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), c.internalLabel) << c.intent;
    EXPECT_EQ(w.ValueListEditor_INT->strings().value(u"<_AUTEUR>"_s), c.internalAuthor) << c.intent;
    EXPECT_EQ(dialogs.messages(MessageKind::Warning).size(), c.warnings) << c.intent;
    EXPECT_TRUE(dialogs.errors().isEmpty()) << c.intent;
}

// In the fourth row, "autre/dupont.dico" and "DUPONT.DICO" sit in different folders and differ
// only in letter case. The internal page still takes ~INTERNE and one warning is shown. In the
// rows with no working copy the internal page shows no <_AUTEUR>, so the value read is an empty
// string.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredLabels,
    testing::Values(
        RestoreCase{"nominal: two files of their own", u"DUPONT.DICO"_s, u"MARTIN.DICO"_s, true, u"DUPONT"_s,
                    u"MARTIN"_s, u"interne"_s, 0},
        RestoreCase{"nominal: one file for both, the internal page takes its working copy", u"X.DICO"_s,
                    u"X.DICO"_s, true, u"X"_s, u"~INTERNE"_s, u"copie de travail"_s, 1},
        RestoreCase{"nominal: one file for both and no working copy: its label alone", u"X.DICO"_s, u"X.DICO"_s,
                    false, u"X"_s, u"~INTERNE"_s, QString(), 1},
        RestoreCase{"nominal: files of one name in two folders, letter case aside", u"DUPONT.DICO"_s,
                    u"autre/dupont.dico"_s, true, u"DUPONT"_s, u"~INTERNE"_s, u"copie de travail"_s, 1},
        RestoreCase{"edge: the external page recorded with Velmora's file takes its own working copy's label",
                    u"~VELMORA.DICO"_s, u"MARTIN.DICO"_s, false, u"~EXTERNE"_s, u"MARTIN"_s, u"interne"_s, 1},
        RestoreCase{"edge: the external page holds the internal working copy's name: the design label",
                    u"~INTERNE.DICO"_s, u"~INTERNE.DICO"_s, false, u"~INTERNE"_s, u"Interne"_s, QString(), 1}),
    test::IntentName());

// ---- A dictionary page cannot take another dictionary's label ----------------------------------

class DictionaryLabels : public test::GridEditingFixture
{
protected:
    void rename(int page, const QString &answer)
    {
        // The page is brought to the front first. The answer is then queued before the right click
        // on its tab, so that whatever asks for text while the click's events run receives it.
        w->PageControl_DICOS->setActivePageIndex(page);
        dialogs.answerText(answer);
        QTabBar *tabs = w->PageControl_DICOS->tabBar();
        QTest::mousePress(tabs, Qt::RightButton, {}, tabs->tabRect(page).center());
        QCoreApplication::processEvents();
    }
};

TEST_F(DictionaryLabels, ALabelAnotherDictionarySavesUnderIsRefusedAndTheLabelStays)
{
    // The captions are set directly, so both labels are known before any refused rename.
    w->TabSheet_DIC_EXT->setCaption(u"DUPONT"_s);
    w->TabSheet_DIC_INT->setCaption(u"MARTIN"_s);

    // The warning names the other page's label as its tab shows it, not as the user typed it.
    const struct
    {
        // page is the page renamed and answer the label typed. other is the dictionary the warning
        // names, and otherLabel is that dictionary's label as its tab shows it.
        const char *intent;
        int page;
        QString answer;
        QString other;
        QString otherLabel;
    } refused[] = {
        {"the external page's label, in another letter case", 1, u"dupont"_s, u"EXTERNE"_s, u"DUPONT"_s},
        {"the internal page's label", 0, u"MARTIN"_s, u"INTERNE"_s, u"MARTIN"_s},
        {"the name of Velmora's dictionary, in another letter case", 0, u"~velmora"_s, u"VELMORA"_s,
         u"~VELMORA"_s},
    };
    // Each row tries to give one page a label that another dictionary saves under, in either
    // letter case. ~VELMORA, the name of Velmora's dictionary, is among them.
    for (const auto &c : refused) {
        dialogs.clear();
        rename(c.page, c.answer);
        const QStringList warnings = dialogs.messages(MessageKind::Warning);
        ASSERT_EQ(warnings.size(), 1) << c.intent;
        EXPECT_TRUE(warnings.first().contains(u"dictionnaire %1"_s.arg(c.other))) << warnings.first().toStdString();
        EXPECT_TRUE(warnings.first().contains(u"l'étiquette \"%1\""_s.arg(c.otherLabel)))
            << warnings.first().toStdString();
        EXPECT_TRUE(warnings.first().contains(u"\"%1.DICO\""_s.arg(c.otherLabel))) << warnings.first().toStdString();
        // The typed answer may appear in the warning only when it is exactly the other label, as
        // in the "MARTIN" row.
        EXPECT_FALSE(warnings.first().contains(c.answer, Qt::CaseSensitive) && c.answer != c.otherLabel)
            << warnings.first().toStdString();
        // A refused rename leaves both captions exactly as they were.
        EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), u"DUPONT"_s) << c.intent;
        EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"MARTIN"_s) << c.intent;
    }

    // An empty external label saves as ~EXTERNE: the internal page cannot take that one either.
    w->TabSheet_DIC_EXT->setCaption(QString());
    dialogs.clear();
    // "~Externe" matches ~EXTERNE only when letter case is ignored. The warning still names the
    // file "~EXTERNE.DICO".
    rename(1, u"~Externe"_s);
    ASSERT_EQ(dialogs.messages(MessageKind::Warning).size(), 1);
    EXPECT_TRUE(dialogs.messages(MessageKind::Warning).first().contains(u"\"~EXTERNE.DICO\""_s));
    EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"MARTIN"_s);

    // A page keeps its own label, or changes its letter case, freely.
    dialogs.clear();
    // A page's own label in another letter case gives no warning, and the new letter case is kept.
    rename(1, u"Martin"_s);
    EXPECT_TRUE(dialogs.messages(MessageKind::Warning).isEmpty());
    EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"Martin"_s);
}

// ---- Loads from the file list, and drops ------------------------------------------------------

class FileListSaves : public test::FilePanelFixture
{
};

// ---- No way gives a page the file another page saves to -------------------------------------------

enum class Route { FileListLoad, SaveAs, Drop, Reload };

struct RefusedRoute
{
    const char *intent;
    Route route;
    // PrintTo makes gtest print a failing route by its intent.
    friend void PrintTo(const RefusedRoute &c, std::ostream *os) { *os << c.intent; }
};

// The external page shows DUPONT.DICO, the internal page MARTIN.DICO, and the internal page is
// in front: each way that would give it DUPONT is refused, and nothing changes anywhere.
class OtherPagesFile : public test::FilePanelFixture, public testing::WithParamInterface<RefusedRoute>
{
protected:
    void SetUp() override
    {
        // Each page's setting names a file in the program folder. A file also named DUPONT.DICO,
        // with another <NOM>, waits in ailleurs for the drop route.
        storeSetting(folder, u"DICO"_s, u"EXTERNE"_s, folder.write(u"DUPONT.DICO"_s, kDupont));
        storeSetting(folder, u"DICO"_s, u"INTERNE"_s, folder.write(u"MARTIN.DICO"_s, kMartin));
        folder.write(u"ailleurs/DUPONT.DICO"_s, "<_AUTEUR>=Dupont\r\n<NOM>=copie d'ailleurs\r\n");
        FilePanelFixture::SetUp();
        // The file list shows the program folder, and the internal page, at index 1, comes to the
        // front for every route.
        showFolder(folder.path());
        w->PageControl_DICOS->setActivePageIndex(1);
        QCoreApplication::processEvents();
    }

    // The two <NOM> values differ, so any mixing of the files shows in the checks below.
    static inline const QByteArray kDupont = "<_AUTEUR>=Dupont\r\n<NOM>=nom\r\n";
    static inline const QByteArray kMartin = "<_AUTEUR>=Martin\r\n<NOM>=$nom\r\n";
};

TEST_P(OtherPagesFile, IsRefusedWithTheRenamesMessageAndBothFilesKeepTheirContents)
{
    const RefusedRoute &c = GetParam();
    ASSERT_EQ(w->TabSheet_DIC_EXT->caption(), u"DUPONT"_s);
    ASSERT_EQ(w->TabSheet_DIC_INT->caption(), u"MARTIN"_s);
    // Both grids' lines are taken before the route, so the checks can prove that neither changed.
    const QStringList external = w->ValueListEditor_EXT->strings().lines();
    const QStringList internal = w->ValueListEditor_INT->strings().lines();

    switch (c.route) {
    case Route::FileListLoad:
        clickEntry(u"DUPONT.DICO"_s);
        break;
    case Route::SaveAs:
        // The path is queued before the Save As command runs, so the command's file prompt
        // receives it.
        dialogs.answerPath(folder.file(u"DUPONT.DICO"_s));
        w->runCommand(u"DICO_INT_SAVEASExecute"_s, &TForm1::DICO_INT_SAVEASExecute);
        break;
    case Route::Drop:
        // The drop names the ailleurs copy, whose file name equals that of the external page's
        // file.
        w->dispatcher().run([&] { w->JvDragDrop1Drop({folder.file(u"ailleurs/DUPONT.DICO"_s)}); });
        break;
    case Route::Reload:
        // The settings edited by hand to name the other page's file, then "Charger".
        storeSetting(folder, u"DICO"_s, u"INTERNE"_s, folder.file(u"DUPONT.DICO"_s));
        w->runCommand(u"DICO_INT_LOADExecute"_s, &TForm1::DICO_INT_LOADExecute);
        // The setting is put back right after the load, so the close saves against MARTIN.DICO as
        // in the other routes.
        storeSetting(folder, u"DICO"_s, u"INTERNE"_s, folder.file(u"MARTIN.DICO"_s));
        break;
    }
    // processEvents lets whatever the route posted run before the checks.
    QCoreApplication::processEvents();

    // Every route ends in exactly one warning, the text that names DUPONT as the EXTERNE
    // dictionary's label.
    EXPECT_EQ(dialogs.messages(MessageKind::Warning),
              QStringList{dictionaryLabelTakenText(u"DUPONT"_s, u"EXTERNE"_s)}) << c.intent;
    // No Ask record may appear: a refused drop is stopped before any question about copying the
    // file.
    EXPECT_EQ(std::count_if(dialogs.records().cbegin(), dialogs.records().cend(),
                            [](const auto &r) { return r.call == test::ScriptedDialogs::Call::Ask; }),
              0)
        << c.intent << ": a drop refused asks nothing";
    EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), u"DUPONT"_s) << c.intent;
    EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"MARTIN"_s) << c.intent;
    EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(), external) << c.intent;
    EXPECT_EQ(w->ValueListEditor_INT->strings().lines(), internal) << c.intent;
    // Neither file's bytes changed, and the INTERNE setting still names MARTIN.DICO.
    EXPECT_EQ(folder.read(u"DUPONT.DICO"_s), kDupont) << c.intent;
    EXPECT_EQ(folder.read(u"MARTIN.DICO"_s), kMartin) << c.intent;
    EXPECT_EQ(INI_ReadString(u"DICO"_s, u"INTERNE"_s, QString(), folder.file(u"orvanto.INI"_s)),
              folder.file(u"MARTIN.DICO"_s))
        << c.intent;

    // Each page goes on saving to its own file.
    ASSERT_TRUE(closeWindow(*w)) << c.intent;
    EXPECT_TRUE(folder.read(u"DUPONT.DICO"_s).contains("<NOM>=nom\r\n")) << c.intent;
    EXPECT_TRUE(folder.read(u"MARTIN.DICO"_s).contains("<NOM>=$nom\r\n")) << c.intent;
    EXPECT_FALSE(folder.exists(u"DUPONT.DICO.bak"_s)) << c.intent;
    EXPECT_FALSE(folder.exists(u"MARTIN.DICO.bak"_s)) << c.intent;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, OtherPagesFile,
    testing::Values(RefusedRoute{"nominal: the external page's file clicked in the file list", Route::FileListLoad},
                    RefusedRoute{"nominal: Sauver sous onto the external page's file", Route::SaveAs},
                    RefusedRoute{"nominal: a file of that name dropped, before it is copied", Route::Drop},
                    RefusedRoute{"nominal: the internal page reloaded from settings that name it", Route::Reload}),
    test::IntentName());

TEST_F(FileListSaves, APartialLoadFromASubFolderKeepsTheProgramFoldersFileOfThatName)
{
    // The program folder's file is loaded first, so the page's label becomes DUPONT_EXTERNE.
    const QByteArray dupont = "<_AUTEUR>=Dupont\r\n<NOM>=\xA3[SG : nom]#\r\n";
    folder.write(u"DUPONT_EXTERNE.DICO"_s, dupont);
    // The sub folder's copy repeats one key as <A> and <a>, which the dictionary refuses partway
    // through the load.
    folder.write(u"sub/DUPONT_EXTERNE.DICO"_s, "<A>=1\r\n<a>=2\r\n<B>=3\r\n");
    showFolder(folder.path());
    clickEntry(u"DUPONT_EXTERNE.DICO"_s);
    ASSERT_EQ(w->ValueListEditor_EXT->strings().value(u"<_AUTEUR>"_s), u"Dupont"_s);

    showFolder(folder.file(u"sub"_s));
    clickEntry(u"DUPONT_EXTERNE.DICO"_s);
    // The load from sub stops at <a>, after <A>=1 went in, and reports one error.
    ASSERT_EQ(dialogs.errors().size(), 1) << "the load stops at the repeated key";
    // The label stays DUPONT_EXTERNE, so the save goes to the program folder's file of that name.
    ASSERT_EQ(w->TabSheet_DIC_EXT->caption(), u"DUPONT_EXTERNE"_s);

    ASSERT_TRUE(w->runCommand(u"test"_s, &TForm1::DICO_EXT_SAVEExecute));

    // The program folder's bytes, which the page no longer showed, are kept in the .bak, and the
    // sub folder's file is left untouched.
    EXPECT_EQ(folder.read(u"DUPONT_EXTERNE.DICO.bak"_s), dupont);
    EXPECT_TRUE(folder.read(u"DUPONT_EXTERNE.DICO"_s).contains("<A>=1\r\n"));
    EXPECT_EQ(folder.read(u"sub/DUPONT_EXTERNE.DICO"_s), QByteArray("<A>=1\r\n<a>=2\r\n<B>=3\r\n"));
}

TEST_F(FileListSaves, ALoadedFileRenamedWithF2IsSavedOverWithoutACopyOfItsOwnBytes)
{
    folder.write(u"abc.dico"_s, "<_AUTEUR>=Dupont\r\n<NOM>=nom\r\n");
    showFolder(folder.path());
    clickEntry(u"abc.dico"_s);
    // The label is the file's base name upper-cased: "abc.dico" gives ABC.
    ASSERT_EQ(w->TabSheet_DIC_EXT->caption(), u"ABC"_s);

    // Accepting the offered name upper-cases it: abc.dico becomes ABC.dico, the page's file.
    dialogs.answerText(u"ABC"_s);
    // F2 in the file list starts the rename that takes the queued answer.
    pressInList(QKeySequence(Qt::Key_F2));
    ASSERT_TRUE(list->entries().contains(u"ABC.dico"_s));

    // After the rename the file is the page's own, so the save writes over it and makes no .bak.
    ASSERT_TRUE(w->runCommand(u"test"_s, &TForm1::DICO_EXT_SAVEExecute));
    EXPECT_TRUE(folder.read(u"ABC.dico"_s).contains("<_AUTEUR>=Dupont\r\n"));
    EXPECT_FALSE(folder.exists(u"ABC.dico.bak"_s));
}

TEST_F(FileListSaves, ADropOverAnEditedCopyAsksKeepsTheEditsAndLaterSavesLeaveThemKept)
{
    const QByteArray colleagues = "<_AUTEUR>=Lefevre\r\n<NOM>=nom\r\n";
    const QString original = folder.write(u"collegue/LEFEVRE.DICO"_s, colleagues);
    // The program folder holds a copy with the same bytes as the colleague's file, and the page
    // loads that copy.
    folder.write(u"LEFEVRE.DICO"_s, colleagues);
    showFolder(folder.path());
    clickEntry(u"LEFEVRE.DICO"_s);
    // The edit is saved, so the copy now holds bytes of the user's own, which differ from the
    // colleague's.
    w->ValueListEditor_EXT->strings().setValue(u"<AGE>"_s, u"mon ajout"_s);
    ASSERT_TRUE(w->runCommand(u"test"_s, &TForm1::DICO_EXT_SAVEExecute));
    const QByteArray edited = folder.read(u"LEFEVRE.DICO"_s);
    ASSERT_TRUE(edited.contains("<AGE>=mon ajout"));

    dialogs.clear();
    // OK is queued for the drop's confirmation question.
    dialogs.answerOk();
    w->dispatcher().run([&] { w->JvDragDrop1Drop({original}); });

    const QString copy = folder.file(u"LEFEVRE.DICO"_s);
    ASSERT_FALSE(dialogs.records().isEmpty());
    // With a file already in place, the confirmation also names its path and tells where the .bak
    // goes: the native path plus ".bak".
    EXPECT_EQ(dialogs.records().first().text, dropConfirmationText(u"DICTIONNAIRE"_s, u"LEFEVRE.DICO"_s, copy));
    EXPECT_TRUE(dialogs.records().first().text.contains(QDir::toNativeSeparators(copy) + u".bak"_s));
    // The colleague's bytes replace the copy, and the edited bytes move to the .bak.
    EXPECT_EQ(folder.read(u"LEFEVRE.DICO"_s), colleagues);
    EXPECT_EQ(folder.read(u"LEFEVRE.DICO.bak"_s), edited);

    // The page now shows the colleague's dictionary: its saves, the close's too, leave the copy
    // of the edits where it is.
    ASSERT_TRUE(w->runCommand(u"test"_s, &TForm1::DICO_EXT_SAVEExecute));
    ASSERT_TRUE(closeWindow(*w));
    // The later save and the close leave the .bak with the edited bytes.
    EXPECT_EQ(folder.read(u"LEFEVRE.DICO.bak"_s), edited);
}

TEST_F(FileListSaves, ADropOntoNoFileOrTheSameBytesAsksNothingMore)
{
    // No file of this name is in the program folder yet, so the confirmation is the short form
    // without a path.
    const QString first = folder.write(u"collegue/NOUVEAU.DICO"_s, "<NOM>=nom\r\n");
    showFolder(folder.path());
    dialogs.answerOk();
    w->dispatcher().run([&] { w->JvDragDrop1Drop({first}); });
    ASSERT_FALSE(dialogs.records().isEmpty());
    EXPECT_EQ(dialogs.records().first().text, dropConfirmationText(u"DICTIONNAIRE"_s, u"NOUVEAU.DICO"_s));

    // The same file dropped again replaces nothing it does not hold.
    dialogs.clear();
    dialogs.answerOk();
    // The same file dropped again finds the same bytes already there, so the short confirmation
    // comes back.
    w->dispatcher().run([&] { w->JvDragDrop1Drop({first}); });
    ASSERT_FALSE(dialogs.records().isEmpty());
    EXPECT_EQ(dialogs.records().first().text, dropConfirmationText(u"DICTIONNAIRE"_s, u"NOUVEAU.DICO"_s));
    // Identical bytes are not copied to a .bak.
    EXPECT_FALSE(folder.exists(u"NOUVEAU.DICO.bak"_s));
}

// ---- The close saves all it can -----------------------------------------------------------------

class CloseSaves : public test::WindowFixture
{
};

TEST_F(CloseSaves, FilesThatCannotBeWrittenAreNamedTogetherAndEveryOtherFileIsSaved)
{
    // Both files are written before the start so the window loads them. Their permissions change
    // only after the window is shown.
    const QString questions = folder.write(u"~ORVANTO.DICU"_s, "<NOM>\r\n");
    const QString velmora = folder.write(u"~VELMORA.DICO"_s, "<_AUTEUR>=VELMORA\r\n");
    TForm1 &w = shownWindow();
    // On a share that became read-only: the first save of the close, and one in the middle.
    ASSERT_TRUE(QFile::setPermissions(questions, QFileDevice::ReadOwner));
    // ReadOwner alone takes away every write permission, so each of these two saves fails at the
    // close.
    ASSERT_TRUE(QFile::setPermissions(velmora, QFileDevice::ReadOwner));
    // Three scripts and one dictionary value are changed, so the close has work to save besides
    // the two failing files.
    w.TRAMEL_EXT->setText(u"script externe"_s);
    w.TRAMEL_INT->setText(u"script interne"_s);
    w.TRAMEL_ORVANTO->setText(u"script universel"_s);
    w.ValueListEditor_EXT->strings().setValue(u"<_AUTEUR>"_s, u"Dupont"_s);

    // OK is queued for the question that follows the error box, which dialogs.last() checks below.
    dialogs.answerOk();
    ASSERT_TRUE(closeWindow(w));

    const QStringList errors = dialogs.errors();
    // Both failures are reported in one error box rather than one box each.
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors.first().startsWith(u"2 enregistrements ont échoué :"_s)) << errors.first().toStdString();
    EXPECT_LT(errors.first().indexOf(QDir::toNativeSeparators(questions)),
              errors.first().indexOf(QDir::toNativeSeparators(velmora)))
        << "named whole, in the order of the saves";
    // Without this check, the EXPECT_LT above would also pass if the first path were missing,
    // since indexOf would then give -1.
    EXPECT_NE(errors.first().indexOf(QDir::toNativeSeparators(questions)), -1);
    EXPECT_EQ(dialogs.last().text, u"Fermer sans enregistrer ?"_s);

    // The read-only files keep their bytes.
    EXPECT_EQ(folder.read(u"~ORVANTO.DICU"_s), QByteArray("<NOM>\r\n"));
    EXPECT_EQ(folder.read(u"~VELMORA.DICO"_s), QByteArray("<_AUTEUR>=VELMORA\r\n"));
    // Every other file is written, and so is the setting read last, despite the failed saves
    // before them.
    EXPECT_EQ(folder.read(u"~EXTERNE.TRAMEL"_s), QByteArray("script externe"));
    EXPECT_EQ(folder.read(u"~INTERNE.TRAMEL"_s), QByteArray("script interne"));
    EXPECT_EQ(folder.read(u"~ORVANTO.TRAU"_s), QByteArray("script universel"));
    EXPECT_TRUE(folder.read(u"Externe.DICO"_s).contains("<_AUTEUR>=Dupont\r\n"));
    EXPECT_TRUE(folder.exists(u"Interne.DICO"_s));
    EXPECT_EQ(INI_ReadString(u"AFFICHAGE"_s, u"TEXTE"_s, QString(), folder.file(u"orvanto.INI"_s)), u"296"_s);
}

// The question after a failed close, as the real boxes ask it: Return after the error box, or
// Esc, keeps the window and the unsaved work.
class CloseQuestion : public test::WindowFixture, public testing::WithParamInterface<Qt::Key>
{
protected:
    // Answers every box that opens with the key, as long as the close runs.
    int answerBoxesWith(Qt::Key key, const std::function<void()> &during)
    {
        // answered counts the boxes handled. The timer fires every 20 ms, including while modal
        // boxes run their own event loops inside during().
        int answered = 0;
        QTimer presser;
        QObject::connect(&presser, &QTimer::timeout, [&] {
            // A tick with no modal widget open does nothing.
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            // The first box is the error, which only Return closes.
            QTest::keyClick(box, answered == 0 ? Qt::Key_Return : key);
            ++answered;
        });
        presser.start(20);
        during();
        // The timer is a local, so it stops when the function returns.
        return answered;
    }

    // realDialogs shows Qt's own boxes, so the key presses reach real widgets.
    QtDialogs realDialogs;
};

TEST_P(CloseQuestion, ReturnOrEscKeepsTheWindowOpen)
{
    // The real dialogs are put in place before the window is shown.
    environment.dialogs = &realDialogs;
    const QString velmora = folder.write(u"~VELMORA.DICO"_s, "<_AUTEUR>=VELMORA\r\n");
    TForm1 &w = shownWindow();
    realDialogs.setWindow(&w);
    // Only Velmora's dictionary is made read-only, so exactly one save of the close fails.
    ASSERT_TRUE(QFile::setPermissions(velmora, QFileDevice::ReadOwner));

    const int answered = answerBoxesWith(GetParam(), [&] {
        w.close();
        QCoreApplication::processEvents();
    });

    // Exactly two boxes open: the error, answered with Return, then the question, answered with
    // the key under test. The window stays visible either way.
    EXPECT_EQ(answered, 2) << "the error, then \"Fermer sans enregistrer ?\"";
    EXPECT_TRUE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseQuestion, testing::Values(Qt::Key_Return, Qt::Key_Escape),
                         [](const testing::TestParamInfo<Qt::Key> &info) {
                             // The instance names read Return and Escape, which gtest accepts as
                             // test names.
                             return std::string(info.param == Qt::Key_Return ? "Return" : "Escape");
                         });

TEST_F(CloseSaves, AFusionFileNameTooLongForTheFileSystemIsCutAndFoundAgainAtTheNextStart)
{
    // An external dictionary whose file name takes 250 of the 255 bytes a name may have.
    const QString label = QString(245, u'A');
    // The label of 245 letters is the file's base name, and the file's <NOM> value becomes the key
    // of the fusion line.
    const QString external = folder.write(label + u".DICO"_s, "<_AUTEUR>=Dupont\r\n<NOM>=\xA3[SG : nom]#\r\n");
    storeSetting(folder, u"DICO"_s, u"EXTERNE"_s, external);
    folder.write(u"~INTERNE.DICO"_s, "<NOM>=$nom\r\n");
    TForm1 &w = shownWindow();
    // The tab takes the long label whole.
    ASSERT_EQ(w.TabSheet_DIC_EXT->caption(), label);
    ASSERT_TRUE(w.runCommand(u"test"_s, &TForm1::DICO_FUSION_CREATEExecute));
    // The fusion has one line: the external <NOM> value as its key, and the internal <NOM> value
    // as its value.
    ASSERT_EQ(w.ValueListEditor_FUSION->strings().lines(), QStringList{u"£[SG : nom]#=$nom"_s});

    ASSERT_TRUE(closeWindow(w));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    // The close writes exactly one .OVX file. Its name starts with the label's letters and is cut
    // so that its encoded bytes fit within 255.
    const QStringList fusionFiles = QDir(folder.path()).entryList({u"*.OVX"_s}, QDir::Files);
    ASSERT_EQ(fusionFiles.size(), 1);
    EXPECT_TRUE(fusionFiles.first().startsWith(u"AAAA"_s)) << fusionFiles.first().toStdString();
    EXPECT_LE(QFile::encodeName(fusionFiles.first()).size(), 255);

    // Tidied at the close, the fusion lines come back with their headers.
    const std::unique_ptr<TForm1> next = nextRun();
    // The next start finds the cut file again and shows its line.
    EXPECT_TRUE(next->ValueListEditor_FUSION->strings().lines().contains(u"£[SG : nom]#=$nom"_s))
        << next->ValueListEditor_FUSION->strings().text().toStdString();
    ASSERT_TRUE(closeWindow(*next));
    // After the second close the folder still holds only the same .OVX name, so no second fusion
    // file was made.
    EXPECT_EQ(QDir(folder.path()).entryList({u"*.OVX"_s}, QDir::Files), fusionFiles);
}

} // namespace
} // namespace orvanto
