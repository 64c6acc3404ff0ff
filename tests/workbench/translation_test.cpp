// The translations as the user runs them from the window: the universal translation, the two
// actions that nothing offers, and the notices and notifications they give.

#include "translation_fixture.h"

#include "platform/commands/focus_exit_tracker.h"
#include "platform/host/screen_cursor.h"
#include "platform/platform_error.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "utility/grid_sort.h"
#include "workbench/rules/messages.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using TranslationTest = test::TranslationFixture;

// ---- Empty source -------------------------------------------------------------------------------

TEST_F(TranslationTest, AnEmptySourceShowsItsNoticeAndTheExternalPageAndTranslatesNothing)
{
    // Each action is paired with the notice it gives when the source is empty.
    struct Case { const char *intent; const char *action; QString notice; };
    const Case cases[] = {
        {"nominal: universal translation", "FUSION_ORVANTO", universalTranslationEmptySourceText()},
        {"nominal: direct translation", "FUSION_EXT_INT", directTranslationEmptySourceText()},
    };
    TForm1 &w = window();
    // TRAMEL_EXT is never given text, so the source is empty while the dictionary is not.
    setLines(w.ValueListEditor_EXT, {u"<NOM>=nom"_s});
    for (const Case &c : cases) {
        dialogs.clear();
        w.TRAMEL_ORVANTO->setText(u"universel"_s);
        w.TRAMEL_INT->setText(u"interne"_s);
        // Index 2 is set first, so ending on index 0 shows that the command switched to the
        // external page.
        w.PageControl_SCRIPTS->setActivePageIndex(2);
        trigger(QString::fromLatin1(c.action));
        ASSERT_EQ(dialogs.records().size(), 1) << c.intent;
        EXPECT_EQ(dialogs.last().kind, MessageKind::Plain) << c.intent;
        EXPECT_EQ(dialogs.last().text, c.notice) << c.intent;
        EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 0) << c.intent;
        // Neither target script is touched.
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
    // The balloon shown when nothing is replaced has this title and no text after the '|'.
    const QString none = universalNoReplacementTitle() + u'|';
    // A row applies only when its value appears in the source with its exact case. Once it
    // applies, every case variant in the running text is replaced. Example: "Dupont nom" becomes
    // "<NOM> nom", then the "X" row replaces both "nom" and the "NOM" inside "<NOM>", giving
    // "<<X>> <X>". A row whose value the earlier replacements removed still counts, because it was
    // found in the source.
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
        // The old translation is overwritten in every case, including the cases where nothing is
        // replaced.
        w.TRAMEL_ORVANTO->setText(u"ancienne traduction"_s);
        trigger(u"FUSION_ORVANTO"_s);
        EXPECT_EQ(w.TRAMEL_ORVANTO->text(), c.universal) << c.intent;
        EXPECT_EQ(balloons(), QStringList{c.balloon}) << c.intent;
        // The source stays as it was, and the page control is left at index 2.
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
        // Zero padding and the "°" marks keep any value from appearing inside another, so each row
        // replaces exactly its own value.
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
    // Nineteen line breaks: the list stops after nineteen entries while the title counts twenty.
    EXPECT_EQ(list.count(u"\r\n"_s), 19);
    EXPECT_TRUE(list.startsWith(u"<CLE_01> => °01°\r\n"_s));
    EXPECT_TRUE(list.endsWith(u"<CLE_19> => °19°\r\n"_s));
    // All twenty values are still replaced in the script.
    EXPECT_TRUE(w.TRAMEL_ORVANTO->text().endsWith(u"<CLE_19> <CLE_20> "_s));
}

