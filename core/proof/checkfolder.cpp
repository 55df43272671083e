/*
 * Checks each level file of a folder against the tape beside it and prints one row per name. The
 * listing splits entries into exact levelN.bmp files, folders with such names, and lookalikes.
 * Lookalikes are printed first, then level numbers in ascending order, including the first missing
 * number when levels lie beyond it. The status is 0 when every row is well and 1 when any is
 * skipped, missing or does not win. It is 2 when the folder cannot be listed or holds nothing
 * level-like.
 */
#include "checkfolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>

#include "levelname.h"
#include "proofcheck.h"

namespace fs = std::filesystem;

namespace {
// What the folder holds under level names.
struct Listing {
    std::map<std::uint32_t, fs::path> levels;   // exactly levelN.bmp, not a folder: the game counts them
    std::map<std::uint32_t, fs::path> folders;  // folders named levelN.bmp: the game does not
    std::vector<std::string> lookalikes;        // "level", digits, ".bmp" in any case, but no name the game reads
};

std::string lowered(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool looksLikeALevel(const std::string& name) {
    const std::string n = lowered(name);
    // The length test demands at least one character between "level" and ".bmp" (5 + 4 = 9), and
    // the rest demands digits. So "LEVEL007.BMP" passes, but "level.bmp" does not.
    if (n.size() <= 9 || !n.starts_with("level") || !n.ends_with(".bmp")) return false;
    return std::all_of(n.begin() + 5, n.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

Listing list(const fs::path& folder, std::error_code& ec) {
    Listing listing;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        const std::uint32_t n = levelNumberOfFileName(name);
        std::error_code fileEc;
        // Only a name that rebuilds exactly from its number counts, so leading zeros or upper case
        // fall to the lookalike test. A failed directory check counts the entry as a file.
        if (name == "level" + std::to_string(n) + ".bmp")
            (e.is_directory(fileEc) ? listing.folders : listing.levels).emplace(n, e.path());
        else if (looksLikeALevel(name))
            listing.lookalikes.push_back(name);
    }
    std::sort(listing.lookalikes.begin(), listing.lookalikes.end());
    return listing;
}

std::string levelName(std::uint32_t n) { return "level" + std::to_string(n) + ".bmp"; }

// What a level file's tape proves; a level that cannot be read proves
// nothing, with a tape or without.
ProofCheck checkLevel(const fs::path& level) {
    std::error_code ec;
    if (!fs::is_regular_file(level, ec)) {
        ProofCheck check;
        check.state = ProofCheck::State::doesNotWin;
        check.problem = "the level is not a regular file";
        return check;
    }
    fs::path tape = level;
    // The tape is looked for beside the level under the same stem: level3.bmp goes with
    // level3.tape.
    tape.replace_extension(".tape");
    return checkProof(level.string(), tape.string());
}
}  // namespace

int checkFolder(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << "tarnholt-replay: " << folder << ": not a folder\n";
        return 2;
    }
    const Listing listing = list(folder, ec);
    if (ec) {
        err << "tarnholt-replay: " << folder << ": cannot be read: " << ec.message() << "\n";
        return 2;
    }
    if (listing.levels.empty() && listing.folders.empty() && listing.lookalikes.empty()) {
        err << "tarnholt-replay: " << folder << ": no levelN.bmp in it\n";
        return 2;
    }
    // The game plays from level 1 up to the first number without a file.
    std::uint32_t gap = 1;
    while (listing.levels.contains(gap)) ++gap;
    std::uint32_t last = 0;
    if (!listing.levels.empty()) last = listing.levels.rbegin()->first;
    if (!listing.folders.empty()) last = std::max(last, listing.folders.rbegin()->first);
    // The gap gets a row only when some level or folder number lies above it. Levels 1, 2 and 4
    // give gap 3 and last 4, so level3.bmp is reported missing. Levels 1 and 2 alone give gap 3
    // and last 2, and no such row.
    const bool gapShown = gap < last;

    // The first column is as wide as the longest name shown, but at least the header's five
    // characters. Two spaces follow it before the proof.
    std::size_t width = 5;
    for (const std::string& name : listing.lookalikes) width = std::max(width, name.size());
    for (const auto& in : {listing.levels, listing.folders})
        for (const auto& [n, path] : in) width = std::max(width, levelName(n).size());
    if (gapShown) width = std::max(width, levelName(gap).size());
    const auto row = [&](const std::string& level, const std::string& proof) {
        out << level << std::string(width + 2 - level.size(), ' ') << proof << std::endl;  // at once
    };

    row("level", "proof");
    bool allWell = true;
    for (const std::string& name : listing.lookalikes) {
        row(name, "skipped: not a name the game reads (levelN.bmp, N without leading zeros)");
        allWell = false;
    }
    std::vector<std::uint32_t> numbers;
    for (const auto& in : {listing.levels, listing.folders})
        for (const auto& [n, path] : in) numbers.push_back(n);
    // A folder standing at the gap already has its row; otherwise the gap is added here so it is
    // reported as missing.
    if (gapShown && !listing.folders.contains(gap)) numbers.push_back(gap);
    std::sort(numbers.begin(), numbers.end());
    for (const std::uint32_t n : numbers) {
        // When the gap is a folder, the folder row itself carries the note that the game stops
        // there.
        const std::string stops = n == gap ? "; the game stops here" : "";
        if (listing.folders.contains(n)) {
            row(levelName(n), "skipped: a folder, not a level" + stops);
            allWell = false;
        } else if (!listing.levels.contains(n)) {
            row(levelName(n), "missing: the game stops here");
            allWell = false;
        } else {
            const ProofCheck check = checkLevel(listing.levels.at(n));
            // Among the proof states, only doesNotWin fails the folder; any other state is printed
            // but keeps the status at 0.
            if (check.state == ProofCheck::State::doesNotWin) allWell = false;
            row(levelName(n), describeProof(check));
        }
    }
    return allWell ? 0 : 1;
}
