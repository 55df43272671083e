#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "bitmap.h"
#include "carriedover.h"
#include "tapelimits.h"
#include "tapeload.h"

// What a tape proves about a level.
struct ProofCheck {
    enum class State { noTape, wins, doesNotWin };
    // Why a tape does not win.
    enum class Failure {
        none,
        unplayable,       // the tape cannot be played at all: `fault` says why
        levelUnreadable,  // the level file cannot be read
        dies,             // the player dies, at tick `ticks`
        endsUnwon,        // the tape ends after `ticks` ticks with the level not won
        cutShort,         // not won within the ticks asked for
    };
    State state = State::noTape;
    std::uint64_t ticks = 0;  // ticks run: the winning tick when it wins, the tick of the death when it dies
    CarriedOver counts;       // what the level starts with: what the tape's first line names
    Failure failure = Failure::none;
    LoadedTape::Fault fault = LoadedTape::Fault::none;  // unplayable: why
    int faultLine = 0;        // unplayable for a malformed line or the tick limit: that line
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
// The same for a tape already loaded (a refused one does not win).
ProofCheck judgeLoaded(const Bitmap& level, std::uint32_t number, const LoadedTape& tape,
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
