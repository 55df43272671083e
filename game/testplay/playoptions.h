#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The game's only command-line options: test play of one level file, and
// watching a tape played on one.
//   --play LEVEL.bmp [--lives N] [--bombs N] [--record TAPE]
//   --watch LEVEL.bmp TAPE [--lives N] [--bombs N]
struct PlayOptions {
    enum class Mode { game, play, watch };
    Mode mode = Mode::game;  // no options: the game as always
    std::string level;
    std::string tape;        // --watch: the tape played; --play: --record's file, or empty
    std::optional<std::int32_t> lives;
    std::optional<std::int32_t> bombs;
};

struct PlayOptionsResult {
    PlayOptions options;
    std::string error;  // one line; empty when the arguments are good
};

// `args` without the program's name.
PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args);

// Where a --play run's winning tape is kept: --record's file, else the level
// file's name with ".tape" for its extension, beside it.
std::string proofPathOf(const PlayOptions& options);
