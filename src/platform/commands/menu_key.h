#pragma once

class QWidget;

namespace orvanto {

// Shift+F10 opens the pop-up menu of the window's focused control, as the Menu key does: the
// keyboard's way to a pop-up on every desktop, which X11 leaves to each program. The menu opens
// as the Menu key's does, at the control's text cursor or current item, and acts on what is
// highlighted there.
void addShiftF10MenuKey(QWidget *window);

} // namespace orvanto
