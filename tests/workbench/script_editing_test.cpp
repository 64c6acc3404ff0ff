// The script editors' editing commands: wrap and insert, clean copy, pastes, copies, clears,
// the "Texte Brut" switches and the external editor's change and click handling.

#include "main_menu_driving.h"
#include "window_fixture.h"

#include "platform/widgets/edit_box.h"
#include "platform/widgets/file_list_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/tab_set.h"
#include "support/qt_printers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Fixture helpers shared by every test here: firing a window action by its object name, putting
// the focus in one script editor, and reading or writing the system clipboard's text.
class ScriptEditingTest : public test::WindowFixture
{
protected:
    void trigger(const QString &name)
    {
        // The action is looked up by object name among all the window's descendants. A missing
        // name fails with that name in the message. Under gtest, the failed ASSERT returns only
        // from this helper, and the calling test goes on.
        QAction *action = window().findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << name.toStdString();
        action->trigger();
    }

    // Shows the editor's page and gives it the focus, as a click in it would.
    void focusEditor(RichTextEditor *editor)
    {
        TForm1 &w = window();
        // Activates each page that contains the editor, so the last such page stays active. If no
        // page contains it, the active page is left as it was.
        for (int i = 0; i < w.PageControl_SCRIPTS->count(); ++i) {
            if (w.PageControl_SCRIPTS->page(i)->isAncestorOf(editor))
                w.PageControl_SCRIPTS->setActivePageIndex(i);
        }
        editor->setFocus();
        // Delivers the queued focus and page-change events, so callers see the new focus at once.
        QCoreApplication::processEvents();
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    static void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }
};

// ---- Wrap and insert ----------------------------------------------------------------------

struct WrapCase
{
    // Printed after each failed expectation, so the failing case can be told apart.
    const char *intent;
    const char *item;     // a pop-up item of the external editor
    int focusedPage;      // the script page whose editor has the focus
    // Offsets into "avant x après", where the x sits at index 6. So (6, 1) selects the x and (6,
    // 0) is a bare caret before it.
    int start, length;    // the selection in "avant x après"
    // The whole text expected in the focused editor after the item fires.
    QString result;
};

