#pragma once

// The pixel of a widget under the pointer, on one axis, from the two
// positions a mouse event brings: the widget's own and the window's.
//
// Qt hands a widget its position rounded to a whole logical pixel. On a
// screen scaled by k >= 2 the last real pixels of one logical pixel round
// into the next (at k = 2 a real pixel at 20.5 becomes 21), so the pointer on
// the last pixel of a cell would reach the next cell. The window's own
// position keeps the fraction that was dropped; it is put back, and the
// pixel is the one the unrounded position lies on (cut down, never rounded).
// A position that already has a fraction (made by hand, or by a Qt that no
// longer rounds) is taken as it is.
int pointerPixel(double position, double windowPosition);
