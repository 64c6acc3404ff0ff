/*
 * Tests CheckItems, INI_GetChecks and INI_SaveChecks from kx32_ini.h against one fixture window
 * and an INI file in a temporary folder. CheckItems picks the qualifying actions of a widget tree
 * in creation order. INI_GetChecks sets their ticks from the [CASES_A_COCHER] section without
 * emitting triggered, and INI_SaveChecks writes one "name=0" or "name=1" line per action with CRLF
 * endings. A check box with a qualifying name is neither read nor written, and a refused write
 * throws PlatformError with the file left as it was.
 */
#include "platform/platform_error.h"
#include "support/temp_folder.h"
#include "utility/kx32_ini.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orvanto {
namespace {

// A window with items of every kind: qualifying actions at two depths, actions whose names do
// not qualify, and a check box whose name would.
class MenuChecks : public testing::Test
{
protected:
    // The menu is a child of the form, so m_stayOnTop is a grandchild; this lets the
    // creation-order check cover a nested action. "Quitter1" holds no "chk" and must be left out.
    MenuChecks()
    {
        m_wide = addAction(&m_form, u"optChk_Wide"_s);
        auto *menu = new QMenu(&m_form);
        menu->setObjectName(u"chk_Menu"_s);
        m_stayOnTop = addAction(menu, u"chk_StayOnTop"_s);
        m_plain = addAction(&m_form, u"Quitter1"_s);
        m_checkBox = new QCheckBox(&m_form);
        m_checkBox->setObjectName(u"chk_Auto"_s);
    }

    // Every action is made checkable so that setChecked and isChecked carry a tick. The action is
    // parented to owner, which deletes it with the form.
    static QAction *addAction(QObject *owner, const QString &name)
    {
        auto *action = new QAction(owner);
        action->setObjectName(name);
        action->setCheckable(true);
        return action;
    }

    test::TempFolder m_folder;
    // Uses m_folder, which is declared and so constructed before this member.
    QString m_ini = m_folder.file(u"Outil.INI"_s);
    QWidget m_form;
    QAction *m_wide = nullptr;
    QAction *m_stayOnTop = nullptr;
    QAction *m_plain = nullptr;
    QCheckBox *m_checkBox = nullptr;
};

TEST_F(MenuChecks, OnlyActionsWhoseLowerCasedNameHoldsChkQualifyInCreationOrder)
{
    // "optChk_Wide" qualifies only once lower-cased. The expected order is creation order, the
    // form's own action before the one inside the menu.
    EXPECT_EQ(CheckItems(m_form), (QList<QAction *>{m_wide, m_stayOnTop}));
}

TEST_F(MenuChecks, GetChecksTicksFromTheFileWithoutRunningHandlers)
{
    m_folder.write(u"Outil.INI"_s, "[CASES_A_COCHER]\r\noptChk_Wide=1\r\nchk_StayOnTop=1\r\nchk_Auto=1\r\n");
    QSignalSpy wideTriggered(m_wide, &QAction::triggered);
    QSignalSpy stayTriggered(m_stayOnTop, &QAction::triggered);

    INI_GetChecks(m_form, m_ini);

    EXPECT_TRUE(m_wide->isChecked());
    EXPECT_TRUE(m_stayOnTop->isChecked());
    EXPECT_FALSE(m_checkBox->isChecked());
    // No triggered emissions: the ticks are set on the actions, not clicked, so handlers connected
    // to triggered stay idle.
    EXPECT_EQ(wideTriggered.count(), 0);
    EXPECT_EQ(stayTriggered.count(), 0);
    // The style follows the tick only when the window is shown, which is not this routine's job.
    EXPECT_FALSE(m_form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MenuChecks, GetChecksKeepsTheCurrentTickWhenNothingIsStored)
{
    m_wide->setChecked(true);
    // chk_StayOnTop=0 clears that tick. optChk_Wide has no line, so its earlier tick must survive
    // the read.
    m_folder.write(u"Outil.INI"_s, "[CASES_A_COCHER]\r\nchk_StayOnTop=0\r\n");
    INI_GetChecks(m_form, m_ini);
    EXPECT_TRUE(m_wide->isChecked());
    EXPECT_FALSE(m_stayOnTop->isChecked());
}

TEST_F(MenuChecks, SaveChecksWritesOneFlagPerQualifyingAction)
{
    m_wide->setChecked(true);
    m_checkBox->setChecked(true);
    INI_SaveChecks(m_form, m_ini);
    // chk_Auto is ticked but absent, since it belongs to a check box. chk_StayOnTop was never
    // ticked and is written as 0.
    EXPECT_EQ(m_folder.read(u"Outil.INI"_s), QByteArray("[CASES_A_COCHER]\r\noptChk_Wide=1\r\nchk_StayOnTop=0\r\n"));
}

TEST_F(MenuChecks, SaveChecksStopsAtARefusedWrite)
{
    const QString ini = m_folder.write(u"Outil.INI"_s, "[CASES_A_COCHER]\r\n");
    // Owner-read-only permissions make the write fail. The expected file afterwards is the exact
    // original bytes, so nothing was partly written.
    QFile::setPermissions(ini, QFileDevice::ReadOwner);
    EXPECT_THROW(INI_SaveChecks(m_form, ini), PlatformError);
    EXPECT_EQ(m_folder.read(u"Outil.INI"_s), QByteArray("[CASES_A_COCHER]\r\n"));
}

} // namespace
} // namespace orvanto
