// The script editor's find ignores case as the program's one folding does, and a command that
// gives the editor the focus stops when a control the focus leaves fails its exit.

#include "platform/commands/command_dispatcher.h"
#include "platform/commands/focus_exit_tracker.h"
#include "platform/platform_error.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

TEST(RichTextEditorSearch, FindIgnoresCaseBeyondAsciiAsTheProgramsFoldingDoes)
{
    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher(dialogs);
    RichTextEditor editor(dispatcher);
    editor.setText(u"âge \u212A \U00010400 \u0130"_s);
    const int length = int(editor.documentText().size());
    // "ÂGE" finds "âge" at 0, so the folding covers accented Latin letters.
    EXPECT_EQ(editor.findText(u"ÂGE"_s, 0, length), 0);
    // The Kelvin sign folds to a plain k, found at offset 4.
    EXPECT_EQ(editor.findText(u"k"_s, 0, length), 4);
    // The small Deseret letter, searched for as a surrogate pair, matches its capital at 6.
    EXPECT_EQ(editor.findText(u"\U00010428"_s, 0, length), 6);
    // Dotted capital I folds to itself under simple folding: no match for a plain "i".
    EXPECT_EQ(editor.findText(u"i"_s, 0, length), -1);
}

// A window holding a line edit that stands for a grid and the editor, with a FocusExitTracker on
// the window. The grid has the focus when each test starts, so giving the editor the focus means
// leaving the grid.
class TakeFocusTest : public ::testing::Test
{
protected:
    TakeFocusTest()
        : dispatcher(dialogs)
    {
        auto *layout = new QVBoxLayout(&window);
        grid = new QLineEdit(&window);
        editor = new RichTextEditor(dispatcher, &window);
        layout->addWidget(grid);
        layout->addWidget(editor);
        tracker = new FocusExitTracker(&window, dispatcher);
        window.show();
        QApplication::setActiveWindow(&window);
        grid->setFocus();
        QCoreApplication::processEvents();
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    QWidget window;
    QLineEdit *grid;
    RichTextEditor *editor;
    FocusExitTracker *tracker;
};

TEST_F(TakeFocusTest, AFailingExitOfTheControlLeftStopsTheCommandThatMovedTheFocus)
{
    // The grid's exit handler throws, and the dispatcher is expected to catch the error, show its
    // message as an error dialog and return false.
    tracker->setExitHandler(grid, [] { throw PlatformError(u"Sauvegarde impossible"_s); });
    bool reachedAfterFocus = false;
    const bool completed = dispatcher.run([&] {
        // takeFocus must not return normally when the exit fails, so the flag on the next line is
        // never set.
        editor->takeFocus();
        reachedAfterFocus = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(reachedAfterFocus);
    EXPECT_EQ(dialogs.errors(), QStringList{u"Sauvegarde impossible"_s});
    // The focus has still reached the editor, even though the command stopped.
    EXPECT_EQ(window.focusWidget(), editor);
}

TEST_F(TakeFocusTest, ASucceedingExitRunsOnceAndTheCommandGoesOn)
{
    int exits = 0;
    tracker->setExitHandler(grid, [&] { ++exits; });
    bool reachedAfterFocus = false;
    EXPECT_TRUE(dispatcher.run([&] {
        editor->takeFocus();
        // The second call finds the editor already focused, so no control is left and the exit
        // handler does not run again.
        editor->takeFocus();
        reachedAfterFocus = true;
    }));
    EXPECT_TRUE(reachedAfterFocus);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

} // namespace
} // namespace orvanto
