/*
 * Checks before a run begins whether its tape may later be kept at the target. The writer's own
 * checks must pass, the folder must exist, and any tape already there must name this level. Only a
 * file that reads and carries a command is looked at further; anything else passes.
 */
#include "recordtarget.h"

#include <filesystem>
#include <system_error>

#include "replaycommand.h"
#include "tapeload.h"
#include "tapewrite.h"

namespace fs = std::filesystem;

namespace {
fs::path resolved(const fs::path& path) {
    std::error_code ec;
    fs::path full = fs::weakly_canonical(path, ec);
    // If canonical resolution fails, the absolute path is normalised lexically, so two spellings
    // of one file can still match.
    return ec ? fs::absolute(path, ec).lexically_normal() : full;
}

bool sameFile(const fs::path& a, const fs::path& b) { return resolved(a) == resolved(b); }
}  // namespace

std::string recordTargetProblem(const std::string& tapePath, const std::string& levelPath,
                                const std::string& gameFolder) {
    if (std::string problem = tapeTargetProblem(tapePath); !problem.empty()) return problem;
    fs::path folder = fs::path(tapePath).parent_path();
    // A bare name such as level1.tape has no parent, which means the current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "its folder " + folder.string() + " does not exist";
    const LoadedTape there = loadTapeFile(tapePath);
    // A file that does not read was either missing or already refused by tapeTargetProblem, so
    // there is nothing to compare.
    if (!there.read()) return {};
    const std::optional<ReplayCommand> command = commandOfTape(there.text);
    // A tape whose command names neither a file nor a built-in level protects no level.
    if (!command || (command->level.empty() && command->builtin == 0)) return {};
    if (command->level.empty())
        return "the tape there proves built-in level " + std::to_string(command->builtin) + ", not " + levelPath;
    const fs::path named(command->level);
    // The named level counts as this one whether it is read from the game folder or from the
    // current folder.
    if (sameFile(fs::path(gameFolder) / named, levelPath) || sameFile(named, levelPath)) return {};
    return "the tape there proves another level, " + command->level;
}
