#pragma once

#include <string>
#include <vector>

#include "bitmap.h"

// A picture of the test level in the given format (colours from the table).
Bitmap testLevelPicture(PixelFormat format);

// The picture's pixels in fixture notation, one string per row; a colour
// outside the table prints as '?'.
std::vector<std::string> asciiOf(const Bitmap& picture);
std::vector<std::string> testLevelAscii();

std::vector<std::uint8_t> fileBytes(const std::string& path);
