#pragma once

// Whether a picture can store a colour exactly in its own pixel format, and
// making room for it in a palette picture's colour table when it cannot yet.
// The editor writes a cell only when its colour survives saving, so that the
// screen, the level check and the saved file always name the same kind.

#include "bitmap.h"
#include "rgb.h"

// True when a pixel set to c reads back as c after the picture is written in
// its own format. For a 1, 4 or 8-bit picture whose palette lacks c, c is
// first put into a free entry: one beyond the palette's length, else one
// that no pixel of the whole picture is written with (an unused or a
// repeated colour). The depth, the size and every pixel stay as they are;
// false when there is no free entry, or for a 16 or 32-bit format whose
// channels cannot hold c.
bool makeRoomFor(Bitmap& picture, Rgb c);

// Whether the picture can hold every colour its pixels have and every
// colour of the level table at once, with room made in its palette.
bool holdsEveryKind(const Bitmap& picture);

// After the editor's New level, or when it makes room for all kinds: the
// picture can hold every colour its pixels have and every colour of the
// level table. Room is made in its palette where there is enough of it for
// all of them (holdsEveryKind); a format that cannot hold them all becomes
// 24 bits per pixel (its size and pixels stay).
void fitEveryKind(Bitmap& picture);
