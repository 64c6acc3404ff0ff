// The file list's own commands: entering and leaving folders, opening, renaming, deleting and
// showing entries.

#include "file_panel_fixture.h"

#include "platform/widgets/key_value_grid.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "workbench/rules/messages.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using Shell = test::RecordingShell;

// The list shows "travail": a dictionary, a question list and a sub-folder.
class FileListCommandsTest : public test::FilePanelFixture
{
protected:
    // The files are written after the base setup shows the window. showFolder then re-reads,
    // giving archives, abc.dico and autre.dico.
    void SetUp() override
    {
        FilePanelFixture::SetUp();
        folder.write(u"travail/abc.dico"_s, "<NOM>=nom\r\n");
        folder.write(u"travail/autre.dico"_s, "<AGE>=age\r\n");
        folder.write(u"travail/archives/vieux.dico"_s, "<DDN>=ddn\r\n");
        // work is kept as folder.file returns it. pathOf and the checks turn it into native
        // separators, as the list reports paths.
        work = folder.file(u"travail"_s);
        showFolder(work);
    }

    // Selects the entry and makes it the current one, as a click does, without loading it.
    void select(const QString &name)
    {
        // Sets both selection and current entry, since commands below go by one or the other. A
        // click would also load the entry.
        const int index = entryIndex(name);
        list->setSelected(index, true);
        list->setCurrentIndex(index);
    }

    QString pathOf(const QString &name) const { return QDir::toNativeSeparators(work + u'/' + name); }

    QString work;
};

TEST_F(FileListCommandsTest, DoubleClickOnAFolderEntersItAndTheParentButtonComesBack)
{
    doubleClickEntry(u"archives"_s);
    EXPECT_EQ(list->folder(), pathOf(u"archives"_s));
    EXPECT_EQ(list->entries(), QStringList{u"vieux.dico"_s});
    // Entering a folder hands nothing to the shell.
    EXPECT_TRUE(shell.calls.isEmpty());

    // Button1 goes back up to the parent folder.
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(list->folder(), QDir::toNativeSeparators(work));
}

// A folder is a folder whatever its name: a click on vieux.dico selects it and loads nothing,
// and its double click enters it.
TEST_F(FileListCommandsTest, AFolderNamedLikeADictionaryIsEnteredByADoubleClick)
{
    folder.write(u"travail/vieux.dico/dedans.dico"_s, "<NOM>=nom\r\n");
    // Re-read by hand: the list does not pick up new files by itself, as
    // RefreshShowsAFileWrittenSince shows.
    list->refresh();
    const QStringList externalBefore = w->ValueListEditor_EXT->strings().lines();

    clickEntry(u"vieux.dico"_s);
    // If a dialog came, its errors are printed with the failure.
    EXPECT_TRUE(dialogs.records().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(), externalBefore);

    doubleClickEntry(u"vieux.dico"_s);
    EXPECT_EQ(list->folder(), pathOf(u"vieux.dico"_s));
    EXPECT_EQ(list->entries(), QStringList{u"dedans.dico"_s});
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(dialogs.records().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
}

// Qt takes a double click below the last entry as a press there: no entry is double-clicked.
TEST_F(FileListCommandsTest, ADoubleClickBesideTheEntriesOpensNothing)
{
    // abc.dico is selected first, so a double click wrongly taken as being on it would open it.
    clickEntry(u"abc.dico"_s);
    QWidget *target = list->itemView()->viewport();
    const QPoint where = besideTheEntries();
    QTest::mousePress(target, Qt::LeftButton, {}, where);
    QTest::mouseRelease(target, Qt::LeftButton, {}, where);
    // The same press, release, double click and release as doubleClickEntry, at a point with no
    // entry.
    QTest::mouseDClick(target, Qt::LeftButton, {}, where);
    QTest::mouseRelease(target, Qt::LeftButton, {}, where);
    QCoreApplication::processEvents();

    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_EQ(list->folder(), QDir::toNativeSeparators(work));
}

TEST_F(FileListCommandsTest, ParentButtonAtTheRootStaysThere)
{
    // At the root there is no parent, so Button1 leaves the list where it is.
    showFolder(QDir::rootPath());
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    EXPECT_EQ(list->folder(), QDir::toNativeSeparators(QDir::rootPath()));
}

TEST_F(FileListCommandsTest, DoubleClickOnAFileOpensItInTheTextEditorAfterLoadingIt)
{
    doubleClickEntry(u"abc.dico"_s);
    // The editor gets the native path and no further arguments.
    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::TextEditor, pathOf(u"abc.dico"_s), {}}}));
}