TEST_F(TranslationTest, AfterReplacingTheUniversalEditorHasTheFocusAndTheCaretAfterTheLastKey)
{
    TForm1 &w = shownWindow();
    // Leaving the grid with "Sauvegarde Auto" ticked would tidy and sort the dictionary (see the
    // exit tests below); this case is about where the focus and the caret end.
    w.AUTO_SAVE->setTicked(false);
    // "<ABSENT>" is the last row but finds nothing, so the caret goes after the last replacement
    // made by "<AGE>".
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

// The target editor takes the focus before the walk, so that the exit of the control left runs
// first: it has it also when nothing was replaced.
TEST_F(TranslationTest, WhenNothingIsReplacedTheUniversalEditorHasTheFocusAllTheSame)
{
    TForm1 &w = shownWindow();
    w.AUTO_SAVE->setTicked(false);
    setLines(w.ValueListEditor_EXT, {u"<NOM>=nom"_s});
    w.TRAMEL_EXT->setText(u"rien à traduire"_s);
    w.ValueListEditor_EXT->setFocus();
    QCoreApplication::processEvents();

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"rien à traduire"_s);
    EXPECT_EQ(w.focusedControl(), w.TRAMEL_ORVANTO);
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 2);
    EXPECT_EQ(balloons(), QStringList{universalNoReplacementTitle() + u'|'});
}

TEST_F(TranslationTest, ARichSourceCopiedIntoThePlainUniversalEditorIsTranslatedAsItsMarkup)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=Dupont"_s});
    // The source editor turns rich while the universal editor stays plain, so the universal script
    // receives the RTF markup as text.
    w.TRAMEL_EXT->setPlainTextMode(false);
    w.TRAMEL_EXT->setText(u"Madame Dupont"_s);
    trigger(u"FUSION_ORVANTO"_s);
    const QString universal = w.TRAMEL_ORVANTO->text();
    // The replacement happens inside the markup, which still starts as RTF.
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
    // Positions 7 to 13 cover "Dupont" in "Madame Dupont".
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"Madame <NOM>"_s);
    QTextCursor inserted(w.TRAMEL_ORVANTO->document());
    // A cursor reads the format of the character before it: position 8 lands inside "<NOM>", which
    // starts at 7, and position 3 lands inside "Madame".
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
        // Any weight from bold upwards counts as bold.
        const bool bold = format.fontWeight() >= QFont::Bold;
        // Only an explicitly set foreground counts as coloured, since foreground() also answers
        // for a character that has none.
        const bool coloured = format.hasProperty(QTextFormat::ForegroundBrush);
        const QColor colour = format.foreground().color();
        // A paragraph break in the document text appears as '|' in the pattern.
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
    // In the colour table, entry 1 is red and entry 2 is blue: "\b\cf1" is bold red and "\cf2" is
    // blue.
    letter.rtf = QByteArrayLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                   "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                                   "\\f0\\fs22 Madame {\\b\\cf1 Dupont}, n\\'e9e le {\\cf2 12/03}.\\par "
                                   "{\\b\\cf1 DUPONT} {\\cf2 12/03}\\par}");
    w.TRAMEL_EXT->loadFromStream(letter);
    ASSERT_EQ(w.TRAMEL_EXT->text(), u"Madame Dupont, née le 12/03.\r\nDUPONT 12/03"_s);
    // "Madame " gives seven dashes and "Dupont" six R. ", née le " gives nine dashes, "12/03" five
    // B and "." one dash, then the break and the second line.
    ASSERT_EQ(formatPattern(*w.TRAMEL_EXT), u"-------RRRRRR---------BBBBB-|RRRRRR-BBBBB"_s);

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"Madame <NOM>, née le <DDN>.\r\n<NOM> <DDN>"_s);
    // Each five-character key takes the format of the value it replaces, so each R run shrinks
    // from six to five, covering "DUPONT" replaced as a case variant, and each B run stays at
    // five.
    EXPECT_EQ(formatPattern(*w.TRAMEL_ORVANTO), u"-------RRRRR---------BBBBB-|RRRRR-BBBBB"_s);
    // The translation is not something the user can undo step by step.
    EXPECT_FALSE(w.TRAMEL_ORVANTO->document()->isUndoAvailable());
}

