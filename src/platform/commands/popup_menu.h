#pragma once

class QMenu;
class QWidget;

namespace orvanto {

// Opens the menu at the mouse on a right click (or the menu key) over the owner.
void setPopupMenu(QWidget *owner, QMenu *menu);

} // namespace orvanto
