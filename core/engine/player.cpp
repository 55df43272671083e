/*
 * Carries out one player action toward a neighbouring cell: a step, a sideways push, eating
 * without moving, or laying a bomb. stepFor turns a heading into a facing column and a one-cell
 * offset. moveplayer reads the target through kindAt, so a cell beyond the edge acts as rwall. It
 * then updates kindlayer and the counters, draws, recentres through move_screen after a move and
 * ends with win_check. Setting playeracted makes playKey ignore further keys until the next tick
 * clears it.
 */
#include "cellkind.h"
#include "world.h"

namespace {
struct Step {
    int col, dx, dy;
};

bool stepFor(std::uint8_t direction, Step& s) {
    switch (direction) {
    case heading::down: s = {0, 0, 1}; return true;
    case heading::left: s = {3, -1, 0}; return true;
    case heading::right: s = {1, 1, 0}; return true;
    case heading::up: s = {2, 0, -1}; return true;
    default: return false;
    }
}
}  // namespace

void World::moveplayer(std::uint8_t direction, bool eat, bool bomb) {
    Step s;
    // An invalid direction returns before playeracted is set, so it does not use up the tick.
    if (!stepFor(direction, s)) return;
    const std::int64_t x = playerx;
    const std::int64_t y = playery;
    const std::int64_t tx = x + s.dx;
    const std::int64_t ty = y + s.dy;
    const std::uint8_t target = kindAt(tx, ty);

    playeracted = 1;

    // The bomb flag is checked first, so it wins over eat. A bomb is laid only on empty or ground
    // while bombs remain, and the player only turns.
    if (bomb) {
        if (bombs > 0 && (target == cell::empty || target == cell::ground)) {
            change(bombs, -1);
            setKind(tx, ty, cell::bomb);
            motionlayer[std::size_t(cellIndex(int(tx), int(ty)))] = 0;  // inside: it was not rwall
            draw(frame(), 1, tx, ty);
        }
        draw(s.col, 0, x, y);
        return;
    }

    if (eat) {
        bool eaten = true;
        switch (target) {
        case cell::empty:
        case cell::ground: break;
        case cell::diamond: change(diamonds, -1); break;
        case cell::box: change(bombs, 5); break;
        case cell::life: change(lives, 1); break;
        default: eaten = false; break;
        }
        if (eaten) {
            setKind(tx, ty, cell::empty);
            draw(5, 6, tx, ty);
        }
        // The player stays put; win_check runs because the eaten diamond may have been the last.
        draw(s.col, 0, x, y);
        win_check();
        return;
    }

    switch (target) {
    case cell::stone:
    case cell::bomb: {
        // Only a left or right push works: px is two cells ahead on the same row and must be
        // empty, so an up or down push only turns the player.
        const std::int64_t px = x + 2 * s.dx;
        if (s.dx != 0 && kindAt(px, y) == cell::empty) {
            // Push sideways; the pushed object starts at rest.
            const auto p = std::size_t(cellIndex(int(px), int(y)));
            kindlayer[p] = target;
            motionlayer[p] = 0;
            if (target == cell::stone)
                draw(3, 5, px, y);
            else
                draw(frame(), 1, px, y);
            setKind(tx, ty, cell::player);
            draw(s.col, 0, tx, ty);
            setKind(x, y, cell::empty);
            draw(5, 6, x, y);
            playerx = std::int32_t(tx);
            move_screen();
        } else {
            draw(s.col, 0, x, y);
        }
        return;
    }
    case cell::empty:
    case cell::ground:
    case cell::yenemy:
    case cell::oenemy:
    case cell::diamond:
    case cell::box:
    case cell::life: break;
    default:  // walls (and unknown kinds, as walls): only turn
        draw(s.col, 0, x, y);
        return;
    }

    setKind(x, y, cell::empty);
    draw(5, 6, x, y);
    playerx = std::int32_t(tx);
    playery = std::int32_t(ty);
    move_screen();
    if (target == cell::yenemy || target == cell::oenemy) {
        // The enemy keeps its cell; the blast at the end of the next tick takes both.
        change(lives, -1);
        requestBlast(currentBlastLayer(), tx, ty);
        phase = phase_life_lost;
        host_.showmessageimage("You have encountered an enemy", "Вы натолкнулись на врага");
        return;
    }
    // Each pickup changes its counter before the player's kind overwrites the cell.
    switch (target) {
    case cell::diamond: change(diamonds, -1); break;
    case cell::box: change(bombs, 5); break;
    case cell::life: change(lives, 1); break;
    default: break;
    }
    setKind(tx, ty, cell::player);
    draw(s.col, 0, tx, ty);
    win_check();
}