TEST_F(ScriptEditingTest, WrapAndInsertActOnTheFocusedEditorWhicheverMenuOffersThem)
{
    const WrapCase cases[] = {
        {"nominal: comment wraps the selection", "Commenter1", 0, 6, 1, u"avant /* x */ après"_s},
        {"edge: comment at the caret puts two blanks between its marks", "Commenter1", 0, 6, 0,
         u"avant /*  */x après"_s},
        {"nominal: tag wraps the selection", "Baliser1", 0, 6, 1, u"avant {x} après"_s},
        {"edge: tag at the caret", "Baliser1", 0, 6, 0, u"avant {}x après"_s},
        {"nominal: insert replaces the selection by the stub", "Insrer1", 0, 6, 1, u"avant @@_ :=  après"_s},
        {"nominal: the external editor's item acts on the focused internal editor", "Baliser1", 1, 6, 1,
         u"avant {x} après"_s},
        {"nominal: the internal editor's comment item", "Commenter2", 1, 0, 5, u"/* avant */ x après"_s},
        {"nominal: the universal editor's comment item", "Commenter3", 2, 6, 1, u"avant /* x */ après"_s},
    };
    TForm1 &w = shownWindow();
    for (const WrapCase &c : cases) {
        // The editor on the given script page; the paste cases show page 0 holds the external
        // script, 1 the internal and 2 the universal one.
        RichTextEditor *focused = w.PageControl_SCRIPTS->page(c.focusedPage)->findChild<RichTextEditor *>();
        // All three editors are reset for each case, so no earlier case's edit can leak into the
        // next.
        for (RichTextEditor *editor : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO})
            editor->setText(u"avant x après"_s);
        focusEditor(focused);
        focused->setSelection(c.start, c.length);

        trigger(QString::fromUtf8(c.item));

        EXPECT_EQ(focused->text(), c.result) << c.intent;
        for (RichTextEditor *editor : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO}) {
            // A change of the external script empties the internal one; that is its own test.
            if (editor != focused && !(editor == w.TRAMEL_INT && focused == w.TRAMEL_EXT)) {
                // Untouched editors must still hold the starting text; the editor's name tells
                // which one changed.
                EXPECT_EQ(editor->text(), u"avant x après"_s) << c.intent << " " << editor->objectName().toStdString();
            }
        }
    }
    // Across all eight cases, no error dialog may have been raised.
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(ScriptEditingTest, WrapAndInsertChangeNothingWhenNoScriptEditorHasTheFocus)
{
    TForm1 &w = shownWindow();
    // Three focusable controls outside the script editors: the file list's item view, the mask
    // edit box and the key-value grid.
    QWidget *const elsewhere[] = {w.JvFileListBox1->itemView(), w.Edit_MASK, w.ValueListEditor_EXT};
    for (QWidget *control : elsewhere) {
        for (RichTextEditor *editor : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO}) {
            editor->setText(u"avant x après"_s);
            editor->setSelection(6, 1);
        }
        control->setFocus();
        QCoreApplication::processEvents();
        QWidget *focused = w.focusedControl();
        // Focus may land on a child of the control, such as the grid's inner editor, so either one
        // counts.
        ASSERT_TRUE(focused == control || control->isAncestorOf(focused)) << control->objectName().toStdString();
        // Each of the three items is fired in turn with the same focus, and after each one all
        // three scripts must be unchanged.
        for (const QString &item : {u"Commenter1"_s, u"Baliser1"_s, u"Insrer1"_s}) {
            trigger(item);
            for (RichTextEditor *editor : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO})
                EXPECT_EQ(editor->text(), u"avant x après"_s) << item.toStdString();
        }
    }
    // Not even a message or question may appear when no editor has the focus.
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Opening the TRAMEL menu comments the selection of the editor that has the focus, whether the
// menu is opened with the mouse or from the keyboard (where the menu bar holds Qt's focus). With
// nothing selected it writes nothing: opening a menu is no edit.
TEST_F(ScriptEditingTest, OpeningTheTramelMenuCommentsTheFocusedEditorsSelectionByMouseOrKeyboard)
{
    // open drives the main menu titled by the string and returns the opened menu, or null.
    // selected is the selection length starting at the x at index 6.
    struct Case { const char *intent; QMenu *(*open)(TForm1 &, const QString &); int selected; QString result; };
    const Case cases[] = {
        {"nominal: opened with the mouse", &test::openMainMenuWithMouse, 1, u"avant /* x */ après"_s},
        {"nominal: opened from the keyboard", &test::openMainMenuFromKeyboard, 1, u"avant /* x */ après"_s},
        {"edge: opened with the mouse, nothing selected", &test::openMainMenuWithMouse, 0, u"avant x après"_s},
        {"edge: opened from the keyboard, nothing selected", &test::openMainMenuFromKeyboard, 0, u"avant x après"_s},
    };
    TForm1 &w = shownWindow();
    for (const Case &c : cases) {
        w.TRAMEL_INT->setText(u"avant x après"_s);
        focusEditor(w.TRAMEL_INT);
        w.TRAMEL_INT->setSelection(6, c.selected);

        EXPECT_NE(c.open(w, u"TRA1"_s), nullptr) << c.intent;
        // Closes the opened menus with Esc before the text and the focus are checked.
        test::leaveMenusWithEsc(w);

        EXPECT_EQ(w.TRAMEL_INT->text(), c.result) << c.intent;
        // After the menus close, the focus must be back in the internal editor.
        EXPECT_EQ(QApplication::focusWidget(), w.TRAMEL_INT) << c.intent;
    }
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(ScriptEditingTest, AltKeysOfTheExternalEditorWrapAndInsertAtTheCaret)
{
    TForm1 &w = shownWindow();
    focusEditor(w.TRAMEL_EXT);
    QTest::keyClick(w.TRAMEL_EXT, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(w.TRAMEL_EXT, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(w.TRAMEL_EXT, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"@@_ := {}/*  */"_s);
}

// ---- Clean copy ---------------------------------------------------------------------------

TEST_F(ScriptEditingTest, DoubleClickCopiesTheCleanedWordToTheStatusBarAndTheClipboard)
{
    TForm1 &w = shownWindow();
    w.TRAMEL_INT->setText(u"AGE"_s);
    focusEditor(w.TRAMEL_INT);
    // The caret rectangle at the document's start. Its centre, moved 4 pixels right, lies on the
    // word "AGE", which the double click then selects.
    const QRect word = w.TRAMEL_INT->cursorRect(QTextCursor(w.TRAMEL_INT->document()));
    QTest::mouseDClick(w.TRAMEL_INT->viewport(), Qt::LeftButton, {}, word.center() + QPoint(4, 0));
    // The double click must leave the word selected and also put it in status-bar panel 1 and on
    // the clipboard.
    EXPECT_EQ(w.TRAMEL_INT->selText(), u"AGE"_s);
    EXPECT_EQ(w.StatusBar1->panelText(1), u"AGE"_s);
    EXPECT_EQ(clipboard(), u"AGE"_s);
}

// One clean-copy case: the text that is fully selected, and what the panel and the clipboard must
// both show afterwards.
struct CleanCopyCase
{
    const char *intent;
    QString selection;
    QString copied;
};

TEST_F(ScriptEditingTest, CleanCopyOfTheSelectionShowsAndCopiesTheNameBeforeTheColon)
{
    // Only the text before the first colon is kept. "£[SG : nom]#" gives "£[SG". "a  : b" gives "a
    // " because one blank goes and the other stays. ":x" leaves nothing.
    const CleanCopyCase cases[] = {
        {"nominal: expression of the records application", u"£[SG : nom]#"_s, u"£[SG"_s},
        {"nominal: parentheses go with the value", u"(Prénom) : Jean"_s, u"Prénom"_s},
        {"nominal: one blank before the colon goes, nothing is trimmed", u"a  : b"_s, u"a "_s},
        {"edge: a selection that begins with a colon copies an empty text", u":x"_s, QString()},
    };
    TForm1 &w = window();
    for (const CleanCopyCase &c : cases) {
        w.TRAMEL_EXT->setText(c.selection);
        w.TRAMEL_EXT->selectAll();
        // Seeding the clipboard with other text makes a copy that never happened fail, also in the
        // empty case.
        setClipboard(u"avant"_s);
        // The handler is called directly, so the window need not be shown here.
        w.TRAMEL_extDblClick();
        EXPECT_EQ(w.StatusBar1->panelText(1), c.copied) << c.intent;
        EXPECT_EQ(clipboard(), c.copied) << c.intent;
    }
}

TEST_F(ScriptEditingTest, DoubleClickWithNothingSelectedKeepsTheStatusBarAndTheClipboard)
{
    TForm1 &w = window();
    w.TRAMEL_INT->setText(u"{NOM}"_s);
    w.TRAMEL_INT->selectAll();
    w.TRAMEL_INTDblClick();
    // Precondition: the braces of "{NOM}" are dropped and "NOM" is shown, so the second call has
    // something to keep.
    ASSERT_EQ(w.StatusBar1->panelText(1), u"NOM"_s);

    // A bare caret at index 2, with nothing selected.
    w.TRAMEL_INT->setSelection(2, 0);
    setClipboard(u"gardé"_s);
    w.TRAMEL_INTDblClick();
    EXPECT_EQ(w.StatusBar1->panelText(1), u"NOM"_s);
    EXPECT_EQ(clipboard(), u"gardé"_s);
}

// ---- Pastes -------------------------------------------------------------------------------

struct PasteCase
{
    // The pop-up or tool-bar item to fire.
    const char *intent;
    const char *item;
    // The script page whose editor receives the paste.
    int page;
    // True when the target is the external script, whose paste must also empty the internal
    // script.
    bool external;
};

TEST_F(ScriptEditingTest, PastesReplaceTheWholeScriptAndAPasteIntoTheExternalOneDiscardsTheTranslation)
{
    const PasteCase cases[] = {
        {"nominal: external editor's pop-up", "Coller3", 0, true},
        {"nominal: external editor's tool bar, confirmed", "TRA_EXT_PASTE", 0, true},
        {"nominal: internal editor's pop-up", "Coller4", 1, false},
        {"nominal: universal editor's pop-up", "Coller5", 2, false},
    };
    TForm1 &w = shownWindow();
    // The dictionary tab's caption is what a paste into the external script copies onto the
    // internal script's tab.
    w.TabSheet_DIC_INT->setCaption(u"MON_DICO"_s);
    for (const PasteCase &c : cases) {
        RichTextEditor *target = w.PageControl_SCRIPTS->page(c.page)->findChild<RichTextEditor *>();
        for (RichTextEditor *editor : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO})
            editor->setText(u"ancien"_s);
        // Reset for each case, so a changed caption can only come from this case's paste.
        w.TabSheet_TRA_INT->setCaption(u"TRADUCTION"_s);
        setClipboard(u"collé\nligne 2"_s);
        // Only the tool-bar paste asks for confirmation. The OK answer is queued before the item
        // fires.
        if (QByteArray(c.item) == "TRA_EXT_PASTE")
            dialogs.answerOk();

        trigger(QString::fromUtf8(c.item));

        // The pasted line break "\n" must come back as "\r\n".
        EXPECT_EQ(target->text(), u"collé\r\nligne 2"_s) << c.intent;
        if (c.external) {
            EXPECT_TRUE(w.TRAMEL_INT->isEmpty()) << c.intent;
            EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"MON_DICO"_s) << c.intent;
        } else if (target != w.TRAMEL_INT) {
            EXPECT_EQ(w.TRAMEL_INT->text(), u"ancien"_s) << c.intent;
            EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"TRADUCTION"_s) << c.intent;
        }
    }
    EXPECT_EQ(dialogs.messages(MessageKind::Warning), QStringList());
    // Across the four cases exactly one dialog appears: the confirmation question of the tool-bar
    // paste.
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.records().first().kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.records().first().text, u"Remplacer le texte par le contenu du presse papier ?"_s);
    // Checked after all four cases, the last of which pasted into the universal editor.
    EXPECT_EQ(w.focusedControl(), w.TRAMEL_EXT);
}

