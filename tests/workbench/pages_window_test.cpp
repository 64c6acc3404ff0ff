// The dictionary and script pages kept in step, driven by clicks on the real tab bars, and the
// page labels renamed with the right button.

#include "window_fixture.h"

#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/case_names.h"
#include "support/qt_printers.h"
#include "workbench/rules/script_stamp_text.h"

#include <QAction>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <optional>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// The fusion grid's content set by prepared(); tests that expect no fusion rebuild compare against
// it.
const QStringList kFusionBefore{u"ancienne=ligne"_s};

// A press and release on one tab of a page control's tab strip, as the user makes it.
void clickTab(PageControl *pages, int tab, Qt::MouseButton button = Qt::LeftButton)
{
    QTabBar *bar = pages->tabBar();
    QTest::mouseClick(bar, button, {}, bar->tabRect(tab).center());
}

// A TabSet is its own tab bar, so the click goes to it directly.
void clickTab(TabSet *tabs, int tab)
{
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
}

// The window as the user finds it, with labels that tell the four pages apart and the file list
// on its script tab, so that a move back to the dictionary tab shows.
class PagesWindowTest : public test::WindowFixture
{
protected:
    TForm1 &prepared()
    {
        // Both automatic boxes are unticked so that page selection runs only its own steps unless
        // a test ticks them; the four distinct labels let each expected caption name its page.
        TForm1 &w = shownWindow();
        w.AUTO_TRAD->setTicked(false);
        w.AUTO_SAVE->setTicked(false);
        w.TabSheet_DIC_EXT->setCaption(u"DUPONT"_s);
        w.TabSheet_DIC_INT->setCaption(u"MARTIN"_s);
        w.TabSheet_TRA_EXT->setCaption(u"SCRIPT_E"_s);
        w.TabSheet_TRA_INT->setCaption(u"SCRIPT_I"_s);
        w.ValueListEditor_FUSION->strings().replaceAll(kFusionBefore);
        w.TabSet1->setTabIndex(1);
        return w;
    }

    // Setting the external script gives the internal script page the internal dictionary's
    // label: the label these tests expect is put back.
    void setExternalScript(TForm1 &w, const QString &text)
    {
        w.TRAMEL_EXT->setText(text);
        w.TabSheet_TRA_INT->setCaption(u"SCRIPT_I"_s);
    }

    // Starts with the script page and the dictionary page set from the code; TabSet2 moves the
    // dictionary page itself, so it goes first.
    void startOn(TForm1 &w, int dictionaryPage, int scriptPage, int tabSet2)
    {
        w.TabSet2->setTabIndex(tabSet2);
        w.PageControl_DICOS->setActivePageIndex(dictionaryPage);
        w.PageControl_SCRIPTS->setActivePageIndex(scriptPage);
    }
};

// ---- Selecting a dictionary page ----------------------------------------------------------

struct DictionaryPageCase
{
    const char *intent;
    int startPage;
    // TabSet2 index set before the start page.
    int startTabSet2;
    QStringList external;
    QStringList internal;
    QList<int> clicks;           // dictionary tabs clicked, in order
    // Expected script page once the clicks are done.
    int scriptPage;              // expected afterwards
    // Expected TabSet2 index afterwards.
    int tabSet2;
    // Expected captions of the external and internal script pages.
    QString scriptLabelExternal;
    QString scriptLabelInternal;
    // Expected lines of the three grids afterwards.
    QStringList externalAfter;
    QStringList internalAfter;
    QStringList fusionAfter;
};

class DictionaryPageSelection : public PagesWindowTest, public testing::WithParamInterface<DictionaryPageCase>
{
};

TEST_P(DictionaryPageSelection, KeepsTheOtherViewsInStep)
{
    const DictionaryPageCase &c = GetParam();
    TForm1 &w = prepared();
    // Starts on script page 1 so a move to page 0 or 2 can be told apart from staying.
    startOn(w, c.startPage, 1, c.startTabSet2);
    w.ValueListEditor_EXT->strings().replaceAll(c.external);
    w.ValueListEditor_INT->strings().replaceAll(c.internal);

    // Each tab is clicked in turn on the real tab bar; the last one is the page expected to be
    // active.
    for (const int tab : c.clicks)
        clickTab(w.PageControl_DICOS, tab);

    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), c.clicks.last());
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), c.scriptPage);
    // Every dictionary page turns the file list to its DIC tab and word.
    EXPECT_EQ(w.TabSet1->tabIndex(), 0);
    EXPECT_EQ(w.FileTypeWord, u"DIC"_s);
    EXPECT_EQ(w.TabSet2->tabIndex(), c.tabSet2);
    // Selecting a page never changes the dictionary labels themselves.
    EXPECT_EQ(w.TabSheet_DIC_EXT->caption(), u"DUPONT"_s);
    EXPECT_EQ(w.TabSheet_DIC_INT->caption(), u"MARTIN"_s);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), c.scriptLabelExternal);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), c.scriptLabelInternal);
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), c.externalAfter);
    EXPECT_EQ(w.ValueListEditor_INT->strings().lines(), c.internalAfter);
    EXPECT_EQ(w.ValueListEditor_FUSION->strings().lines(), c.fusionAfter);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// Both tables share <NOM> and <AGE>; the fusion case expects pairs for author, title, <NOM> and
