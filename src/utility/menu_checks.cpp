#include "utility/kx32_ini.h"

#include <QAction>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace orvanto {

namespace {

const QString kChecksSection = u"CASES_A_COCHER"_s;

} // namespace

QList<QAction *> CheckItems(const QWidget &form)
{
    QList<QAction *> items;
    // Depth first, each object's children in the order they were added: the creation order of
    // the window's menus and their items.
    const QList<QAction *> actions = form.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (lowerAscii(action->objectName()).contains(u"chk_"))
            items.append(action);
    }
    return items;
}

void INI_SaveChecks(const QWidget &form, const QString &iniFile)
{
    for (const QAction *item : CheckItems(form))
        INI_WriteBool(kChecksSection, item->objectName(), item->isChecked(), iniFile);
}

void INI_GetChecks(const QWidget &form, const QString &iniFile)
{
    // setChecked emits toggled but never triggered, so the items' handlers do not run.
    for (QAction *item : CheckItems(form))
        item->setChecked(INI_ReadBool(kChecksSection, item->objectName(), item->isChecked(), iniFile));
}

} // namespace orvanto
