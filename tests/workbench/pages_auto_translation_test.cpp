// The automatic translations that showing a script page starts, on the real window: the user
// clicks the page's tab and sees the translated script.

#include "window_fixture.h"

#include "platform/widgets/key_value_grid.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/rich_text_editor.h"
#include "platform/widgets/tab_set.h"
#include "platform/widgets/tri_state_check_box.h"
#include "support/qt_printers.h"

#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// Window prepared with Traduction Auto ticked, Sauvegarde Auto off, and both dictionaries sharing
// the keys <NOM> and <AGE>: external values in "£[...]#" form, internal values in "$" form.
class AutoTranslationTest : public test::WindowFixture
{
protected:
    TForm1 &prepared()
    {
        TForm1 &w = shownWindow();
        w.AUTO_TRAD->setTicked(true);
        w.AUTO_SAVE->setTicked(false);
        w.ValueListEditor_EXT->strings().replaceAll(
            {u"<_AUTEUR>=Dr Dupont"_s, u"<_TITRE>=Bilan"_s, u"<NOM>=£[SG : nom]#"_s, u"<AGE>=£[SG : age]#"_s});
        w.ValueListEditor_INT->strings().replaceAll(
            {u"<_AUTEUR>=Dr Martin"_s, u"<_TITRE>=Mes scripts"_s, u"<NOM>=$NOM"_s, u"<AGE>=$AGE"_s});
        return w;
    }

    // Clicks the centre of the tab on the real tab bar, so the page change takes the same path as
    // a user's click.
    void clickScriptTab(TForm1 &w, int tab)
    {
        QTabBar *bar = w.PageControl_SCRIPTS->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
};

TEST_F(AutoTranslationTest, ShowingAnEmptyUniversalScriptTranslatesTheExternalScript)
{
    TForm1 &w = prepared();
    w.TRAMEL_EXT->setText(u"Patient £[SG : nom]#, £[SG : age]# ans"_s);
    ASSERT_TRUE(w.TRAMEL_ORVANTO->isEmpty());

    // The universal translation replaces each external value with its key: "£[SG : nom]#" becomes
    // "<NOM>", and a balloon lists the 2 replacements made.
    clickScriptTab(w, 2);

    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 2);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"Patient <NOM>, <AGE> ans"_s);
    // The external script itself is left unchanged by the translation.
    EXPECT_EQ(w.TRAMEL_EXT->text(), u"Patient £[SG : nom]#, £[SG : age]# ans"_s);
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().call, test::ScriptedDialogs::Call::Balloon);
    EXPECT_EQ(dialogs.last().caption, u"2 REMPLACEMENT(S)"_s);
    EXPECT_EQ(dialogs.last().text, u"<NOM> => £[SG : nom]#\r\n<AGE> => £[SG : age]#\r\n"_s);
    EXPECT_TRUE(dialogs.errors().isEmpty());

    // Shown again with its translation in place, the universal script is left as it is.
    clickScriptTab(w, 0);
    w.TRAMEL_EXT->setText(u"Autre £[SG : nom]#"_s);
    // Dialogs are cleared so the second showing is checked to raise nothing at all.
    dialogs.clear();
    clickScriptTab(w, 2);
    EXPECT_EQ(w.TRAMEL_ORVANTO->text(), u"Patient <NOM>, <AGE> ans"_s);
    EXPECT_TRUE(dialogs.records().isEmpty());
}

// With an empty external script the translation has nothing to work on: it shows a plain notice
// and selects page 0.
TEST_F(AutoTranslationTest, ShowingTheUniversalScriptWithAnEmptySourceShowsTheTranslationsNotice)
{
    TForm1 &w = prepared();

    clickScriptTab(w, 2);

    ASSERT_EQ(dialogs.messages(MessageKind::Plain).size(), 1);
    EXPECT_TRUE(dialogs.messages(MessageKind::Plain).first().startsWith(u"Le texte source est vide !"_s));
    // The translation sends the user back to the external script.
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 0);
    EXPECT_TRUE(w.TRAMEL_ORVANTO->isEmpty());
}

TEST_F(AutoTranslationTest, ShowingAnEmptyInternalScriptTranslatesTheExternalScriptDirectly)
{
    TForm1 &w = prepared();
    w.TRAMEL_EXT->setText(u"Patient £[SG : nom]#"_s);
    ASSERT_TRUE(w.TRAMEL_INT->isEmpty());

    clickScriptTab(w, 1);

    // The internal translation first builds the fusion grid as "external value=internal value"
    // lines for each shared key, then replaces with it: "£[SG : nom]#" becomes "$NOM".
    EXPECT_EQ(w.PageControl_SCRIPTS->activePageIndex(), 1);
    EXPECT_EQ(w.TRAMEL_INT->text(), u"Patient $NOM"_s);
    EXPECT_EQ(w.ValueListEditor_FUSION->strings().lines(),
              (QStringList{u"Dr Dupont=Dr Martin"_s, u"Bilan=Mes scripts"_s, u"£[SG : nom]#=$NOM"_s,
                           u"£[SG : age]#=$AGE"_s}));
    ASSERT_EQ(dialogs.records().size(), 1);
    // One replacement, since only <NOM> occurs in this script.
    EXPECT_EQ(dialogs.last().caption, u"1 REMPLACEMENT(S)"_s);
    // The direct translation ends with the file list on its dictionary tab.
    EXPECT_EQ(w.TabSet1->tabIndex(), 0);
}

} // namespace
} // namespace orvanto
