// A save that fails as the user leaves a grid stops whatever left it: the click on another file
// loads nothing over the grid, the page stays, the command that moved the focus goes no further,
// and the value typed stays in the grid until a save succeeds.

#include "file_panel_fixture.h"

#include "platform/commands/command_dispatcher.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "support/case_names.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

enum class Route { FileListClick, FileListDoubleClick, DictionaryTab, DicoIntTab, DropForTheInternalPage };

struct StopCase
{
    const char *intent;
    Route route;
    friend void PrintTo(const StopCase &c, std::ostream *os) { *os << c.intent; }
};

// The external page shows its dictionary, saved to Externe.DICO, which has become read-only
// (a share, a full disk): the value the user types cannot be saved when the grid is left.
class FailedSaveStops : public test::FilePanelFixture, public testing::WithParamInterface<StopCase>
{
protected:
    void SetUp() override
    {
        folder.write(u"Externe.DICO"_s, kOnDisk);
        FilePanelFixture::SetUp();
        folder.write(u"AUTRE.DICO"_s, "<NOM>=autre\r\n");
        folder.write(u"ailleurs/interne/COLLEGUE.DICO"_s, "<NOM>=collègue\r\n");
        showFolder(folder.path());
        w->ValueListEditor_EXT->strings().replaceAll({u"<_AUTEUR>=Dupont"_s, u"<NOM>=nom"_s});
        w->PageControl_DICOS->setActivePageIndex(0);
        QCoreApplication::processEvents();
        ASSERT_TRUE(QFile::setPermissions(folder.file(u"Externe.DICO"_s), QFileDevice::ReadOwner));
    }

    // A press on the <NOM> value, then the text typed there.
    void typeIntoExternalGrid(const QString &text)
    {
        KeyValueGrid *grid = w->ValueListEditor_EXT;
        const QModelIndex cell = grid->model()->index(1, KeyValueGrid::valueColumn);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), text);
        ASSERT_EQ(grid->strings().value(u"<NOM>"_s), u"nom"_s + text);
    }

    void take(Route route)
    {
        switch (route) {
        case Route::FileListClick:
            clickEntry(u"AUTRE.DICO"_s);
            break;
        case Route::FileListDoubleClick:
            doubleClickEntry(u"AUTRE.DICO"_s);
            break;
        case Route::DictionaryTab: {
            QTabBar *tabs = w->PageControl_DICOS->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            break;
        }
        case Route::DicoIntTab:
            QTest::mouseClick(w->TabSet2, Qt::LeftButton, {}, w->TabSet2->tabRect(1).center());
            break;
        case Route::DropForTheInternalPage:
            dialogs.answerOk();
            w->dispatcher().run([&] { w->JvDragDrop1Drop({folder.file(u"ailleurs/interne/COLLEGUE.DICO"_s)}); });
            break;
        }
        QCoreApplication::processEvents();
    }

    // Leaving the grid for the external script, as the user does.
    void leaveTheGrid()
    {
        QTest::mouseClick(w->TRAMEL_EXT->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QCoreApplication::processEvents();
    }

    static inline const QByteArray kOnDisk = "<_AUTEUR>=Dupont\r\n<NOM>=nom\r\n";
};

TEST_P(FailedSaveStops, TheTypedValueStaysInTheGridAndTheNextSaveWritesIt)
{
    const StopCase &c = GetParam();
    typeIntoExternalGrid(u" saisi"_s);

    take(c.route);

    ASSERT_EQ(dialogs.errors().size(), 1) << c.intent;
    EXPECT_TRUE(dialogs.errors().first().contains(u"Externe.DICO"_s)) << dialogs.errors().first().toStdString();
    EXPECT_EQ(w->ValueListEditor_EXT->strings().value(u"<NOM>"_s), u"nom saisi"_s) << c.intent;
    EXPECT_FALSE(w->ValueListEditor_INT->strings().text().contains(u"collègue"_s)) << c.intent;
    EXPECT_EQ(w->PageControl_DICOS->activePageIndex(), 0) << c.intent;
    EXPECT_EQ(w->TabSet2->currentIndex(), 0) << c.intent;
    EXPECT_EQ(w->TabSheet_DIC_EXT->caption(), u"Externe"_s) << c.intent;
    EXPECT_TRUE(w->ValueListEditor_EXT->isAncestorOf(w->focusedControl())) << c.intent;
    EXPECT_TRUE(shell.calls.isEmpty()) << c.intent << ": the double click opens nothing either";
    EXPECT_EQ(folder.read(u"Externe.DICO"_s), kOnDisk) << c.intent;

    // The file can be written again: the next exit saves what was typed.
    const QString file = folder.file(u"Externe.DICO"_s);
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    leaveTheGrid();
    EXPECT_EQ(dialogs.errors().size(), 1) << c.intent;
    EXPECT_TRUE(folder.read(u"Externe.DICO"_s).contains("<NOM>=nom saisi\r\n")) << c.intent;
}

INSTANTIATE_TEST_SUITE_P(
    Routes, FailedSaveStops,
    testing::Values(StopCase{"nominal: a click on another dictionary in the file list", Route::FileListClick},
                    StopCase{"nominal: a double click on it", Route::FileListDoubleClick},
                    StopCase{"nominal: a click on the internal page's tab", Route::DictionaryTab},
                    StopCase{"nominal: Dico.INT, whose command shows the internal page", Route::DicoIntTab},
                    StopCase{"nominal: a dictionary dropped for the internal page", Route::DropForTheInternalPage}),
    test::IntentName());

} // namespace
} // namespace orvanto