// <AGE>, and no pair for <_CODE>.
const QStringList kExternal{u"<_AUTEUR>=Dr Dupont"_s, u"<_TITRE>=Bilan"_s, u"<_CODE>=12"_s,
                            u"<NOM>=£[SG : nom]#"_s, u"<AGE>=£[SG : age]#"_s};
const QStringList kInternal{u"<_AUTEUR>=Dr Martin"_s, u"<_TITRE>=Mes scripts"_s, u"<_CODE>=7"_s,
                            u"<NOM>=$NOM"_s, u"<AGE>=$AGE"_s};

// Selecting the internal page appends <_AUTEUR> with the page label, <_CODE> and <_TITRE> from the
// external grid, then each external key it lacks with an empty value: {<NOM>=$NOM} gains
// <_AUTEUR>=MARTIN, <_CODE>=12, <_TITRE>=Bilan, <AGE>=. Presence is a search in the whole line, so
// <NOM> inside "<IDENTITE>=<NOM> <AGE>" counts. A blank external line has an empty key, never
// found, so each selection adds another "=".
INSTANTIATE_TEST_SUITE_P(
    Table, DictionaryPageSelection,
    testing::Values(
        DictionaryPageCase{"edge: the Velmora page moves the file list to its dictionary tab and nothing else",
                           0, 0, kExternal, kInternal, {3}, 1, 0, u"SCRIPT_E"_s, u"SCRIPT_I"_s,
                           kExternal, kInternal, kFusionBefore},
        DictionaryPageCase{"nominal: the external page gives an empty author its label and shows its script",
                           3, 1, {u"<_AUTEUR>="_s, u"<NOM>=n"_s}, kInternal, {0}, 0, 0, u"DUPONT"_s, u"SCRIPT_I"_s,
                           {u"<_AUTEUR>=DUPONT"_s, u"<NOM>=n"_s}, kInternal, kFusionBefore},
        DictionaryPageCase{"nominal: an external author already set stays",
                           3, 1, kExternal, kInternal, {0}, 0, 0, u"DUPONT"_s, u"SCRIPT_I"_s,
                           kExternal, kInternal, kFusionBefore},
        DictionaryPageCase{"edge: an external dictionary without an author line gets one at its end",
                           3, 1, {u"<NOM>=n"_s}, kInternal, {0}, 0, 0, u"DUPONT"_s, u"SCRIPT_I"_s,
                           {u"<NOM>=n"_s, u"<_AUTEUR>=DUPONT"_s}, kInternal, kFusionBefore},
        DictionaryPageCase{"nominal: the fusion page shows the universal script, regenerates the fusion, "
                           "leaves TabSet2 where it was",
                           1, 1, kExternal, kInternal, {2}, 2, 1, u"SCRIPT_E"_s, u"SCRIPT_I"_s,
                           kExternal, kInternal,
                           {u"Dr Dupont=Dr Martin"_s, u"Bilan=Mes scripts"_s, u"£[SG : nom]#=$NOM"_s,
                            u"£[SG : age]#=$AGE"_s}},
        DictionaryPageCase{"nominal: the internal page takes its label as author, the external code and title, "
                           "then the external keys it lacks",
                           0, 0, kExternal, {u"<NOM>=$NOM"_s}, {1}, 1, 1, u"SCRIPT_E"_s, u"MARTIN"_s,
                           kExternal,
                           {u"<NOM>=$NOM"_s, u"<_AUTEUR>=MARTIN"_s, u"<_CODE>=12"_s, u"<_TITRE>=Bilan"_s,
                            u"<AGE>="_s},
                           kFusionBefore},
        DictionaryPageCase{"edge: an empty external code and title give bare lines; an internal code already set stays",
                           0, 0, {u"<_CODE>="_s, u"<NOM>=n"_s}, {u"<_AUTEUR>=Dr Martin"_s, u"<_CODE>=7"_s},
                           {1}, 1, 1, u"SCRIPT_E"_s, u"MARTIN"_s,
                           {u"<_CODE>="_s, u"<NOM>=n"_s},
                           {u"<_AUTEUR>=Dr Martin"_s, u"<_CODE>=7"_s, u"<_TITRE>="_s, u"<NOM>="_s},
                           kFusionBefore},
        DictionaryPageCase{"edge: a key found inside an internal value counts as present",
                           0, 0, {u"<NOM>=n"_s, u"<AGE>=a"_s},
                           {u"<_AUTEUR>=a"_s, u"<_CODE>=c"_s, u"<_TITRE>=t"_s, u"<IDENTITE>=<NOM> <AGE>"_s},
                           {1}, 1, 1, u"SCRIPT_E"_s, u"MARTIN"_s, {u"<NOM>=n"_s, u"<AGE>=a"_s},
                           {u"<_AUTEUR>=a"_s, u"<_CODE>=c"_s, u"<_TITRE>=t"_s, u"<IDENTITE>=<NOM> <AGE>"_s},
                           kFusionBefore},
        DictionaryPageCase{"edge: the internal page selected again adds no key twice, but one more \"=\" for a blank "
                           "external line each time",
                           0, 0, {u"<NOM>=n"_s, u""_s, u"<NOM_USAGE>=u"_s},
                           {u"<_AUTEUR>=a"_s, u"<_CODE>=c"_s, u"<_TITRE>=t"_s}, {1, 0, 1}, 1, 1, u"DUPONT"_s, u"MARTIN"_s,
                           {u"<NOM>=n"_s, u""_s, u"<NOM_USAGE>=u"_s, u"<_AUTEUR>=DUPONT"_s},
                           {u"<_AUTEUR>=a"_s, u"<_CODE>=c"_s, u"<_TITRE>=t"_s, u"<NOM>="_s, u"="_s,
                            u"<NOM_USAGE>="_s, u"="_s},
                           kFusionBefore}),
    test::IntentName());

