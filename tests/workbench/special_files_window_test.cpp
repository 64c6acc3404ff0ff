// Entries that are not regular files, wherever the window meets them: clicked in the file list,
// dropped on the window, named by the settings, as working copies, as question information
// files. A link to a named pipe would hold the window in its open for good, and a link to
// /dev/zero would fill the memory; each gives its message at once and nothing is read, copied
// or replaced. (No test here closes a window: a save through a link to a device must never be
// tried, even by a test that fails.)

#include "file_panel_fixture.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/files/file_read.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "support/special_files.h"
#include "utility/kx32_ini.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

const QString kPipeReason = u"c'est un tube nommé (FIFO), pas un fichier ordinaire"_s;
const QString kDeviceReason = u"c'est un périphérique, pas un fichier ordinaire"_s;

// The message expected for an entry that is not read, with the path in native separators.
QString cannotReadText(const QString &path, const QString &reason)
{
    return u"Impossible de lire le fichier \"%1\" : %2"_s.arg(QDir::toNativeSeparators(path), reason);
}

// What a row puts at the path: a link to a pipe of the test's folder, or to the endless device.
enum class Special { LinkToPipe, LinkToDevice };

// What makeSpecial leaves behind: the link, the pipe to release if there is one, and the reason
// the message must give.
struct Made
{
    QString path;   // empty when the host has no such entry
    QString pipe;   // the pipe a reader could wait on
    QString reason; // why it is not read
};

// Links the path either to the endless device or to a new pipe "tube" in the test folder. The
// link's path comes back empty when the host cannot make it, and every caller then skips.
Made makeSpecial(Special kind, const test::TempFolder &folder, const QString &path)
{
    if (kind == Special::LinkToDevice)
        return {test::makeLink(path, test::endlessDevice()), QString(), kDeviceReason};
    const QString pipe = test::makePipe(folder.file(u"tube"_s));
    return {test::makeLink(path, pipe), pipe, kPipeReason};
}

// Describes the kind in test names and printouts.
const char *kindName(Special kind)
{
    return kind == Special::LinkToPipe ? "a link to a named pipe" : "a link to /dev/zero";
}

// What the window shows that a read would have replaced.
struct Contents
{
    QStringList external;
    QStringList internal;
    QStringList velmora;
    QStringList questions;
    QString externalScript;
    QString internalScript;
    QString universalScript;
    // The defaulted comparison lets one check cover every list and script at once.
    bool operator==(const Contents &) const = default;
};

// Reads every field straight from the widgets, so comparing before and after shows whether any
// load replaced them.
Contents contentsOf(const TForm1 &w)
{
    return {w.ValueListEditor_EXT->strings().lines(), w.ValueListEditor_INT->strings().lines(),
            w.ValueListEditor_VELMORA->strings().lines(), w.JvCheckListBox_QUESTION->items(),
            w.TRAMEL_EXT->text(), w.TRAMEL_INT->text(), w.TRAMEL_ORVANTO->text()};
}

// ---- The file list and the drop ---------------------------------------------------------------

struct EntryCase
{
    const char *intent;
    QString name; // the entry's name: its type chooses the load
    Special kind;
    friend void PrintTo(const EntryCase &c, std::ostream *os) { *os << c.intent << " (" << kindName(c.kind) << ")"; }
};

class SpecialEntry : public test::FilePanelFixture, public testing::WithParamInterface<EntryCase>
{
protected:
    void SetUp() override
    {
        FilePanelFixture::SetUp();
        // "liste" is the folder shown in the file list; "ailleurs" holds the entries that are
        // dropped from outside it.
        listed = folder.mkdir(u"liste"_s);
        folder.mkdir(u"ailleurs"_s);
        // Every type shows in the list on the "*" tab.
        w->TabSet1->setTabIndex(4);
        w->TRAMEL_EXT->setText(u"script affiché"_s);
        w->JvCheckListBox_QUESTION->setItems({u"<NOM>"_s});
    }

    // False when the host cannot make the entry; the test then skips.
    bool make(const QString &path)
    {
        made = makeSpecial(GetParam().kind, folder, path);
        return !made.path.isEmpty();
    }

