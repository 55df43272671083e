#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    int c = 0;
#if defined(__SSE2__)
    // Sixteen cells at a time: draw where the count is below 6 on an empty
    // cell (in scan order, from the counts as they stand), then advance every
    // count below 6.
    const __m128i five = _mm_set1_epi8(5);
    const __m128i zero = _mm_setzero_si128();
    for (; c + 16 <= fieldCells; c += 16) {
        auto* sp = reinterpret_cast<__m128i*>(smokelayer.data() + c);
        const __m128i s = _mm_loadu_si128(sp);
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kindlayer.data() + c));
        const __m128i smoking = _mm_cmpeq_epi8(_mm_min_epu8(s, five), s);  // s <= 5, as bytes 0xFF
        if (_mm_movemask_epi8(smoking) == 0) continue;
        unsigned draws = unsigned(_mm_movemask_epi8(_mm_and_si128(smoking, _mm_cmpeq_epi8(k, zero))));
        while (draws) {
            const int at = c + std::countr_zero(draws);
            draw(smokelayer[std::size_t(at)], 6, at / fieldHeight, at % fieldHeight);
            draws &= draws - 1;
        }
        _mm_storeu_si128(sp, _mm_sub_epi8(s, smoking));  // +1 where smoking
    }
#endif
    for (; c < fieldCells; ++c) {
        const auto i = std::size_t(c);
        const std::uint8_t s = smokelayer[i];
        if (s >= 6) continue;
        if (kindlayer[i] == cell::empty) draw(s, 6, c / fieldHeight, c % fieldHeight);
        smokelayer[i] = std::uint8_t(s + 1);
    }
}
