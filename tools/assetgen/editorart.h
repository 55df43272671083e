#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "tiles.h"

// The level editor's pictures.
namespace editorart {

// One tool: its name (the cell kind it paints) and its tile in the strip.
struct Tool {
    const char* name;
    int col, row;
};

// In the order of the editor's tool table.
const std::vector<Tool>& tools();

// The 48 x 16 strip of twelve 8 x 8 miniatures, drawn from things.txt.
QImage strip(const Sources& src);

// The 30 x 30 picture on a tool's button, taken from the atlas.
QImage toolPicture(const QImage& atlas, const Tool& tool);

}  // namespace editorart
