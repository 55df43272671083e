/*
 * Constructs a picture; negative sides become 0, giving width-times-height pixels.
 */
#include "bitmap.h"

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      format_(std::move(format)),
      pixels_(std::size_t(width_) * std::size_t(height_)) {}
