#pragma once

#include <QImage>
#include <QString>

#include "textart.h"

// The pixel-art sources read from assets/pictures/src.
struct Sources {
    textart::Palette palette;
    textart::Sprites faces;   // faces.txt: the figures in their facings, the life
    textart::Sprites things;  // things.txt: sparks, flame, editor strip
};
Sources loadSources(const QString& srcDir);

// Every 30 x 30 tile of the built-in skin, each drawn on its own.
namespace tiles {

constexpr int size = 30;

enum class Figure { player, yenemy, oenemy };

// facing: 0 down, 1 right, 2 up (the skin's column order; left is right turned over).
QImage figure(Figure who, int facing, const Sources& src);
// The same painted over `floor`, with the cap repainted by `cap` (the
// characters H C c V) when it is given.
QImage figure(Figure who, int facing, const Sources& src, QImage floor, const textart::Palette& cap = {});
QImage life(const Sources& src);

QImage empty();
QImage ground();
QImage rwall();
QImage fwall();
QImage stone(bool crushing);
QImage bomb(int frame, const Sources& src);     // frame 0..5
QImage diamond(int frame);                      // frame 0..5
QImage box(const Sources& src);
QImage smoke(int frame);                        // frame 0..4; frame 5 is empty()
QImage messageBackground(int frame);            // frame 0..5
QImage statusBar();

// The ten interface colours of the palette tile, top to bottom.
extern const QRgb interfaceColours[10];

}  // namespace tiles
