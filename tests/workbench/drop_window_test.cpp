// Files dropped on the window: the question, the copy into the listed folder and the load
// from where the file was dropped.

#include "file_panel_fixture.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/widgets/check_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "workbench/rules/drop_messages.h"
#include "workbench/rules/messages.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Gives a grid's content as its text lines, so the tests compare it with a plain QStringList of
// "key=value" lines.
QStringList gridLines(const KeyValueGrid *grid)
{
    return grid->strings().lines();
}

// The listed folder "liste" and a folder "ailleurs" where the dropped files come from.
class DropTest : public test::FilePanelFixture
{
protected:
    void SetUp() override
    {
        // The base setup must run first: it shows the window and sets w and list, which showFolder
        // uses.
        FilePanelFixture::SetUp();
        // Only "liste" is made here. "ailleurs" comes into being when a test writes a dropped file
        // under it.
        showFolder(folder.mkdir(u"liste"_s));
    }

    // A drop as the window's drop target delivers it: a command of its own.
    void drop(const QStringList &paths)
    {
        // The lambda captures paths by reference. Each test checks its results right after drop
        // returns, so it relies on the command having run by then.
        w->dispatcher().run([&] { w->JvDragDrop1Drop(paths); });
    }

    QStringList listed() const
    {
        // Files and folders of "liste" by name, without "." and "..", so a test sees exactly what
        // a drop put there.
        return QDir(folder.file(u"liste"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(DropTest, DictionaryFromAnotherFolderSelectsItsTabAsksCopiesUpperCasedAndLoadsFromWhereItWasDropped)
{
    // The file lies under a folder named "interne". That is why its content is expected in the
    // internal grid, though its copy in "liste" lies under no such folder.
    const QString dropped = folder.write(u"ailleurs/interne/abc.dico"_s, "<NOM>=nom\r\n");
    // Starting on tab 2 shows that the drop itself moves the tab set to 0 for a dictionary.
    w->TabSet1->setTabIndex(2);
    // Queues the OK for the drop's single question.
    dialogs.answerOk();

    drop({dropped});

    // ASSERT so that last() below is that question and no second dialog came.
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Confirmation);
    EXPECT_EQ(dialogs.last().text, dropConfirmationText(u"DICTIONNAIRE"_s, u"ABC.DICO"_s));
    EXPECT_EQ(w->TabSet1->tabIndex(), 0);
    EXPECT_EQ(listed(), QStringList{u"ABC.DICO"_s});
    EXPECT_EQ(folder.read(u"liste/ABC.DICO"_s), "<NOM>=nom\r\n");
    EXPECT_TRUE(list->entries().contains(u"ABC.DICO"_s)) << "the list is re-read after the copy";
    // The dropped file's own folder names the internal side; the copy's folder names none.
    EXPECT_EQ(gridLines(w->ValueListEditor_INT), QStringList{u"<NOM>=nom"_s});
    // The caption is the name without its extension: ABC from ABC.DICO.
    EXPECT_EQ(w->TabSheet_DIC_INT->caption(), u"ABC"_s);
}

TEST_F(DropTest, CopyReplacesAFileOfTheSameNameInAnyLetterCase)
{
    folder.write(u"liste/abc.dico"_s, "<AGE>=ancien\r\n");
    const QString dropped = folder.write(u"ailleurs/abc.dico"_s, "<NOM>=nouveau\r\n");
    dialogs.answerOk();

    drop({dropped});

    // The existing entry keeps its name, so the copy is abc.dico and not an upper-cased second
    // entry. The old content moves to the .bak file.
    EXPECT_EQ(listed(), (QStringList{u"abc.dico"_s, u"abc.dico.bak"_s})) << "no second file beside it";
    EXPECT_EQ(folder.read(u"liste/abc.dico"_s), "<NOM>=nouveau\r\n");
    // The file replaced was never shown: it is kept, and the notice says where.
    EXPECT_EQ(folder.read(u"liste/abc.dico.bak"_s), "<AGE>=ancien\r\n");
    const QString replaced = folder.file(u"liste/abc.dico"_s);
    // The notice names the replaced path and the same path with ".bak" appended.
    EXPECT_EQ(dialogs.notices(), QStringList{keptCopyNoticeText(replaced, replaced + u".bak"_s)});
}

TEST_F(DropTest, OnlyTheFirstOfSeveralDroppedFilesIsCopiedAndLoaded)
{
    const QString first = folder.write(u"ailleurs/a.tramel"_s, "premier");
    const QString second = folder.write(u"ailleurs/b.tramel"_s, "deuxième");
    const QString third = folder.write(u"ailleurs/c.dico"_s, "<C>=3\r\n");
    dialogs.answerOk();

    drop({first, second, third});

    EXPECT_EQ(dialogs.records().size(), 1);
    // The first file decides the kind. ".tramel" gives SCRIPT/INCIDENCE and tab 1, and its text
    // goes to TRAMEL_EXT.
    EXPECT_EQ(dialogs.last().text, dropConfirmationText(u"SCRIPT/INCIDENCE"_s, u"A.TRAMEL"_s));
    EXPECT_EQ(w->TabSet1->tabIndex(), 1);
    // b.tramel and c.dico are neither asked about nor copied.
    EXPECT_EQ(listed(), QStringList{u"A.TRAMEL"_s});
    EXPECT_EQ(w->TRAMEL_EXT->text(), u"premier"_s);
    EXPECT_EQ(w->TabSheet_TRA_EXT->caption(), u"A"_s);
}

// One unsupported drop: what is written or made, and the upper-cased name and extension the
// warning shows.
struct UnsupportedCase
{
    const char *intent;
    QString path;        // in the test's folder; a name ending in "/" is made a folder
    QString shownName;
    // Empty when the name has no extension, and for a folder, whatever its name.
    QString shownExtension;
};

// Makes gtest print a case by its intent rather than the struct's bytes.
void PrintTo(const UnsupportedCase &c, std::ostream *out)
{
    *out << c.intent;
}

class UnsupportedDropTable : public DropTest, public testing::WithParamInterface<UnsupportedCase>
{
};

TEST_P(UnsupportedDropTable, WarnsNamingTheTypeAndNeitherCopiesNorLoads)
{
    const UnsupportedCase &c = GetParam();
    QString dropped;
    // chopped(1) drops the trailing "/", so "ailleurs/vieux.dico/" becomes the folder
    // "ailleurs/vieux.dico".
    if (c.path.endsWith(u'/'))
        dropped = folder.mkdir(c.path.chopped(1));
    else
        dropped = folder.write(c.path, "<NOM>=nom\r\n");
    // Tab 3 and the external grid's lines are taken before the drop, to show that a warned drop
    // changes neither.
    w->TabSet1->setTabIndex(3);
    const QStringList external = gridLines(w->ValueListEditor_EXT);

    drop({dropped});

    // A single dialog: the warning, with no drop question before it.
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.last().text, unsupportedDropText(c.shownName, c.shownExtension));
    EXPECT_EQ(w->TabSet1->tabIndex(), 3);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), external);
}

