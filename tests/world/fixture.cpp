/*
 * Builds level pictures from text rows and wires a RecordingHost so a World can start a level from
 * them. levelPicture turns each character into a cell colour. The Fixture constructor installs
 * host callbacks and then starts the level. The load callback serves the picture only for the
 * chosen level number, and the existence callback answers from existingFiles. map and tileText
 * turn world and host state back into text for assertions.
 */
#include "fixture.h"

#include <algorithm>

#include "cellkind.h"

Bitmap levelPicture(const std::vector<std::string>& rows) {
    Bitmap b(fieldWidth, fieldHeight);
    for (int y = 0; y < fieldHeight; ++y) {
        for (int x = 0; x < fieldWidth; ++x) {
            // Each cell starts as rwall's colour, so anything past the end of a row or below the
            // last row reads back as rwall.
            Rgb c = cell::colour(cell::rwall);
            // Rows may be shorter than the field or missing; this check keeps every lookup inside
            // the vector and its strings.
            if (y < int(rows.size()) && x < int(rows[std::size_t(y)].size())) {
                const char ch = rows[std::size_t(y)][std::size_t(x)];
                if (ch == '!')
                    c = Rgb{127, 0, 0};  // almost maroon: matches no colour
                else if (auto k = cell::fromAscii(ch))
                    c = cell::colour(*k);
            }
            b.setPixel(x, y, c);
        }
    }
    return b;
}

Fixture::Fixture(const std::vector<std::string>& rows, std::uint32_t level) : picture(levelPicture(rows)) {
    // The lambda reads picture at call time, so a test that assigns a new picture and calls
    // startlevel again gets the new one; any other number yields nullopt.
    host.loadFile = [this, level](std::uint32_t n) -> std::optional<Bitmap> {
        if (n == level) return picture;
        return std::nullopt;
    };
    host.fileExists = [this](std::uint32_t n) {
        return std::find(existingFiles.begin(), existingFiles.end(), n) != existingFiles.end();
    };
    world.lives = 3;
    world.bombs = 5;
    world.startlevel(level);
}

std::vector<std::string> Fixture::map(int w, int h) const {
    std::vector<std::string> out;
    for (int y = 0; y < h; ++y) {
        std::string row;
        // x runs inside y here, so out[y][x] lines up with the rows given to the constructor.
        for (int x = 0; x < w; ++x) row += cell::toAscii(kind(x, y));
        out.push_back(row);
    }
    return out;
}

std::string tileText(RecordingHost::Tile t) {
    // A negative column marks a cell with no tile drawn.
    if (t.col < 0) return "--";
    // Column and row digits are joined without a separator, e.g. column 1 and row 5 give "15".
    return std::to_string(t.col) + std::to_string(t.row);
}