// TabSet2 only switches the dictionary page between 0 and 1: the script page, script labels and
// grids stay, whereas a click on the Interne tab itself imports keys into the internal grid.
TEST_F(PagesWindowTest, DicoIntTabShowsTheInternalPageAndChangesNothingElse)
{
    TForm1 &w = prepared();
    w.ValueListEditor_EXT->strings().replaceAll(kExternal);
    w.ValueListEditor_INT->strings().replaceAll({u"<NOM>=$NOM"_s});

    clickTab(w.TabSet2, 1);

    EXPECT_EQ(w.TabSet2->tabIndex(), 1);
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 1);
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 0);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"SCRIPT_I"_s);
    EXPECT_EQ(w.ValueListEditor_INT->strings().lines(), QStringList{u"<NOM>=$NOM"_s});
    EXPECT_EQ(w.ValueListEditor_FUSION->strings().lines(), kFusionBefore);

    // Back on Dico EXT the external page is shown, with its grid and script label as they were.
    clickTab(w.TabSet2, 0);
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 0);
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"SCRIPT_E"_s);
    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), kExternal);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// A failure in a later step leaves the earlier steps done and reaches the error box.
TEST_F(PagesWindowTest, KeyRefusedByTheInternalGridStopsTheImportAfterTheEarlierSteps)
{
    TForm1 &w = prepared();
    // The presence search misses "<nom>" against "<NOM>", but the internal grid refuses it as an
    // existing key, so the import stops there: <AGE> is already added and <DDN> never is.
    w.ValueListEditor_EXT->strings().replaceAll({u"<AGE>=a"_s, u"<nom>=n"_s, u"<DDN>=d"_s});
    w.ValueListEditor_INT->strings().replaceAll({u"<NOM>=$NOM"_s});

    clickTab(w.PageControl_DICOS, 1);

    ASSERT_EQ(dialogs.errors(), QStringList{u"Une clé nommée \"<nom>\" existe déjà"_s});
    // The label step ran before the failing key, so the internal script page already carries the
    // internal dictionary's label.
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"MARTIN"_s);
    EXPECT_EQ(w.ValueListEditor_INT->strings().lines(),
              (QStringList{u"<NOM>=$NOM"_s, u"<_AUTEUR>=MARTIN"_s, u"<_CODE>="_s, u"<_TITRE>="_s, u"<AGE>="_s}));
}

