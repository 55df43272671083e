/*
 * Builds the replay command carried on a kept proof's first line, naming the level and the tape
 * relative to the game folder.
 */
#include "proofcommand.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
fs::path resolved(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    // If no absolute path can be formed, the path is only tidied lexically; otherwise existing
    // parts are resolved through links by weakly_canonical.
    if (ec) return fs::path(path).lexically_normal();
    const fs::path real = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : real;
}
}  // namespace

std::string pathFromFolder(const std::string& path, const std::string& folder) {
    const fs::path relative = resolved(path).lexically_proximate(resolved(folder));
    // An empty relative result falls back to the path as it was given.
    return relative.empty() ? path : relative.generic_string();
}

ReplayCommand proofCommand(const std::string& levelPath, const std::string& tapePath, const CarriedOver& counts,
                           const std::string& gameFolder) {
    return ReplayCommand{pathFromFolder(levelPath, gameFolder), 0, counts, pathFromFolder(tapePath, gameFolder)};
}