TEST_F(FileListCommandsTest, OpenStartsTheTextEditorOnTheSelectedPathOrWithoutAFile)
{
    select(u"autre.dico"_s);
    choose(u"mnu_FICHIER_Read"_s);
    // The entry stays current but is no longer selected. The second Open then starts the editor
    // with an empty path, so Open goes by selection.
    list->setSelected(entryIndex(u"autre.dico"_s), false);
    choose(u"mnu_FICHIER_Read"_s);

    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::TextEditor, pathOf(u"autre.dico"_s), {}},
                                               {Shell::Kind::TextEditor, QString(), {}}}));
}

TEST_F(FileListCommandsTest, ExploreShowsTheListedFolder)
{
    pressInList(QKeySequence(u"Ctrl+E"_s));
    EXPECT_EQ(shell.calls, (QList<Shell::Call>{{Shell::Kind::Folder, QDir::toNativeSeparators(work), {}}}));
}

TEST_F(FileListCommandsTest, RefreshShowsAFileWrittenSince)
{
    folder.write(u"travail/nouveau.dico"_s, "");
    ASSERT_FALSE(list->entries().contains(u"nouveau.dico"_s));
    // F5 re-reads the folder; the entry was absent before.
    pressInList(QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(list->entries().contains(u"nouveau.dico"_s));
}

TEST_F(FileListCommandsTest, RenameOffersTheLabelAndKeepsTheExtensionsCase)
{
    select(u"abc.dico"_s);
    // The name question offers "ABC", the name upper-cased without extension. Typing "ABC" gives
    // ABC.dico: the extension keeps the old name's case.
    dialogs.answerText(u"ABC"_s);

    pressInList(QKeySequence(Qt::Key_F2));

    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().caption, u"Renommer le Fichier"_s);
    EXPECT_EQ(dialogs.last().text, u"Nouveau Nom"_s);
    EXPECT_EQ(dialogs.last().initialText, u"ABC"_s);
    // Folders come first, then files by name.
    EXPECT_EQ(list->entries(), (QStringList{u"archives"_s, u"ABC.dico"_s, u"autre.dico"_s}));
    EXPECT_EQ(folder.read(u"travail/ABC.dico"_s), "<NOM>=nom\r\n");
}

struct FailedRenameCase
{
    const char *intent;
    // Without a selection, the question offers no initial text and the rename has no source path.
    bool selected;  // the entry at the current position is selected
    QString typed;
    QString newPath; // in the listed folder; empty: the bare typed name after a delimiter
};

void PrintTo(const FailedRenameCase &c, std::ostream *out)
{
    *out << c.intent;
}

class FailedRenameTable : public FileListCommandsTest, public testing::WithParamInterface<FailedRenameCase>
{
};

TEST_P(FailedRenameTable, ShowsTheErrorAndKeepsEveryEntry)
{
    const FailedRenameCase &c = GetParam();
    // Only the current entry is set. Whether it is selected depends on the case.
    list->setCurrentIndex(entryIndex(u"abc.dico"_s));
    if (c.selected)
        list->setSelected(entryIndex(u"abc.dico"_s), true);
    const QStringList before = list->entries();
    dialogs.answerText(c.typed);

    choose(u"Renommer1"_s);

    // Two records: the name question, then the error.
    ASSERT_EQ(dialogs.records().size(), 2);
    EXPECT_EQ(dialogs.records().at(0).initialText, c.selected ? u"ABC"_s : QString());
    const QString selectedPath = c.selected ? pathOf(u"abc.dico"_s) : QString();
    // With no selected path, the new path is just the separator followed by the typed name, e.g.
    // "/xyz".
    const QString newPath = c.newPath.isEmpty() ? QDir::separator() + c.typed : pathOf(c.newPath);
    // The error comes as a plain message, not a warning.
    EXPECT_EQ(dialogs.last().kind, MessageKind::Plain);
    EXPECT_EQ(dialogs.last().text, renameErrorText(selectedPath, newPath));
    EXPECT_EQ(list->entries(), before);
    EXPECT_EQ(folder.read(u"travail/abc.dico"_s), "<NOM>=nom\r\n");
    EXPECT_EQ(folder.read(u"travail/autre.dico"_s), "<AGE>=age\r\n");
}