// The import action adds missing keys only to the internal grid; the second trigger finds <NOM>
// present and adds nothing more.
TEST_F(PagesWindowTest, ImportActionAddsEachMissingKeyOnceAndLeavesTheExternalDictionary)
{
    TForm1 &w = prepared();
    w.ValueListEditor_EXT->strings().replaceAll({u"<NOM>=n"_s, u"<AGE>=a"_s});
    w.ValueListEditor_INT->strings().replaceAll({u"<AGE>=$AGE"_s});

    // The action is found by its object name and triggered as a menu item would trigger it.
    QAction *action = w.findChild<QAction *>(u"DICO_EXT_AddClesUNIV"_s);
    ASSERT_NE(action, nullptr);
    action->trigger();
    action->trigger();

    EXPECT_EQ(w.ValueListEditor_EXT->strings().lines(), (QStringList{u"<NOM>=n"_s, u"<AGE>=a"_s}));
    EXPECT_EQ(w.ValueListEditor_INT->strings().lines(), (QStringList{u"<AGE>=$AGE"_s, u"<NOM>="_s}));
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// ---- Selecting a script page ---------------------------------------------------------------

struct ScriptPageCase
{
    const char *intent;
    int page;
    QString internalScript;
    QString universalScript;
    // Traduction Auto's tick state; only Checked counts as on.
    Qt::CheckState autoTranslation;
    QStringList commands; // the actions the selection runs, in order
};

class ScriptPageSelection : public PagesWindowTest, public testing::WithParamInterface<ScriptPageCase>
{
};

TEST_P(ScriptPageSelection, RunsTheFusionAndTheTranslationTheScriptsCallFor)
{
    const ScriptPageCase &c = GetParam();
    TForm1 &w = prepared();
    // TabSet1 is put on DIC so the switch to TRA on a script page shows.
    w.TabSet1->setTabIndex(0);
    // Dictionary page 3 (Velmora), and a start script page other than the one clicked, so each
    // click is a real page change.
    startOn(w, 3, c.page == 0 ? 1 : 0, 0);
    w.TRAMEL_INT->setText(c.internalScript);
    w.TRAMEL_ORVANTO->setText(c.universalScript);
    w.AUTO_TRAD->setCheckState(c.autoTranslation);
    QStringList ran;
    // The probe records each named command the window runs, in order, without changing what runs.
    w.setCommandProbe([&ran](const QString &name) { ran.append(name); });

    clickTab(w.PageControl_SCRIPTS, c.page);

    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), c.page);
    EXPECT_EQ(ran, c.commands);
    EXPECT_EQ(w.TabSet1->tabIndex(), 1);
    EXPECT_EQ(w.FileTypeWord, u"TRA"_s);
    // A script page never moves the dictionary page.
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 3);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// The fusion rebuild command as the probe reports it.
const QString kFusion = u"DICO_FUSION_CREATEExecute"_s;

// Page 0 always rebuilds the fusion; page 1 does so only when the internal script is empty, then
// translates when Traduction Auto is Checked; page 2 translates only when the universal script is
// empty and the box Checked, without a fusion.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptPageSelection,
    testing::Values(
        ScriptPageCase{"nominal: the external script page regenerates the fusion", 0, u"texte"_s, u"texte"_s,
                       Qt::Checked, {kFusion}},
        ScriptPageCase{"nominal: an internal script holding text only moves the file list", 1, u"texte"_s, {},
                       Qt::Checked, {}},
        ScriptPageCase{"nominal: an empty internal script with Traduction Auto off regenerates the fusion only", 1,
                       {}, {}, Qt::Unchecked, {kFusion}},
        ScriptPageCase{"nominal: an empty internal script with Traduction Auto on is translated after the fusion", 1,
                       {}, {}, Qt::Checked, {kFusion, u"FUSION_EXT_INTExecute"_s}},
        ScriptPageCase{"edge: a grey Traduction Auto counts as off for the internal script", 1, {}, {},
                       Qt::PartiallyChecked, {kFusion}},
        ScriptPageCase{"nominal: an empty universal script with Traduction Auto on is translated", 2, u"texte"_s, {},
                       Qt::Checked, {u"FUSION_ORVANTOExecute"_s}},
        ScriptPageCase{"edge: a universal script holding text is left alone", 2, {}, u"<NOM>"_s, Qt::Checked, {}},
        ScriptPageCase{"edge: an empty universal script with Traduction Auto off is left alone", 2, {}, {},
                       Qt::Unchecked, {}},
        ScriptPageCase{"edge: a grey Traduction Auto counts as off for the universal script", 2, {}, {},
                       Qt::PartiallyChecked, {}}),
    test::IntentName());

// ---- Renaming a page label -----------------------------------------------------------------

enum class Strip { Dictionaries, Scripts };

// The part of the tab row beyond the last tab.
constexpr int kBlankOfTheRow = -1;

struct RenameCase
{
    const char *intent;
    Strip strip;
    // Page shown before the press; the press must leave it shown.
    int currentPage;
    // Tab pressed, or kBlankOfTheRow for the empty part of the row.
    int pressedTab;
    Qt::MouseButton button;
    std::optional<QString> answer; // queued for the prompt; nothing when none may open
    // Queues Cancel for the prompt; it takes precedence over answer.
    bool cancel;
    // The prompt expected: caption, label, initial text; no caption when no prompt opens.
    QString caption;
    QString prompt;
    QString initialText;
    // Expected afterwards: the four labels, then the two authors.
    QStringList labels;
    QString externalAuthor;
    QString internalAuthor;
};

class LabelRename : public PagesWindowTest, public testing::WithParamInterface<RenameCase>
{
};

