#include "cellkind.h"
#include "world.h"

namespace {
// The centre, then from the lower left clockwise around it (as on the screen).
constexpr int blastCells[9][2] = {{0, 0}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};
}  // namespace

void World::exploy(int x, int y) {
    if (inField(x, y)) currentBlastLayer()[std::size_t(cellIndex(x, y))] = 0;
    for (int k = 0; k < 9; ++k) {
        const std::int64_t cx = std::int64_t(x) + blastCells[k][0];
        const std::int64_t cy = std::int64_t(y) + blastCells[k][1];
        switch (kindAt(cx, cy)) {  // beyond the edge: rwall
        case cell::rwall: continue;
        case cell::player: die("You have been losted from an explosive wave", "Вы погибли от взрывной волны"); break;
        case cell::yenemy: change(yellow, -1); break;
        case cell::oenemy: change(olive, -1); break;
        case cell::bomb:
        case cell::box:
        case cell::life:
            // Chains advance one step per tick through the other layer.
            if (k != 0) requestBlast(otherBlastLayer(), cx, cy);
            break;
        case cell::diamond:
            change(diamonds, -1);
            requestBlast(otherBlastLayer(), playerx, playery);
            phase = phase_life_lost;
            host_.showmessageimage("The diamond has been destroyed by an explosive wave",
                                   "Алмаз был уничтожен взрывной волной");
            break;
        default: break;  // empty, ground, stone, fwall (and unknown kinds)
        }
        const auto i = std::size_t(cellIndex(int(cx), int(cy)));
        kindlayer[i] = cell::empty;
        smokelayer[i] = 0;
    }
    win_check();
}

// Serves the requests of the current layer in scan order; a cell cleared by an
// earlier explosion still explodes in its turn.
void World::explosionPass() {
    Layer& current = currentBlastLayer();
    for (int x = 0; x < fieldWidth; ++x)
        for (int y = 0; y < fieldHeight; ++y)
            if (current[std::size_t(cellIndex(x, y))] == 1) exploy(x, y);
}

// Smoke frames 0..4, then frame 5 (the empty tile); a cell that something has
// entered meanwhile is not drawn over.
void World::smokePass() {
    for (int x = 0; x < fieldWidth; ++x) {
        for (int y = 0; y < fieldHeight; ++y) {
            const auto i = std::size_t(cellIndex(x, y));
            const std::uint8_t s = smokelayer[i];
            if (s >= 6) continue;
            if (kindlayer[i] == cell::empty) draw(s, 6, x, y);
            smokelayer[i] = std::uint8_t(s + 1);
        }
    }
}
