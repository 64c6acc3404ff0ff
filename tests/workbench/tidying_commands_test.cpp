/*
 * Tests the window's dictionary tidying commands through runCommand. SetUp puts one row in each of
 * the four key/value grids, and each test then compares the grids' lines. A confirmed tidy adds
 * the three header keys to every grid and cuts values at their first colon, except in the Velmora
 * grid and in the fusion keys. A cancel leaves every grid as SetUp filled it. A grid whose tidying
 * fails stops the command, and the grids after it keep their rows.
 */
#include "window_fixture.h"

#include "platform/text/key_value_strings.h"
#include "platform/widgets/key_value_grid.h"
#include "support/qt_printers.h"
#include "workbench/rules/messages.h"

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// The three header rows, in this order, that start every tidied grid ahead of its own rows.
const QStringList kHeaders = {u"<_AUTEUR>="_s, u"<_CODE>="_s, u"<_TITRE>="_s};

class TidyingCommands : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        test::WindowFixture::SetUp();
        TForm1 &w = window();
        w.ValueListEditor_EXT->strings().replaceAll({u"<NOM>=£[SG : nom]#"_s});
        w.ValueListEditor_INT->strings().replaceAll({u"<NOM>= $NOM : x"_s});
        w.ValueListEditor_FUSION->strings().replaceAll({u"£[SG : nom]#=$NOM : x"_s});
        w.ValueListEditor_VELMORA->strings().replaceAll({u"<AGE>=£[SG : age]#"_s});
    }

    // Each row as a "key=value" string, the form that every expectation in this file compares.
    QStringList lines(KeyValueGrid *grid) const { return grid->strings().lines(); }
};

TEST_F(TidyingCommands, TheConfirmationAsksWithItsTextAndOkTidiesTheFourGrids)
{
    TForm1 &w = window();
    dialogs.answerOk();
    // The confirming variant asks first, and the answer queued just above decides whether it
    // tidies.
    ASSERT_TRUE(w.runCommand(u"DICO_COMPRESS_CONFIRMExecute"_s, &TForm1::DICO_COMPRESS_CONFIRMExecute));

    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.last().kind, MessageKind::Confirmation);
    EXPECT_EQ(dialogs.last().text, tidyAllDictionariesConfirmationText());
    // Values are cut at their first ":" except in Velmora's grid; the fusion keys stay whole.
    EXPECT_EQ(lines(w.ValueListEditor_EXT), kHeaders + QStringList{u"<NOM>=£[SG "_s});
    EXPECT_EQ(lines(w.ValueListEditor_INT), kHeaders + QStringList{u"<NOM>=$NOM "_s});
    EXPECT_EQ(lines(w.ValueListEditor_FUSION), kHeaders + QStringList{u"£[SG : nom]#=$NOM "_s});
    EXPECT_EQ(lines(w.ValueListEditor_VELMORA), kHeaders + QStringList{u"<AGE>=£[SG : age]#"_s});
}

TEST_F(TidyingCommands, CancelLeavesEveryGridAsItWas)
{
    TForm1 &w = window();
    dialogs.answerCancel();
    ASSERT_TRUE(w.runCommand(u"DICO_COMPRESS_CONFIRMExecute"_s, &TForm1::DICO_COMPRESS_CONFIRMExecute));
    EXPECT_EQ(lines(w.ValueListEditor_EXT), QStringList{u"<NOM>=£[SG : nom]#"_s});
    EXPECT_EQ(lines(w.ValueListEditor_VELMORA), QStringList{u"<AGE>=£[SG : age]#"_s});
}

TEST_F(TidyingCommands, AGridThatRefusesItsTidyingLeavesTheLaterGridsUntouched)
{
    TForm1 &w = window();
    // "<A>" and "<a> " differ only in case and a trailing blank. The expected error shows that
    // tidying takes them as the same key and refuses the grid.
    w.ValueListEditor_INT->strings().replaceAll({u"<A>=1"_s, u"<a> =2"_s, QString()});
    EXPECT_FALSE(w.runCommand(u"DICO_COMPRESSExecute"_s, &TForm1::DICO_COMPRESSExecute));
    EXPECT_EQ(dialogs.errors(), QStringList{u"Une clé nommée \"<a>\" existe déjà"_s});
    // The external grid is tidied before the internal grid fails, so it keeps its change while the
    // fusion and Velmora grids after it stay untouched.
    EXPECT_EQ(lines(w.ValueListEditor_EXT), kHeaders + QStringList{u"<NOM>=£[SG "_s});
    EXPECT_EQ(lines(w.ValueListEditor_INT), (QStringList{u"<A>=1"_s, u"<a> =2"_s, QString()}));
    EXPECT_EQ(lines(w.ValueListEditor_FUSION), QStringList{u"£[SG : nom]#=$NOM : x"_s});
    EXPECT_EQ(lines(w.ValueListEditor_VELMORA), QStringList{u"<AGE>=£[SG : age]#"_s});
}

} // namespace
} // namespace orvanto
