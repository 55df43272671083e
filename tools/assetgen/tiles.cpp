/*
 * Builds every tile of the built-in skin as a 30 x 30 RGB image from nothing, either by procedural
 * drawing with the art helpers or by painting text sprites from the loaded Sources. loadSources
 * reads the palette and the two sprite files from one folder; bomb, box, figure and life need that
 * result, while the other tiles need no input. Object tiles such as stone, bomb, diamond, box,
 * smoke, figure and life start from empty(), so the speckled cave floor shows around them. Ground,
 * walls, message background and status bar start from blank() instead. Each function returns a
 * fresh image and no mutable state is shared between them.
 */
#include "tiles.h"

#include <QPainter>

#include <cmath>

#include "art.h"
#include "shading.h"

// The two loaders throw std::runtime_error on a malformed file, so a bad source stops here, before
// any tile is drawn; sprite characters are not checked against the palette at this point.
Sources loadSources(const QString& srcDir) {
    Sources src;
    src.palette = textart::loadPalette(srcDir + "/palette.txt");
    src.faces = textart::loadSprites(srcDir + "/faces.txt");
    src.things = textart::loadSprites(srcDir + "/things.txt");
    return src;
}

namespace tiles {
namespace {

// Format_RGB888 has no alpha, and the black fill means any pixel a tile leaves untouched comes out
// black.
QImage blank() {
    QImage image(size, size, QImage::Format_RGB888);
    image.fill(Qt::black);
    return image;
}

using art::ball;
using art::bricks;
using art::ramp;

// The two floor colours that empty() chooses between for each pixel; stone, bomb and the other
// object tiles inherit them through empty().
const QColor emptyDark(0x12, 0x2f, 0x19);
const QColor emptyBase(0x16, 0x36, 0x1d);

}  // namespace

// Must hold exactly the ten entries that tiles.h declares, in the order the header gives (top to
// bottom of the palette tile).
const QRgb interfaceColours[10] = {
    qRgb(0, 0, 255),     qRgb(0, 0, 255),     qRgb(255, 255, 255), qRgb(0, 0, 255),
    qRgb(0, 255, 0),     qRgb(0, 255, 0),     qRgb(192, 192, 192), qRgb(0, 255, 255),
    qRgb(0, 255, 255),   qRgb(0, 255, 255),
};

QImage empty() {
    QImage image = blank();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Two noise fields with seeds 11 and 12 are weighted 0.7 and 0.3, so the weights sum
            // to one. The threshold 0.3 is raised by 0.25 times the bayer value at (x, y), so
            // where n lies between those bounds the dark and base colours interleave in an ordered
            // dither rather than meeting at a hard edge.
            const double n = art::periodicNoise(x, y, 10, 30, 11) * 0.7 + art::periodicNoise(x, y, 5, 30, 12) * 0.3;
            image.setPixelColor(x, y, n < 0.3 + 0.25 * art::bayer(x, y) ? emptyDark : emptyBase);
        }
    return image;
}

QImage ground() {
    const QColor soil(0x24, 0x5c, 0x1e), dark(0x2e, 0x74, 0x26), mid(0x3f, 0x92, 0x30),
        light(0x5c, 0xb0, 0x3c), tip(0x92, 0xd4, 0x5a), olive(0x86, 0x82, 0x2a);
    QImage image = blank();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double n = art::periodicNoise(x, y, 10, 30, 21) * 0.6 + art::periodicNoise(x, y, 5, 30, 22) * 0.4;
            // n is stretched by 1.2 and lowered by 0.05 before the ramp, for example n = 0.5 gives
            // 0.55. mid is listed twice, so the upper part of the range stays mid instead of
            // reaching a lighter colour.
            image.setPixelColor(x, y, ramp({soil, dark, mid, mid}, n * 1.2 - 0.05, x, y));
        }
    // Blades of grass: short strokes leaning a little, tips bright; they wrap
    // around the tile's edges so neighbouring ground tiles join.
    for (int i = 0; i < 34; ++i) {
        // Each blade's position, length and lean come from art::unit keyed on the blade index i
        // and a field number, not from a random source. int(unit * size) is a column or row in
        // 0..29 as long as unit stays below one.
        const int bx = int(art::unit(i, 1, 23) * size), by = int(art::unit(i, 2, 23) * size);
        const int len = 2 + int(art::unit(i, 3, 23) * 3);
        const int lean = art::unit(i, 4, 23) < 0.5 ? -1 : 1;
        for (int k = 0; k < len; ++k) {
            // Only the last pixel (the tip) is shifted by the lean, and y runs upward as k grows.
            // Adding size before the modulo keeps negative values in range: bx = 0 with lean -1
            // gives (0 - 1 + 30) % 30 = 29, and by = 1 with k = 3 gives row 28.
            const int x = (bx + (k == len - 1 ? lean : 0) + size) % size, y = (by - k + size) % size;
            image.setPixelColor(x, y, k == len - 1 ? tip : light);
        }
        // A soil pixel under each blade's base acts as its shadow. Only y needs wrapping here,
        // because bx is already inside the tile.
        image.setPixelColor(bx, (by + 1) % size, soil);
    }
    // Six olive specks, each with a right-hand neighbour mixed 40% toward soil; that neighbour
    // wraps to column 0 when x is 29.
    for (int i = 0; i < 6; ++i) {
        const int x = int(art::unit(i, 5, 24) * size), y = int(art::unit(i, 6, 24) * size);
        image.setPixelColor(x, y, olive);
        image.setPixelColor((x + 1) % size, y, art::mix(olive, soil, 0.4));
    }
    return image;
}