TEST_P(LabelRename, ActsOnThePageOfTheTabPressedOnTheRightButtonOnly)
{
    const RenameCase &c = GetParam();
    TForm1 &w = prepared();
    // Empty external author, so renaming the external dictionary page fills it; the internal
    // author is set and must stay.
    w.ValueListEditor_EXT->strings().replaceAll({u"<_AUTEUR>="_s});
    w.ValueListEditor_INT->strings().replaceAll({u"<_AUTEUR>=Dr Martin"_s});
    // A stamp already there keeps the external script as it is through a rename.
    setExternalScript(w, kStampStartMarker + u" déjà °*/"_s);
    // Picks the page control whose tab row is pressed.
    PageControl *pages = c.strip == Strip::Dictionaries ? w.PageControl_DICOS : w.PageControl_SCRIPTS;
    pages->setActivePageIndex(c.currentPage);
    if (c.cancel)
        dialogs.answerCancel();
    else if (c.answer)
        dialogs.answerText(*c.answer);

    // The blank point lies 6 pixels right of the tab bar and is checked to hit no child, so the
    // press reaches the page control itself.
    if (c.pressedTab == kBlankOfTheRow) {
        const QRect tabs = pages->tabBar()->geometry();
        const QPoint blank(tabs.right() + 6, tabs.center().y());
        ASSERT_EQ(pages->childAt(blank), nullptr) << "no blank part beyond the tabs";
        QTest::mousePress(pages, c.button, {}, blank);
    } else if (c.button == Qt::RightButton) {
        // The right button is sent as a press without release; the prompt is expected from that
        // press alone.
        QTest::mousePress(pages->tabBar(), c.button, {}, pages->tabBar()->tabRect(c.pressedTab).center());
    } else {
        clickTab(pages, c.pressedTab, c.button);
    }

    // An empty expected caption means no dialog may open at all.
    if (c.caption.isEmpty()) {
        EXPECT_TRUE(dialogs.records().isEmpty());
    } else {
        ASSERT_EQ(dialogs.records().size(), 1);
        const auto &asked = dialogs.records().first();
        EXPECT_EQ(asked.call, test::ScriptedDialogs::Call::Input);
        EXPECT_EQ(asked.caption, c.caption);
        EXPECT_EQ(asked.text, c.prompt);
        EXPECT_EQ(asked.initialText, c.initialText);
    }
    // Every queued answer must have been used, so a prompt that should open and does not fails
    // here too.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // Renaming never changes the shown page, even when the pressed tab is another one.
    EXPECT_EQ(pages->activePageIndex(), c.currentPage);
    EXPECT_EQ((QStringList{w.TabSheet_DIC_EXT->caption(), w.TabSheet_DIC_INT->caption(),
                           w.TabSheet_TRA_EXT->caption(), w.TabSheet_TRA_INT->caption()}),
              c.labels);
    EXPECT_EQ(w.ValueListEditor_EXT->value(u"<_AUTEUR>"_s), c.externalAuthor);
    EXPECT_EQ(w.ValueListEditor_INT->value(u"<_AUTEUR>"_s), c.internalAuthor);
    // The stamp marker already there keeps the external script unchanged in every case.
    EXPECT_EQ(w.TRAMEL_EXT->text(), kStampStartMarker + u" déjà °*/"_s);
}

// Prompt captions: page 1 for the external pages, page 2 for the internal ones; kLabels is the set
// of labels left unchanged.
const QString kPage1 = u"Renommer l'étiquette de la page 1"_s;
const QString kPage2 = u"Renommer l'étiquette de la page 2"_s;
const QStringList kLabels{u"DUPONT"_s, u"MARTIN"_s, u"SCRIPT_E"_s, u"SCRIPT_I"_s};

