/*
 * Decides whether a recorded tape wins a level by replaying it with no screen. checkProof reads
 * the tape and level files, then hands them to checkTape. checkTape parses the tape and takes the
 * level number from the file name. It then sets up a RecordingHost that checks which levels exist
 * in the level's folder but can load only the level already in memory, and runs runReplay under a
 * tick limit. describeProof turns the resulting ProofCheck into one short line.
 */
#include "proofcheck.h"

#include <filesystem>
#include <variant>

#include "bmpcodec.h"
#include "boundedread.h"
#include "filelimits.h"
#include "levelname.h"
#include "recordinghost.h"
#include "replaycommand.h"
#include "runner.h"

namespace fs = std::filesystem;

namespace {
constexpr int replayScreenWidth = 1024;  // the replay tool's screen
constexpr int replayScreenHeight = 768;
}  // namespace

bool readTape(const std::string& path, std::string& text) {
    // The read is capped at filelimits::tape bytes, and `text` is left untouched on any failure.
    FileRead read = readBoundedFile(path, filelimits::tape);
    if (!read.ok()) return false;
    text = std::move(read.bytes);
    return true;
}

ProofCheck checkTape(const Bitmap& level, const std::string& levelPath, const std::string& tapeText,
                     std::uint64_t tickLimit) {
    ProofCheck check;
    // Set before any check, so every early return below reports a played failure rather than
    // noTape.
    check.state = ProofCheck::State::doesNotWin;
    auto parsed = parseTape(tapeText);
    if (const auto* err = std::get_if<TapeError>(&parsed)) {
        check.problem = "line " + std::to_string(err->line) + ": " + err->message;
        return check;
    }
    const fs::path path(levelPath);
    const std::uint32_t n = levelNumberOfFileName(path.filename().string());
    fs::path folder = path.parent_path();
    // A bare file name has an empty parent, so "." makes the existence checks look in the working
    // directory.
    if (folder.empty()) folder = ".";

    RecordingHost host;
    World world(host, replayScreenWidth, replayScreenHeight);
    world.internallevels = 0;
    // Only "level<k>.bmp" files that are regular files count, and a filesystem error counts as
    // missing instead of throwing.
    host.fileExists = [folder](std::uint32_t k) {
        std::error_code ec;
        return fs::is_regular_file(folder / ("level" + std::to_string(k) + ".bmp"), ec);
    };
    // Only level n loads, from the bitmap already read; `level` is captured by reference, which
    // holds because runReplay returns before this call does.
    host.loadFile = [&level, n](std::uint32_t k) -> std::optional<Bitmap> {
        if (k == n) return level;
        return std::nullopt;
    };
    // Counts calls of the stop predicate, so with tickLimit 100 the 101st call returns true.
    std::uint64_t asked = 0;
    const ReplayResult r = runReplay(world, host, n, std::get<std::vector<TapeLine>>(parsed), false,
                                     [](const std::string&) {}, countsOfTape(tapeText),
                                     [&] { return ++asked > tickLimit; });
    check.ticks = r.ticks;
    // A win takes precedence; a stop without a win names the limit; a tape that simply ends stays
    // doesNotWin with an empty problem.
    if (r.won) check.state = ProofCheck::State::wins;
    else if (r.stopped) check.problem = "no win within " + std::to_string(tickLimit) + " ticks";
    return check;
}

ProofCheck checkProof(const std::string& levelPath, const std::string& tapePath) {
    std::error_code ec;
    // std::exists with an error code returns false on failure, so a tape that cannot be checked is
    // also treated as no tape.
    if (!fs::exists(tapePath, ec)) return {};
    ProofCheck check;
    check.state = ProofCheck::State::doesNotWin;
    std::string text;
    if (!readTape(tapePath, text)) {
        check.problem = "the tape cannot be read";
        return check;
    }
    BmpResult read = readBmpFile(levelPath);
    if (!read.bitmap) {
        check.problem = "the level cannot be read: " + read.error;
        return check;
    }
    // No tick limit is passed here, so the replay runs until it wins or the tape ends.
    return checkTape(*read.bitmap, levelPath, text);
}

std::string describeProof(const ProofCheck& check) {
    switch (check.state) {
    case ProofCheck::State::noTape: return "no tape";
    case ProofCheck::State::wins: return "wins in " + std::to_string(check.ticks) + " ticks";
    case ProofCheck::State::doesNotWin: break;
    }
    // For example, a stopped run gives "does not win (no win within 100 ticks)".
    return check.problem.empty() ? "does not win" : "does not win (" + check.problem + ")";
}
