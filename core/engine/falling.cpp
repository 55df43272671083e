#include "cellkind.h"
#include "cellscan.h"
#include "world.h"

namespace {
// Objects resting on these may roll off sideways.
bool rollsOff(std::uint8_t k) {
    return k == cell::stone || k == cell::bomb || k == cell::diamond || k == cell::rwall;
}

// What a moving diamond or stone lands on and takes.
bool takenByFall(std::uint8_t k) {
    return k == cell::player || k == cell::yenemy || k == cell::oenemy || k == cell::bomb || k == cell::box ||
           k == cell::life;
}
}  // namespace

// Moves the object at (x, y), resting on a kind it rolls off, one cell right
// (first choice) or left when the side cell and the one below it are empty.
bool World::rollSideways(int x, int y, std::uint8_t kind) {
    int to = 0;
    if (kindAt(x + 1, y) == cell::empty && kindAt(x + 1, y + 1) == cell::empty)
        to = x + 1;
    else if (kindAt(x - 1, y) == cell::empty && kindAt(x - 1, y + 1) == cell::empty)
        to = x - 1;
    else
        return false;
    const auto i = std::size_t(cellIndex(to, y));
    kindlayer[i] = kind;
    movedlayer[i] = kind;
    motionlayer[i] = 1;
    if (kind == cell::bomb)
        draw(frame(), 1, to, y);
    else if (kind == cell::diamond)
        draw(frame(), 2, to, y);
    else
        draw(3, 5, to, y);
    kindlayer[std::size_t(cellIndex(x, y))] = cell::empty;
    draw(5, 6, x, y);
    return true;
}

void World::bombPass() {
    movedlayer.fill(0);
    for (int c = nextCellHolding(kindlayer, 0, cell::bomb); c < fieldCells;
         c = nextCellHolding(kindlayer, c + 1, cell::bomb)) {
        const auto i = std::size_t(c);
        const int x = c / fieldHeight, y = c % fieldHeight;
        if (movedlayer[i] == cell::bomb) continue;
        const std::uint8_t below = kindAt(x, y + 1);
        draw(frame(), 1, x, y);  // the fuse burns in every bomb
        if (below == cell::empty) {
            const auto j = i + 1;  // (x, y + 1), inside: it read as empty
            kindlayer[j] = cell::bomb;
            movedlayer[j] = cell::bomb;
            motionlayer[j] = 1;
            draw(frame(), 1, x, y + 1);
            kindlayer[i] = cell::empty;
            draw(5, 6, x, y);
        } else if (motionlayer[i] == 1) {
            // A bomb that has moved explodes on whatever stops it.
            requestBlast(currentBlastLayer(), x, y);
        } else if (rollsOff(below)) {
            rollSideways(x, y, cell::bomb);
        }
    }
}

// The diamond pass and the stone pass differ only in the drawing and the
// message; returns true when a fall has won the level (the tick ends there).
bool World::fallingPass(std::uint8_t kind) {
    const bool diamond = kind == cell::diamond;
    movedlayer.fill(0);
    for (int c = nextCellHolding(kindlayer, 0, kind); c < fieldCells; c = nextCellHolding(kindlayer, c + 1, kind)) {
        const auto i = std::size_t(c);
        const int x = c / fieldHeight, y = c % fieldHeight;
        if (movedlayer[i] == kind) continue;
        if (diamond) draw(frame(), 2, x, y);  // every diamond sparkles
        const std::uint8_t below = kindAt(x, y + 1);
        const std::uint8_t m = motionlayer[i];
        if (below == cell::empty || (m == 1 && takenByFall(below))) {
            switch (below) {
            case cell::player:
                requestBlast(currentBlastLayer(), x, y + 1);
                if (diamond)
                    die("The diamond has been fell on you", "На вас упал алмаз");
                else
                    die("The stone has been fell on you", "На вас упал камень");
                break;
            case cell::yenemy: change(yellow, -1); break;
            case cell::oenemy: change(olive, -1); break;
            case cell::bomb:
            case cell::box:
            case cell::life: requestBlast(currentBlastLayer(), x, y + 1); break;
            default: break;
            }
            const auto j = i + 1;  // (x, y + 1), inside: it did not read as rwall
            kindlayer[j] = kind;
            movedlayer[j] = kind;
            motionlayer[j] = 1;
            if (diamond)
                draw(frame(), 2, x, y + 1);
            else if (below == cell::yenemy || below == cell::oenemy)
                draw(4, 5, x, y + 1);  // the stone with spatter
            else
                draw(3, 5, x, y + 1);
            kindlayer[i] = cell::empty;
            draw(5, 6, x, y);
            if (win_check()) return true;
        } else {
            motionlayer[i] = 0;  // come to rest
            if (rollsOff(below)) rollSideways(x, y, kind);
        }
    }
    return false;
}
