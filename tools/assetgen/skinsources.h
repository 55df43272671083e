#pragma once

#include <QColor>
#include <QString>

#include "skin.h"
#include "textart.h"

// The text sources of one shipped skin, a folder assets/skins/src/<name>/:
//   palette.txt   every colour the skin uses, one character each; the digits
//                 0 .. 9 are the ten interface colours of the palette tile
//   sprites.txt   the small pictures laid over its tiles
struct SkinSources {
    textart::Palette palette;
    textart::Sprites sprites;

    // The colour of character c; a missing one stops the generator.
    QColor operator()(char c) const;
    const textart::Sprite& sprite(const std::string& name) const { return textart::get(sprites, name); }
    skin::InterfaceColours interfaceColours() const;
    // Paints a sprite of this skin with its top-left corner at (x, y).
    void paint(QImage& image, int x, int y, const std::string& name) const;
};

SkinSources loadSkinSources(const QString& dir);
