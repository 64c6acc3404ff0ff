// The direct translation as the user runs it: the fusion dictionary regenerated from the two
// dictionaries, the external script copied into the internal editor and translated there, the
// notification, the pages and the file list's tab.

#include "translation_fixture.h"

#include "platform/host/screen_cursor.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "support/qt_printers.h"
#include "workbench/rules/messages.h"

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

using DirectTranslationTest = test::TranslationFixture;

// Author and title rows become the first two fusion pairs, while the code row never yields a pair.
const QStringList kExternalHeader = {u"<_AUTEUR>=Dr Externe"_s, u"<_TITRE>=Lettre E"_s, u"<_CODE>=E1"_s};
const QStringList kInternalHeader = {u"<_AUTEUR>=Dr Interne"_s, u"<_TITRE>=Lettre I"_s, u"<_CODE>=I1"_s};

struct DirectCase
{
    // Printed with each failed expectation to tell the table rows apart.
    const char *intent;
    QStringList external;  // lines of the external dictionary
    QStringList internal;  // lines of the internal dictionary
    QString source;
    QString translated;    // the internal script afterwards
    // Title and text joined by "|", so a single string comparison checks both.
    QString balloon;       // title|text
};

TEST_F(DirectTranslationTest, ReplacesTheExternalExpressionsByTheInternalOnesOfTheSameKey)
{
    // The notification expected whenever no fusion row replaced anything.
    const QString none = directNoReplacementTitle() + u'|' + directNoReplacementText();
    // Fusion rows after the first two are applied in order, and the first two are skipped by
    // position; each row replaces only exact-case occurrences in the internal copy, including text
    // inserted by earlier rows, and the balloon lists only rows that replaced something.
    const DirectCase cases[] = {
        {"nominal: every case variant of an expression found exactly is replaced",
         kExternalHeader + QStringList{u"<NOM>=£nom#"_s, u"<AGE>=£age#"_s},
         kInternalHeader + QStringList{u"<NOM>=[NOM]"_s, u"<AGE>=[Age]"_s},
         u"£nom# a £AGE# ans (£age#)"_s, u"[NOM] a [Age] ans ([Age])"_s,
         u"2 REMPLACEMENT(S)|£nom# => [NOM]\r\n£age# => [Age]\r\n"_s},
        {"edge: the author and title pairs, first in the fusion dictionary, are never applied",
         kExternalHeader + QStringList{u"<NOM>=£nom#"_s}, kInternalHeader + QStringList{u"<NOM>=[NOM]"_s},
         u"Dr Externe, Lettre E : £nom#"_s, u"Dr Externe, Lettre E : [NOM]"_s,
         u"1 REMPLACEMENT(S)|£nom# => [NOM]\r\n"_s},
        {"edge: an expression found in the target only in another case is not applied",
         kExternalHeader + QStringList{u"<NOM>=£nom#"_s}, kInternalHeader + QStringList{u"<NOM>=[NOM]"_s},
         u"£NOM#"_s, u"£NOM#"_s, none},
        {"edge: a row whose expression an earlier row consumed is neither counted nor listed",
         kExternalHeader + QStringList{u"<NP>=Jean Dupont"_s, u"<P>=Jean"_s},
         kInternalHeader + QStringList{u"<NP>=[NP]"_s, u"<P>=[P]"_s}, u"Jean Dupont"_s, u"[NP]"_s,
         u"1 REMPLACEMENT(S)|Jean Dupont => [NP]\r\n"_s},
        {"edge: a row whose expression occurs only inside an earlier inserted value is applied there",
         kExternalHeader + QStringList{u"<A>=alpha"_s, u"<B>=beta"_s},
         kInternalHeader + QStringList{u"<A>=(beta)"_s, u"<B>=B"_s}, u"alpha"_s, u"(B)"_s,
         u"2 REMPLACEMENT(S)|alpha => (beta)\r\nbeta => B\r\n"_s},
        {"edge: without an external author the first ordinary pair takes its place and is not applied",
         {u"<_TITRE>=Lettre E"_s, u"<NOM>=£nom#"_s, u"<AGE>=£age#"_s},
         kInternalHeader + QStringList{u"<NOM>=[NOM]"_s, u"<AGE>=[AGE]"_s}, u"£nom# £age#"_s,
         u"£nom# [AGE]"_s, u"1 REMPLACEMENT(S)|£age# => [AGE]\r\n"_s},
        {"edge: a fusion dictionary of fewer than three lines applies nothing", kExternalHeader, kInternalHeader,
         u"Dr Externe, Lettre E"_s, u"Dr Externe, Lettre E"_s, none},
        {"edge: a key without an internal value gives no pair",
         kExternalHeader + QStringList{u"<NOM>=£nom#"_s, u"<AGE>=£age#"_s},
         kInternalHeader + QStringList{u"<NOM>="_s, u"<AGE>=[AGE]"_s}, u"£nom# £age#"_s, u"£nom# [AGE]"_s,
         u"1 REMPLACEMENT(S)|£age# => [AGE]\r\n"_s},
    };
    // One window serves all rows, so each iteration resets every input the command reads.
    TForm1 &w = window();
    for (const DirectCase &c : cases) {
        // Cleared so that errors and balloons belong to this row alone.
        dialogs.clear();
        setLines(w.ValueListEditor_EXT, c.external);
        setLines(w.ValueListEditor_INT, c.internal);
        w.TRAMEL_EXT->setText(c.source);
        // An old text that must be overwritten by the copy of the external script.
        w.TRAMEL_INT->setText(u"ancienne traduction"_s);
        // Starting on tab 1 and page 2 proves the command moves to page 1 and tab 0.
        w.TabSet1->setTabIndex(1);
        w.PageControl_SCRIPTS->setActivePageIndex(2);

        trigger(u"FUSION_EXT_INT"_s);
        EXPECT_TRUE(dialogs.errors().isEmpty()) << c.intent << ": " << dialogs.errors().join(u'\n').toStdString();
        EXPECT_EQ(w.TRAMEL_INT->text(), c.translated) << c.intent;
        EXPECT_EQ(balloons(), QStringList{c.balloon}) << c.intent;
        EXPECT_EQ(w.TRAMEL_EXT->text(), c.source) << c.intent;
        EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 1) << c.intent;
        EXPECT_EQ(w.TabSet1->tabIndex(), 0) << c.intent;
        // The cursor must be back to default once the work ends.
        EXPECT_EQ(screenCursor(), CursorShape::Default) << c.intent;
    }
}

