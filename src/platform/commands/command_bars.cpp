/*
 * Walks from the widget up through its parents, stopping at the first window, and is true when any
 * of them is a menu bar, a menu or a tool bar.
 */
#include "platform/commands/command_bars.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace orvanto {

bool isMenuOrToolBar(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMenuBar *>(w) || qobject_cast<const QMenu *>(w) || qobject_cast<const QToolBar *>(w))
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

} // namespace orvanto
