#include "cellkind.h"
#include "cellscan.h"
#include "world.h"

namespace {
// Per heading: the cell ahead and its facing column, the cell on the right
// hand and the facing column toward it, and the headings after each turn.
struct HeadingInfo {
    int aheadDx, aheadDy, aheadCol;
    int rightDx, rightDy, rightCol;
    std::uint8_t rightTurn, leftTurn;
};

constexpr HeadingInfo downInfo{0, 1, 0, -1, 0, 3, heading::left, heading::right};
constexpr HeadingInfo leftInfo{-1, 0, 3, 0, -1, 2, heading::up, heading::down};
constexpr HeadingInfo rightInfo{1, 0, 1, 0, 1, 0, heading::down, heading::up};
constexpr HeadingInfo upInfo{0, -1, 2, 1, 0, 1, heading::right, heading::left};

// A heading outside 2/4/6/8 (only a damaged saved game brings one) counts as
// up, the heading every enemy starts with; the enemy's next turn or move
// stores a valid one.
const HeadingInfo& infoFor(std::uint8_t& h) {
    switch (h) {
    case heading::down: return downInfo;
    case heading::left: return leftInfo;
    case heading::right: return rightInfo;
    default: h = heading::up; return upInfo;
    }
}

// Cells a yellow enemy turns toward on its right hand.
bool drawsYellow(std::uint8_t k) {
    return k == cell::empty || k == cell::player || k == cell::bomb || k == cell::box || k == cell::life;
}
}  // namespace

// An enemy walks from (x, y) into the empty cell (fx, fy), facing column col.
void World::walkEnemy(std::uint8_t kind, int x, int y, int fx, int fy, std::uint8_t h, int col) {
    const auto f = std::size_t(cellIndex(fx, fy));
    kindlayer[f] = kind;
    movedlayer[f] = kind;
    motionlayer[f] = h;
    draw(col, kind == cell::yenemy ? 3 : 4, fx, fy);
    kindlayer[std::size_t(cellIndex(x, y))] = cell::empty;
    draw(5, 6, x, y);
}

// An enemy steps onto the player at (fx, fy): the life, the message, the
// blast on that cell, then the enemy takes it, all without drawing.
void World::catchPlayer(int fx, int fy, std::uint8_t kind, std::uint8_t h, int x, int y) {
    die("You have been caught by an enemy", "Вас поймал враг");
    requestBlast(currentBlastLayer(), fx, fy);
    const auto f = std::size_t(cellIndex(fx, fy));
    kindlayer[f] = kind;
    movedlayer[f] = kind;
    motionlayer[f] = h;
    kindlayer[std::size_t(cellIndex(x, y))] = cell::empty;
}

// Yellow enemies follow the wall on their right hand.
void World::yellowPass() {
    movedlayer.fill(0);
    for (int c = nextCellHolding(kindlayer, 0, cell::yenemy); c < fieldCells;
         c = nextCellHolding(kindlayer, c + 1, cell::yenemy)) {
        const auto i = std::size_t(c);
        const int x = c / fieldHeight, y = c % fieldHeight;
        if (movedlayer[i] == cell::yenemy) continue;
        std::uint8_t h = motionlayer[i];
        const HeadingInfo* info = &infoFor(h);
        if (drawsYellow(kindAt(x + info->rightDx, y + info->rightDy))) {
            draw(info->rightCol, 3, x, y);
            h = info->rightTurn;
            motionlayer[i] = h;
            info = &infoFor(h);
        }
        const int fx = x + info->aheadDx;
        const int fy = y + info->aheadDy;
        const int col = info->aheadCol;
        switch (kindAt(fx, fy)) {
        case cell::empty: walkEnemy(cell::yenemy, x, y, fx, fy, h, col); break;
        case cell::player: catchPlayer(fx, fy, cell::yenemy, h, x, y); break;
        case cell::bomb:
        case cell::box:
        case cell::life: requestBlast(currentBlastLayer(), fx, fy); break;
        default:  // ground, enemies, stone, diamond, walls (and unknown kinds, as walls)
            draw(col, 3, x, y);
            motionlayer[i] = info->leftTurn;
            break;
        }
    }
}

// Olive enemies run straight ahead and turn left when blocked.
void World::olivePass() {
    movedlayer.fill(0);
    for (int c = nextCellHolding(kindlayer, 0, cell::oenemy); c < fieldCells;
         c = nextCellHolding(kindlayer, c + 1, cell::oenemy)) {
        const auto i = std::size_t(c);
        const int x = c / fieldHeight, y = c % fieldHeight;
        if (movedlayer[i] == cell::oenemy) continue;
        std::uint8_t h = motionlayer[i];
        const HeadingInfo& info = infoFor(h);
        const int fx = x + info.aheadDx;
        const int fy = y + info.aheadDy;
        const int col = info.aheadCol;
        switch (kindAt(fx, fy)) {
        case cell::empty: walkEnemy(cell::oenemy, x, y, fx, fy, h, col); break;
        case cell::player: catchPlayer(fx, fy, cell::oenemy, h, x, y); break;
        case cell::life: requestBlast(currentBlastLayer(), fx, fy); break;
        default:  // ground .. box (and unknown kinds, as walls)
            draw(col, 4, x, y);
            motionlayer[i] = info.leftTurn;
            break;
        }
    }
}
