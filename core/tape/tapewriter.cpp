#include "tapewriter.h"

#include <algorithm>

#include "keyslots.h"

std::string tapeWord(const TapeEvent& event) {
    if (event.vk == keyslot::defaults[keyslot::terminate]) return "T";
    std::string word = event.shift ? (event.ctrl ? "eb" : "e") : (event.ctrl ? "b" : "");
    if (event.vk == keyslot::defaults[keyslot::left]) return word + "L";
    if (event.vk == keyslot::defaults[keyslot::right]) return word + "R";
    if (event.vk == keyslot::defaults[keyslot::up]) return word + "U";
    return word + "D";
}

std::string tapeText(const std::vector<std::pair<std::uint64_t, TapeEvent>>& events, std::uint64_t ticks,
                     const std::string& comment) {
    std::vector<std::string> lines;
    std::uint64_t quiet = 0;  // ticks without a key press not yet written
    const auto flushQuiet = [&] {
        while (quiet > 0) {
            const std::uint64_t n = std::min<std::uint64_t>(quiet, 1000000000);  // the most a "~N" holds
            lines.push_back(n == 1 ? std::string() : "~" + std::to_string(n));
            quiet -= n;
        }
    };
    // Lines 1 .. ticks, and line ticks + 1 when a press after the last tick
    // ended the run; only the lines with presses are visited.
    std::uint64_t written = 0;
    for (std::size_t next = 0; next < events.size();) {
        const std::uint64_t line = events[next].first;
        std::string words;
        for (; next < events.size() && events[next].first == line; ++next)
            words += (words.empty() ? "" : " ") + tapeWord(events[next].second);
        quiet += line - 1 - written;
        flushQuiet();
        lines.push_back(words);
        written = line;
    }
    if (ticks > written) quiet += ticks - written;
    flushQuiet();
    if (lines.empty()) lines.emplace_back();
    if (!comment.empty()) lines[0] += (lines[0].empty() ? "# " : "  # ") + comment;
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}
