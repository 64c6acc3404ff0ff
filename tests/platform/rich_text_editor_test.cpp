/*
 * Tests RichTextEditor through its onChange and onKeyPress handlers. It checks which calls count
 * as a change, how line breaks are normalised and joined, how replacing a selection moves the
 * caret, how far findText searches, and how typed keys reach the handler. The fixture counts every
 * onChange call in changes. Tests set changes back to 0 after their setup, so only the step under
 * test is counted.
 */
#include "platform/command_dispatcher.h"
#include "platform/rich_text_editor.h"
#include "support/scripted_dialogs.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

class RichTextEditorTest : public ::testing::Test
{
protected:
    RichTextEditorTest()
        : dispatcher(dialogs)
        , editor(dispatcher)
    {
        editor.onChange = [this] { ++changes; };
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    RichTextEditor editor;
    int changes = 0;
};

TEST_F(RichTextEditorTest, SettingTheTextRunsTheChangeHandlerOnlyWhenItDiffers)
{
    // The first text differs from the empty editor, so this is one change.
    editor.setText(u"ligne 1\r\nligne 2"_s);
    EXPECT_EQ(changes, 1);
    // The same lines with LF instead of CRLF count as equal, so the handler does not run again.
    editor.setText(u"ligne 1\nligne 2"_s);
    EXPECT_EQ(changes, 1);
    // Clearing a non-empty editor is one change. Clearing it a second time, when it is already
    // empty, is none.
    editor.clearLines();
    EXPECT_EQ(changes, 2);
    editor.clearLines();
    EXPECT_EQ(changes, 2);
}

TEST_F(RichTextEditorTest, SwitchingTheModeIsNotAChange)
{
    editor.setText(u"abc"_s);
    changes = 0;
    editor.setPlainTextMode(false);
    editor.setPlainTextMode(true);
    EXPECT_EQ(changes, 0);
    // The text survives a switch into rich mode and back unchanged.
    EXPECT_EQ(editor.text(), u"abc"_s);
}

TEST_F(RichTextEditorTest, TextKeepsNonBreakingSpacesAndJoinsLinesWithCrLf)
{
    editor.setText(u"Nom\u00a0: £[SG : nom]#\rAge"_s);
    // A lone CR counts as a line break. text() joins lines with CRLF, while documentText() uses
    // LF. The non-breaking space and the special characters stay as they are.
    EXPECT_EQ(editor.text(), u"Nom\u00a0: £[SG : nom]#\r\nAge"_s);
    EXPECT_EQ(editor.documentText(), u"Nom\u00a0: £[SG : nom]#\nAge"_s);
}

TEST_F(RichTextEditorTest, ReplacingTheSelectionLeavesTheCaretAfterTheNewText)
{
    editor.setText(u"avant abc après"_s);
    // setSelection takes a start and a length: 6 and 3 select "abc" in "avant abc après".
    editor.setSelection(6, 3);
    EXPECT_EQ(editor.selText(), u"abc"_s);
    changes = 0;
    editor.replaceSelection(u"/* abc */"_s);
    EXPECT_EQ(editor.text(), u"avant /* abc */ après"_s);
    // The caret ends at the start plus the length of the new text: 6 + 9 = 15, with nothing
    // selected.
    EXPECT_EQ(editor.selStart(), 15);
    EXPECT_EQ(editor.selLength(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(RichTextEditorTest, FindIsForwardCaseInsensitiveAndBoundedByItsRange)
{
    editor.setText(u"Nom nom NOM"_s);
    // findText(text, start, length) returns the index of the first match, or -1. A match must lie
    // wholly inside [start, start + length). "nOm" at 8 needs 8 to 11, so the range 8 to 10 misses
    // it. Starting at 1 skips the match at 0 and finds the one at 4.
    struct Case { const char *intent; int start; int length; int expected; };
    const Case cases[] = {
        {"nominal: first match", 0, 11, 0},
        {"nominal: from inside the first word", 1, 10, 4},
        {"nominal: case ignored", 5, 6, 8},
        {"robustness: match crossing the end of the range", 8, 2, -1},
        {"robustness: empty range", 0, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(editor.findText(u"nOm"_s, c.start, c.length), c.expected) << c.intent;
    // An empty search text never matches, even when the range covers the whole text.
    EXPECT_EQ(editor.findText(QString(), 0, 11), -1);
}

TEST_F(RichTextEditorTest, TypedTextRunsTheHandlerAsACommand)
{
    // The editor must be shown and focused for QTest key events to reach it. Each typed character
    // runs onChange once, which gives 2 for "ab".
    editor.show();
    editor.setFocus();
    QTest::keyClicks(&editor, u"ab"_s);
    EXPECT_EQ(changes, 2);
}

TEST_F(RichTextEditorTest, KeyHandlerCanSwallowAKey)
{
    QList<QChar> seen;
    // The handler receives the key by reference. Setting it to a null QChar drops it, so 'b' never
    // reaches the text. Escape is reported as QChar(27) but adds no text.
    editor.onKeyPress = [&](QChar &key) {
        seen.append(key);
        if (key == u'b')
            key = QChar();
    };
    editor.show();
    editor.setFocus();
    QTest::keyClicks(&editor, u"abc"_s);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_EQ(editor.text(), u"ac"_s);
    EXPECT_EQ(seen, (QList<QChar>{u'a', u'b', u'c', QChar(27)}));
}

} // namespace
} // namespace orvanto
