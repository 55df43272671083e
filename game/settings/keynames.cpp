/*
 * Names the Windows virtual-key codes shown in the Controls panel. namedKey covers the ordinary
 * keys, modifierKey the three modifiers, and slotKeyName handles 0 before choosing between them by
 * slot kind.
 */
#include "keynames.h"

namespace {

std::optional<std::string> namedKey(std::uint8_t code)
{
    switch (code) {
    case 8: return "BACKSPACE";
    case 13: return "ENTER";
    case 19: return "PAUSE";
    case 27: return "ESC";
    case 32: return "SPACE";
    case 33: return "PAGE UP";
    case 34: return "PAGE DOWN";
    case 35: return "END";
    case 36: return "HOME";
    case 37: return "LEFT";
    case 38: return "UP";
    case 39: return "RIGHT";
    case 40: return "DOWN";
    case 45: return "INSERT";
    case 46: return "DELETE";
    case 186: return ";";
    case 187: return "+";
    case 188: return ",";
    case 189: return "-";
    case 190: return ".";
    case 191: return "/";
    case 192: return "`";
    case 220: return "\\";
    default: break;
    }
    // The codes of digits and letters equal their ASCII characters, so 65 is "A".
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90))
        return std::string(1, static_cast<char>(code));
    // 112 to 123 give F1 to F12, since 112 - 111 = 1; with 23 switch cases, 10 digits and 26
    // letters that makes 71 names.
    if (code >= 112 && code <= 123)
        return "F" + std::to_string(code - 111);
    return std::nullopt;
}

std::optional<std::string> modifierKey(std::uint8_t code)
{
    switch (code) {
    case 16: return "SHIFT";
    case 17: return "CTRL";
    case 18: return "ALT";
    default: return std::nullopt;
    }
}

} // namespace

bool isModifierKey(std::uint8_t code) { return modifierKey(code).has_value(); }
bool isNamedKey(std::uint8_t code) { return namedKey(code).has_value(); }

std::optional<std::string> slotKeyName(std::uint8_t code, bool modifierSlot)
{
    // Checked first, so both kinds of slot show the no-key name for 0.
    if (code == 0)
        return noKeyName;
    return modifierSlot ? modifierKey(code) : namedKey(code);
}
