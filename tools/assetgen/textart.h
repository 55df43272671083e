#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <map>
#include <string>
#include <vector>

// Pixel art kept as text: a palette file maps one character to one colour,
// a sprite file holds named pictures, one text row per pixel row.
//
//   palette.txt:   K 1e1410   outline          (char, RRGGBB, comment)
//   *.txt sprites: == name                      (starts a sprite)
//                  ..KKKK..                     (rows; '.' is transparent)
//
// Lines starting with '#' are comments everywhere.
namespace textart {

using Palette = std::map<char, QColor>;

struct Sprite {
    std::string name;
    std::vector<std::string> rows;
    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

using Sprites = std::map<std::string, Sprite>;

// Both throw std::runtime_error naming the file and line of a fault.
Palette loadPalette(const QString& path);
Sprites loadSprites(const QString& path);

const Sprite& get(const Sprites& sprites, const std::string& name);

// Paints the sprite with its top-left corner at (x, y). Characters found in
// `recolour` take that colour instead of the palette's (caps, skins); '.'
// leaves the picture as it is. `mirror` flips the sprite left to right.
void paint(QImage& image, int x, int y, const Sprite& sprite, const Palette& palette,
           const Palette& recolour = {}, bool mirror = false);

}  // namespace textart
