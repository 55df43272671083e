#include "vkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Keys whose code does not depend on the keyboard layout.
int namedKey(int k)
{
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    // AltGr (the right Alt of most European layouts) has no code: the keys
    // pressed while it is held carry no Alt flag, so bound as ALT it would
    // never act as Alt.
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta: case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Punctuation, by the key that carries it on a US keyboard.
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    // Shifted digits of a US keyboard.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;   // Qt letter keys are the capital letters' codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;
    return 0;
}

// Keypad keys (Num Lock on) have codes of their own.
int keypadKey(int k)
{
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return 96 + (k - Qt::Key_0);
    switch (k) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
    }
}

// X11 key codes (evdev + 8) of the main block: letters, digits and punctuation
// by position, for layouts whose keys produce no Latin character.
int physicalKey(quint32 scan)
{
    static const char rows[][14] = {
        // keycodes 10..21: 1..0 - =
        {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', 0, 0},
        // 24..35: q..p [ ]
        {'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', '[', ']', 0, 0},
        // 38..49: a..l ; ' `
        {'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', ';', '\'', '`', 0, 0},
        // 52..61: z..m , . /
        {'Z', 'X', 'C', 'V', 'B', 'N', 'M', ',', '.', '/', 0, 0, 0, 0},
    };
    static const int firsts[] = {10, 24, 38, 52};
    if (scan == 51)
        return 220;   // backslash
    for (int r = 0; r < 4; ++r) {
        const int i = int(scan) - firsts[r];
        if (i < 0 || i >= 14 || rows[r][i] == 0)
            continue;
        const char c = rows[r][i];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return c;
        switch (c) {
        case '-': return 189;
        case '=': return 187;
        case '[': return 219;
        case ']': return 221;
        case ';': return 186;
        case '\'': return 222;
        case '`': return 192;
        case ',': return 188;
        case '.': return 190;
        case '/': return 191;
        default: return 0;
        }
    }
    return 0;
}

}  // namespace

int virtualKeyCodeOfQtKey(int qtKey, bool keypad)
{
    if (keypad) {
        if (const int k = keypadKey(qtKey))
            return k;
    }
    return namedKey(qtKey);
}

int virtualKeyCode(const QKeyEvent& event)
{
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (const int k = virtualKeyCodeOfQtKey(event.key(), keypad))
        return k;
    // A key of another alphabet (a Cyrillic letter, say): take its position.
    if (!keypad && event.nativeScanCode() != 0 && QGuiApplication::platformName() == QLatin1String("xcb"))
        return physicalKey(event.nativeScanCode());
    return 0;
}

VKeyPress virtualKeyPress(const QKeyEvent& event)
{
    VKeyPress press;
    press.code = virtualKeyCode(event);
    const Qt::KeyboardModifiers m = event.modifiers();
    press.shift = m.testFlag(Qt::ShiftModifier);
    press.ctrl = m.testFlag(Qt::ControlModifier);
    press.alt = m.testFlag(Qt::AltModifier);
    return press;
}
