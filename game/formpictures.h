#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The pictures stored with the game window. Each comes from the program's
// compiled-in resources; when a resource is missing (a build without the
// assets) a plain stand-in of the right size is drawn, so the game still runs.
namespace formpictures {

QImage nativeSkin();      // 180 x 240 tile atlas, RGB32
QImage paper();           // menu background, any size (stretched)
QImage titleName();       // 344 x 80
QImage titlePresents();   // 344 x 30
QPixmap flag(bool english); // 29 x 15 language flag

// The first resource of the list that loads, or a null image.
QImage firstResource(std::initializer_list<const char*> names);

// The stand-in atlas: every tile a flat colour, the palette tile holding the
// built-in interface colours.
QImage placeholderSkin();

}  // namespace formpictures