INSTANTIATE_TEST_SUITE_P(
    Types, UnsupportedDropTable,
    testing::Values(UnsupportedCase{"nominal: fusion dictionary", u"ailleurs/a_b.ovx"_s, u"A_B.OVX"_s, u".OVX"_s},
                    UnsupportedCase{"edge: no extension", u"ailleurs/notes"_s, u"NOTES"_s, QString()},
                    UnsupportedCase{"edge: a folder, even one named like a dictionary", u"ailleurs/vieux.dico/"_s,
                                    u"VIEUX.DICO"_s, QString()}),
    test::IntentName());

TEST_F(DropTest, LetterLeavesTheFileListTabAsItWas)
{
    const QString dropped = folder.write(u"ailleurs/lettre.txt"_s, "Madame,");
    w->TabSet1->setTabIndex(2);
    dialogs.answerOk();

    drop({dropped});

    EXPECT_EQ(dialogs.last().text, dropConfirmationText(u"COURRIER/DOCUMENT"_s, u"LETTRE.TXT"_s));
    EXPECT_EQ(w->TabSet1->tabIndex(), 2);
    EXPECT_EQ(w->TRAMEL_EXT->text(), u"Madame,"_s);
}

// Cancelling still leaves tab 0 chosen. Only the copy and the load are skipped.
TEST_F(DropTest, CancelLeavesTheDictionaryTabChosenWithNothingCopiedOrLoaded)
{
    const QString dropped = folder.write(u"ailleurs/abc.dico"_s, "<NOM>=nom\r\n");
    w->TabSet1->setTabIndex(1);
    const QStringList external = gridLines(w->ValueListEditor_EXT);
    dialogs.answerCancel();

    drop({dropped});

    EXPECT_EQ(w->TabSet1->tabIndex(), 0);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), external);
}

