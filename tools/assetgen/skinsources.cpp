/*
 * Resolves a shipped skin's palette characters and turns a missing one into an exception. It also
 * builds the ten interface colours from the digit characters and loads a skin folder's palette.txt
 * and sprites.txt through textart.
 */
#include "skinsources.h"

#include <stdexcept>
#include <string>

QColor SkinSources::operator()(char c) const {
    const auto it = palette.find(c);
    if (it == palette.end())
        throw std::runtime_error(std::string("the skin's palette has no colour '") + c + "'");
    return it->second;
}

// Digits '0' to '9' become bands top to bottom; a missing digit throws through operator().
skin::InterfaceColours SkinSources::interfaceColours() const {
    skin::InterfaceColours colours{};
    for (int k = 0; k < 10; ++k)
        colours[std::size_t(k)] = (*this)(char('0' + k)).rgb();
    return colours;
}

void SkinSources::paint(QImage& image, int x, int y, const std::string& name) const {
    // Calls textart::paint without recolour or mirror arguments, so it uses their defaults.
    textart::paint(image, x, y, sprite(name), palette);
}

SkinSources loadSkinSources(const QString& dir) {
    SkinSources src;
    src.palette = textart::loadPalette(dir + "/palette.txt");
    src.sprites = textart::loadSprites(dir + "/sprites.txt");
    return src;
}
