/*
 * Writes a tarnholt-replay command as the comment of a tape's first line and reads it back.
 * replayCommandLine quotes paths with shellWord, and withReplayCommand swaps out whatever comment
 * was there. commandOfTape splits the comment with shellWords, a small shell splitter, and fills a
 * ReplayCommand, leaving defaults for anything not named. countsOfTape keeps only the counts.
 */
#include "replaycommand.h"

#include <sstream>
#include <vector>

namespace {
std::string shellWord(const std::string& word) {
    // Words made only of these characters pass unquoted. Others go in single quotes, with an inner
    // quote written as '\'' (close, escaped quote, reopen): it's becomes 'it'\''s'. An empty word
    // becomes ''.
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                                "0123456789_-./+,:@%") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

bool parseCount(const std::string& s, std::int32_t& n) {
    // More than 10 digits is refused before the loop, so the int64 holds at most 9999999999 and
    // cannot overflow.
    if (s.empty() || s.size() > 10) return false;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Leading zeros are accepted; on failure n is left as it was.
    if (v > INT32_MAX) return false;
    n = std::int32_t(v);
    return true;
}

std::string replayCommandLine(const ReplayCommand& command) {
    // From the game's folder, where the tool ships beside the game and the
    // paths start, the line runs as it is pasted.
    std::string line = "./tarnholt-replay --lives " + std::to_string(command.counts.lives) + " --bombs " +
                       std::to_string(command.counts.bombs) + " ";
    // A non-empty level is named instead of any builtin number.
    line += command.level.empty() ? "--builtin " + std::to_string(command.builtin) : shellWord(command.level);
    if (!command.tape.empty()) line += " " + shellWord(command.tape);
    return line;
}

std::string withReplayCommand(const std::string& tapeText, const ReplayCommand& command) {
    // An empty tape has no tick; the command's line would be one.
    if (tapeText.empty()) return tapeText;
    const auto end = tapeText.find('\n');
    std::string first = tapeText.substr(0, end);
    // A tape of one line with no line feed gets one added.
    const std::string rest = end == std::string::npos ? std::string("\n") : tapeText.substr(end);
    // Drops the old comment and then trailing blanks; a line that held only a comment gets "# "
    // with no tick before it.
    if (const auto hash = first.find('#'); hash != std::string::npos) first.erase(hash);
    while (!first.empty() && (first.back() == ' ' || first.back() == '\t')) first.pop_back();
    // For example, "12  # old" becomes "12  # ./tarnholt-replay --lives 3 ...".
    return first + (first.empty() ? "# " : "  # ") + replayCommandLine(command) + rest;
}

namespace {
// The words of a shell line: blanks split them, 'single quotes' and
// "double quotes" hold blanks, a backslash outside single quotes takes the
// next character as it is.
std::vector<std::string> shellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == '\'') {
            if (c == '\'') quote = 0;
            else word += c;
        } else if (c == '\\' && i + 1 < line.size() && !(quote == '"' && line[i + 1] != '"' && line[i + 1] != '\\')) {
            word += line[++i];
            inWord = true;
        } else if (quote == '"') {
            if (c == '"') quote = 0;
            else word += c;
        } else if (c == '\'' || c == '"') {
            // Opening a quote starts a word, so "" yields an empty word.
            quote = c;
            inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // A quote never closed still ends its word at the end of the line.
    if (inWord) words.push_back(word);
    return words;
}
}  // namespace

std::optional<ReplayCommand> commandOfTape(const std::string& tapeText) {
    const std::string first = tapeText.substr(0, tapeText.find('\n'));
    const auto hash = first.find('#');
    if (hash == std::string::npos) return std::nullopt;
    const std::vector<std::string> words = shellWords(first.substr(hash + 1));
    // The tool by its name or by a path to it.
    const auto isTool = [](const std::string& w) {
        const std::string name = "tarnholt-replay";
        // The slash is required, so a longer name that merely ends in the tool's name does not
        // match.
        return w == name || (w.size() > name.size() && w.ends_with("/" + name));
    };
    if (words.empty() || !isTool(words[0])) return std::nullopt;
    ReplayCommand command;
    std::vector<std::string> operands;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        // A valued option given as the last word has no value and is dropped. A value that does
        // not parse leaves the default in place.
        const bool valued = w == "--lives" || w == "--bombs" || w == "--builtin";
        if (valued && i + 1 < words.size()) {
            const std::string& value = words[++i];
            if (w == "--lives") parseCount(value, command.counts.lives);
            if (w == "--bombs") parseCount(value, command.counts.bombs);
            std::int32_t n = 0;
            if (w == "--builtin" && parseCount(value, n)) command.builtin = std::uint32_t(n);
        } else if (!w.starts_with("--")) {
            operands.push_back(w);
        }
    }
    std::size_t next = 0;
    // With a nonzero --builtin the first operand is the tape, not a level; --builtin 0 counts as
    // unset.
    if (command.builtin == 0 && next < operands.size()) command.level = operands[next++];
    if (next < operands.size()) command.tape = operands[next];
    return command;
}

CarriedOver countsOfTape(const std::string& tapeText) {
    const std::optional<ReplayCommand> command = commandOfTape(tapeText);
    // A tape without a command gives the default CarriedOver.
    return command ? command->counts : CarriedOver{};
}