TEST_F(ScriptEditingTest, CancelledPasteLeavesBothScriptsAsTheyWere)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"source"_s);
    w.TRAMEL_INT->setText(u"traduction"_s);
    setClipboard(u"autre"_s);
    // The cancel answer is queued before the confirmation question is asked.
    dialogs.answerCancel();
    trigger(u"TRA_EXT_PASTE"_s);
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"source"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"traduction"_s);
}

TEST_F(ScriptEditingTest, PasteOfAClipboardWithoutTextEmptiesTheScript)
{
    TForm1 &w = window();
    w.TRAMEL_ORVANTO->setText(u"universel"_s);
    // Clearing leaves the clipboard with no text; the paste still runs and empties the script.
    QGuiApplication::clipboard()->clear();
    trigger(u"Coller5"_s);
    EXPECT_TRUE(w.TRAMEL_ORVANTO->isEmpty());
}

// ---- Copies -------------------------------------------------------------------------------

TEST_F(ScriptEditingTest, CopyOfTheInternalScriptPutsItAllOnTheClipboardAndShowsItsHead)
{
    TForm1 &w = shownWindow();
    // 600 characters, of which only the last is a 'b', so the shown head can be told from the
    // whole.
    const QString script = QString(599, u'a') + u'b';
    w.TRAMEL_INT->setText(script);
    // Its button is on the internal script's tool bar.
    w.PageControl_SCRIPTS->setActivePageIndex(1);
    trigger(u"TRA_INT_COPY"_s);

    // The whole script goes on the clipboard. The information message ends with 70 dashes, a blank
    // line and the first 500 characters, all 'a', so the 'b' at index 599 is not shown.
    EXPECT_EQ(clipboard(), script);
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    EXPECT_TRUE(dialogs.last().text.endsWith(QString(70, u'-') + u"\r\n\r\n"_s + QString(500, u'a')))
        << dialogs.last().text.toStdString();
    EXPECT_EQ(w.focusedControl(), w.TRAMEL_INT);
    // Afterwards the whole 600-character script is left selected in the internal editor.
    EXPECT_EQ(w.TRAMEL_INT->selLength(), 600);
}