// ---- Exits run by the focus that a translation moves ---------------------------------------------------

// A translation gives its target editor the focus, which runs the exits of the control the user
// left. With "Sauvegarde Auto" ticked, leaving the external grid saves it, and that save tidies
// and re-sorts all four dictionaries. The exits run before the walk reads its first row, so the
// result is the one the focus elsewhere gives.
class TranslationExitTest : public test::TranslationFixture
{
protected:
    // The caret in a value cell of the external grid, put there with the mouse.
    void clickIntoExternalGrid()
    {
        KeyValueGrid *grid = window().ValueListEditor_EXT;
        // The external dictionary page is brought forward first, so the grid is visible and its
        // cell has a place to click.
        window().PageControl_DICOS->setActivePageIndex(0);
        QCoreApplication::processEvents();
        // The centre of the value cell of the first row.
        const QPoint cell = grid->visualRect(grid->model()->index(0, KeyValueGrid::valueColumn)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QCoreApplication::processEvents();
        // The focus may land on the cell's editor, which is a child of the grid, or on the grid
        // itself.
        ASSERT_TRUE(grid->isAncestorOf(window().focusedControl()) || window().focusedControl() == grid);
    }

    // A control whose exit runs nothing.
    void clickIntoExternalScript()
    {
        // A click near the top-left corner of the external script editor puts the caret there.
        QTest::mouseClick(window().TRAMEL_EXT->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        ASSERT_EQ(window().focusedControl(), window().TRAMEL_EXT);
    }

    void onExternalGridExit(std::function<void()> exit)
    {
        TForm1 &w = shownWindow();
        auto *tracker = w.findChild<FocusExitTracker *>();
        ASSERT_NE(tracker, nullptr);
        // The test's handler is installed for the external grid before the click, so it runs when
        // the translation takes the focus away from the grid.
        tracker->setExitHandler(w.ValueListEditor_EXT, std::move(exit));
        clickIntoExternalGrid();
    }
};

TEST_F(TranslationExitTest, AFailingExitAbandonsTheTranslationBeforeItCopiesAnything)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<NOM>=nom"_s, u"<AGE>=âge"_s});
    w.TRAMEL_EXT->setText(u"nom âge"_s);
    w.TRAMEL_ORVANTO->setText(u"traduction précédente"_s);
    int exits = 0;
    // The exit fails with a platform error, which the command reports as its error.
    onExternalGridExit([&] {
        ++exits;
        throw PlatformError(u"Sauvegarde impossible"_s);
    });

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dialogs.errors(), QStringList{u"Sauvegarde impossible"_s});
    EXPECT_TRUE(balloons().isEmpty());
    // The target keeps its previous text, so nothing was copied before the exit failed.
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"traduction précédente"_s);
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

TEST_F(TranslationExitTest, AGridReorderedByTheExitIsWalkedInItsNewOrderFromTheFirstRow)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, {u"<B>=beta"_s, u"<A>=alpha"_s});
    w.TRAMEL_EXT->setText(u"alpha beta"_s);
    int exits = 0;
    onExternalGridExit([&] {
        ++exits;
        // Sorting inside the exit reorders the rows before the walk reads the first one.
        SortByKey(w.ValueListEditor_EXT->strings());
    });

    trigger(u"FUSION_ORVANTO"_s);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), (QStringList{u"<A>=alpha"_s, u"<B>=beta"_s}));
    // "alpha" is replaced first, as the sorted grid puts "<A>" first; the balloon list lists the
    // rows in the same order.
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"<A> <B>"_s);
    EXPECT_EQ(balloons(), QStringList{u"2 REMPLACEMENT(S)|<A> => alpha\r\n<B> => beta\r\n"_s});
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// The external dictionary as the exit's tidying leaves it, and in another order.
const QStringList kTidyExternal = {u"<_AUTEUR>=Dr Externe"_s, u"<_CODE>=E1"_s,  u"<_TITRE>=Lettre E"_s,
                                   u"<AGE>=âge"_s,            u"<DATE>=date"_s, u"<NOM>=nom"_s,
                                   u"<POIDS>=poids"_s,        u"<VILLE>=ville"_s};
