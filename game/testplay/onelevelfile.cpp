/*
 * Serves one level file that is already in memory as the game's level source. Only its own number
 * loads, and the next number merely counts as present. Any level's recording is the proof command
 * plus the place where the proof is kept. The number comes from the file name alone, whatever its
 * folder.
 */
#include "onelevelfile.h"

#include <filesystem>

#include "levelname.h"
#include "proofcommand.h"

OneLevelFile::OneLevelFile(const PlayOptions& options, Bitmap level, std::string gameFolder)
    : path_(options.level),
      proofPath_(proofPathOf(options)),
      gameFolder_(std::move(gameFolder)),
      level_(std::move(level)),
      number_(levelNumberOfFileName(std::filesystem::path(options.level).filename().string()))
{
}

bool OneLevelFile::levelFileExists(std::uint32_t n) const
{
    return n == number_ || n == number_ + 1;
}

std::optional<Bitmap> OneLevelFile::loadLevelFile(std::uint32_t n) const
{
    if (n != number_)
        return std::nullopt;
    // Each call returns a copy of the bitmap, so level_ stays available for later runs and for the
    // proof home.
    return level_;
}

LevelSource::Recording OneLevelFile::recordingOf(std::uint32_t, CarriedOver counts) const
{
    // The level number is ignored, so every recording points at the same level file and proof
    // path.
    return {proofCommand(path_, proofPath_, counts, gameFolder_), ProofHome{proofPath_, path_, level_}};
}
