#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's command line. Without options the game starts as always; the
// others are test play of one level file, a tape watched on one, and the
// help and version answers:
//   --play LEVEL.bmp [--lives N] [--bombs N] [--record TAPE.tape]
//   --watch LEVEL.bmp TAPE [--lives N] [--bombs N]
//   --help | --version
// --scale N goes with any of the first three.
struct PlayOptions {
    enum class Mode { game, play, watch, help, version };
    Mode mode = Mode::game;  // no options: the game as always
    std::string level;
    std::string tape;        // --watch: the tape played; --play: --record's file, or empty
    std::optional<std::int32_t> lives;
    std::optional<std::int32_t> bombs;
    std::optional<int> scale;
};

// Every option the program knows, one row each: what the parser accepts and
// what --help lists come from here.
struct OptionRow {
    enum class Id { play, watch, lives, bombs, record, scale, help, version };
    Id id;
    std::string_view name;
    std::string_view operands;  // what it takes, as --help shows it; empty for nothing
    bool takesValue;            // the next argument is its value (--play and --watch
                                // take their files anywhere on the line)
    std::string_view meaning;
};

inline constexpr std::array<OptionRow, 8> optionTable{{
    {OptionRow::Id::play, "--play", "LEVEL.bmp", false,
     "play one level file at once, without title or menu; exit status 0 after a win, else 1"},
    {OptionRow::Id::watch, "--watch", "LEVEL.bmp TAPE", false,
     "play TAPE on the level file (Pause pauses, + and - change the speed); exit status 0 when it wins"},
    {OptionRow::Id::lives, "--lives", "N", true,
     "the lives the level starts with, 0 to 2147483647 (else 3, or the watched tape's)"},
    {OptionRow::Id::bombs, "--bombs", "N", true,
     "the bombs the level starts with, 0 to 2147483647 (else 5, or the watched tape's)"},
    {OptionRow::Id::record, "--record", "TAPE.tape", true,
     "where --play keeps the winning tape (LEVEL with .tape beside it unless given)"},
    {OptionRow::Id::scale, "--scale", "N", true, "draw the game N times larger, 1 to 8"},
    {OptionRow::Id::help, "--help", "", false, "print this help"},
    {OptionRow::Id::version, "--version", "", false, "print the version"},
}};

struct PlayOptionsResult {
    PlayOptions options;
    std::string error;  // one line; empty when the arguments are good
};

// `args` without the program's name. --help or --version anywhere on the
// line is the answer whatever else is there.
PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args);

// What --help and --version print.
std::string helpText();
std::string versionText();

// Where a --play run's winning tape is kept: --record's file, else the level
// file's name with ".tape" for its extension, beside it.
std::string proofPathOf(const PlayOptions& options);
