#pragma once

#include <QRect>

class QWidget;

namespace orvanto {

// Places a top-level window by its outer frame: the rectangle the user sees, title bar and
// borders included, which is what the settings keep.
//
// Qt sizes the inside of a window, and learns the thickness of the frame only once the window
// manager has framed the shown window. Until then the window is placed as if it had no frame,
// and the placement is made again, once, as soon as the frame is known; so a window put back
// where it was at the last close neither grows nor moves from one start to the next. Where no
// window manager draws a frame, the inside is the frame.
void setWindowFrameGeometry(QWidget &window, const QRect &frame);

// The window's placement as the user knows it: the frame last given to setWindowFrameGeometry
// while the window still stands where that placement put it, else its outer frame as it is.
// A window cannot always take the frame it is given whole (a width below what its layout needs
// comes out wider), and what was asked must not creep into what is kept at close.
QRect windowPlacement(const QWidget &window);

} // namespace orvanto
