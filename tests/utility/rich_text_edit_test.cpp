// Copying one script editor into another, and replacing every occurrence of a text in one.

#include "platform/commands/command_dispatcher.h"
#include "platform/host/screen_cursor.h"
#include "platform/platform_error.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/qt_printers.h"
#include "support/scripted_dialogs.h"
#include "utility/editor_replace_batch.h"
#include "utility/rich_text_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Two editors in a shown window, and a line edit that stands for the control the user was in.
class RichTextEditTest : public ::testing::Test
{
protected:
    // The window is shown and made active, and focus is put in elsewhere, so tests can tell
    // whether a routine moved focus to target. processEvents lets the focus change land before the
    // test body runs.
    RichTextEditTest()
        : dispatcher(dialogs)
    {
        auto *layout = new QVBoxLayout(&window);
        elsewhere = new QLineEdit(&window);
        source = new RichTextEditor(dispatcher, &window);
        target = new RichTextEditor(dispatcher, &window);
        layout->addWidget(elsewhere);
        layout->addWidget(source);
        layout->addWidget(target);
        // Counts change notifications and records the screen cursor at that moment. This lets
        // tests check both one change per routine and the hourglass shown while it happens.
        target->onChange = [this] {
            ++changes;
            cursorDuringChange = screenCursor();
        };
        window.show();
        QApplication::setActiveWindow(&window);
        elsewhere->setFocus();
        QCoreApplication::processEvents();
    }

    // Bold from `start` over `length` characters of the target.
    void makeBold(int start, int length)
    {
        // Formats the target only, by document positions, independent of the editor's selection.
        QTextCursor cursor(target->document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
    }

    bool boldAt(int position) const
    {
        QTextCursor cursor(target->document());
        // QTextCursor::charFormat gives the format of the character before the cursor, so position
        // + 1 reads the character at position. For example, boldAt(0) reads the first character.
        cursor.setPosition(position + 1);
        return cursor.charFormat().fontWeight() == QFont::Bold;
    }

    test::ScriptedDialogs dialogs;
    CommandDispatcher dispatcher;
    QWidget window;
    QLineEdit *elsewhere;
    RichTextEditor *source;
    RichTextEditor *target;
    int changes = 0;
    CursorShape cursorDuringChange = CursorShape::Default;
};

// ---- Copy ---------------------------------------------------------------------------------------

TEST_F(RichTextEditTest, CopyingPlainIntoPlainKeepsEveryCharacter)
{
    // Characters Windows-1252 cannot hold, which a plain file would turn into "?".
    const QString text = u"€ œ \u0100 \u2603 \U0001F600\tfin\r\nligne 2 £[SG : nom]#"_s;
    // Holds a tab, CRLF and characters outside Windows-1252, all of which must come through
    // unchanged.
    source->setText(text);
    target->setText(u"ancien contenu"_s);
    // Reset after setText so only notifications from the copy are counted; exactly one is
    // expected.
    changes = 0;
    RTF_CopyContent(source, target);
    EXPECT_EQ(target->text(), text);
    EXPECT_EQ(changes, 1);
}

TEST_F(RichTextEditTest, CopyingRichIntoPlainShowsTheMarkup)
{
    source->setPlainTextMode(false);
    source->setText(u"Lettre"_s);
    RTF_CopyContent(source, target);
    // A rich source copied into a plain target shows its RTF markup, so the text starts with
    // "{\rtf". The first 40 characters are printed on failure.
    EXPECT_TRUE(target->text().startsWith(u"{\\rtf"_s)) << target->text().left(40).toStdString();
    EXPECT_TRUE(target->text().contains(u"Lettre"_s));
}

TEST_F(RichTextEditTest, CopyingRichIntoRichKeepsTheFormatting)
{
    source->setPlainTextMode(false);
    target->setPlainTextMode(false);
    source->setText(u"Cher patient"_s);
    QTextCursor cursor(source->document());
    // Positions 5 to 12 cover "patient". boldAt(0) reads "C", boldAt(5) "p" and boldAt(11) the
    // final "t".
    cursor.setPosition(5);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);

    RTF_CopyContent(source, target);
    EXPECT_EQ(target->text(), u"Cher patient"_s);
    EXPECT_FALSE(boldAt(0));
    EXPECT_TRUE(boldAt(5));
    EXPECT_TRUE(boldAt(11));
}

TEST_F(RichTextEditTest, CopyingPlainIntoRichGivesThePlainText)
{
    target->setPlainTextMode(false);
    source->setText(u"ligne 1\r\nligne 2"_s);
    RTF_CopyContent(source, target);
    // The CRLF line break comes through the plain-to-rich copy unchanged.
    EXPECT_EQ(target->text(), u"ligne 1\r\nligne 2"_s);
}

