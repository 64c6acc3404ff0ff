// The stamp written into the script editors by their "Ecrire la ligne 1" commands.

#include "window_fixture.h"

#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "support/qt_printers.h"
#include "workbench/rules/script_stamp_text.h"

#include <QAction>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Sixty asterisks, the rule line that opens and closes the stamp block.
const QString kStars = QString(60, u'*');

// The stamp as an editor holds it once written: the lone carriage return that ends the block's
// first line has become a line break like the others.
QString heldStamp(const QString &dateTime, const QString &code = u"12"_s, const QString &title = u"Bilan"_s,
                  const QString &author = u"Dr Martin"_s)
{
    return u"/*°"_s + kStars + u"\r\n"_s
           + u"Orvanto 19 : "_s + kProductWebPage + u" ^ "_s + dateTime + u"\r\n"_s
           + u"\r\n"_s
           + u"- TITRE : ["_s + code + u"] = \""_s + title + u"\"\r\n"_s
           + u"- AUTEUR : "_s + author + u"\r\n"_s
           + u"- DICOS : BILAN => (MON_BILAN)\r\n"_s
           + u"\r\n"_s
           + u"SCRIPT à placer dans [Valeur/défaut] de la \"QUESTION\" : {BILAN }\r\n"_s
           + u"CALCUL à partir des QUESTIONS :\r\n"_s
           + u"\r\n"_s
           + kStars + u"°*/"_s;
}

// Fills the external header grid with code, title and author, and sets the page labels that the
// stamp reads. It runs under a French default locale that TearDown restores.
class ScriptStampTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The user's separators come from the locale: French ones here, whatever the machine's.
        m_savedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        TForm1 &w = window();
        w.ValueListEditor_EXT->setValue(u"<_CODE>"_s, u"12"_s);
        w.ValueListEditor_EXT->setValue(u"<_TITRE>"_s, u"Bilan"_s);
        w.ValueListEditor_EXT->setValue(u"<_AUTEUR>"_s, u"Dr Martin"_s);
        w.TabSheet_TRA_EXT->setCaption(u"BILAN"_s);
        w.TabSheet_TRA_INT->setCaption(u"MON_BILAN"_s);
        // Setting the external script gives the internal script page the internal dictionary's
        // label; the same label keeps the stamps of these tests alike.
        w.TabSheet_DIC_INT->setCaption(u"MON_BILAN"_s);
    }

    void TearDown() override
    {
        WindowFixture::TearDown();
        QLocale::setDefault(m_savedLocale);
    }

    // A missing action fails here with its name, and the helper returns before the null pointer is
    // used.
    void trigger(const QString &actionName)
    {
        QAction *action = window().findChild<QAction *>(actionName);
        ASSERT_NE(action, nullptr) << actionName.toStdString();
        action->trigger();
    }

private:
    QLocale m_savedLocale;
};

// The stamp goes after the script's own text, with the time the fixture clock gives, and opens no
// dialog.
TEST_F(ScriptStampTest, ExternalStampIsAppendedWithTheClocksTimeAndTheExternalHeader)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"x := 1\r\n"_s);
    trigger(u"TRA_EXT_L1"_s);
    // The text already ends with a line break, so the block starts on a line of its own.
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"x := 1\r\n"_s + heldStamp(u"09/03/2026 - 14:05"_s));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(ScriptStampTest, ScriptWithoutFinalLineBreakGetsTheStartMarkerOnItsLastLine)
{
    TForm1 &w = window();
    w.TRAMEL_ORVANTO->setText(u"<NOM>"_s);
    trigger(u"TRA_UNI_L1"_s);
    EXPECT_TRUE(w.TRAMEL_ORVANTO->text().startsWith(u"<NOM>/*°*"_s)) << w.TRAMEL_ORVANTO->text().toStdString();
}

// An empty internal script gets the block alone. With the grid holding only "<NOM>", code, title
// and author come out empty.
TEST_F(ScriptStampTest, EmptyScriptAndMissingHeaderEntriesGiveTheBlockAloneWithEmptyFields)
{
    TForm1 &w = window();
    w.ValueListEditor_EXT->strings().replaceAll({u"<NOM>=£[SG : nom]#"_s});
    trigger(u"TRA_INT_L1"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), heldStamp(u"09/03/2026 - 14:05"_s, QString(), QString(), QString()));
}

