/*
 * Maps each cell kind code to a name, a level-image colour and a fixture character through one
 * table indexed by code. It finds a kind from a colour or a character by scanning that table.
 */
#include "cellkind.h"

#include <array>

namespace cell {
namespace {
struct KindInfo {
    const char* name;
    Rgb colour;
    char ascii;
};

// Row k describes code k, so rows must follow the Kind enum order. The colours and the characters
// are each distinct, so every lookup back finds a single kind.
constexpr std::array<KindInfo, kindCount> kinds{{
    {"empty", {0, 0, 0}, ' '},
    {"player", {0, 255, 0}, '@'},
    {"ground", {128, 0, 0}, '.'},
    {"yenemy", {255, 255, 0}, 'Y'},
    {"oenemy", {128, 128, 0}, 'O'},
    {"stone", {128, 128, 128}, 'o'},
    {"bomb", {0, 128, 128}, 'b'},
    {"diamond", {0, 0, 255}, '*'},
    {"rwall", {255, 0, 0}, '#'},
    {"fwall", {255, 0, 255}, '%'},
    {"box", {192, 192, 192}, 'x'},
    {"life", {255, 255, 255}, '+'},
}};
}  // namespace

const char* name(std::uint8_t code) { return code < kindCount ? kinds[code].name : "?"; }

Rgb colour(std::uint8_t code) { return code < kindCount ? kinds[code].colour : Rgb{}; }

Kind fromColour(Rgb c) {
    for (int k = 0; k < kindCount; ++k)
        if (kinds[k].colour == c) return Kind(k);
    // An unknown colour reads as empty, the same as black.
    return empty;
}

char toAscii(std::uint8_t code) { return code < kindCount ? kinds[code].ascii : '?'; }

std::optional<Kind> fromAscii(char c) {
    for (int k = 0; k < kindCount; ++k)
        if (kinds[k].ascii == c) return Kind(k);
    return std::nullopt;
}
}  // namespace cell
