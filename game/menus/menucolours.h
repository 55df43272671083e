#pragma once

#include <QColor>

// Text colours of the menu lines.
namespace menucolour {
inline const QColor normal{255, 255, 255};
inline const QColor disabled{128, 128, 128};
inline const QColor highlighted{0, 255, 255};
inline const QColor highlightedDisabled{192, 192, 192};
// Background of the key value boxes in the Controls panel.
inline const QColor valueBox{128, 128, 128};
} // namespace menucolour