    QStringList listedNames() const
    {
        // QDir::System is included so that links, pipes and device entries are counted too.
        return QDir(listed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }

    QString listed;
    Made made;
};

// A click on the entry gives exactly one dialog, the cannot-read error, with no question asked
// first. Every list and script stays as it was.
TEST_P(SpecialEntry, ClickedInTheFileListGivesItsMessageAtOnceAndLoadsNothing)
{
    const EntryCase &c = GetParam();
    if (!make(QDir(listed).filePath(c.name)))
        GTEST_SKIP() << "the host has no such entry";
    showFolder(listed);
    const Contents before = contentsOf(*w);

    {
        const test::PipeRelease release(made.pipe);
        clickEntry(c.name);
    }

    EXPECT_EQ(dialogs.errors(), QStringList{cannotReadText(made.path, made.reason)});
    EXPECT_EQ(dialogs.records().size(), 1) << "no question before the message";
    EXPECT_EQ(contentsOf(*w), before);
}

// Dropping the entry from another folder gives one error and asks nothing. Nothing is copied into
// the listed folder, tab 2 stays selected, and the window's contents are unchanged.
TEST_P(SpecialEntry, DroppedGivesItsMessageAtOnceAndIsNeitherCopiedNorLoaded)
{
    const EntryCase &c = GetParam();
    if (!make(folder.file(u"ailleurs/"_s + c.name)))
        GTEST_SKIP() << "the host has no such entry";
    showFolder(listed);
    w->TabSet1->setTabIndex(2);
    const Contents before = contentsOf(*w);

    {
        const test::PipeRelease release(made.pipe);
        // The drop handler runs through the window's dispatcher instead of being called bare.
        w->dispatcher().run([&] { w->JvDragDrop1Drop({made.path}); });
    }

    EXPECT_EQ(dialogs.errors(), QStringList{cannotReadText(made.path, made.reason)});
    EXPECT_EQ(dialogs.records().size(), 1) << "nothing asked";
    EXPECT_TRUE(listedNames().isEmpty()) << "nothing copied";
    EXPECT_EQ(w->TabSet1->tabIndex(), 2) << "the file list's tab stays";
    EXPECT_EQ(contentsOf(*w), before);
}

// Five entry names for each of the two kinds, ten cases in all; each name's type chooses which
// load the window tries.
std::vector<EntryCase> entryCases()
{
    std::vector<EntryCase> cases;
    for (const Special kind : {Special::LinkToPipe, Special::LinkToDevice}) {
        cases.push_back({"robustness: a dictionary", u"x.dico"_s, kind});
        cases.push_back({"robustness: Velmora's dictionary, counted before the question", u"~VELMORA.DICO"_s, kind});
        cases.push_back({"robustness: a question list, counted before the question", u"q.dicu"_s, kind});
        cases.push_back({"robustness: a script", u"x.tramel"_s, kind});
        cases.push_back({"robustness: a letter", u"x.rtf"_s, kind});
    }
    return cases;
}

// The kind is added to the intent, so the two kinds of the same entry get different test names.
INSTANTIATE_TEST_SUITE_P(Cases, SpecialEntry, testing::ValuesIn(entryCases()),
                         [](const testing::TestParamInfo<EntryCase> &info) {
                             const std::string label =
                                 std::string(info.param.intent) + ", " + kindName(info.param.kind);
                             return test::caseName(label.c_str(), info.index);
                         });

// ---- Paths from the settings, working copies ---------------------------------------------------

struct StartCase
{
    const char *intent;
    QString name;              // where the entry lies, in the program folder
    QByteArray settings;       // "%PATH%" stands for the entry's path
    Special kind;
    friend void PrintTo(const StartCase &c, std::ostream *os) { *os << c.intent; }
};

class SpecialAtStart : public test::WindowFixture, public testing::WithParamInterface<StartCase>
{
};

// The settings file is written before the window is shown. At start the window gives exactly one
// cannot-read error, keeps its design question items and leaves the external script empty. The
// link is still a link afterwards.
TEST_P(SpecialAtStart, IsNamedAtStartAndNothingIsRead)
{
    const StartCase &c = GetParam();
    folder.mkdir(u"ailleurs"_s);
    const Made made = makeSpecial(c.kind, folder, folder.file(c.name));
    if (made.path.isEmpty())
        GTEST_SKIP() << "the host has no such entry";
    QByteArray settings = c.settings;
    // QByteArray::replace changes the array in place, which is why the row's settings are copied
    // first. The native path goes in as UTF-8.
    folder.write(u"orvanto.INI"_s, settings.replace("%PATH%", QDir::toNativeSeparators(made.path).toUtf8()));

    {
        const test::PipeRelease release(made.pipe);
        shownWindow();
    }

    EXPECT_EQ(dialogs.errors(), QStringList{cannotReadText(made.path, made.reason)});
    EXPECT_TRUE(window().JvCheckListBox_QUESTION->items().contains(u"<_AUTEUR>"_s)) << "the design items stay";
    EXPECT_TRUE(window().TRAMEL_EXT->text().isEmpty());
    EXPECT_EQ(QFileInfo(made.path).isSymLink(), true);
}

// The last row has no settings: the working copy ~ORVANTO.DICU is met in the program folder with
// no key naming it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialAtStart,
    testing::Values(
        StartCase{"robustness: the external dictionary the settings name, a link to a pipe", u"ailleurs/x.dico"_s,
                  "[DICO]\r\nEXTERNE=%PATH%\r\n", Special::LinkToPipe},
        StartCase{"robustness: the external dictionary the settings name, a link to dev zero", u"ailleurs/zero.dico"_s,
                  "[DICO]\r\nEXTERNE=%PATH%\r\n", Special::LinkToDevice},
        StartCase{"robustness: Velmora's dictionary the settings name, a link to dev zero", u"ailleurs/v.dico"_s,
                  "[DICO]\r\nVELMORA=%PATH%\r\n", Special::LinkToDevice},
        StartCase{"robustness: the external script the settings name, a link to a pipe", u"ailleurs/x.tramel"_s,
                  "[TRAMEL]\r\nEXTERNE=%PATH%\r\n", Special::LinkToPipe},
        StartCase{"robustness: the external script the settings name, a link to dev zero", u"ailleurs/z.tramel"_s,
                  "[TRAMEL]\r\nEXTERNE=%PATH%\r\n", Special::LinkToDevice},
        StartCase{"robustness: the question list's working copy, a link to a pipe", u"~ORVANTO.DICU"_s, "",
                  Special::LinkToPipe}),
    test::IntentName{});

