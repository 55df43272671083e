/*
 * Turns key presses, each tagged with a tick, into tape text with one line per tick and a word per
 * press. Runs of quiet ticks are squeezed into "~N" lines, and an optional comment goes on the
 * first line. tapeWord maps the default bindings to letters with modifier prefixes.
 */
#include "tapewriter.h"

#include <algorithm>

#include "keyslots.h"

std::string tapeWord(const TapeEvent& event) {
    // Terminate ignores modifiers; otherwise Shift adds "e", Ctrl adds "b", both give "eb", and
    // any key other than left, right or up is written as D.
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
            // A single quiet tick is an empty line, not "~1"; 2500000000 quiet ticks give two
            // "~1000000000" lines and one "~500000000".
            lines.push_back(n == 1 ? std::string() : "~" + std::to_string(n));
            quiet -= n;
        }
    };
    std::size_t next = 0;
    // The presses after the last tick belong to line ticks + 1.
    const std::uint64_t lastLine = !events.empty() && events.back().first > ticks ? ticks + 1 : ticks;
    // Events must be in ascending tick order starting at 1, because the cursor advances only on an
    // exact tick match.
    for (std::uint64_t t = 1; t <= lastLine; ++t) {
        std::string line;
        for (; next < events.size() && events[next].first == t; ++next)
            line += (line.empty() ? "" : " ") + tapeWord(events[next].second);
        if (line.empty() && t <= ticks) {
            ++quiet;
            continue;
        }
        flushQuiet();
        lines.push_back(line);
    }
    flushQuiet();
    // With no ticks and no events there is still one line to carry the comment.
    if (lines.empty()) lines.emplace_back();
    if (!comment.empty()) lines[0] += (lines[0].empty() ? "# " : "  # ") + comment;
    std::string text;
    // For example, L at tick 1 and Shift+Ctrl+R at tick 4, with 5 ticks, give "L", "~2", "ebR",
    // "".
    for (const std::string& l : lines) text += l + "\n";
    return text;
}
