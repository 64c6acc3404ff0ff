#pragma once

class QWidget;

namespace orvanto {

// Whether a widget is a menu bar, a menu or a tool bar, or lies inside one. These serve the
// control that had the focus: the menu bar takes Qt's focus in keyboard mode (Alt, or Esc out
// of one of its menus) and a tool button when the user tabs to it, yet the user has not left
// that control.
bool isMenuOrToolBar(const QWidget *widget);

} // namespace orvanto
