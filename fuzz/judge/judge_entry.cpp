// Feeds arbitrary text to the judge of proofs as the tape of a small level
// with a stone, a bomb, a life and a diamond. Besides the sanitizers' checks: a
// tape beyond the byte or the tick limit does not win and not a tick of it is
// played; a tape the parser takes is played no further than the bound asked;
// a win is judged the same with any bound at or above its tick.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "bitmap.h"
#include "cellkind.h"
#include "field.h"
#include "proofcheck.h"
#include "tape.h"
#include "tapelimits.h"

namespace {
// Rows of the level; the rest of the field is wall.
const char* const rows[] = {
    "#########",
    "#@.  ..*#",
    "#. o.. .#",
    "#b. ..+ #",
    "#########",
};

// Each replay plays at most this many ticks: the limit itself is a parser
// matter (checked below), and a million ticks an input would starve the search.
constexpr std::uint64_t bound = 2000;

Bitmap level() {
    Bitmap b(fieldWidth, fieldHeight);
    for (int y = 0; y < fieldHeight; ++y)
        for (int x = 0; x < fieldWidth; ++x) {
            const std::string row = y < int(std::size(rows)) ? rows[y] : "";
            const auto kind = x < int(row.size()) ? cell::fromAscii(row[std::size_t(x)]) : std::nullopt;
            b.setPixel(x, y, cell::colour(kind.value_or(cell::rwall)));
        }
    return b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Bitmap picture = level();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseTape(text);
    const ProofCheck check = judgeTape(picture, 1, text, bound);

    if (const TapeError* error = std::get_if<TapeError>(&parsed)) {
        // Refused before a tick: malformed, or beyond a limit.
        if (check.state != ProofCheck::State::doesNotWin || check.ticks != 0 || check.problem.empty()) std::abort();
        if (error->kind == TapeError::Kind::tooLong && check.problem != tooLongWords()) std::abort();
        return 0;
    }
    const Tape& tape = std::get<Tape>(parsed);
    if (tape.totalTicks() > tapeTickLimit) std::abort();
    if (check.ticks > bound || check.ticks > tape.totalTicks()) std::abort();
    if (check.state == ProofCheck::State::noTape) std::abort();
    if (check.state == ProofCheck::State::wins) {
        // The same win with just enough ticks allowed, and none without them.
        const ProofCheck again = judgeTape(picture, 1, text, check.ticks);
        if (again.state != ProofCheck::State::wins || again.ticks != check.ticks) std::abort();
        if (check.ticks > 0 && judgeTape(picture, 1, text, check.ticks - 1).state == ProofCheck::State::wins)
            std::abort();
    }
    return 0;
}