TEST_F(ScriptEditingTest, CopyOfTheExternalSelectionPutsExactlyItOnTheClipboard)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"avant £[SG : nom]# après"_s);
    // Index 6 with length 12 selects exactly "£[SG : nom]#". Unlike the clean copy, the text comes
    // out unchanged.
    w.TRAMEL_EXT->setSelection(6, 12);
    trigger(u"Copier1"_s);
    EXPECT_EQ(clipboard(), u"£[SG : nom]#"_s);

    // A bare caret copies an empty text, which replaces the previous clipboard content.
    w.TRAMEL_EXT->setSelection(3, 0);
    trigger(u"Copier1"_s);
    EXPECT_EQ(clipboard(), QString());
}

// ---- Clears -------------------------------------------------------------------------------

TEST_F(ScriptEditingTest, EscEmptiesTheEditorItIsTypedInAndNoOther)
{
    TForm1 &w = shownWindow();
    // Each editor takes a turn as target. All three are refilled first, so only the target may end
    // up empty.
    for (RichTextEditor *target : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO}) {
        for (RichTextEditor *editor : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO})
            editor->setText(u"texte"_s);
        w.TabSheet_TRA_INT->setCaption(u"INT"_s);
        focusEditor(target);
        QTest::keyClick(target, Qt::Key_Escape);
        for (RichTextEditor *editor : {w.TRAMEL_EXT, w.TRAMEL_INT, w.TRAMEL_ORVANTO})
            EXPECT_EQ(editor->isEmpty(), editor == target) << editor->objectName().toStdString();
        // Esc must not touch the internal tab's caption, even when the internal editor is the one
        // emptied.
        EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"INT"_s);
    }
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(ScriptEditingTest, ClearKeepsTheModeAndThePageLabels)
{
    TForm1 &w = window();
    // Rich mode is set before the clear, so a clear that reset the mode to plain would show up.
    w.TRAMEL_ORVANTO->setPlainTextMode(false);
    w.TRAMEL_ORVANTO->setText(u"texte"_s);
    w.TabSheet_TRA_UNI->setCaption(u"UNI"_s);
    trigger(u"TRA_UNI_CLEAR"_s);
    EXPECT_TRUE(w.TRAMEL_ORVANTO->isEmpty());
    EXPECT_FALSE(w.TRAMEL_ORVANTO->plainTextMode());
    EXPECT_EQ(w.TabSheet_TRA_UNI->caption(), u"UNI"_s);
}