// The same rows as kTidyExternal; the header rows stay first and the others are in another order.
const QStringList kUnsortedExternal = {u"<_AUTEUR>=Dr Externe"_s, u"<_CODE>=E1"_s,  u"<_TITRE>=Lettre E"_s,
                                       u"<VILLE>=ville"_s,        u"<NOM>=nom"_s,   u"<DATE>=date"_s,
                                       u"<AGE>=âge"_s,            u"<POIDS>=poids"_s};
// The internal dictionary, whose bracketed values the direct translation writes.
const QStringList kTidyInternal = {u"<_AUTEUR>=Dr Interne"_s, u"<_CODE>=I1"_s,    u"<_TITRE>=Lettre I"_s,
                                   u"<AGE>=[age]"_s,          u"<DATE>=[date]"_s, u"<NOM>=[nom]"_s,
                                   u"<POIDS>=[poids]"_s,      u"<VILLE>=[ville]"_s};

struct FocusIndependenceCase
{
    const char *intent;
    const char *action;
    QStringList external;
    QString source;
    QString translated;  // the target script afterwards
    QString title;       // the notification's title
};

class TranslationWhereverTheFocusWas : public TranslationExitTest,
                                       public testing::WithParamInterface<FocusIndependenceCase>
{
protected:
    RichTextEditor *target()
    {
        // The universal editor is the target for FUSION_ORVANTO, and the internal editor for any
        // other action.
        return QByteArray(GetParam().action) == "FUSION_ORVANTO" ? window().TRAMEL_ORVANTO : window().TRAMEL_INT;
    }

    // The translation run with the caret first in the external grid, or in the external
    // script; the target text and the notification's title.
    std::pair<QString, QString> translateFrom(bool externalGrid)
    {
        const FocusIndependenceCase &c = GetParam();
        TForm1 &w = window();
        // Both grids are refilled on each call, so the second run starts from the case's rows and
        // not from what the first run left.
        setLines(w.ValueListEditor_EXT, c.external);
        setLines(w.ValueListEditor_INT, kTidyInternal);
        target()->setText(u"ancienne traduction"_s);
        if (externalGrid)
            clickIntoExternalGrid();
        else
            clickIntoExternalScript();
        // Cleared after the click, so only the translation's dialogs and notifications are read.
        dialogs.clear();
        trigger(QString::fromLatin1(c.action));
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
        const QStringList shown = balloons();
        // The title is the text before the '|', and it is empty unless exactly one balloon was
        // shown.
        return {target()->text(), shown.size() == 1 ? shown.front().section(u'|', 0, 0) : QString()};
    }
};

TEST_P(TranslationWhereverTheFocusWas, GivesTheSameTextAndCountWithTheCaretInTheExternalGrid)
{
    const FocusIndependenceCase &c = GetParam();
    TForm1 &w = shownWindow();
    // With automatic saving ticked, leaving the external grid saves, tidies and sorts it.
    w.AUTO_SAVE->setTicked(true);
    w.TRAMEL_EXT->setText(c.source);

    const auto elsewhere = translateFrom(false);
    EXPECT_EQ(elsewhere.first, c.translated);
    EXPECT_EQ(elsewhere.second, c.title);
    // The first run starts from the script editor, so the saving exit never ran and no dictionary
    // file exists yet.
    EXPECT_FALSE(folder.exists(w.TabSheet_DIC_EXT->caption() + u".DICO"_s));

    const auto fromGrid = translateFrom(true);
    EXPECT_EQ(fromGrid.first, elsewhere.first);
    EXPECT_EQ(fromGrid.second, elsewhere.second);
    // The exit did its work all the same: the external dictionary saved, tidied and sorted.
    EXPECT_TRUE(folder.exists(w.TabSheet_DIC_EXT->caption() + u".DICO"_s));
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), kTidyExternal);
    EXPECT_EQ(w.focusedControl(), target());
}