// ---- Replace-all --------------------------------------------------------------------------------

struct ReplaceAllCase
{
    const char *intent;
    QString text;
    QString search;
    QString replacement;
    QString result;
    // The expected selection start, with the selection empty.
    int caret;  // after the last inserted text
};

TEST_F(RichTextEditTest, ReplaceAllGivesTheResultsOfTheStepByStepRoutine)
{
    // In "aaa" with a→aa, each search resumes after the inserted text, so every original "a" is
    // doubled exactly once: six letters, caret 6. In "abcc", inserting "xab" at 0 moves the search
    // to position 3, where only "c" remains, so the "ab"+"c" formed across it is never found; the
    // caret stays at 3. "N\r\nd" matches "n\r\nD" at 2 over 4 characters, leaving the caret at 3.
    const ReplaceAllCase cases[] = {
        {"nominal: every case variant replaced, the replacement keeps its own case", u"Nom nom NOM"_s, u"nom"_s,
         u"<NOM>"_s, u"<NOM> <NOM> <NOM>"_s, 17},
        {"nominal: no whole-word rule", u"prénoms"_s, u"NOM"_s, u"X"_s, u"préXs"_s, 4},
        {"edge: a to aa over aaa gives six letters", u"aaa"_s, u"a"_s, u"aa"_s, u"aaaaaa"_s, 6},
        {"edge: inserted text ending with the search's first letters forms no new match", u"abcc"_s, u"abc"_s,
         u"xab"_s, u"xabc"_s, 3},
        {"edge: a replacement holding the search text is not replaced again", u"a-b"_s, u"A"_s, u"[a]"_s,
         u"[a]-b"_s, 3},
        {"edge: an empty replacement deletes each match", u"xAyaz"_s, u"a"_s, QString(), u"xyz"_s, 2},
        {"edge: a line break in the search text matches a line break", u"fin\r\nDébut"_s, u"N\r\nd"_s, u"-"_s,
         u"fi-ébut"_s, 3},
        {"edge: a line break in the replacement makes a new line", u"a;b"_s, u";"_s, u"\r\n"_s, u"a\r\nb"_s, 2},
    };
    for (const ReplaceAllCase &c : cases) {
        target->setText(c.text);
        // For each row here RTF_ReplaceAll returns false, whatever was replaced.
        EXPECT_FALSE(RTF_ReplaceAll(target, c.search, c.replacement)) << c.intent;
        EXPECT_EQ(target->text(), c.result) << c.intent;
        EXPECT_EQ(target->selStart(), c.caret) << c.intent;
        EXPECT_EQ(target->selLength(), 0) << c.intent;
    }
}

