// tarnholt-replay: plays a level headlessly from a tape of key presses and
// prints the world's state (see README.md for the contract).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bmpcodec.h"
#include "boundedread.h"
#include "filelimits.h"
#include "builtinlevels.h"
#include "checkfolder.h"
#include "levelname.h"
#include "recordinghost.h"
#include "replaycommand.h"
#include "replayscreen.h"
#include "runner.h"
#include "savedgamestate.h"
#include "tape.h"
#include "tapeload.h"
#include "world.h"

namespace {

constexpr const char* usageText =
    "usage: tarnholt-replay [--trace] [--lives N] [--bombs N] LEVEL.bmp [TAPE]\n"
    "       tarnholt-replay [--trace] [--lives N] [--bombs N] --builtin N [TAPE]\n"
    "       tarnholt-replay [--trace] --saved FILE.hvk [TAPE]\n"
    "       tarnholt-replay --check DIR\n"
    "       tarnholt-replay -h | --help | --version\n";

// Exit code 2 marks a bad command line, as badInput does for bad input; main returns 0 for a won
// level or for help, and 1 for a level not won.
int usage() {
    std::cerr << usageText;
    return 2;
}

int badInput(const std::string& what) {
    std::cerr << "tarnholt-replay: " << what << "\n";
    return 2;
}

// The whole file through the bounded reader; on a refusal, why, as the
// message of a bad input names it.
bool readInput(const std::string& path, std::size_t limit, std::string& text, std::string& why) {
    // The bytes are moved into text only when nothing was refused. Any refusal other than the two
    // named ones gets "cannot be read".
    FileRead read = readBoundedFile(path, limit);
    switch (read.refusal) {
    case FileRead::Refusal::none: text = std::move(read.bytes); return true;
    case FileRead::Refusal::notRegularFile: why = "not a regular file"; break;
    case FileRead::Refusal::tooLarge: why = "larger than " + std::to_string(limit) + " bytes"; break;
    default: why = "cannot be read"; break;
    }
    return false;
}

bool parseBuiltinNumber(const std::string& s, std::uint32_t& n) {
    // One or two decimal digits only, so "007" and "+5" are rejected. n may already be written
    // when false is returned.
    if (s.empty() || s.size() > 2) return false;
    n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + std::uint32_t(c - '0');
    }
    return n >= 1 && n <= 30;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Anywhere on the line, these answer on standard output (the first one given).
    for (const std::string& a : args) {
        if (a == "-h" || a == "--help" || a == "--version") {
            std::cout << (a == "--version" ? "tarnholt-replay 7.0\n" : usageText);
            return 0;
        }
    }
    // --check is recognised only as the first argument and takes exactly one folder.
    if (!args.empty() && args[0] == "--check") {
        if (args.size() != 2) return usage();
        return checkFolder(args[1], std::cout, std::cerr);
    }
    bool trace = false;
    CarriedOver carried;
    // The options come first, in any order; each at most once.
    bool livesGiven = false, bombsGiven = false;
    // Options are read only at the front. After the first other argument, a later "--trace" is
    // taken as a level or tape path.
    while (!args.empty() && (args[0] == "--trace" || args[0] == "--lives" || args[0] == "--bombs")) {
        const std::string option = args[0];
        args.erase(args.begin());
        if (option == "--trace") {
            if (trace) return usage();
            trace = true;
            continue;
        }
        // given and count are bound to the option's own flag and field. A repeated option, or one
        // with no value after it, is a usage error.
        bool& given = option == "--lives" ? livesGiven : bombsGiven;
        if (given || args.empty()) return usage();
        given = true;
        std::int32_t& count = option == "--lives" ? carried.lives : carried.bombs;
        if (!parseCount(args[0], count))
            return badInput(option + " \"" + args[0] + "\" is not a number from 0 to 2147483647");
        args.erase(args.begin());
    }
    bool builtin = false;
    bool saved = false;
    std::string level;
    // --builtin or --saved may only follow the options; it changes LEVEL into a level number or a
    // saved-game file.
    if (!args.empty() && (args[0] == "--builtin" || args[0] == "--saved")) {
        builtin = args[0] == "--builtin";
        saved = !builtin;
        args.erase(args.begin());
    }
    // A saved game brings its own lives and bombs.
    if (saved && (livesGiven || bombsGiven)) return usage();
    if (args.empty() || args.size() > 2) return usage();
    level = args[0];
    const std::string tapePath = args.size() == 2 ? args[1] : std::string();

