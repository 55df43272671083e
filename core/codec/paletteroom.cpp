#include "paletteroom.h"

#include <unordered_set>

#include "bmpcodec.h"
#include "bmpformat.h"
#include "cellkind.h"

namespace {

// The distinct colours of the picture's pixels.
std::vector<Rgb> coloursOf(const Bitmap& picture)
{
    std::vector<Rgb> colours;
    std::unordered_set<std::uint32_t> seen;
    Rgb last{};
    bool any = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.pixel(x, y);
            if (any && c == last) continue;   // pictures come in runs of one colour
            any = true;
            last = c;
            if (seen.insert(c.packed()).second) colours.push_back(c);
        }
    return colours;
}

}  // namespace

bool makeRoomFor(Bitmap& picture, Rgb c)
{
    PixelFormat& format = picture.format();
    if (storedColour(format, c) == c) return true;
    const int depth = bmp::effectiveDepth(format);
    if (depth > 8) return false;

    // A pixel that holds a palette colour keeps its entry whatever other
    // entry changes: its own is the only one at distance 0 (the lowest
    // index among repeats).
    std::vector<Rgb> palette = bmp::effectivePalette(format);
    if (palette.size() < (std::size_t(1) << depth)) {
        palette.push_back(c);
        format.palette = std::move(palette);
        return true;
    }
    std::vector<bool> taken(palette.size(), false);
    for (const Rgb used : coloursOf(picture)) taken[std::size_t(bmp::nearestIndex(palette, used))] = true;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (taken[i]) continue;
        palette[i] = c;
        format.palette = std::move(palette);
        return true;
    }
    return false;
}

void fitEveryKind(Bitmap& picture)
{
    std::vector<Rgb> wanted;
    for (const Rgb c : coloursOf(picture))
        if (storedColour(picture.format(), c) != c) wanted.push_back(c);
    const std::size_t ownColours = wanted.size();
    for (int code = 0; code < cell::kindCount; ++code) wanted.push_back(cell::colour(std::uint8_t(code)));

    // Tried on a copy first, so that the palette gains nothing when the
    // format has to change anyway; the same steps then give the same entries.
    Bitmap trial = picture;
    bool fits = true;
    for (const Rgb c : wanted) fits = fits && makeRoomFor(trial, c);
    if (fits) {
        for (std::size_t i = 0; i < ownColours; ++i) makeRoomFor(picture, wanted[i]);
        return;
    }
    PixelFormat& format = picture.format();
    format.bitsPerPixel = 24;
    format.palette.clear();
    format.bitfields = false;
    format.redMask = format.greenMask = format.blueMask = format.alphaMask = 0;
    format.compression = bmp::biRgb;
    format.importantColours = 0;
}
