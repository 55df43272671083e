#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "field.h"
#include "filelimits.h"

// A saved game as its .hvk file holds it: where the levels come from, the
// level number, the lives and bombs, every cell's kind and four of the cell
// layers. The file is a row of small values, one byte each (value + 11), with
// no header and no end mark; the level number, lives and bombs are runs of
// twenties (N as N / 20 values 20 and then N % 20).
struct SavedGame {
    std::uint8_t internallevels = 1;  // 1 built-in levels, 0 external level files
    std::uint32_t levelnumber = 0;
    std::int32_t lives = 0;           // a negative count is written as 0
    std::int32_t bombs = 0;
    Layer kinds{};                    // as read: any value 0..244
    Layer motion{};                   // kept only for kinds 3..7; 0 elsewhere when read
    Layer blast1{};
    Layer blast0{};
    Layer smoke{};
};

struct SavedGameResult {
    std::optional<SavedGame> game;
    std::string error;  // a short English reason when game is empty
};

// The largest count a run of twenties gives; longer runs stop adding, so a
// damaged file cannot overflow a counter.
constexpr std::uint32_t maxRunOfTwenties = 0x7fffffff;

// The largest file a load reads; anything larger is refused unread.
constexpr std::size_t maxSavedGameBytes = filelimits::savedGame;

// The bytes of the file. Every value must be 0..244; the game's own are 0..20.
std::vector<std::uint8_t> encodeSavedGame(const SavedGame& game);

// Reads the bytes of a file: bytes 0..10 are skipped (so line feeds may stand
// between values), every other byte is a value; bytes after the last value
// needed are ignored. A file that ends before every value is read is an error
// and gives no game at all.
SavedGameResult decodeSavedGame(const std::uint8_t* data, std::size_t size);

// True for the kinds whose cell carries a motion value in the file
// (yellow and olive enemies, stones, bombs, diamonds).
constexpr bool kindHasMotion(std::uint8_t kind) { return kind >= 3 && kind <= 7; }