// Each prompt starts from a dictionary label: the script pages take DUPONT or MARTIN. A new
// external dictionary label also becomes the external author when that author was empty, so
// BERNARD fills it. The internal author "Dr Martin" is never replaced. A line break typed in
// becomes a space: "DR\nB" gives "DR B".
INSTANTIATE_TEST_SUITE_P(
    Table, LabelRename,
    testing::Values(
        RenameCase{"nominal: the external dictionary page takes the new label, and an empty author with it",
                   Strip::Dictionaries, 0, 0, Qt::RightButton, u"BERNARD"_s, false, kPage1, u"DIC EXTERNE"_s,
                   u"DUPONT"_s, {u"BERNARD"_s, u"MARTIN"_s, u"SCRIPT_E"_s, u"SCRIPT_I"_s}, u"BERNARD"_s,
                   u"Dr Martin"_s},
        RenameCase{"edge: a right press on the Fusion tab renames nothing, the external page shown or not",
                   Strip::Dictionaries, 0, 2, Qt::RightButton, std::nullopt, false, {}, {}, {}, kLabels, {},
                   u"Dr Martin"_s},
        RenameCase{"nominal: a right press on the Interne tab renames the internal page, though not shown",
                   Strip::Dictionaries, 0, 1, Qt::RightButton, u"MOI"_s, false, kPage2, u"DIC INTERNE"_s,
                   u"MARTIN"_s, {u"DUPONT"_s, u"MOI"_s, u"SCRIPT_E"_s, u"SCRIPT_I"_s}, {}, u"Dr Martin"_s},
        RenameCase{"edge: a right press on the blank part of the row points at no page",
                   Strip::Dictionaries, 1, kBlankOfTheRow, Qt::RightButton, std::nullopt, false, {}, {}, {},
                   kLabels, {}, u"Dr Martin"_s},
        RenameCase{"edge: a left press on the blank part of the row opens no prompt", Strip::Dictionaries, 0,
                   kBlankOfTheRow, Qt::LeftButton, std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"edge: the blank part of the scripts' row points at no page", Strip::Scripts, 0,
                   kBlankOfTheRow, Qt::RightButton, std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"nominal: the internal dictionary page keeps an author already set",
                   Strip::Dictionaries, 1, 1, Qt::RightButton, u"MOI"_s, false, kPage2, u"DIC INTERNE"_s,
                   u"MARTIN"_s, {u"DUPONT"_s, u"MOI"_s, u"SCRIPT_E"_s, u"SCRIPT_I"_s}, {}, u"Dr Martin"_s},
        RenameCase{"edge: an empty text leaves an empty label and an empty author",
                   Strip::Dictionaries, 0, 0, Qt::RightButton, u""_s, false, kPage1, u"DIC EXTERNE"_s,
                   u"DUPONT"_s, {u""_s, u"MARTIN"_s, u"SCRIPT_E"_s, u"SCRIPT_I"_s}, {}, u"Dr Martin"_s},
        RenameCase{"edge: the text is taken as typed, blanks and case kept",
                   Strip::Dictionaries, 0, 0, Qt::RightButton, u" Dr b "_s, false, kPage1, u"DIC EXTERNE"_s,
                   u"DUPONT"_s, {u" Dr b "_s, u"MARTIN"_s, u"SCRIPT_E"_s, u"SCRIPT_I"_s}, u" Dr b "_s,
                   u"Dr Martin"_s},
        RenameCase{"robustness: a pasted line break is a blank, as in every label",
                   Strip::Dictionaries, 0, 0, Qt::RightButton, u"DR\nB"_s, false, kPage1, u"DIC EXTERNE"_s,
                   u"DUPONT"_s, {u"DR B"_s, u"MARTIN"_s, u"SCRIPT_E"_s, u"SCRIPT_I"_s}, u"DR B"_s,
                   u"Dr Martin"_s},
        RenameCase{"nominal: cancel changes nothing", Strip::Dictionaries, 0, 0, Qt::RightButton, std::nullopt,
                   true, kPage1, u"DIC EXTERNE"_s, u"DUPONT"_s, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"edge: a left click on the current tab opens no prompt", Strip::Dictionaries, 0, 0,
                   Qt::LeftButton, std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"edge: the middle button opens no prompt", Strip::Dictionaries, 0, 0, Qt::MiddleButton,
                   std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"edge: the fusion page has no label to rename", Strip::Dictionaries, 2, 2, Qt::RightButton,
                   std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"edge: the Velmora page has no label to rename", Strip::Dictionaries, 3, 3, Qt::RightButton,
                   std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"nominal: the external script page's prompt starts from the external dictionary's label",
                   Strip::Scripts, 0, 0, Qt::RightButton, u"LETTRE"_s, false, kPage1, u"TRA EXTERNE"_s,
                   u"DUPONT"_s, {u"DUPONT"_s, u"MARTIN"_s, u"LETTRE"_s, u"SCRIPT_I"_s}, {}, u"Dr Martin"_s},
        RenameCase{"nominal: the internal script page's prompt starts from the internal dictionary's label",
                   Strip::Scripts, 1, 1, Qt::RightButton, u"REPONSE"_s, false, kPage2, u"TRA INTERNE"_s,
                   u"MARTIN"_s, {u"DUPONT"_s, u"MARTIN"_s, u"SCRIPT_E"_s, u"REPONSE"_s}, {}, u"Dr Martin"_s},
        RenameCase{"nominal: cancel on a script page changes nothing", Strip::Scripts, 1, 1, Qt::RightButton,
                   std::nullopt, true, kPage2, u"TRA INTERNE"_s, u"MARTIN"_s, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"nominal: a right press on the internal script tab renames that page, though not shown",
                   Strip::Scripts, 0, 1, Qt::RightButton, u"REPONSE"_s, false, kPage2, u"TRA INTERNE"_s,
                   u"MARTIN"_s, {u"DUPONT"_s, u"MARTIN"_s, u"SCRIPT_E"_s, u"REPONSE"_s}, {}, u"Dr Martin"_s},
        RenameCase{"edge: the universal script page has no label to rename", Strip::Scripts, 2, 2,
                   Qt::RightButton, std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s},
        RenameCase{"edge: a left click on the current script tab opens no prompt", Strip::Scripts, 0, 0,
                   Qt::LeftButton, std::nullopt, false, {}, {}, {}, kLabels, {}, u"Dr Martin"_s}),
    test::IntentName());