    // The game's mid-end without a window.
    Replay replay(replayScreenWidth, replayScreenHeight);
    RecordingHost& host = replay.host;
    World& world = replay.world;
    std::uint32_t n = 1;
    std::optional<Bitmap> picture;

    if (saved) {
        // As the game's Load: the file restored into the world, then the
        // level start in restoring mode.
        std::string bytes, why;
        if (!readInput(level, maxSavedGameBytes, bytes, why)) return badInput(level + ": " + why);
        const SavedGameResult decoded =
            decodeSavedGame(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (!decoded.game) return badInput(level + ": not a whole saved game: " + decoded.error);
        restoreSavedGame(world, *decoded.game);
        n = world.levelnumber;
        if (world.internallevels == 1) {
            host.builtin = [](std::uint32_t k) { return builtinLevel(k); };
        } else {
            // The game's levels folder as seen from its save folder.
            std::filesystem::path folder = std::filesystem::path(level).parent_path();
            if (folder.empty()) folder = ".";
            folder = folder / ".." / "levels";
            auto levelFile = [folder](std::uint32_t k) { return folder / ("level" + std::to_string(k) + ".bmp"); };
            host.fileExists = [levelFile](std::uint32_t k) {
                std::error_code ec;
                return std::filesystem::is_regular_file(levelFile(k), ec);
            };
            // Each level requested is read from disk again, whenever it is asked for.
            host.loadFile = [levelFile](std::uint32_t k) { return readBmpFile(levelFile(k).string()).bitmap; };
        }
    } else if (builtin) {
        if (!parseBuiltinNumber(level, n)) return badInput("built-in level \"" + level + "\" is not a number from 1 to 30");
        // builtinLevel returning nothing for a valid number is taken to mean no built-in levels
        // are present.
        if (!builtinLevel(n)) return badInput("no built-in levels yet");
        world.internallevels = 1;
        host.builtin = [](std::uint32_t k) { return builtinLevel(k); };
    } else {
        BmpResult read = readBmpFile(level);
        if (!read.bitmap) return badInput(level + ": " + read.error);
        picture = std::move(read.bitmap);
        const std::filesystem::path path(level);
        n = levelNumberOfFileName(path.filename().string());
        std::filesystem::path folder = path.parent_path();
        if (folder.empty()) folder = ".";
        world.internallevels = 0;
        host.fileExists = [folder](std::uint32_t k) {
            std::error_code ec;
            return std::filesystem::is_regular_file(folder / ("level" + std::to_string(k) + ".bmp"), ec);
        };
        // Other level files are only checked for existence. Loading returns just the picture
        // already read, for number n, and nothing for any other number. picture is captured by
        // reference and stays alive in main until the run ends.
        host.loadFile = [&picture, n](std::uint32_t k) -> std::optional<Bitmap> {
            if (k == n) return picture;
            return std::nullopt;
        };
    }

    // Within the limits every program keeps (tapelimits.h): beyond them the
    // tape is refused before a tick is played.
    Tape tape;
    // Without a tape path the run uses an empty Tape.
    if (!tapePath.empty()) {
        LoadedTape loaded = loadTapeFile(tapePath);
        if (!loaded.loaded()) return badInput(loaded.errorText(tapePath));
        tape = std::move(loaded.tape);
    }

    const auto print = [](const std::string& dump) { std::fwrite(dump.data(), 1, dump.size(), stdout); };
    // The saved-game world is already restored, so it uses runPrepared; the other modes start the
    // level fresh with the carried lives and bombs.
    const ReplayResult r =
        saved ? replay.runPrepared(n, tape, trace, print) : replay.run(n, tape, trace, print, carried);
    // The dumps go through stdout's own buffer, which is flushed before the exit code is returned.
    std::fflush(stdout);
    return r.won ? 0 : 1;
}