QImage rwall() {
    QImage image = blank();
    // Five colours plus a seed go to art::bricks. fwall calls it the same way with different
    // colours and a different seed.
    bricks(image, {QColor(0xdc, 0x5a, 0x44), QColor(0xb4, 0x30, 0x26), QColor(0x74, 0x18, 0x12),
                   QColor(0xc4, 0xbe, 0xb6), QColor(0x8e, 0x88, 0x80)}, 31);
    return image;
}

QImage fwall() {
    QImage image = blank();
    bricks(image, {QColor(0xff, 0xc8, 0xe4), QColor(0xf0, 0x8c, 0xc4), QColor(0xb8, 0x52, 0x8c),
                   QColor(0xff, 0xf6, 0xfa), QColor(0xd8, 0xc4, 0xd0)}, 41);
    // Hairline cracks: this wall gives way to a blast.
    const QColor crack(0x8a, 0x30, 0x64);
    // The crack pixels are drawn after the bricks, so they overwrite whatever the bricks put
    // there; they form three short diagonal runs.
    const int cracks[][2] = {{4, 8}, {5, 9}, {5, 10}, {6, 10}, {20, 19}, {21, 20}, {21, 21}, {22, 22}, {11, 26}, {12, 27}};
    for (const auto& p : cracks)
        image.setPixelColor(p[0], p[1], crack);
    return image;
}

QImage stone(bool crushing) {
    QImage image = empty();
    const QColor red(0xc8, 0x16, 0x16), deep(0x76, 0x08, 0x08);
    // The order of drawing matters: the pool goes down before the ball, so the ball covers its
    // middle, and the splashes come after, so they land on top of the stone.
    if (crushing)
        art::crushedPool(image, red, deep);
    const QColor outline(0x46, 0x34, 0x16), dark(0x86, 0x68, 0x36), mid(0xb8, 0x98, 0x58),
        light(0xdc, 0xc2, 0x84), high(0xf6, 0xe8, 0xbe);
    ball(image, 15, 15.5, 12.6, outline, [&](int x, int y, double l) {
        // Raising l to the power 1.5 darkens the middle tones while keeping 0 and 1 fixed; for
        // example l = 0.5 becomes about 0.35.
        QColor c = ramp({dark, mid, mid, light, high}, std::pow(l, 1.5), x, y, false);
        // Grains and pits in the sandstone.
        const double grain = art::unit(std::uint32_t(x), std::uint32_t(y), 57);
        // grain is keyed on pixel position with seed 57. About 7% of pixels become pits (30%
        // toward the outline), but never on the brightest part where l is 0.85 or more. About 5%
        // become pale flecks (50% toward high).
        if (grain < 0.07 && l < 0.85)
            c = art::mix(c, outline, 0.3);
        else if (grain > 0.95)
            c = art::mix(c, high, 0.5);
        return c;
    });
    if (crushing)
        art::crushedSplashes(image, red, deep);
    return image;
}

