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

namespace {

// The picture's own colours that its format does not store as they are,
// then every colour of the level table.
std::vector<Rgb> wantedColours(const Bitmap& picture, std::size_t& ownColours)
{
    std::vector<Rgb> wanted;
    for (const Rgb c : coloursOf(picture))
        if (storedColour(picture.format(), c) != c) wanted.push_back(c);
    ownColours = wanted.size();
    for (int code = 0; code < cell::kindCount; ++code) wanted.push_back(cell::colour(std::uint8_t(code)));
    return wanted;
}

// Whether every wanted colour can be stored at once. A palette needs one
// entry per distinct colour that its pixels and the level table have
// together: each colour given room keeps its entry while a pixel has it,
// and an entry no pixel has is free for the next. (Making room for them one
// by one on a copy would let the table's colours, which no pixel of the
// copy has yet, take each other's entries.) Deeper formats store a colour
// as they can, and nothing makes room in them.
bool allFit(const Bitmap& picture, const std::vector<Rgb>& wanted)
{
    const int depth = bmp::effectiveDepth(picture.format());
    if (depth > 8) {
        for (const Rgb c : wanted)
            if (storedColour(picture.format(), c) != c) return false;
        return true;
    }
    std::unordered_set<std::uint32_t> distinct;
    for (const Rgb c : coloursOf(picture)) distinct.insert(c.packed());
    for (const Rgb c : wanted) distinct.insert(c.packed());
    return distinct.size() <= (std::size_t(1) << depth);
}

}  // namespace

bool holdsEveryKind(const Bitmap& picture)
{
    // Deeper formats store their own pixels as they are: only the table's
    // colours are in question, and no scan of a large picture is needed.
    if (bmp::effectiveDepth(picture.format()) > 8) {
        for (int code = 0; code < cell::kindCount; ++code) {
            const Rgb c = cell::colour(std::uint8_t(code));
            if (storedColour(picture.format(), c) != c) return false;
        }
        return true;
    }
    std::size_t ownColours = 0;
    return allFit(picture, wantedColours(picture, ownColours));
}

void fitEveryKind(Bitmap& picture)
{
    std::size_t ownColours = 0;
    const std::vector<Rgb> wanted = wantedColours(picture, ownColours);
    if (allFit(picture, wanted)) {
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