// All four cases leave both files with their content; the typed names need no extension, it is
// added from abc.dico.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedRenameTable,
    testing::Values(
        FailedRenameCase{"robustness: onto an existing name", true, u"autre"_s, u"autre.dico"_s},
        FailedRenameCase{"robustness: onto an existing name in another letter case", true, u"AUTRE"_s,
                         u"AUTRE.dico"_s},
        FailedRenameCase{"robustness: a name that leads into another folder", true, u"archives/abc"_s,
                         u"archives/abc.dico"_s},
        FailedRenameCase{"edge: entry at the current position not selected", false, u"xyz"_s, QString()}),
    test::IntentName());

TEST_F(FileListCommandsTest, RenameCancelledOrWithoutACurrentEntryChangesNothing)
{
    select(u"abc.dico"_s);
    dialogs.answerCancel();
    choose(u"Renommer1"_s);
    // After the re-read no entry is current, so the second Renommer1 asks nothing.
    list->refresh();
    choose(u"Renommer1"_s);

    EXPECT_EQ(dialogs.records().size(), 1) << "no entry is current after the re-read: nothing is asked";
    EXPECT_TRUE(folder.exists(u"travail/abc.dico"_s));
}

// A right click makes the entry under the mouse the current one, selected, before its menu
// opens: the menu's commands act on that entry. It loads nothing.
TEST_F(FileListCommandsTest, RenameFromARightClickActsOnTheEntryRightClicked)
{
    // autre.dico is selected first, so a rename landing on abc.dico shows that the right click
    // moved the current entry.
    select(u"autre.dico"_s);
    const QStringList externalBefore = w->ValueListEditor_EXT->strings().lines();
    dialogs.answerText(u"XYZ"_s);

    chooseInMenu(rightClickEntry(u"abc.dico"_s), u"Renommer1"_s);

    ASSERT_EQ(dialogs.records().size(), 1) << dialogs.last().text.toStdString();
    EXPECT_EQ(dialogs.last().initialText, u"ABC"_s);
    EXPECT_EQ(list->entries(), (QStringList{u"archives"_s, u"autre.dico"_s, u"XYZ.dico"_s}));
    EXPECT_EQ(folder.read(u"travail/XYZ.dico"_s), "<NOM>=nom\r\n");
    EXPECT_EQ(w->ValueListEditor_EXT->strings().lines(), externalBefore) << "a right click loads nothing";
}

TEST_F(FileListCommandsTest, ARightClickInsideTheSelectionKeepsItAndMakesTheEntryCurrent)
{
    select(u"abc.dico"_s);
    select(u"autre.dico"_s);
    QMenu *menu = rightClickEntry(u"abc.dico"_s);
    ASSERT_NE(menu, nullptr);
    menu->close();

    // The right-clicked entry was already selected, so both stay selected and it becomes the one
    // selectedPath reports.
    EXPECT_EQ(list->selectedCount(), 2);
    EXPECT_EQ(list->selectedPath(), pathOf(u"abc.dico"_s));
}

TEST_F(FileListCommandsTest, EachKindOfWorkingFileHasAnIconOfItsOwn)
{
    const QStringList names{u"a.DICO"_s, u"b.DICU"_s, u"c.OVX"_s, u"d.TRAMEL"_s, u"e.TRAU"_s, u"f.RTF"_s, u"g.TXT"_s};
    for (const QString &name : names)
        folder.write(u"travail/"_s + name, "x");
    // A mask of "*" lets every one of the seven kinds appear in the list.
    list->setMask(u"*"_s);
    QList<QImage> images;
    for (const QString &name : names) {
        const QModelIndex index = list->itemView()->model()->index(entryIndex(name), 0);
        // Each icon is drawn at 16×16 and compared as an image, so two kinds sharing a picture
        // fail.
        const QImage image = index.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        EXPECT_FALSE(images.contains(image)) << name.toStdString() << " looks like another kind";
        images.append(image);
    }
}

