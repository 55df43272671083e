#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "bitmap.h"
#include "recordinghost.h"
#include "world.h"

// A level picture from rows in the fixture notation of cell::fromAscii
// (' ' empty, '@' player, '.' ground, 'Y' 'O' enemies, 'o' stone, 'b' bomb,
// '*' diamond, '#' rwall, '%' fwall, 'x' box, '+' life). The rows are laid at
// the top-left corner; everything the rows leave out is rwall, so a small map
// reads with its own coordinates and is always bordered by the walls it draws
// plus the padding. '!' stands for a colour outside the table.
Bitmap levelPicture(const std::vector<std::string>& rows);

// A world on a 1024 x 768 screen, started on external level `level` from
// the rows, with lives 3 and bombs 5 as a new game leaves them.
struct Fixture {
    RecordingHost host;
    World world{host, 1024, 768};
    Bitmap picture;
    std::vector<std::uint32_t> existingFiles;  // level files that exist besides the one played

    explicit Fixture(const std::vector<std::string>& rows, std::uint32_t level = 1);

    std::uint8_t kind(int x, int y) const { return world.kindlayer[std::size_t(cellIndex(x, y))]; }
    std::uint8_t& motion(int x, int y) { return world.motionlayer[std::size_t(cellIndex(x, y))]; }
    std::uint8_t& smoke(int x, int y) { return world.smokelayer[std::size_t(cellIndex(x, y))]; }
    std::uint8_t& blast1(int x, int y) { return world.blastlayer1[std::size_t(cellIndex(x, y))]; }
    std::uint8_t& blast0(int x, int y) { return world.blastlayer0[std::size_t(cellIndex(x, y))]; }
    RecordingHost::Tile tile(int x, int y) const { return host.tiles[std::size_t(cellIndex(x, y))]; }

    // The kinds of the top-left w x h cells in fixture notation.
    std::vector<std::string> map(int w, int h) const;
    // The first message given since the level start, English; "" if none.
    std::string message() const { return host.message ? host.message->english : std::string(); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) world.tick();
    }
};

// A tile as "cr" (column, row digits), "--" if none.
std::string tileText(RecordingHost::Tile t);
