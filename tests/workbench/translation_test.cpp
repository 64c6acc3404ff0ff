// The translations as the user runs them from the window: the universal translation, the two
// actions that nothing offers, and the notices and notifications they give.

#include "translation_fixture.h"

#include "platform/focus_exit_tracker.h"
#include "platform/key_value_grid.h"
#include "platform/page_control.h"
#include "platform/platform_error.h"
#include "platform/rich_text_editor.h"
#include "platform/screen_cursor.h"
#include "platform/tri_state_check_box.h"
#include "support/qt_printers.h"
#include "utility/grid_sort.h"
#include "workbench/messages.h"

#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using TranslationTest = test::TranslationFixture;

// ---- Empty source -------------------------------------------------------------------------------

TEST_F(TranslationTest, AnEmptySourceShowsItsNoticeAndTheExternalPageAndTranslatesNothing)
{
    struct Case { const char *intent; const char *action; QString notice; };
    const Case cases[] = {
        {"nominal: universal translation", "FUSION_ORVANTO", universalTranslationEmptySourceText()},
        {"nominal: direct translation", "FUSION_EXT_INT", directTranslationEmptySourceText()},
    };
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=nom"_s});
    for (const Case &c : cases) {
        dialogs.clear();
        w.TRAMEL_ORVANTO->setText(u"universel"_s);
        w.TRAMEL_INT->setText(u"interne"_s);
        w.PageControl_SCRIPTS->setActivePageIndex(2);
        trigger(QString::fromLatin1(c.action));
        ASSERT_EQ(dialogs.records().size(), 1) << c.intent;
        EXPECT_EQ(dialogs.last().kind, MessageKind::Plain) << c.intent;
        EXPECT_EQ(dialogs.last().text, c.notice) << c.intent;
        EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 0) << c.intent;
        EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"universel"_s) << c.intent;
        EXPECT_EQ(w.TRAMEL_INT->text(), u"interne"_s) << c.intent;
        EXPECT_EQ(screenCursor(), CursorShape::Default) << c.intent;
    }
}

// ---- Universal translation ------------------------------------------------------------------------

struct UniversalCase
{
    const char *intent;
    QStringList external;  // lines of the external dictionary
    QString source;
    QString universal;     // the universal script afterwards
    QString balloon;       // title|text
};

TEST_F(TranslationTest, UniversalTranslationReplacesTheValuesFoundInTheSourceByTheirKeys)
{
    const QString none = universalNoReplacementTitle() + u'|';
    const UniversalCase cases[] = {
        {"nominal: every case variant replaced, the key keeps its case", {u"<NOM>=£[SG : nom]#"_s},
         u"£[SG : nom]# et £[sg : NOM]#"_s, u"<NOM> et <NOM>"_s, u"1 REMPLACEMENT(S)|<NOM> => £[SG : nom]#\r\n"_s},
        {"nominal: rows applied in grid order and listed", {u"<AGE>=âge"_s, u"<DDN>=né le"_s},
         u"né le ... âge"_s, u"<DDN> ... <AGE>"_s, u"2 REMPLACEMENT(S)|<AGE> => âge\r\n<DDN> => né le\r\n"_s},
        {"edge: a value found in the source only in another case is not applied", {u"<NOM>=NOM"_s}, u"nom"_s,
         u"nom"_s, none},
        {"edge: header entries are never applied",
         {u"<_AUTEUR>=Dr X"_s, u"<_TITRE>=Lettre"_s, u"<_CODE>=L1"_s, u"<AGE>=âge"_s}, u"Dr X, Lettre L1, âge"_s,
         u"Dr X, Lettre L1, <AGE>"_s, u"1 REMPLACEMENT(S)|<AGE> => âge\r\n"_s},
        {"edge: rows without a value or without a key are never applied", {u"<VIDE>="_s, u"=nom"_s, u"sans égal"_s},
         u"nom sans égal"_s, u"nom sans égal"_s, none},
        {"edge: the first of two overlapping rows takes the text, the later one still counts",
         {u"<NOMPRENOM>=Dupont Jean"_s, u"<PRENOM>=Jean"_s}, u"Dupont Jean"_s, u"<NOMPRENOM>"_s,
         u"2 REMPLACEMENT(S)|<NOMPRENOM> => Dupont Jean\r\n<PRENOM> => Jean\r\n"_s},
        {"edge: a later row changes a key inserted for an earlier one", {u"<NOM>=Dupont"_s, u"<X>=nom"_s},
         u"Dupont nom"_s, u"<<X>> <X>"_s, u"2 REMPLACEMENT(S)|<NOM> => Dupont\r\n<X> => nom\r\n"_s},
        {"edge: an empty dictionary", {}, u"texte"_s, u"texte"_s, none},
    };
    TForm1 &w = window();
    for (const UniversalCase &c : cases) {
        dialogs.clear();
        setLines(w.ValueListEditor_EXT, c.external);
        w.TRAMEL_EXT->setText(c.source);
        w.TRAMEL_ORVANTO->setText(u"ancienne traduction"_s);
        trigger(u"FUSION_ORVANTO"_s);
        EXPECT_EQ(w.TRAMEL_ORVANTO->text(), c.universal) << c.intent;
        EXPECT_EQ(balloons(), QStringList{c.balloon}) << c.intent;
        EXPECT_EQ(w.TRAMEL_EXT->text(), c.source) << c.intent;
        EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 2) << c.intent;
        EXPECT_TRUE(dialogs.errors().isEmpty()) << c.intent;
    }
}