// Deleting moves the entry to a trash in the test's own home.
class DeleteEntryTest : public FileListCommandsTest
{
protected:
    void SetUp() override
    {
        // HOME and XDG_DATA_HOME point into m_home before the window is built. The trash then
        // lands under m_home/.local/share/Trash.
        m_savedHome = qgetenv("HOME");
        m_savedDataHome = qgetenv("XDG_DATA_HOME");
        // Kept apart from the value because an unset variable differs from an empty one and must
        // be unset again afterwards.
        m_dataHomeWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.file(u".local/share"_s)));
        FileListCommandsTest::SetUp();
    }

    void TearDown() override
    {
        // Tear the window down first, then restore the environment it was built in.
        FileListCommandsTest::TearDown();
        qputenv("HOME", m_savedHome);
        if (m_dataHomeWasSet)
            qputenv("XDG_DATA_HOME", m_savedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    bool inTrash(const QString &name) const
    {
        // The trash's "files" folder holds moved entries under their names, a folder with its
        // content.
        return m_home.exists(u".local/share/Trash/files/"_s + name);
    }

    test::TempFolder m_home;

private:
    QByteArray m_savedHome;
    QByteArray m_savedDataHome;
    bool m_dataHomeWasSet = false;
};

TEST_F(DeleteEntryTest, FileGoesToTheTrashWithoutAQuestionAndTheListIsReRead)
{
    select(u"abc.dico"_s);
    choose(u"Supprimer1"_s);

    // No question before the move, and no dialog after it.
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_FALSE(folder.exists(u"travail/abc.dico"_s));
    EXPECT_TRUE(inTrash(u"abc.dico"_s));
    EXPECT_EQ(list->entries(), (QStringList{u"archives"_s, u"autre.dico"_s}));
}

TEST_F(DeleteEntryTest, FolderGoesToTheTrashWithItsContent)
{
    select(u"archives"_s);
    choose(u"Supprimer1"_s);

    EXPECT_FALSE(folder.exists(u"travail/archives"_s));
    // The folder's content goes with it into the trash.
    EXPECT_TRUE(inTrash(u"archives/vieux.dico"_s));
}

TEST_F(DeleteEntryTest, DeleteFromARightClickActsOnTheEntryRightClicked)
{
    select(u"autre.dico"_s);

    chooseInMenu(rightClickEntry(u"abc.dico"_s), u"Supprimer1"_s);

    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_FALSE(folder.exists(u"travail/abc.dico"_s));
    EXPECT_TRUE(inTrash(u"abc.dico"_s));
    EXPECT_EQ(list->entries(), (QStringList{u"archives"_s, u"autre.dico"_s}));
}

// A menu opened below the last entry points at none: its commands find no entry to act on,
// though an entry was selected before.
TEST_F(DeleteEntryTest, AMenuOpenedBesideTheEntriesDeletesAndRenamesNothing)
{
    clickEntry(u"abc.dico"_s);
    // A selection exists, so a command that fell back to it would delete abc.dico.
    ASSERT_EQ(list->selectedPath(), pathOf(u"abc.dico"_s));

    chooseInMenu(rightClickBesideTheEntries(), u"Supprimer1"_s);
    chooseInMenu(rightClickBesideTheEntries(), u"Renommer1"_s);

    // Neither command found an entry, so no file moved, no name was asked and the list is
    // unchanged.
    EXPECT_TRUE(folder.exists(u"travail/abc.dico"_s));
    EXPECT_FALSE(inTrash(u"abc.dico"_s));
    EXPECT_EQ(list->entries(), (QStringList{u"archives"_s, u"abc.dico"_s, u"autre.dico"_s}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Shift+F10 opens the list's menu as the Menu key does; its commands act on the entry shown
// highlighted.
TEST_F(DeleteEntryTest, ShiftF10OpensTheMenuOnTheHighlightedEntry)
{
    clickEntry(u"autre.dico"_s);
    // Key_Up moves the highlight from autre.dico to abc.dico, and the menu's command follows it.
    QTest::keyClick(list->itemView(), Qt::Key_Up);
    ASSERT_EQ(list->selectedPath(), pathOf(u"abc.dico"_s));

    chooseInMenu(menuFromShiftF10(), u"Supprimer1"_s);

    EXPECT_FALSE(folder.exists(u"travail/abc.dico"_s));
    EXPECT_TRUE(inTrash(u"abc.dico"_s));
    EXPECT_TRUE(folder.exists(u"travail/autre.dico"_s));
}

TEST_F(DeleteEntryTest, NothingSelectedDeletesNothing)
{
    // Current but not selected: delete goes by selection, so all three entries stay.
    list->setCurrentIndex(entryIndex(u"abc.dico"_s));
    choose(u"Supprimer1"_s);

    EXPECT_TRUE(folder.exists(u"travail/abc.dico"_s));
    EXPECT_EQ(list->count(), 3);
}

} // namespace
} // namespace orvanto