// ---- The wheel over a tab row ---------------------------------------------------------------

// Qt's tab bars turn the page at each notch of the wheel; with "Traduction Auto" ticked that ran
// the direct translation over the script tabs, and the key import over the dictionary tabs.
enum class TabRow { Dictionaries, Scripts, FileTypes, DictionarySides };

// One row of tabs to scroll over.
struct WheelCase
{
    const char *intent;
    TabRow row;
};

// Checks that the wheel turns no page on any of the four tab rows.
class WheelOverTabs : public PagesWindowTest, public testing::WithParamInterface<WheelCase>
{
protected:
    // The tab bar of the row and its tab positions.
    static QTabBar *bar(TForm1 &w, TabRow row)
    {
        switch (row) {
        case TabRow::Dictionaries: return w.PageControl_DICOS->tabBar();
        case TabRow::Scripts: return w.PageControl_SCRIPTS->tabBar();
        case TabRow::FileTypes: return w.TabSet1;
        case TabRow::DictionarySides: return w.TabSet2;
        }
        // Reached only for a value outside the four rows.
        return nullptr;
    }
};

TEST_P(WheelOverTabs, TurnsNoPageAndRunsNoPageCommand)
{
    TForm1 &w = prepared();
    // Traduction Auto ticked so that any page change getting through would run a command the probe
    // records.
    w.AUTO_TRAD->setTicked(true);
    w.TabSet1->setTabIndex(0);
    // Dictionary page 1, script page 1 and TabSet2 on 1, the values each row must keep.
    startOn(w, 1, 1, 1);
    QStringList commands;
    w.setCommandProbe([&](const QString &name) { commands.append(name); });
    const QStringList internalBefore = w.ValueListEditor_INT->strings().lines();

    QTabBar *tabs = bar(w, GetParam().row);
    // A hidden bar receives no wheel events; TabSet2 is visible only while TabSet1 is on its DIC
    // tab, set just above.
    ASSERT_TRUE(tabs->isVisible());
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // One notch up and one down over each tab, at 120 units per notch.
        for (const int notch : {120, -120}) {
            const QPoint at = tabs->tabRect(tab).center();
            QWheelEvent wheel(at, tabs->mapToGlobal(at), {}, QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(tabs, &wheel);
            QCoreApplication::processEvents();
        }
    }

    // Every row keeps its start index and no command runs.
    EXPECT_EQ(w.PageControl_DICOS->activePageIndex(), 1);
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 1);
    EXPECT_EQ(w.TabSet1->tabIndex(), 0);
    EXPECT_EQ(w.TabSet2->tabIndex(), 1);
    EXPECT_TRUE(commands.isEmpty()) << commands.join(u", "_s).toStdString();
    // The internal grid is unchanged, so no key import ran.
    EXPECT_EQ(w.ValueListEditor_INT->strings().lines(), internalBefore);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, WheelOverTabs,
                         testing::Values(WheelCase{"nominal: the dictionary tabs", TabRow::Dictionaries},
                                         WheelCase{"nominal: the script tabs", TabRow::Scripts},
                                         WheelCase{"nominal: the file list's type tabs", TabRow::FileTypes},
                                         WheelCase{"nominal: Dico EXT and Dico INT", TabRow::DictionarySides}),
                         test::IntentName());

// A script without the stamp marker gets exactly one stamp appended after the label change, naming
// the new label and the internal script page's label.
TEST_F(PagesWindowTest, RenamingTheExternalScriptStampsAnUnstampedScriptWithTheNewLabel)
{
    TForm1 &w = prepared();
    setExternalScript(w, u"£[SG : nom]#"_s);
    dialogs.answerText(u"LETTRE"_s);

    // Right press on tab 0 of the script row: the external script page.
    QTest::mousePress(w.PageControl_SCRIPTS->tabBar(), Qt::RightButton, {},
                      w.PageControl_SCRIPTS->tabBar()->tabRect(0).center());

    const QString text = w.TRAMEL_EXT->text();
    EXPECT_TRUE(text.startsWith(u"£[SG : nom]#"_s));
    // One marker only: the rename adds a single stamp.
    EXPECT_EQ(text.count(kStampStartMarker), 1);
    // The stamp is written once the label has changed: it names the new one.
    EXPECT_TRUE(text.contains(u"- DICOS : LETTRE => (SCRIPT_I)"_s)) << text.toStdString();
}

// ExtraireLigne11Click copies the external dictionary label onto the external script page only.
TEST_F(PagesWindowTest, ExtractingTheLabelCopiesTheExternalDictionaryLabelToItsScript)
{
    TForm1 &w = prepared();
    w.ExtraireLigne11Click();
    EXPECT_EQ(w.TabSheet_TRA_EXT->caption(), u"DUPONT"_s);
    EXPECT_EQ(w.TabSheet_TRA_INT->caption(), u"SCRIPT_I"_s);
}

