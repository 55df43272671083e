#pragma once

#include <QImage>
#include <QString>

#include <array>

#include "tiles.h"

// An atlas: 6 x 8 tiles of 30 x 30 in the game's layout.
namespace skin {

constexpr int columns = 6;
constexpr int rows = 8;

// The ten interface colours of the palette tile, top band first.
using InterfaceColours = std::array<QRgb, 10>;

// How one skin draws each kind of tile; assemble() puts them where the game
// looks for them. Every tile is 30 x 30.
class Look {
public:
    virtual ~Look() = default;
    // facing 0 down, 1 right, 2 up; facing left is facing right turned over.
    virtual QImage figure(tiles::Figure who, int facing) const = 0;
    virtual QImage life() const = 0;
    virtual QImage empty() const = 0;
    virtual QImage ground() const = 0;
    virtual QImage rwall() const = 0;
    virtual QImage fwall() const = 0;
    virtual QImage stone(bool crushing) const = 0;
    virtual QImage bomb(int frame) const = 0;               // 0..5
    virtual QImage diamond(int frame) const = 0;            // 0..5
    virtual QImage box() const = 0;
    virtual QImage smoke(int frame) const = 0;              // 0..4; frame 5 is empty()
    virtual QImage messageBackground(int frame) const = 0;  // 0..5
    virtual QImage statusBar() const = 0;
    virtual InterfaceColours interfaceColours() const = 0;
};

QImage assemble(const Look& look);

// The built-in atlas.
QImage build(const Sources& src);

// What tile (col, row) shows, for the labelled enlargements in the READMEs.
QString label(int col, int row);

}  // namespace skin
