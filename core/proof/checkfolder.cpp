#include "checkfolder.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "levelname.h"
#include "proofcheck.h"

namespace fs = std::filesystem;

namespace {
// The levels of the folder, by number: the files named exactly levelN.bmp.
std::vector<std::pair<std::uint32_t, fs::path>> levelFiles(const fs::path& folder, std::error_code& ec) {
    std::vector<std::pair<std::uint32_t, fs::path>> levels;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        const std::uint32_t n = levelNumberOfFileName(name);
        std::error_code fileEc;
        if (name == "level" + std::to_string(n) + ".bmp" && e.is_regular_file(fileEc)) levels.emplace_back(n, e.path());
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}
}  // namespace

int checkFolder(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << "tarnholt-replay: " << folder << ": not a folder\n";
        return 2;
    }
    const auto levels = levelFiles(folder, ec);
    if (ec) {
        err << "tarnholt-replay: " << folder << ": cannot be read: " << ec.message() << "\n";
        return 2;
    }
    if (levels.empty()) {
        err << "tarnholt-replay: " << folder << ": no levelN.bmp in it\n";
        return 2;
    }
    std::size_t width = 5;
    for (const auto& [n, path] : levels) width = std::max(width, path.filename().string().size());
    const auto row = [&](const std::string& level, const std::string& proof) {
        out << level << std::string(width + 2 - level.size(), ' ') << proof << "\n";
    };
    row("level", "proof");
    bool allWin = true;
    for (const auto& [n, path] : levels) {
        fs::path tape = path;
        tape.replace_extension(".tape");
        const ProofCheck check = checkProof(path.string(), tape.string());
        if (check.state == ProofCheck::State::doesNotWin) allWin = false;
        row(path.filename().string(), describeProof(check));
    }
    return allWin ? 0 : 1;
}
