#pragma once

#include <cstdint>

class QKeyEvent;

// A key press as the game sees it: a Windows virtual-key code and the three
// modifier flags. Every key event of the program is turned into this here and
// nowhere else, so key codes mean the same in the bindings, the settings and
// the handlers.
struct VKeyPress {
    int code = 0;   // 0 = a key the game has no code for
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// Virtual-key code of a Qt key event. Keypad digits and operators keep their
// own codes (96..111); everything else maps by the key it produces, falling back
// to the physical key for letters and punctuation of non-Latin layouts.
int virtualKeyCode(const QKeyEvent& event);

VKeyPress virtualKeyPress(const QKeyEvent& event);

// Virtual-key code of a Qt key without modifiers (Qt::Key value).
int virtualKeyCodeOfQtKey(int qtKey, bool keypad);
