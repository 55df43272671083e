#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The skins that ship with the game as files in skins/ next to it (the
// player picks them in the Skins panel). Each is drawn from its own sources
// in <skins folder>/src/<name>/; the winter skin also borrows the built-in
// figures from <skins folder>/../pictures/src.
namespace shippedskins {

struct Shipped {
    QString name;  // the file is <name>.bmp: the name the player sees
    QImage atlas;
};

std::vector<Shipped> build(const QString& skinsDir);

}  // namespace shippedskins