// Around "a", "b" and "c" sit two copies of an old block. The external stamp rewrites each copy in
// place with the clock's new time and keeps the text between them.
TEST_F(ScriptStampTest, ForcedStampReplacesEveryCopyOfTheOldBlockWithFreshValues)
{
    TForm1 &w = window();
    const QString old = heldStamp(u"01/01/2025 - 08:00"_s);
    w.TRAMEL_EXT->setText(u"a\r\n"_s + old + u"\r\nb\r\n"_s + old + u"\r\nc"_s);
    clock.set(QDateTime(QDate(2026, 4, 1), QTime(9, 30)));

    trigger(u"TRA_EXT_L1"_s);

    const QString fresh = heldStamp(u"01/04/2026 - 09:30"_s);
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"a\r\n"_s + fresh + u"\r\nb\r\n"_s + fresh + u"\r\nc"_s);
}

struct UnchangedCase
{
    const char *intent;
    const char *action;
    int page;
    QString script;
};

// In each of these cases the stamp leaves the text unchanged and opens no dialog. They cover an
// unclosed or empty external block, an internal script already holding a block, a universal script
// with the markers in its own text, and an unclosed internal block.
TEST_F(ScriptStampTest, StampLeavesTheScriptAsItIsWhenItCannotPlaceABlock)
{
    const UnchangedCase cases[] = {
        {"edge: forced, start marker without end marker", "TRA_EXT_L1", 0, u"x /*° sans fin\r\ny"_s},
        {"edge: forced, nothing between the markers", "TRA_EXT_L1", 0, u"x /*°°*/ y"_s},
        {"nominal: internal stamp is never refreshed", "TRA_INT_L1", 1, heldStamp(u"01/01/2025 - 08:00"_s)},
        {"nominal: universal script holding the start marker in its own text", "TRA_UNI_L1", 2,
         u"texte /*° à lui °*/"_s},
        {"edge: unforced, start marker without end marker", "TRA_INT_L1", 1, u"/*° ouvert"_s},
    };
    TForm1 &w = window();
    // Each case takes the editor of its page index and sets its own text before the command.
    for (const UnchangedCase &c : cases) {
        RichTextEditor *editor = w.PageControl_SCRIPTS->page(c.page)->findChild<RichTextEditor *>();
        editor->setText(c.script);
        trigger(QString::fromUtf8(c.action));
        EXPECT_EQ(editor->text(), c.script) << c.intent;
    }
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Stamping the universal script leaves the internal script untouched. Stamping the external one
// runs its change handling, which empties the internal script and gives that page the internal
// dictionary's label.
TEST_F(ScriptStampTest, StampingTheExternalScriptRunsItsChangeHandlingAndTheOthersDoNot)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setText(u"source"_s);
    w.TRAMEL_INT->setText(u"traduction"_s);
    w.TabSheet_DIC_INT->setCaption(u"MON_DICO"_s);

    trigger(u"TRA_UNI_L1"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"traduction"_s);

    trigger(u"TRA_EXT_L1"_s);
    EXPECT_TRUE(w.TRAMEL_INT->isEmpty());
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"MON_DICO"_s);
    // The stamp was built before the change handling moved the internal label.
    EXPECT_TRUE(w.TRAMEL_EXT->text().contains(u"- DICOS : BILAN => (MON_BILAN)"_s));
}

TEST_F(ScriptStampTest, StampingARichScriptSetsItBackAsPlainText)
{
    TForm1 &w = window();
    w.TRAMEL_EXT->setPlainTextMode(false);
    w.TRAMEL_EXT->setText(u"source"_s);
    QTextCursor cursor(w.TRAMEL_EXT->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);

    // Called directly rather than through an action, on an editor whose whole text is bold.
    w.WriteScriptStamp(w.TRAMEL_EXT, true);

    EXPECT_TRUE(w.TRAMEL_EXT->text().startsWith(u"source/*°"_s));
    const QTextCursor end(w.TRAMEL_EXT->document()->lastBlock());
    // The last block, which holds the stamp's closing line, must not carry the bold format.
    EXPECT_NE(end.charFormat().fontWeight(), QFont::Bold);
}

} // namespace
} // namespace orvanto
