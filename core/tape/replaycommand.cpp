#include "replaycommand.h"

#include <sstream>
#include <vector>

namespace {
std::string shellWord(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                                "0123456789_-./+,:@%") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

bool parseCount(const std::string& s, std::int32_t& n) {
    if (s.empty() || s.size() > 10) return false;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > INT32_MAX) return false;
    n = std::int32_t(v);
    return true;
}

std::string replayCommandLine(const ReplayCommand& command) {
    std::string line = "tarnholt-replay --lives " + std::to_string(command.counts.lives) + " --bombs " +
                       std::to_string(command.counts.bombs) + " ";
    line += command.level.empty() ? "--builtin " + std::to_string(command.builtin) : shellWord(command.level);
    if (!command.tape.empty()) line += " " + shellWord(command.tape);
    return line;
}

std::string withReplayCommand(const std::string& tapeText, const ReplayCommand& command) {
    // An empty tape has no tick; the command's line would be one.
    if (tapeText.empty()) return tapeText;
    const auto end = tapeText.find('\n');
    std::string first = tapeText.substr(0, end);
    const std::string rest = end == std::string::npos ? std::string("\n") : tapeText.substr(end);
    if (const auto hash = first.find('#'); hash != std::string::npos) first.erase(hash);
    while (!first.empty() && (first.back() == ' ' || first.back() == '\t')) first.pop_back();
    return first + (first.empty() ? "# " : "  # ") + replayCommandLine(command) + rest;
}

CarriedOver countsOfTape(const std::string& tapeText) {
    CarriedOver counts;
    const std::string first = tapeText.substr(0, tapeText.find('\n'));
    const auto hash = first.find('#');
    if (hash == std::string::npos) return counts;
    std::istringstream in(first.substr(hash + 1));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // The tool by its name or by a path to it.
    const auto isTool = [](const std::string& w) {
        const std::string name = "tarnholt-replay";
        return w == name || (w.size() > name.size() && w.ends_with("/" + name));
    };
    if (words.empty() || !isTool(words[0])) return counts;
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        if (words[i] == "--lives") parseCount(words[i + 1], counts.lives);
        if (words[i] == "--bombs") parseCount(words[i + 1], counts.bombs);
    }
    return counts;
}