TEST_F(TranslationTest, TwentyAppliedRowsAreAllCountedAndTheFirstNineteenListed)
{
    TForm1 &w = window();
    QStringList lines;
    QString source;
    for (int i = 1; i <= 20; ++i) {
        lines.append(u"<CLE_%1>=°%1°"_s.arg(i, 2, 10, QChar(u'0')));
        source += u"°%1° "_s.arg(i, 2, 10, QChar(u'0'));
    }
    setLines(w.ValueListEditor_EXT, lines);
    w.TRAMEL_EXT->setText(source);
    trigger(u"FUSION_ORVANTO"_s);

    const QList<test::ScriptedDialogs::Record> &records = dialogs.records();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.front().caption, u"20 REMPLACEMENT(S)"_s);
    const QString list = records.front().text;
    EXPECT_EQ(list.count(u"\r\n"_s), 19);
    EXPECT_TRUE(list.startsWith(u"<CLE_01> => °01°\r\n"_s));
    EXPECT_TRUE(list.endsWith(u"<CLE_19> => °19°\r\n"_s));
    EXPECT_TRUE(w.TRAMEL_ORVANTO->text().endsWith(u"<CLE_19> <CLE_20> "_s));
}

TEST_F(TranslationTest, AfterReplacingTheUniversalEditorHasTheFocusAndTheCaretAfterTheLastKey)
{
    TForm1 &w = shownWindow();
    // The focus leaves the grid at the first match: with "Sauvegarde Auto" ticked its save
    // would tidy the dictionary in the middle of the walk (see the walk tests below). This case
    // is about where the focus and the caret end.
    w.AUTO_SAVE->setTicked(false);
    setLines(w.ValueListEditor_EXT, {u"<NOM>=nom"_s, u"<AGE>=âge"_s, u"<ABSENT>=rien"_s});
    w.TRAMEL_EXT->setText(u"âge nom âge fin"_s);
    w.ValueListEditor_EXT->setFocus();
    QCoreApplication::processEvents();

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"<AGE> <NOM> <AGE> fin"_s);
    EXPECT_EQ(w.focusedControl(), w.TRAMEL_ORVANTO);
    // The last row that replaced something is <AGE>: after its last occurrence.
    EXPECT_EQ(w.TRAMEL_ORVANTO->selStart(), 17);
    EXPECT_EQ(w.TRAMEL_ORVANTO->selLength(), 0);
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

TEST_F(TranslationTest, WhenNothingIsReplacedTheFocusStaysWhereTheUserWas)
{
    TForm1 &w = shownWindow();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=nom"_s});
    w.TRAMEL_EXT->setText(u"rien à traduire"_s);
    w.ValueListEditor_EXT->setFocus();
    QCoreApplication::processEvents();
    QWidget *before = w.focusedControl();

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"rien à traduire"_s);
    EXPECT_EQ(w.focusedControl(), before);
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 2);
    EXPECT_EQ(balloons(), QStringList{universalNoReplacementTitle() + u'|'});
}