QImage bomb(int frame, const Sources& src) {
    QImage image = empty();
    const QColor outline(0x12, 0x16, 0x24), dark(0x2a, 0x32, 0x4e), mid(0x44, 0x50, 0x78),
        light(0x68, 0x78, 0xa6), high(0xa8, 0xb6, 0xdc);
    // The ball is centred at (14, 17) with radius 11, leaving the upper right free for the collar
    // and fuse.
    ball(image, 14, 17, 11, outline, [&](int x, int y, double l) { return ramp({dark, mid, mid, light, high}, l, x, y, false); });
    // The glint of polished iron.
    for (const auto& g : {std::pair{9, 11}, {10, 11}, {9, 12}, {11, 10}})
        image.setPixelColor(g.first, g.second, QColor(0xf0, 0xf4, 0xff));
    // Metal collar and the fuse leading up to the right.
    const QColor metal(0x9a, 0xa0, 0xb0), metalDark(0x50, 0x56, 0x66), cord(0xc8, 0xac, 0x78),
        cordDark(0x7a, 0x5a, 0x30);
    // The collar is a 5 by 4 block at x 17..21, y 5..8. Its left, right and top rims are outline;
    // column 18 is the lit metal and the rest is metalDark.
    for (int y = 5; y <= 8; ++y)
        for (int x = 17; x <= 21; ++x) {
            const bool rim = x == 17 || x == 21 || y == 5;
            image.setPixelColor(x, y, rim ? outline : (x == 18 ? metal : metalDark));
        }
    const int fuse[][2] = {{19, 4}, {20, 3}, {21, 3}, {22, 2}, {23, 2}};
    for (const auto& p : fuse) {
        image.setPixelColor(p[0], p[1], cord);
        // Each cord pixel gets a darker pixel beneath it. Where that pixel falls on row 5 (the
        // collar's top rim), which only happens below (19, 4), outline is used so the rim stays
        // unbroken.
        image.setPixelColor(p[0], p[1] + 1, p[1] + 1 >= 5 ? outline : cordDark);
    }
    // The spark sprite is picked by name from the frame, "spark0" to "spark5" for the header's
    // frames. It is painted last, at (21, 0), so it sits over the end of the fuse.
    textart::paint(image, 21, 0, textart::get(src.things, "spark" + std::to_string(frame)), src.palette);
    return image;
}

QImage diamond(int frame) {
    QImage image = empty();
    const double cx = 15, cy = 15, hw = 10.5, hh = 13.5, girdle = 10;
    const QColor outline(0x1c, 0x4c, 0x8c), table(0xe8, 0xf8, 0xff), upLeft(0xc4, 0xea, 0xff),
        upRight(0x94, 0xd0, 0xf6), downLeft(0x7c, 0xbc, 0xee), downRight(0x50, 0x94, 0xdc),
        edge(0xf4, 0xfc, 0xff);
    // The shine: a bright band sweeping across the stone along x + y.
    const double band = -16 + frame * 6.4;
    art::lozenge(image, cx, cy, hw, hh, [&](int x, int y, double px, double py, double d) {
        QColor c;
        // With hw = 10.5 the threshold is about 0.85, so roughly the outer sixth of the lozenge's
        // d range is outline.
        if (d > 1.0 - 1.6 / hw)
            c = outline;
        else if (y == int(girdle))
            c = edge;
        else if (y < girdle)
            c = std::abs(px) < 3.2 ? table : (px < 0 ? upLeft : upRight);
        else
            c = px < -0.5 ? downLeft : (px > 0.5 ? downRight : upRight);
        const double s = px + py;
        // The outline is never brightened. Pixels within 1.6 of the band are mixed 75% toward
        // white.
        if (c != outline && std::abs(s - band) < 1.6)
            c = art::mix(c, Qt::white, 0.75);
        image.setPixelColor(x, y, c);
    });
    // A twinkle at the top left when the band has passed.
    if (frame == 4 || frame == 5)
        art::twinkle(image, 10, 6, frame == 4 ? 2 : 1, Qt::white);
    return image;
}