// ---- Plain and rich text ------------------------------------------------------------------

TEST_F(ScriptEditingTest, TexteBrutItemsSwitchTheirEditorsWithInvertedLogic)
{
    TForm1 &w = window();
    // Both items start checked.
    EXPECT_TRUE(w.TRA_EXT_PLAIN->isChecked());
    EXPECT_TRUE(w.check_TexteBrut1->isChecked());

    // Each trigger flips the external editor's mode, starting with plain text on.
    w.TRA_EXT_PLAIN->trigger();
    EXPECT_TRUE(w.TRAMEL_EXT->plainTextMode());
    w.TRA_EXT_PLAIN->trigger();
    EXPECT_FALSE(w.TRAMEL_EXT->plainTextMode());
    w.TRA_EXT_PLAIN->trigger();
    EXPECT_TRUE(w.TRAMEL_EXT->plainTextMode());

    // The internal item's first trigger gives the opposite: plain text off, then on again.
    w.check_TexteBrut1->trigger();
    EXPECT_FALSE(w.TRAMEL_INT->plainTextMode());
    w.check_TexteBrut1->trigger();
    EXPECT_TRUE(w.TRAMEL_INT->plainTextMode());
}

TEST_F(ScriptEditingTest, SwitchingTheExternalEditorsModeKeepsTheInternalScript)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"source"_s);
    w.TRAMEL_INT->setText(u"traduction"_s);
    w.TabSheet_TRA_INT->setCaption(u"TRADUCTION"_s);
    // Two triggers bring the external editor to rich mode, and the third switches it back. None of
    // these switches may count as an edit that empties the internal script.
    w.TRA_EXT_PLAIN->trigger();
    w.TRA_EXT_PLAIN->trigger();
    ASSERT_FALSE(w.TRAMEL_EXT->plainTextMode());
    w.TRA_EXT_PLAIN->trigger();
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"source"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"traduction"_s);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"TRADUCTION"_s);
}