TEST_F(TranslationTest, ARichSourceCopiedIntoThePlainUniversalEditorIsTranslatedAsItsMarkup)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=Dupont"_s});
    w.TRAMEL_EXT->setPlainTextMode(false);
    w.TRAMEL_EXT->setText(u"Madame Dupont"_s);
    trigger(u"FUSION_ORVANTO"_s);
    const QString universal = w.TRAMEL_ORVANTO->text();
    EXPECT_TRUE(universal.startsWith(u"{\\rtf"_s)) << universal.left(40).toStdString();
    EXPECT_TRUE(universal.contains(u"Madame <NOM>"_s)) << universal.toStdString();
    EXPECT_FALSE(universal.contains(u"Dupont"_s));
}

TEST_F(TranslationTest, RichToRichTranslationGivesEachKeyTheFormatOfTheValueItReplaces)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=Dupont"_s});
    w.TRAMEL_EXT->setPlainTextMode(false);
    w.TRAMEL_ORVANTO->setPlainTextMode(false);
    w.TRAMEL_EXT->setText(u"Madame Dupont"_s);
    QTextCursor cursor(w.TRAMEL_EXT->document());
    cursor.setPosition(7);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"Madame <NOM>"_s);
    QTextCursor inserted(w.TRAMEL_ORVANTO->document());
    inserted.setPosition(8);
    EXPECT_EQ(inserted.charFormat().fontWeight(), QFont::Bold);
    inserted.setPosition(3);
    EXPECT_NE(inserted.charFormat().fontWeight(), QFont::Bold);
}

// Each character of an editor's text as a letter: 'R' bold and red, 'B' blue and not bold, '-'
// neither bold nor coloured, '?' anything else.
QString formatPattern(RichTextEditor &editor)
{
    QString pattern;
    const int length = int(editor.documentText().size());
    QTextCursor cursor(editor.document());
    for (int i = 0; i < length; ++i) {
        cursor.setPosition(i + 1);  // the format of the character before the cursor
        const QTextCharFormat format = cursor.charFormat();
        const bool bold = format.fontWeight() >= QFont::Bold;
        const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush);
        const QColor colour = format.foreground().color();
        if (editor.documentText().at(i) == u'\n')
            pattern += u'|';
        else if (bold && colour == QColor(255, 0, 0))
            pattern += u'R';
        else if (!bold && colour == QColor(0, 0, 255))
            pattern += u'B';
        else if (!bold && (!coloured || colour == QColor(0, 0, 0)))
            pattern += u'-';
        else
            pattern += u'?';
    }
    return pattern;
}

TEST_F(TranslationTest, ARichLetterKeepsItsBoldAndColoursAroundAndInPlaceOfEachReplacedExpression)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=Dupont"_s, u"<DDN>=12/03"_s});
    w.TRAMEL_EXT->setPlainTextMode(false);
    w.TRAMEL_ORVANTO->setPlainTextMode(false);
    EditorStream letter;
    letter.format = EditorStream::Format::Rtf;
    letter.rtf = QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                   "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                                   "\\f0\\fs22 Madame {\\b\\cf1 Dupont}, n\\'e9e le {\\cf2 12/03}.\\par "
                                   "{\\b\\cf1 DUPONT} {\\cf2 12/03}\\par}");
    w.TRAMEL_EXT->loadFromStream(letter);
    ASSERT_EQ(w.TRAMEL_EXT->text(), u"Madame Dupont, née le 12/03.\r\nDUPONT 12/03"_s);
    ASSERT_EQ(formatPattern(*w.TRAMEL_EXT), u"-------RRRRRR---------BBBBB-|RRRRRR-BBBBB"_s);

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"Madame <NOM>, née le <DDN>.\r\n<NOM> <DDN>"_s);
    EXPECT_EQ(formatPattern(*w.TRAMEL_ORVANTO), u"-------RRRRR---------BBBBB-|RRRRR-BBBBB"_s);
    // The translation is not something the user can undo step by step.
    EXPECT_FALSE(w.TRAMEL_ORVANTO->document()->isUndoAvailable());
}

// ---- Exits run by the focus in the middle of a walk ---------------------------------------------------

