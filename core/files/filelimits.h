#pragma once

#include <cstddef>

// The largest file each reader takes. A file above its limit is refused
// before a byte of it is read, so neither memory nor time grows with what a
// file (or a device posing as one) holds. The READMEs state these numbers.
namespace filelimits {

constexpr std::size_t MiB = std::size_t(1) << 20;

// Level images (game and editor) and skins: a level is 1 398 bytes and a
// skin about 130 000; 17 MiB holds the largest picture the BMP reader takes
// (2 048 x 2 048) at 32 bits with room for its headers.
constexpr std::size_t picture = 17 * MiB;

// A saved game: the game's own file is about 12 000 bytes; lives or bombs in
// the millions add a byte for every twenty.
constexpr std::size_t savedGame = 1 * MiB;

// A tape: one short line a tick, so an hour of play is well under 1 MiB.
constexpr std::size_t tape = 16 * MiB;

// The settings file: the game's own is under 1 KiB.
constexpr std::size_t settings = 1 * MiB;

}  // namespace filelimits