// The regenerated fusion dictionary replaces the old row and stays in its grid after the
// translation.
TEST_F(DirectTranslationTest, LeavesTheRegeneratedFusionDictionaryInItsGrid)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, kExternalHeader + QStringList{u"<NOM>=£nom#"_s});
    setLines(w.ValueListEditor_INT, kInternalHeader + QStringList{u"<NOM>=[NOM]"_s});
    setLines(w.ValueListEditor_FUSION, {u"ancienne=ligne"_s});
    w.TRAMEL_EXT->setText(u"£nom#"_s);
    trigger(u"FUSION_EXT_INT"_s);
    EXPECT_EQ(w.ValueListEditor_FUSION->strings().lines(),
              (QStringList{u"Dr Externe=Dr Interne"_s, u"Lettre E=Lettre I"_s, u"£nom#=[NOM]"_s}));
}

TEST_F(DirectTranslationTest, AfterReplacingTheInternalEditorHasTheFocusAndTheCaretAfterTheLastValue)
{
    // A shown window is needed for real focus changes.
    TForm1 &w = shownWindow();
    setLines(w.ValueListEditor_EXT, kExternalHeader + QStringList{u"<NOM>=nom"_s, u"<AGE>=âge"_s});
    setLines(w.ValueListEditor_INT, kInternalHeader + QStringList{u"<NOM>=[N]"_s, u"<AGE>=[A]"_s});
    w.TRAMEL_EXT->setText(u"âge nom âge fin"_s);
    w.Edit_MASK->setFocus();
    // Lets the focus given to Edit_MASK take effect before the command moves it.
    QCoreApplication::processEvents();

    trigger(u"FUSION_EXT_INT"_s);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"[A] [N] [A] fin"_s);
    EXPECT_EQ(w.focusedControl(), w.TRAMEL_INT);
    // The last row that replaced something is <AGE>: after its last occurrence.
    EXPECT_EQ(w.TRAMEL_INT->selStart(), 11);
    EXPECT_EQ(w.TRAMEL_INT->selLength(), 0);
}

// "£nom#" and "£NOM#" are external values differing only in case, so generation fails on the
// second before the copy.
TEST_F(DirectTranslationTest, ARepeatedExternalExpressionStopsBeforeTheCopyWithTheGridError)
{
    TForm1 &w = window();
    setLines(w.ValueListEditor_EXT, kExternalHeader + QStringList{u"<NOM>=£nom#"_s, u"<NOM2>=£NOM#"_s});
    setLines(w.ValueListEditor_INT, kInternalHeader + QStringList{u"<NOM>=[NOM]"_s, u"<NOM2>=[NOM2]"_s});
    w.TRAMEL_EXT->setText(u"£nom#"_s);
    w.TRAMEL_INT->setText(u"traduction précédente"_s);
    w.TabSet1->setTabIndex(1);
    w.PageControl_SCRIPTS->setActivePageIndex(2);

    trigger(u"FUSION_EXT_INT"_s);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().front().contains(u"£NOM#"_s)) << dialogs.errors().front().toStdString();
    EXPECT_TRUE(balloons().isEmpty());
    EXPECT_EQ(w.TRAMEL_INT->text(), u"traduction précédente"_s);
    // The grid keeps the pairs built before the repeat.
    EXPECT_EQ(w.ValueListEditor_FUSION->strings().lines(),
              (QStringList{u"Dr Externe=Dr Interne"_s, u"Lettre E=Lettre I"_s, u"£nom#=[NOM]"_s}));
    // The internal page is shown, and its editor given the focus, before the regeneration.
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 1);
    // The tab switch comes only after a completed translation, so the tab stays on 1.
    EXPECT_EQ(w.TabSet1->tabIndex(), 1);
    EXPECT_EQ(screenCursor(), CursorShape::Default);
}

} // namespace
} // namespace orvanto