// In the first case the exit re-sorts the unsorted grid, yet both runs replace the same five
// values. In the second case the bracketed internal values are written, and the header rows are
// never applied.
INSTANTIATE_TEST_SUITE_P(
    Table, TranslationWhereverTheFocusWas,
    testing::Values(
        FocusIndependenceCase{"nominal: universal translation of an external dictionary the exit re-sorts",
                              "FUSION_ORVANTO", kUnsortedExternal, u"nom, ville, date, âge, poids"_s,
                              u"<NOM>, <VILLE>, <DATE>, <AGE>, <POIDS>"_s, u"5 REMPLACEMENT(S)"_s},
        FocusIndependenceCase{"nominal: direct translation, whose fresh fusion dictionary the exit tidies",
                              "FUSION_EXT_INT", kTidyExternal, u"nom, ville, date, âge"_s,
                              u"[nom], [ville], [date], [age]"_s, u"4 REMPLACEMENT(S)"_s}),
    test::IntentName());

// ---- The actions that nothing in the window offers ---------------------------------------------------

TEST_F(TranslationTest, UniversalToInternalReplacesEveryInternalKeyExactlyByItsValue)
{
    TForm1 &w = window();
    // Unlike the universal translation, the header row applies here. "<AGE>" has an empty value
    // and so disappears, and "sans clé" has no key and does nothing.
    setLines(w.ValueListEditor_INT, {u"<_AUTEUR>=Moi"_s, u"<NOM>=[nom]"_s, u"<AGE>="_s, u"sans clé"_s});
    w.TRAMEL_ORVANTO->setText(u"<_AUTEUR> : <NOM>, <nom>, <AGE> ans"_s);
    w.PageControl_SCRIPTS->setActivePageIndex(2);
    trigger(u"Memo_TradUniversel_INT"_s);
    // "<nom>" differs in case from "<NOM>" and stays, and removing "<AGE>" leaves two blanks
    // before "ans".
    EXPECT_EQ(w.TRAMEL_INT->text(), u"Moi : [nom], <nom>,  ans"_s);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"<_AUTEUR> : <NOM>, <nom>, <AGE> ans"_s);
    // This action ends on page index 1.
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 1);
    // No dialog or notification of any kind is shown.
    EXPECT_TRUE(dialogs.records().isEmpty());
}

TEST_F(TranslationTest, UniversalToInternalWithAnEmptyUniversalScriptSaysSo)
{
    TForm1 &w = window();
    // The universal script is never filled, so there is nothing to translate.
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
    // Fusion keys are "£…#" and their values are bracketed; the "£vide#" row has an empty value.
    setLines(w.ValueListEditor_FUSION, {u"£nom#=[nom]"_s, u"£age#=[age]"_s, u"£vide#="_s});
    for (const Case &c : cases) {
        // The lines are cleared before each case so that the second case really starts from an
        // empty external script.
        w.TRAMEL_EXT->clearLines();
        w.TRAMEL_EXT->setText(c.external);
        w.TRAMEL_INT->setText(c.internal);
        trigger(u"Memo_TradInt_Ext"_s);
        // "[NOM]" differs in case from the value "[nom]" and is left as it is.
        EXPECT_EQ(w.TRAMEL_EXT->text(), c.result) << c.intent;
        // The external script changed: its change handling empties the internal one.
        EXPECT_EQ(w.TRAMEL_INT->text(), c.internalAfter) << c.intent;
        EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 0) << c.intent;
    }
    // Neither case shows a dialog.
    EXPECT_TRUE(dialogs.records().isEmpty());
}

} // namespace
} // namespace orvanto
