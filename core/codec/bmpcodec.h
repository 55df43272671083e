#pragma once

// Our own reader and writer of Windows bitmap (BMP) files. A level file keeps
// its exact pixel format when it is read and written again, so the picture
// carries its PixelFormat (depth, palette, masks, header form) with it.
//
// Reading accepts 1, 4 and 8 bits with a palette (also RLE4 and RLE8),
// 16 bits (5-5-5 or any bitfield masks such as 5-6-5), 24 bits and 32 bits
// (with or without masks), rows bottom-up or top-down, and the 12-byte core
// header as well as the 40, 52, 56, 108 and 124-byte info headers. RLE runs
// that go on over a row's padding (up to its 4-byte stride), as some encoders
// write them, are read with those pixels dropped.
// Anything else, or any damaged file, gives an error and no picture: the
// reader never reads outside the buffer. Pictures larger than maxSide on a
// side are refused from the header, before a pixel is held: a file of a few
// bytes that declares a huge picture (an RLE bomb) costs no memory. Level
// pictures (the game plays and the editor shows their top left 60 x 40) and
// skins (the game cuts its 180 x 240 atlas from the top left) never need
// more; a picture at the limit takes 12 MiB decoded.
//
// Channels narrower than 8 bits (16-bit pictures): a value that stands for a
// level of the standard palette reads as exactly that level (on 5 bits
// 0 -> 0, 15 or 16 -> 128, 23 or 24 -> 192, 31 -> 255; other widths on their
// own scale), so 16-bit level images give the exact colour-table colours.
// Any other value scales to 0..255 with rounding. Writing stores the value
// that reads back nearest to the colour, the lower one of two (so 128 -> 15,
// 192 -> 23, 255 -> 31 on 5 bits).
//
// Writing is always uncompressed, in the picture's own depth, palette, masks,
// header size and row order (an RLE picture is written uncompressed at its
// depth). A colour that a palette picture lacks is written as the nearest
// palette colour (least squared RGB distance, the lowest index on a tie); the
// palette itself never changes and no other pixel is affected. storedColour()
// tells beforehand what a colour will become in a given format.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bitmap.h"
#include "rgb.h"

struct BmpResult {
    std::optional<Bitmap> bitmap;
    std::string error;  // a short English reason when bitmap is empty
};

constexpr int maxSide = 2048;

BmpResult readBmp(const std::uint8_t* data, std::size_t size);
BmpResult readBmpFile(const std::string& path);  // a missing or unreadable file is an error too

// The file image of a picture; a picture of zero size gives a file that the
// reader refuses. An unsupported depth is written as 24 bits, an empty
// palette as the standard one (black and white for 1 bit).
std::vector<std::uint8_t> writeBmp(const Bitmap& picture);
// Writes the file image to path as a whole (the old file stays on failure);
// false when it cannot be written.
bool writeBmpFile(const Bitmap& picture, const std::string& path);

// The colour a pixel set to c reads back as after the picture is written in
// format f and read again.
Rgb storedColour(const PixelFormat& f, Rgb c);

// The standard 16-colour palette in its usual order: black, maroon, green,
// olive, navy, purple, teal, silver, gray, red, lime, yellow, blue, fuchsia,
// aqua, white.
const std::vector<Rgb>& standardPalette();

// The editor's new level: 60 x 40, 4 bits, the standard palette, red walls
// on the outer ring and maroon ground inside.
Bitmap newLevelBitmap();
