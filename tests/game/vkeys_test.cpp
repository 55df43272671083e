/*
 * Checks that virtualKeyCode turns a Qt key press, with its modifiers, into the numeric key code
 * the game uses, following the Windows virtual-key numbering, and that virtualKeyPress also splits
 * out the shift, ctrl and alt flags. Each case builds a real QKeyEvent, so the event reaches both
 * functions in the same form a widget receives it.
 */
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "vkeys.h"

namespace {

// One expected mapping: the Qt key and modifiers placed in the event, and the code virtualKeyCode
// must return, with 0 for a key that has no code.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int code;
};

TEST(VirtualKeys, QtKeysBecomeWindowsCodes)
{
    // The code follows the key, not the character: Z with Shift is still 90, and colon and plus
    // share 186 and 187 with semicolon and equals. The keypad modifier moves digits and operators
    // into 96 to 111, while keypad Enter and arrows keep 13 and 37.
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},         {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},         {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_F1, Qt::NoModifier, 112},       {Qt::Key_F10, Qt::NoModifier, 121},
        {Qt::Key_F12, Qt::NoModifier, 123},      {Qt::Key_F13, Qt::NoModifier, 124},
        {Qt::Key_Left, Qt::NoModifier, 37},      {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},     {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Return, Qt::NoModifier, 13},    {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},    {Qt::Key_Pause, Qt::NoModifier, 19},
        {Qt::Key_Space, Qt::NoModifier, 32},     {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Insert, Qt::NoModifier, 45},    {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Home, Qt::NoModifier, 36},      {Qt::Key_End, Qt::NoModifier, 35},
        {Qt::Key_PageUp, Qt::NoModifier, 33},    {Qt::Key_PageDown, Qt::NoModifier, 34},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},  {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},      {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Semicolon, Qt::NoModifier, 186}, {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_Equal, Qt::NoModifier, 187},    {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Comma, Qt::NoModifier, 188},    {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Period, Qt::NoModifier, 190},   {Qt::Key_Slash, Qt::NoModifier, 191},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 192}, {Qt::Key_Backslash, Qt::NoModifier, 220},
        // The keypad keeps its own codes; its arrows are the arrows.
        {Qt::Key_0, Qt::KeypadModifier, 96},     {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106}, {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109}, {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Slash, Qt::KeypadModifier, 111}, {Qt::Key_Left, Qt::KeypadModifier, 37},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},   {Qt::Key_AltGr, Qt::NoModifier, 0},
    };
    for (const KeyCase& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        // On a mismatch the Qt key value is printed in hex to name the failing case.
        EXPECT_EQ(virtualKeyCode(e), c.code) << std::hex << c.key;
    }
}

// The flags come from the event's modifiers alone and do not alter the code: Shift with Alt on
// Left still gives 37, with ctrl false.
TEST(VirtualKeys, ModifierFlags)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier | Qt::AltModifier);
    const VKeyPress p = virtualKeyPress(e);
    EXPECT_EQ(p.code, 37);
    EXPECT_TRUE(p.shift);
    EXPECT_FALSE(p.ctrl);
    EXPECT_TRUE(p.alt);
}

}  // namespace
