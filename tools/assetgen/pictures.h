#pragma once

#include <QImage>

// The pictures of the menu and title screens.
namespace pictures {

QImage paper();           // menu background, 1600 x 1000
QImage titleName();       // 344 x 80, on black
QImage titlePresents();   // 344 x 30, on black
QImage flagEnglish();     // 29 x 15
QImage flagRussian();     // 29 x 15

}  // namespace pictures
