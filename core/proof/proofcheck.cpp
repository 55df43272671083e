/*
 * Turns a tape into a ProofCheck by running the replay engine on one level picture. It also wraps
 * that check for tape text, tape files and level files, and gives the one-line description shown
 * to users. judgeLoaded does the replay; the other entry points load their input and pass it to
 * it.
 */
#include "proofcheck.h"

#include <filesystem>
#include <variant>

#include "bmpcodec.h"
#include "levelname.h"
#include "runner.h"
#include "replaycommand.h"
#include "replayscreen.h"

namespace fs = std::filesystem;

namespace {
std::string ticksWords(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " tick" : " ticks"); }
}  // namespace

ProofCheck judgeLoaded(const Bitmap& level, std::uint32_t number, const LoadedTape& tape, std::uint64_t tickBound,
                       const std::function<bool()>& stop) {
    ProofCheck check;
    check.state = ProofCheck::State::doesNotWin;
    check.counts = tape.counts;
    // The counts are still copied from the tape, so a refused tape reports what it named.
    if (!tape.loaded()) {
        check.failure = ProofCheck::Failure::unplayable;
        check.fault = tape.fault;
        check.faultLine = tape.line;
        check.problem = tape.reason();
        return check;
    }
    // Only the win message depends on the levels beside it: none are asked for.
    Replay replay(replayScreenWidth, replayScreenHeight);
    replay.world.internallevels = 0;
    // Only the number being judged gets the picture; a request for any other level gets nothing.
    replay.host.loadFile = [&level, number](std::uint32_t k) -> std::optional<Bitmap> {
        if (k == number) return level;
        return std::nullopt;
    };
    std::uint64_t asked = 0;
    std::optional<std::uint64_t> death;   // the ticks run when the player was first found dead
    // Records the first tick count at which the phase is phase_life_lost. It is called before each
    // tick and once after the run, so a death on the last tick is still caught.
    const auto noteDeath = [&](std::uint64_t ticks) {
        if (!death && replay.world.phase == phase_life_lost) death = ticks;
    };
    const ReplayResult r = replay.run(number, tape.tape, false, [](const std::string&) {}, check.counts, [&] {
        noteDeath(asked);
        // Counts the calls: with tickBound 5, calls 1 to 5 go on and the sixth stops, so at most 5
        // ticks run.
        return ++asked > tickBound || (stop && stop());
    });
    noteDeath(r.ticks);
    check.ticks = r.ticks;
    if (r.won) {
        check.state = ProofCheck::State::wins;
    } else if (death) {
        check.failure = ProofCheck::Failure::dies;
        check.ticks = *death;
        check.problem = "the player dies at tick " + std::to_string(*death);
    } else if (r.stopped && asked > tickBound) {
        check.failure = ProofCheck::Failure::cutShort;
        check.problem = "no win within " + ticksWords(tickBound);
    } else {
        check.failure = ProofCheck::Failure::endsUnwon;
    }
    return check;
}

ProofCheck judgeTape(const Bitmap& level, std::uint32_t number, const std::string& tapeText, std::uint64_t tickBound,
                     const std::function<bool()>& stop) {
    return judgeLoaded(level, number, loadTapeText(tapeText), tickBound, stop);
}

ProofCheck judgeTapeFile(const Bitmap& level, std::uint32_t number, const std::string& tapePath,
                         const std::function<bool()>& stop) {
    const LoadedTape tape = loadTapeFile(tapePath);
    // A missing file gives the default ProofCheck, whose state is noTape.
    if (tape.fault == LoadedTape::Fault::missing) return {};
    return judgeLoaded(level, number, tape, tapeTickLimit, stop);
}

std::uint32_t levelNumberOfPath(const std::string& levelPath) {
    // Only the file name counts; the folders around it play no part.
    return levelNumberOfFileName(fs::path(levelPath).filename().string());
}

ProofCheck checkProof(const std::string& levelPath, const std::string& tapePath) {
    const BmpResult read = readBmpFile(levelPath);
    if (!read.bitmap) {
        ProofCheck check;
        check.state = ProofCheck::State::doesNotWin;
        check.failure = ProofCheck::Failure::levelUnreadable;
        check.problem = "the level cannot be read: " + read.error;
        return check;
    }
    return judgeTapeFile(*read.bitmap, levelNumberOfPath(levelPath), tapePath);
}

std::string describeProof(const ProofCheck& check) {
    switch (check.state) {
    case ProofCheck::State::noTape: return "no tape";
    case ProofCheck::State::wins: return "wins in " + ticksWords(check.ticks);
    case ProofCheck::State::doesNotWin: break;
    }
    // Without a problem this gives "does not win"; with one, "does not win (the player dies at
    // tick 40)".
    return check.problem.empty() ? "does not win" : "does not win (" + check.problem + ")";
}
