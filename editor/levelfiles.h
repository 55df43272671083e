#pragma once

#include <QString>
#include <optional>

#include "bitmap.h"

// The editor's level files: where the dialogs start, the name proposed for
// a new file, reading and writing through the BMP codec.
namespace levelfiles {

// The folder "levels" in the program folder D when it exists, else D itself
// (both with a trailing '/').
QString startingFolder(const QString& programFolder);

// The first N from 1 up for which folder + "levelN.bmp" does not exist.
int proposedNumber(const QString& folder);

// The picture of a file whose name ends in ".bmp" (any letter case);
// nothing for any other name, for anything but a regular file of at most
// filelimits::picture bytes (a pipe or a device is refused unread) or a
// file the codec refuses.
std::optional<Bitmap> load(const QString& path);

// Writes the picture whole in its own pixel format; the old file is
// replaced only once the new one is completely written.
bool save(const Bitmap& level, const QString& path);

// path with ".bmp" added when its file name has no extension.
QString withDefaultExtension(const QString& path);

// "Description|pattern|Description|pattern" as a Qt dialog filter
// ("Description (pattern);;...").
QString dialogFilter(const QString& barSeparated);

}  // namespace levelfiles