// The settings file is itself a link to a pipe. Start gives one error and falls back to the
// defaults, such as AUTO_SAVE ticked. The explicit save returns false, and all settings writes
// together report their refusal only once.
TEST_F(SpecialAtStart, ASettingsFileThatIsALinkToAPipeIsNamedOnceAndNeverReplaced)
{
    const QString pipe = test::makePipe(folder.file(u"tube"_s));
    const QString ini = test::makeLink(folder.file(u"orvanto.INI"_s), pipe);
    if (ini.isEmpty())
        GTEST_SKIP() << "the host has no named pipes";

    {
        const test::PipeRelease release(pipe);
        TForm1 &w = shownWindow();
        EXPECT_EQ(dialogs.errors(),
                  QStringList{u"Le fichier de paramètres \"%1\" ne peut pas être lu : %2. Les réglages par défaut "
                              u"sont utilisés, et ce fichier ne sera pas modifié."_s
                                  .arg(QDir::toNativeSeparators(ini), kPipeReason)});
        EXPECT_TRUE(w.AUTO_SAVE->ticked()) << "the defaults apply";

        dialogs.clear();
        // Dialogs are cleared first, so the errors checked below come from the writes alone.
        EXPECT_FALSE(w.runCommand(u"test"_s, &TForm1::INI_SAVEExecute));
    }
    // Every settings write met the same refusal: it is named once.
    EXPECT_EQ(dialogs.errors(),
              QStringList{u"Impossible d'écrire dans %1 : %2"_s.arg(QDir::toNativeSeparators(ini), kPipeReason)});
    // The link still leads to the pipe, so no write replaced it with a regular file.
    EXPECT_EQ(entryKindOf(ini), EntryKind::Pipe) << "still the pipe, through the link";
}

// ---- Question information files ---------------------------------------------------------------

class SpecialQuestionInfo : public test::FilePanelFixture
{
protected:
    // Puts "@NOM.TXT", the information file of the question "<NOM>", in the list's folder as a
    // link to a pipe. The test skips when the host cannot make one.
    void SetUp() override
    {
        FilePanelFixture::SetUp();
        w->JvCheckListBox_QUESTION->setItems({u"<NOM>"_s});
        pipe = test::makePipe(folder.file(u"tube"_s));
        info = test::makeLink(QDir(list->folder()).filePath(u"@NOM.TXT"_s), pipe);
        if (info.isEmpty())
            GTEST_SKIP() << "the host has no named pipes";
        w->Memo_QUESTIONS->setText(u"affiché"_s);
    }

    QString pipe;
    QString info;
};

// Selecting the question names its information file as unreadable, and the memo keeps the text it
// showed.
TEST_F(SpecialQuestionInfo, SelectingTheQuestionNamesTheFileAndKeepsTheMemo)
{
    {
        const test::PipeRelease release(pipe);
        // A real mouse click on the row's centre, so the selection goes through the list's own
        // handling.
        QTest::mouseClick(w->JvCheckListBox_QUESTION->viewport(), Qt::LeftButton, {},
                          w->JvCheckListBox_QUESTION->visualItemRect(w->JvCheckListBox_QUESTION->item(0)).center());
    }
    EXPECT_EQ(dialogs.errors(), QStringList{cannotReadText(info, kPipeReason)});
    EXPECT_EQ(w->Memo_QUESTIONS->text(), u"affiché"_s);
}

// Running the properties command on row 0 gives one error and starts nothing in the shell. The
// information file stays a link to the pipe, so nothing was written over it.
TEST_F(SpecialQuestionInfo, PropertiesNamesTheFileWritesNothingAndOpensNothing)
{
    w->JvCheckListBox_QUESTION->setItemIndex(0);
    {
        const test::PipeRelease release(pipe);
        w->runCommand(u"test"_s, &TForm1::mnuQuestions_PROPClick);
    }
    EXPECT_EQ(dialogs.errors(), QStringList{cannotReadText(info, kPipeReason)});
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(QFileInfo(info).isSymLink());
    EXPECT_EQ(entryKindOf(info), EntryKind::Pipe) << "still the pipe, through the link";
}

} // namespace
} // namespace orvanto
