#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bitmap.h"
#include "carriedover.h"
#include "tapelimits.h"

// What a tape proves about a level.
struct ProofCheck {
    enum class State { noTape, wins, doesNotWin };
    State state = State::noTape;
    std::uint64_t ticks = 0;  // ticks run: the winning tick when it wins
    CarriedOver counts;       // what the level starts with: what the tape's first line names
    std::string problem;      // why it could not be played to its end (unreadable, malformed, beyond a limit)
};

// The judge: the one place where a tape is replayed for a verdict (the game's
// keeping of proofs, the editor's proof line, tarnholt-replay --check). Plays
// `tapeText` on the picture `level` as tarnholt-replay plays the level file
// numbered `number`, with the counts the command on the tape's first line
// names. A tape beyond the limits of tapelimits.h does not win, and not a
// tick of it is played. With `tickBound` only whether it wins that soon is
// asked (a run not won by then is stopped and does not win); `stop`, asked
// before every tick, abandons the run (it then does not win).
ProofCheck judgeTape(const Bitmap& level, std::uint32_t number, const std::string& tapeText,
                     std::uint64_t tickBound = tapeTickLimit, const std::function<bool()>& stop = {});

// The same for a tape file, read within the byte limit: no file there is
// noTape, a file that cannot be read (a folder, too large) does not win.
ProofCheck judgeTapeFile(const Bitmap& level, std::uint32_t number, const std::string& tapePath,
                         const std::function<bool()>& stop = {});

// The same for both files: the level is numbered from its file name; a level
// file that cannot be read does not win, whether a tape is there or not.
ProofCheck checkProof(const std::string& levelPath, const std::string& tapePath);

// The level number a level file plays as (its name's N for "levelN.bmp", else 1).
std::uint32_t levelNumberOfPath(const std::string& levelPath);

// "wins in N ticks" ("wins in 1 tick"), "does not win" (with the problem, if
// any, in brackets), "no tape".
std::string describeProof(const ProofCheck& check);

// What a level's proof is at the moment: the sooner winning of the tape kept
// at `tapePath` (empty: none) and a won run not yet kept (`pending`);
// failing a win, whichever is there (it does not win); else noTape.
struct BestProof {
    ProofCheck check;
    bool pending = false;  // the pending run is the one meant
};
BestProof bestProof(const Bitmap& level, std::uint32_t number, const std::string& tapePath,
                    const std::optional<std::string>& pending, const std::function<bool()>& stop = {});