TEST_F(RichTextEditTest, ReplaceAllGivesTheEditorTheFocusAndOneChangeWithTheHourglassShowing)
{
    // Three matches, yet a single change notification is expected below.
    target->setText(u"nom, nom et nom"_s);
    changes = 0;
    RTF_ReplaceAll(target, u"nom"_s, u"<NOM>"_s);
    EXPECT_EQ(target->text(), u"<NOM>, <NOM> et <NOM>"_s);
    EXPECT_EQ(window.focusWidget(), target);
    EXPECT_EQ(changes, 1);
    // The hourglass is showing when the change is reported and is back to Default once the call
    // returns.
    EXPECT_EQ(cursorDuringChange, CursorShape::Hourglass);
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

TEST_F(RichTextEditTest, ReplaceAllWithNothingToReplaceLeavesContentSelectionAndFocus)
{
    // An empty search text is treated like an absent one.
    struct Case { const char *intent; QString search; };
    const Case cases[] = {
        {"nominal: absent search text", u"zzz"_s},
        {"robustness: empty search text", QString()},
    };
    for (const Case &c : cases) {
        target->setText(u"Bonjour Madame"_s);
        // Selection 3+4 and focus in elsewhere are set each round, so the checks below show the
        // call left them alone.
        target->setSelection(3, 4);
        elsewhere->setFocus();
        QCoreApplication::processEvents();
        changes = 0;
        RTF_ReplaceAll(target, c.search, u"x"_s);
        EXPECT_EQ(target->text(), u"Bonjour Madame"_s) << c.intent;
        EXPECT_EQ(target->selStart(), 3) << c.intent;
        EXPECT_EQ(target->selLength(), 4) << c.intent;
        EXPECT_EQ(window.focusWidget(), elsewhere) << c.intent;
        EXPECT_EQ(changes, 0) << c.intent;
        EXPECT_EQ(screenCursor(), CursorShape::Default) << c.intent;
    }
}

TEST_F(RichTextEditTest, RichReplaceAllGivesTheInsertedTextTheFormatOfTheTextItReplaces)
{
    target->setPlainTextMode(false);
    // "le NOM et le nom": the first NOM bold, and of the second only its first letter.
    target->setText(u"le NOM et le nom"_s);
    // "NOM" at 3–5 is bold, and of the second "nom" only the "n" at 13. Each "<NOM>" is five
    // characters replacing three, so the second starts at 15 rather than 13. The expectations show
    // that both whole insertions take the bold of their match's first character, and the caret
    // ends at 20.
    makeBold(3, 3);
    makeBold(13, 1);
    changes = 0;
    RTF_ReplaceAll(target, u"nom"_s, u"<NOM>"_s);

    EXPECT_EQ(target->text(), u"le <NOM> et le <NOM>"_s);
    EXPECT_EQ(target->selStart(), 20);
    for (int i = 3; i < 8; ++i)
        EXPECT_TRUE(boldAt(i)) << i;
    for (int i = 15; i < 20; ++i)
        EXPECT_TRUE(boldAt(i)) << i;
    for (const int plain : {0, 1, 2, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_FALSE(boldAt(plain)) << plain;
    EXPECT_EQ(changes, 1);
    // Undo and redo are still enabled after the batched edit.
    EXPECT_TRUE(target->document()->isUndoRedoEnabled());
}

// ---- Copy, then replace-alls on the copy ------------------------------------------------------------

// What the translations do: the copy and then the replace-alls. Whether the copy is shown before
// the replacements or not, the user sees what copying then replacing step by step gives.
TEST_F(RichTextEditTest, ReplacingOnACopyGivesWhatCopyingThenReplacingGives)
{
    struct Case
    {
        const char *intent;
        bool richSource;
        QString search;
        QString result;
        int caret;
        bool focusInTarget;
    };
    // Copying "Madame Dupont\r\nfin" and matching "Dupont" case-insensitively gives "Madame
    // <NOM>\r\nfin", with the caret at 7 + 5 = 12. With no match the copy stays, the caret is at 0
    // and focus does not move. A rich source copied into a plain target is searched in its RTF
    // markup.
    const Case cases[] = {
        {"nominal: plain source, a match", false, u"dupont"_s, u"Madame <NOM>\r\nfin"_s, 12, true},
        {"nominal: plain source, nothing matches: the copy alone, caret at its start", false, u"absent"_s,
         u"Madame Dupont\r\nfin"_s, 0, false},
        {"nominal: rich source into a plain editor: its markup is what is searched", true, u"dupont"_s, QString(),
         -1, true},
    };
    for (const Case &c : cases) {
        source->setPlainTextMode(!c.richSource);
        source->setText(u"Madame Dupont\r\nfin"_s);
        // Reset every round so one row's mode, content and selection cannot leak into the next.
        target->setPlainTextMode(true);
        target->setText(u"ancien contenu"_s);
        target->setSelection(2, 3);
        elsewhere->setFocus();
        QCoreApplication::processEvents();
        changes = 0;

        // Copies source into target, then runs the replacements. Only one change notification is
        // expected for both steps together.
        EditorReplaceBatch::runOnCopy(*source, *target,
                                      [&](EditorReplaceBatch &batch) { batch.replaceAll(c.search, u"<NOM>"_s); });
        EXPECT_EQ(changes, 1) << c.intent;
        EXPECT_EQ(window.focusWidget() == target, c.focusInTarget) << c.intent;
        EXPECT_EQ(screenCursor(), CursorShape::Default) << c.intent;
        // For the rich source only the markup prefix and the replaced phrase are checked, not the
        // exact text or caret.
        if (c.richSource) {
            EXPECT_TRUE(target->text().startsWith(u"{\\rtf"_s)) << c.intent;
            EXPECT_TRUE(target->text().contains(u"Madame <NOM>"_s)) << c.intent;
            continue;
        }
        EXPECT_EQ(target->text(), c.result) << c.intent;
        EXPECT_EQ(target->selStart(), c.caret) << c.intent;
        EXPECT_EQ(target->selLength(), 0) << c.intent;
    }
}

TEST_F(RichTextEditTest, AFailureAfterSomeReplacementsLeavesTheCopyWithThem)
{
    source->setText(u"nom et âge"_s);
    target->setText(u"ancien contenu"_s);
    // One replaceAll succeeds before the throw. The expectations below show the copy keeps that
    // replacement and the cursor is back to Default after the exception.
    const auto work = [](EditorReplaceBatch &batch) {
        batch.replaceAll(u"nom"_s, u"<NOM>"_s);
        throw PlatformError(u"Échec"_s);
    };
    EXPECT_THROW(EditorReplaceBatch::runOnCopy(*source, *target, work), PlatformError);
    EXPECT_EQ(target->text(), u"<NOM> et âge"_s);
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

} // namespace
} // namespace orvanto
