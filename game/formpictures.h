#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures stored with the game window, read from the program's
// compiled-in resources (the `assets` target).
namespace formpictures {

QImage nativeSkin();          // 180 x 240 tile atlas, RGB32
QImage paper();               // menu background, any size (stretched)
QImage titleName();           // 344 x 80
QImage titlePresents();       // 344 x 30
QPixmap flag(bool english);   // 29 x 15 language flag
QIcon windowIcon();           // the game's icon, 32, 64 and 128 pixels

}  // namespace formpictures
