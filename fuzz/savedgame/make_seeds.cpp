// savedgame_seeds TAPES_DIR OUT_DIR
//
// Writes the saved-game seeds: for a few built-in levels, the game saved after
// the first half of the level's tape (enemies walking, stones falling, smoke
// and blasts under way where the tape has them), as the game's save writes it;
// level 4's also as if played from the level files.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "builtinlevels.h"
#include "recordinghost.h"
#include "runner.h"
#include "savedgame.h"
#include "savedgamestate.h"
#include "tape.h"

namespace {
void write(const std::string& path, const SavedGame& game) {
    const std::vector<std::uint8_t> bytes = encodeSavedGame(game);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: savedgame_seeds TAPES_DIR OUT_DIR\n";
        return 2;
    }
    for (std::uint32_t n : {1u, 4u, 9u, 13u, 17u, 22u, 28u, 30u}) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        std::ifstream in(std::string(argv[1]) + "/level" + number + ".tape");
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = parseTape(text.str());
        if (!std::holds_alternative<Tape>(parsed)) {
            std::cerr << "level " << n << ": no tape\n";
            return 1;
        }
        const Tape& tape = std::get<Tape>(parsed);
        // Halfway: the run stopped after half of the tape's ticks.
        const std::uint64_t half = tape.totalTicks() / 2;
        std::uint64_t ticks = 0;

        Replay replay(1024, 768);
        World& world = replay.world;
        world.internallevels = 1;
        replay.host.builtin = [](std::uint32_t k) { return builtinLevel(k); };
        replay.run(n, tape, false, [](const std::string&) {}, {}, [&] { return ++ticks > half; });

        SavedGame game = captureSavedGame(world);
        write(std::string(argv[2]) + "/builtin-level" + number + "-halfway.hvk", game);
        if (n == 4) {  // the same game as if played from the level files
            game.internallevels = 0;
            write(std::string(argv[2]) + "/external-level" + number + "-halfway.hvk", game);
        }
    }
    return 0;
}
