/*
 * Supplies the level editor's pictures: a fixed table of twelve tools with their places in the
 * strip, the 48 x 16 strip painted from the "editor_strip" text sprite, and each tool's button cut
 * from the skin atlas by the tool's name.
 */
#include "editorart.h"

#include <map>
#include <stdexcept>
#include <string>

namespace editorart {

const std::vector<Tool>& tools() {
    static const std::vector<Tool> list = {
        {"player", 0, 0}, {"yenemy", 1, 0}, {"oenemy", 2, 0}, {"life", 3, 0},
        {"box", 4, 0},    {"ground", 5, 0}, {"rwall", 0, 1},  {"fwall", 1, 1},
        {"diamond", 2, 1}, {"bomb", 3, 1},  {"stone", 4, 1},  {"empty", 5, 1},
    };
    return list;
}

QImage strip(const Sources& src) {
    const textart::Sprite& art = textart::get(src.things, "editor_strip");
    // Any other size throws before drawing, so a wrong source stops the run.
    if (art.width() != 48 || art.height() != 16)
        throw std::runtime_error("editor_strip must be 48 x 16");
    QImage image(48, 16, QImage::Format_RGB888);
    image.fill(Qt::black);
    textart::paint(image, 0, 0, art, src.palette);
    return image;
}

QImage toolPicture(const QImage& atlas, const Tool& tool) {
    // Where each kind's tile lies in the atlas (facing down, first frame).
    static const std::map<std::string, QPoint> atlasTile = {
        {"player", {0, 0}}, {"yenemy", {0, 3}}, {"oenemy", {0, 4}}, {"life", {4, 3}},
        {"box", {5, 5}},    {"ground", {0, 5}}, {"rwall", {1, 5}},  {"fwall", {2, 5}},
        {"diamond", {0, 2}}, {"bomb", {0, 1}},  {"stone", {3, 5}},  {"empty", {5, 6}},
    };
    // at() throws std::out_of_range for a name missing from the map; "bomb" at {0, 1} crops from
    // (0, tiles::size).
    const QPoint t = atlasTile.at(tool.name);
    return atlas.copy(t.x() * tiles::size, t.y() * tiles::size, tiles::size, tiles::size);
}

}  // namespace editorart