// The first replacement gives the target editor the focus, which runs the exit of the control
// the user left. Grid exits save and tidy their dictionary; here a stand-in exit does what such
// a save can do to the walk.
class TranslationExitTest : public test::TranslationFixture
{
protected:
    void onExternalGridExit(std::function<void()> exit)
    {
        TForm1 &w = shownWindow();
        auto *tracker = w.findChild<FocusExitTracker *>();
        ASSERT_NE(tracker, nullptr);
        tracker->setExitHandler(w.ValueListEditor_EXT, std::move(exit));
        w.ValueListEditor_EXT->setFocus();
        QCoreApplication::processEvents();
        // The grid, or the cell editor it opens inside itself.
        QWidget *focused = w.focusedControl();
        ASSERT_TRUE(focused == w.ValueListEditor_EXT || w.ValueListEditor_EXT->isAncestorOf(focused));
    }
};

TEST_F(TranslationExitTest, AFailingExitAbandonsTheTranslationWithItsError)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=nom"_s, u"<AGE>=âge"_s});
    w.TRAMEL_EXT->setText(u"nom âge"_s);
    int exits = 0;
    onExternalGridExit([&] {
        ++exits;
        throw PlatformError(u"Sauvegarde impossible"_s);
    });

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dialogs.errors(), QStringList{u"Sauvegarde impossible"_s});
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"nom âge"_s);
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

TEST_F(TranslationExitTest, AGridReorderedByTheExitIsWalkedAsItStandsAtEachRow)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<B>=beta"_s, u"<A>=alpha"_s});
    w.TRAMEL_EXT->setText(u"alpha beta"_s);
    onExternalGridExit([&] { SortByKey(w.ValueListEditor_EXT->strings()); });

    trigger(u"FUSION_ORVANTO"_s);
    // Row 1 (<B>) moved the focus; the sort then put <B> on row 2, so row 2 is <B> once more
    // and <A> is never reached.
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), (QStringList{u"<A>=alpha"_s, u"<B>=beta"_s}));
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"alpha <B>"_s);
    EXPECT_EQ(balloons(), QStringList{u"2 REMPLACEMENT(S)|<B> => beta\r\n<B> => beta\r\n"_s});
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// ---- The actions that nothing in the window offers ---------------------------------------------------

TEST_F(TranslationTest, UniversalToInternalReplacesEveryInternalKeyExactlyByItsValue)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_INT, {u"<_AUTEUR>=Moi"_s, u"<NOM>=[nom]"_s, u"<AGE>="_s, u"sans clé"_s});
    w.TRAMEL_ORVANTO->setText(u"<_AUTEUR> : <NOM>, <nom>, <AGE> ans"_s);
    w.PageControl_SCRIPTS->setActivePageIndex(2);
    trigger(u"Memo_TradUniversel_INT"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"Moi : [nom], <nom>,  ans"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"<_AUTEUR> : <NOM>, <nom>, <AGE> ans"_s);
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 1);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(TranslationTest, UniversalToInternalWithAnEmptyUniversalScriptSaysSo)
{
    TForm1 &w = window();
    w.TRAMEL_INT->setText(u"interne"_s);
    trigger(u"Memo_TradUniversel_INT"_s);
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().text, u"Rien à traduire"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"interne"_s);
}

TEST_F(TranslationTest, InternalToExternalReplacesFusionValuesByTheirKeysIntoTheExternalScript)
{
    struct Case { const char *intent; QString external; QString internal; QString result; QString internalAfter; };
    const Case cases[] = {
        {"nominal: the external script is translated back in place", u"a [nom] b [NOM]"_s, u"interne"_s,
         u"a £nom# b [NOM]"_s, QString()},
        {"nominal: an empty external script takes the internal one", QString(), u"[nom] et [age]"_s,
         u"£nom# et £age#"_s, QString()},
    };
    TForm1 &w = window();
    setLines(w.ValueListEditor_FUSION, {u"£nom#=[nom]"_s, u"£age#=[age]"_s, u"£vide#="_s});
    for (const Case &c : cases) {
        w.TRAMEL_EXT->clearLines();
        w.TRAMEL_EXT->setText(c.external);
        w.TRAMEL_INT->setText(c.internal);
        trigger(u"Memo_TradInt_Ext"_s);
        EXPECT_EQ(w.TRAMEL_EXT->text(), c.result) << c.intent;
        // The external script changed: its change handling empties the internal one.
        EXPECT_EQ(w.TRAMEL_INT->text(), c.internalAfter) << c.intent;
        EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 0) << c.intent;
    }
    EXPECT_TRUE(dialogs.records().isEmpty());
}

} // namespace
} // namespace orvanto