QImage box(const Sources& src) {
    QImage image = empty();
    const QColor frameLight(0x8c, 0xe0, 0xe0), frame(0x3c, 0x9c, 0xa4), frameDark(0x1a, 0x56, 0x5e),
        glass(0xa8, 0xee, 0xf4), glare(0xf0, 0xff, 0xff);
    for (int y = 2; y <= 27; ++y)
        for (int x = 2; x <= 27; ++x) {
            // The frame is two pixels thick around the 2..27 square. Top and left edges are light,
            // bottom and right are dark, and the corner check below overrides both to frameDark.
            const bool border = x <= 3 || x >= 26 || y <= 3 || y >= 26;
            QColor c;
            if (border) {
                c = (x == 2 || y == 2) ? frameLight : ((x == 27 || y == 27) ? frameDark : frame);
                if ((x <= 3 || x >= 26) && (y <= 3 || y >= 26))
                    c = frameDark;  // corner posts
            } else {
                // The glass mixes the floor pixel already there with glass at 38%, so the speckled
                // floor shows through. The glare runs along the diagonals x + y = 12, 13 and 16.
                c = art::mix(image.pixelColor(x, y), glass, 0.38);
                const int s = x + y;
                if (s == 12 || s == 13 || s == 16)
                    c = art::mix(c, glare, 0.7);
            }
            image.setPixelColor(x, y, c);
        }
    // The flame sprite is painted after the glass, so it appears to sit inside the box.
    textart::paint(image, 9, 6, textart::get(src.things, "flame"), src.palette);
    return image;
}

QImage smoke(int frame) {
    QImage image = empty();
    art::smoke(image, frame, QColor(0x50, 0x54, 0x56), QColor(0xe8, 0xea, 0xec));
    return image;
}

QImage messageBackground(int frame) {
    QImage image = blank();
    art::waves(image, frame, QColor(0xff, 0xff, 0xff), QColor(0x84, 0xaa, 0xff));
    return image;
}

QImage statusBar() {
    QImage image = blank();
    const QColor top(0x3c, 0x6a, 0x46), upper(0x1e, 0x42, 0x28), lower(0x08, 0x16, 0x0c), bottom(0x00, 0x00, 0x00);
    for (int y = 0; y < size; ++y) {
        // Row 0 is the highlight and row 29 is black. Rows 1..28 blend from upper to lower by (y -
        // 1) / 27, so row 1 gives 0 and row 28 gives 1.
        QColor c = y == 0 ? top : (y == size - 1 ? bottom : art::mix(upper, lower, (y - 1) / 27.0));
        for (int x = 0; x < size; ++x)
            image.setPixelColor(x, y, c);
    }
    return image;
}

// The plain form paints the figure over a fresh empty() floor.
QImage figure(Figure who, int facing, const Sources& src) { return figure(who, facing, src, empty()); }

QImage figure(Figure who, int facing, const Sources& src, QImage floor, const textart::Palette& cap) {
    // Enemies share a frowning face; the cap's colours tell the three apart.
    textart::Palette caps;
    const char* face = "enemy";
    // The player keeps its own face and palette cap. Both enemies use the "enemy" face and differ
    // only by the H C c V colours set here.
    switch (who) {
    case Figure::player:
        face = "player";  // the palette's own cyan cap
        break;
    case Figure::yenemy:
        caps = {{'H', QColor(0xfff6a0)}, {'C', QColor(0xf2ce1c)}, {'c', QColor(0xb48c0a)}, {'V', QColor(0x6e5404)}};
        break;
    case Figure::oenemy:
        caps = {{'H', QColor(0xe4a466)}, {'C', QColor(0xb4642a)}, {'c', QColor(0x7e4418)}, {'V', QColor(0x4a260a)}};
        break;
    }
    // From behind every figure looks alike but for its cap.
    static const char* const views[] = {"_down", "_right", "_up"};
    // Facing 2 always selects "player_up" whoever is drawn; facings 0 and 1 index views, so facing
    // must be 0, 1 or 2.
    const std::string name = facing == 2 ? std::string("player_up") : std::string(face) + views[facing];
    // A cap given by the caller replaces any enemy cap chosen above; the player's cap is only
    // recoloured this way.
    if (!cap.empty())
        caps = cap;
    // floor is taken by value, so the sprite is painted onto this copy and that copy is what gets
    // returned.
    textart::paint(floor, 0, 0, textart::get(src.faces, name), src.palette, caps);
    return floor;
}

QImage life(const Sources& src) {
    // A white face: the skin characters repainted.
    const textart::Palette white = {{'S', QColor(0xffffff)}, {'L', QColor(0xffffff)}, {'s', QColor(0xc6d2e4)}};
    QImage image = empty();
    textart::paint(image, 0, 0, textart::get(src.faces, "life"), src.palette, white);
    return image;
}

}  // namespace tiles