TEST_F(DropTest, FileAlreadyInTheListedFolderIsLoadedWithoutAWord)
{
    const QString dropped = folder.write(u"liste/ABC.DICO"_s, "<NOM>=nom\r\n");
    dialogs.answerOk();

    drop({dropped});

    // The file is already in "liste": no kept-copy notice follows, and its content is unchanged.
    EXPECT_EQ(dialogs.records().size(), 1) << "only the drop question";
    EXPECT_EQ(folder.read(u"liste/ABC.DICO"_s), "<NOM>=nom\r\n");
    // It loads into the external grid, since "liste" is not a folder named "interne".
    EXPECT_EQ(gridLines(w->ValueListEditor_EXT), QStringList{u"<NOM>=nom"_s});
}

TEST_F(DropTest, QuestionListAsksTwiceAndCancelInTheSecondKeepsTheCopy)
{
    const QString dropped = folder.write(u"ailleurs/orvanto.dicu"_s, "<NOM>\r\n<AGE>\r\n");
    // The check list already holds one item, so loading the question list asks a second question.
    w->JvCheckListBox_QUESTION->setItems({u"<SEXE>"_s});
    // Answers are used in the order queued: OK for the drop question, Cancel for the second.
    dialogs.answerOk();
    dialogs.answerCancel();

    drop({dropped});

    ASSERT_EQ(dialogs.records().size(), 2);
    EXPECT_EQ(dialogs.records().at(0).text, dropConfirmationText(u"DICTIONNAIRE"_s, u"ORVANTO.DICU"_s));
    // The arguments match the one item already listed, the file's name without extension, and the
    // file's two lines.
    EXPECT_EQ(dialogs.records().at(1).text, replaceQuestionListText(1, u"ORVANTO"_s, 2));
    EXPECT_EQ(listed(), QStringList{u"ORVANTO.DICU"_s});
    // Cancel keeps the check list as it was, yet the copy made after the first answer stays.
    EXPECT_EQ(w->JvCheckListBox_QUESTION->items(), QStringList{u"<SEXE>"_s});
}

TEST_F(DropTest, FileDroppedOnAnyControlOfTheWindowReachesTheDrop)
{
    const QString dropped = folder.write(u"ailleurs/bilan.trau"_s, "<NOM>");
    dialogs.answerOk();
    QMimeData data;
    // The file travels as a local-file URL, the way a file manager offers it.
    data.setUrls({QUrl::fromLocalFile(dropped)});
    // The internal editor's viewport could take dropped data as text itself. The last check shows
    // the window handled the drop instead.
    QWidget *target = w->TRAMEL_INT->viewport();
    const QString internalBefore = w->TRAMEL_INT->text();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);

    // Enter, then drop: the order a real drag delivers them.
    QCoreApplication::sendEvent(target, &enter);
    QCoreApplication::sendEvent(target, &event);
    // Lets work queued by the drop run before the checks.
    QCoreApplication::processEvents();

    EXPECT_EQ(listed(), QStringList{u"BILAN.TRAU"_s});
    // A ".trau" file loads into TRAMEL_ORVANTO.
    EXPECT_EQ(w->TRAMEL_ORVANTO->text(), u"<NOM>"_s);
    EXPECT_EQ(w->TRAMEL_INT->text(), internalBefore) << "the editor did not take the file as text";
}

} // namespace
} // namespace orvanto
