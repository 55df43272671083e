#pragma once

#include <string>

#include "gamelevels.h"
#include "playoptions.h"

// The one level file of --play and --watch, read before the window opened,
// numbered from its file name as tarnholt-replay numbers it. A won run's tape
// goes to --record's file, else beside the level; its command names both as
// from the game's folder `gameFolder`, where it replays.
class OneLevelFile : public LevelSource {
public:
    OneLevelFile(const PlayOptions& options, Bitmap level, std::string gameFolder);

    std::uint32_t number() const { return number_; }

    // The level is one of a set in the making: its win says the level was
    // passed, never that all were, so the level after it counts as there
    // (test play ends before it is asked for).
    bool levelFileExists(std::uint32_t n) const override;
    std::optional<Bitmap> loadLevelFile(std::uint32_t n) const override;
    Recording recordingOf(std::uint32_t n, CarriedOver counts) const override;

private:
    std::string path_;
    std::string proofPath_;
    std::string gameFolder_;
    Bitmap level_;
    std::uint32_t number_;
};
