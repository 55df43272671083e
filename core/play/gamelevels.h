#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bitmap.h"
#include "replaycommand.h"

// Where a won run's tape is kept, and the level it proves (the old tape
// there is played on it to see whether it still wins).
struct ProofHome {
    std::string tapePath;
    std::string levelPath;
    Bitmap level;
};

// Where the external levels come from: the levels folder next to the program,
// one level file given on the command line, or the files beside a replayed
// level. The mid-end reads its levels and records their runs through this and
// knows nothing else of the source.
class LevelSource {
public:
    virtual ~LevelSource() = default;

    // Whether level n is there: the win message and Enter after a win go on
    // to it when it is.
    virtual bool levelFileExists(std::uint32_t n) const = 0;
    // Level n's picture; nothing when it is missing or cannot be read.
    virtual std::optional<Bitmap> loadLevelFile(std::uint32_t n) const = 0;

    // How a run of level n begun with `counts` is replayed, and where its
    // winning tape is kept (nowhere when the level cannot be read).
    struct Recording {
        ReplayCommand command;
        std::optional<ProofHome> home;
    };
    virtual Recording recordingOf(std::uint32_t n, CarriedOver counts) const = 0;
};