// ---- Leaving the dictionaries ---------------------------------------------------------------

// Where the focus is sent, or what the user clicks.
enum class Target { ScriptEditor, DictionaryTabs, FileMask, InternalTabClicked, DicoIntClicked };

struct LeaveCase
{
    const char *intent;
    Qt::CheckState autoSave;
    bool fromTabs; // else from the external grid
    Target to;
    // Whether DICO_VEL_SAVEExecute is expected among the commands run.
    bool velmoraSaved;
};

class LeavingTheDictionaries : public PagesWindowTest, public testing::WithParamInterface<LeaveCase>
{
};

TEST_P(LeavingTheDictionaries, SavesVelmorasDictionaryOnlyWhenTheFocusGoesOutsideWithSauvegardeAuto)
{
    const LeaveCase &c = GetParam();
    TForm1 &w = prepared();
    w.ValueListEditor_VELMORA->strings().replaceAll({u"<AGE>=Quel âge ?"_s});
    w.AUTO_SAVE->setCheckState(c.autoSave);
    QStringList ran;
    w.setCommandProbe([&ran](const QString &name) { ran.append(name); });
    // The focus starts either on the dictionary tab bar or on the external grid.
    QWidget *from = c.fromTabs ? static_cast<QWidget *>(w.PageControl_DICOS->tabBar()) : w.ValueListEditor_EXT;
    from->setFocus(Qt::OtherFocusReason);
    // Focus events are processed, then the probe is cleared, so only commands run by the move are
    // checked.
    QCoreApplication::processEvents();
    ran.clear();

    // Clicks on the Interne tab or on Dico.INT keep the focus within the dictionaries and count as
    // staying inside.
    if (c.to == Target::InternalTabClicked) {
        clickTab(w.PageControl_DICOS, 1);
    } else if (c.to == Target::DicoIntClicked) {
        clickTab(w.TabSet2, 1);
    } else {
        QWidget *to = c.to == Target::ScriptEditor     ? static_cast<QWidget *>(w.TRAMEL_EXT)
                      : c.to == Target::DictionaryTabs ? static_cast<QWidget *>(w.PageControl_DICOS->tabBar())
                                                       : static_cast<QWidget *>(w.findChild<QWidget *>(u"Edit_MASK"_s));
        ASSERT_NE(to, nullptr);
        to->setFocus(Qt::OtherFocusReason);
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(ran.contains(u"DICO_VEL_SAVEExecute"_s), c.velmoraSaved) << ran.join(u", "_s).toStdString();
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// Velmora's dictionary is saved only when Sauvegarde Auto is Checked and the focus ends outside
// the dictionary tabs and grids; PartiallyChecked counts as off.
INSTANTIATE_TEST_SUITE_P(
    Table, LeavingTheDictionaries,
    testing::Values(
        LeaveCase{"nominal: from the external grid to a script editor", Qt::Checked, false, Target::ScriptEditor, true},
        LeaveCase{"nominal: from the dictionary tabs to the file mask", Qt::Checked, true, Target::FileMask, true},
        LeaveCase{"edge: from the external grid to the dictionary tabs stays inside", Qt::Checked, false,
                  Target::DictionaryTabs, false},
        LeaveCase{"edge: clicking the internal tab from the external grid stays inside", Qt::Checked, false,
                  Target::InternalTabClicked, false},
        LeaveCase{"edge: Dico.INT clicked from the external grid keeps the focus inside", Qt::Checked, false,
                  Target::DicoIntClicked, false},
        LeaveCase{"nominal: Sauvegarde Auto off saves nothing", Qt::Unchecked, false, Target::ScriptEditor, false},
        LeaveCase{"edge: a grey Sauvegarde Auto counts as off", Qt::PartiallyChecked, false, Target::ScriptEditor,
                  false}),
    test::IntentName());

// With the real save, leaving the dictionaries writes the Velmora grid to ~VELMORA.DICO in the
// program folder, each line ending in CRLF.
TEST_F(PagesWindowTest, LeavingTheDictionariesWritesVelmorasWorkingCopy)
{
    TForm1 &w = prepared();
    w.ValueListEditor_VELMORA->strings().replaceAll({u"<AGE>=Quel âge ?"_s});
    w.AUTO_SAVE->setTicked(true);
    w.PageControl_DICOS->tabBar()->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    w.TRAMEL_EXT->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();

    const QString path = folder.file(u"~VELMORA.DICO"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // The "â" is written as one byte, not in UTF-8.
    EXPECT_EQ(file.readAll(), QByteArray("<AGE>=Quel \xE2ge ?\r\n"));
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

} // namespace
} // namespace orvanto