// ---- The external editor's change and click ----------------------------------------------

TEST_F(ScriptEditingTest, TypingInTheExternalEditorDiscardsTheTranslationButEmptyingItDoesNot)
{
    TForm1 &w = shownWindow();
    w.TabSheet_DIC_INT->setCaption(u"MON_DICO"_s);
    w.TRAMEL_INT->setText(u"traduction"_s);
    focusEditor(w.TRAMEL_EXT);
    // One typed character empties the translation and puts the dictionary's caption back on its
    // tab.
    QTest::keyClicks(w.TRAMEL_EXT, u"a"_s);
    EXPECT_TRUE(w.TRAMEL_INT->isEmpty());
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"MON_DICO"_s);

    w.TRAMEL_INT->setText(u"traduction"_s);
    w.TabSheet_TRA_INT->setCaption(u"TRADUCTION"_s);
    // A clear through the tool bar leaves both the translation and its caption in place.
    trigger(u"TRA_EXT_CLEAR"_s);
    ASSERT_TRUE(w.TRAMEL_EXT->isEmpty());
    EXPECT_EQ(w.TRAMEL_INT->text(), u"traduction"_s);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"TRADUCTION"_s);
}

TEST_F(ScriptEditingTest, ClickInTheExternalEditorListsTheScriptFiles)
{
    TForm1 &w = shownWindow();
    // Precondition: the first tab of TabSet1 is active, so the switch to tab 1 can only come from
    // the click.
    ASSERT_EQ(w.TabSet1->tabIndex(), 0);
    focusEditor(w.TRAMEL_EXT);
    // A plain click inside the viewport; the file tab moves to index 1 and the listed file type
    // becomes "TRA".
    QTest::mouseClick(w.TRAMEL_EXT->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w.TabSet1->tabIndex(), 1);
    EXPECT_EQ(w.FileTypeWord, u"TRA"_s);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// ---- Handlers nothing offers --------------------------------------------------------------

TEST_F(ScriptEditingTest, HandlersThatNothingOffersStillDoTheirWork)
{
    TForm1 &w = shownWindow();
    w.TRAMEL_EXT->setText(u"x"_s);
    // Called directly, this handler empties the external script.
    w.Effacer1Click();
    EXPECT_TRUE(w.TRAMEL_EXT->isEmpty());

    focusEditor(w.TRAMEL_ORVANTO);
    // With the universal editor focused, this handler shows a plain message naming that editor
    // instead of editing it.
    w.Commenter1Click();
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Plain);
    EXPECT_EQ(dialogs.last().text, u"TRAMEL_ORVANTO"_s);

    // The timer copies only while the window itself has the focus.
    w.TRAMEL_EXT->setText(u"{NOM}"_s);
    w.TRAMEL_EXT->selectAll();
    // The focus is still in the universal editor, so panel 1 must stay empty.
    w.Timer1Timer();
    EXPECT_EQ(w.StatusBar1->panelText(1), QString());
    w.PageControl_SCRIPTS->setActivePageIndex(0);
    w.setFocus();
    QCoreApplication::processEvents();
    // Precondition: the window itself, not any child, holds the focus before the timer runs again.
    ASSERT_EQ(w.focusedControl(), &w);
    w.Timer1Timer();
    // With the focus on the window, the braces of the external selection "{NOM}" are dropped and
    // "NOM" is shown.
    EXPECT_EQ(w.StatusBar1->panelText(1), u"NOM"_s);
}

} // namespace
} // namespace orvanto
