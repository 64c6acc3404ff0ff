/*
 * Switches the owner to custom context menus and pops the menu up at the requested point. The
 * point is mapped to global coordinates from the viewport for scroll areas and from the owner
 * otherwise, and the connection ends when the menu is destroyed.
 */
#include "platform/commands/popup_menu.h"

#include <QAbstractScrollArea>
#include <QMenu>

namespace orvanto {

void setPopupMenu(QWidget *owner, QMenu *menu)
{
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(owner, &QWidget::customContextMenuRequested, menu, [owner, menu](const QPoint &pos) {
        // Scroll areas report the position in their viewport.
        const auto *area = qobject_cast<QAbstractScrollArea *>(owner);
        const QWidget *origin = area ? area->viewport() : owner;
        menu->popup(origin->mapToGlobal(pos));
    });
}

} // namespace orvanto
