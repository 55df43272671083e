#include <cstring>

#include "cellkind.h"
#include "cellscan.h"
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
    const Layer& current = currentBlastLayer();
    for (int c = nextCellHolding(current, 0, 1); c < fieldCells; c = nextCellHolding(current, c + 1, 1))
        exploy(c / fieldHeight, c % fieldHeight);
}

// Smoke frames 0..4, then frame 5 (the empty tile); a cell that something has
// entered meanwhile is not drawn over, but its count still runs out.
void World::smokePass() {
    // First the drawing, in scan order, from the counts as they stand...
    constexpr std::uint64_t noSmoke = 0x0606060606060606ull;  // eight cells without smoke
    for (int block = 0; block < fieldCells; block += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, smokelayer.data() + block, 8);
        if (eight == noSmoke) continue;
        for (int c = block; c < block + 8; ++c) {
            const std::uint8_t s = smokelayer[std::size_t(c)];
            if (s < 6 && kindlayer[std::size_t(c)] == cell::empty) draw(s, 6, c / fieldHeight, c % fieldHeight);
        }
    }
    // ...then every count below 6 advances (drawing reads no counts, so the
    // order of the two halves does not matter to anyone).
    for (std::uint8_t& s : smokelayer) s = std::uint8_t(s + (s < 6 ? 1 : 0));
}
