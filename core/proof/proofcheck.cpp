#include "proofcheck.h"

#include <filesystem>
#include <variant>

#include "bmpcodec.h"
#include "levelname.h"
#include "runner.h"
#include "replaycommand.h"
#include "replayscreen.h"
#include "tapefile.h"

namespace fs = std::filesystem;

namespace {
std::string ticksWords(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " tick" : " ticks"); }
}  // namespace

ProofCheck judgeTape(const Bitmap& level, std::uint32_t number, const std::string& tapeText, std::uint64_t tickBound,
                     const std::function<bool()>& stop) {
    ProofCheck check;
    check.state = ProofCheck::State::doesNotWin;
    check.counts = countsOfTape(tapeText);
    const auto parsed = parseTape(tapeText);
    if (const auto* err = std::get_if<TapeError>(&parsed)) {
        check.problem = err->beyondLimit() ? err->message : "line " + std::to_string(err->line) + ": " + err->message;
        return check;
    }
    // Only the win message depends on the levels beside it: none are asked for.
    Replay replay(replayScreenWidth, replayScreenHeight);
    replay.world.internallevels = 0;
    replay.host.loadFile = [&level, number](std::uint32_t k) -> std::optional<Bitmap> {
        if (k == number) return level;
        return std::nullopt;
    };
    std::uint64_t asked = 0;
    const ReplayResult r = replay.run(number, std::get<Tape>(parsed), false, [](const std::string&) {}, check.counts,
                                      [&] { return ++asked > tickBound || (stop && stop()); });
    check.ticks = r.ticks;
    if (r.won) check.state = ProofCheck::State::wins;
    else if (r.stopped && asked > tickBound) check.problem = "no win within " + ticksWords(tickBound);
    return check;
}

ProofCheck judgeTapeFile(const Bitmap& level, std::uint32_t number, const std::string& tapePath,
                         const std::function<bool()>& stop) {
    const TapeFile file = readTapeFile(tapePath);
    if (file.state == TapeFile::State::missing) return {};
    if (file.state != TapeFile::State::read) {
        ProofCheck check;
        check.state = ProofCheck::State::doesNotWin;
        check.problem = "the tape " + file.problem();
        return check;
    }
    return judgeTape(level, number, file.text, tapeTickLimit, stop);
}

std::uint32_t levelNumberOfPath(const std::string& levelPath) {
    return levelNumberOfFileName(fs::path(levelPath).filename().string());
}

ProofCheck checkProof(const std::string& levelPath, const std::string& tapePath) {
    const BmpResult read = readBmpFile(levelPath);
    if (!read.bitmap) {
        ProofCheck check;
        check.state = ProofCheck::State::doesNotWin;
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
    return check.problem.empty() ? "does not win" : "does not win (" + check.problem + ")";
}

BestProof bestProof(const Bitmap& level, std::uint32_t number, const std::string& tapePath,
                    const std::optional<std::string>& pending, const std::function<bool()>& stop) {
    BestProof best;
    if (!tapePath.empty()) best.check = judgeTapeFile(level, number, tapePath, stop);
    if (!pending) return best;
    const ProofCheck run = judgeTape(level, number, *pending, tapeTickLimit, stop);
    const bool keptWins = best.check.state == ProofCheck::State::wins;
    const bool runWins = run.state == ProofCheck::State::wins;
    if (best.check.state == ProofCheck::State::noTape || (runWins && (!keptWins || run.ticks < best.check.ticks)))
        best = {run, true};
    return best;
}
