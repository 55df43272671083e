/*
 * Parses tape text into a Tape. scanLines splits the text at newlines, cuts comments and turns
 * each line into its presses plus a tick count (1, or N for a lone "~N"), handing them to a
 * callback. parseTape's callback checks the tick limit and feeds Tape::addLine, which folds quiet
 * lines into the step before them. isTapeText runs the same scan with a callback that keeps
 * nothing. Tape::events slices the one shared press list using the step ends that addLine records.
 */
#include "tape.h"

#include <optional>
#include <string_view>

#include "keyslots.h"
#include "readabletext.h"
#include "tapelimits.h"

namespace {
constexpr std::uint32_t maxRepeat = 1000000000;  // the most one "~N" line holds

// Maps a direction letter to the default key of its slot; any other character leaves vk untouched
// and answers false.
bool directionKey(char c, std::uint16_t& vk) {
    switch (c) {
    case 'L': vk = keyslot::defaults[keyslot::left]; return true;
    case 'R': vk = keyslot::defaults[keyslot::right]; return true;
    case 'U': vk = keyslot::defaults[keyslot::up]; return true;
    case 'D': vk = keyslot::defaults[keyslot::down]; return true;
    default: return false;
    }
}

// L R U D, the same with prefix e, b, eb or be, and T.
bool parseEvent(std::string_view word, TapeEvent& ev) {
    // T takes no prefix: "eT" ends in 'T', which directionKey refuses, so it is an unknown event.
    if (word == "T") {
        ev = {keyslot::defaults[keyslot::terminate], false, false};
        return true;
    }
    // The last character is the direction and everything before it is the modifier prefix. For
    // example, "ebL" gives prefix "eb": left with shift and ctrl, both false until set here.
    if (word.empty() || !directionKey(word.back(), ev.vk)) return false;
    const std::string_view prefix = word.substr(0, word.size() - 1);
    if (prefix.empty()) return true;
    if (prefix == "e") {
        ev.shift = true;
    } else if (prefix == "b") {
        ev.ctrl = true;
    } else if (prefix == "eb" || prefix == "be") {
        ev.shift = true;
        ev.ctrl = true;
    } else {
        return false;
    }
    return true;
}

// Accepts '~' followed by digits only, with no sign or space. "~" and "~0" fail, and "~1000000001"
// fails as soon as its value passes maxRepeat.
bool parseRepeat(std::string_view word, std::uint32_t& n) {
    if (word.size() < 2 || word[0] != '~') return false;
    std::uint64_t v = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9') return false;
        v = v * 10 + std::uint64_t(word[i] - '0');
        // Checking after every digit keeps v at most ten times maxRepeat plus 9, so no run of
        // digits can overflow 64 bits.
        if (v > maxRepeat) return false;
    }
    if (v < 1) return false;
    n = std::uint32_t(v);
    return true;
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Reads the text line by line, handing each line's presses and ticks to
// `take` (which answers false to stop); the first malformed line is an error.
template <typename Take>
std::optional<TapeError> scanLines(const std::string& text, Take take) {
    std::vector<TapeEvent> events;
    // A byte order mark, as some text editors put at the start, is no event.
    std::size_t pos = std::string_view(text).starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    // A 1-based line number for errors; blank lines and comment-only lines are counted too.
    int number = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        // The newline is skipped, so a text ending in "\n" has no empty line after it, and an
        // empty text yields no lines at all.
        pos = end + 1;
        ++number;
        // Everything from '#' on is comment. A line holding only a comment still stands for one
        // tick.
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);

        events.clear();
        // A line without "~N" is one tick, a blank line included.
        std::uint32_t ticks = 1;
        bool first = true, repeat = false;
        for (std::size_t i = 0; i < line.size();) {
            if (isSpace(line[i])) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < line.size() && !isSpace(line[j])) ++j;
            const std::string_view word = line.substr(i, j - i);
            i = j;
            // A '~' word is a repeat only as the first word. After a repeat, any further word
            // fails with the repeat message ("~3 L"), while "L ~3" fails as an unknown event.
            if (repeat || (first && word[0] == '~')) {
                if (!first || !parseRepeat(word, ticks))
                    return TapeError{number, "\"~N\" must stand alone with N from 1 to 1000000000"};
                repeat = true;
            } else {
                TapeEvent ev;
                if (!parseEvent(word, ev)) return TapeError{number, "unknown event \"" + readableExcerpt(word) + "\""};
                events.push_back(ev);
            }
            first = false;
        }
        // A refusing take ends the scan with no error returned; the callback keeps its own reason.
        if (!take(number, events, ticks)) break;
    }
    return std::nullopt;
}
}  // namespace

void Tape::addLine(std::span<const TapeEvent> events, std::uint32_t ticks) {
    totalTicks_ += ticks;
    // A quiet line only adds ticks to the step before it (it cannot overflow
    // a step: a tape within the tick limit has far fewer ticks).
    if (events.empty() && !steps_.empty() && std::uint64_t(steps_.back().ticks) + ticks <= UINT32_MAX) {
        steps_.back().ticks += ticks;
        return;
    }
    events_.insert(events_.end(), events.begin(), events.end());
    // eventsEnd is the press count so far. A line with presses, a first line, or a quiet line that
    // would overflow the previous step opens a new step.
    steps_.push_back({std::uint32_t(events_.size()), ticks});
}

std::span<const TapeEvent> Tape::events(std::size_t step) const {
    // Step 0 begins at 0. For example, with ends {2, 5}, step 1 holds presses 2 to 4.
    const std::size_t begin = step == 0 ? 0 : steps_[step - 1].eventsEnd;
    return std::span<const TapeEvent>(events_).subspan(begin, steps_[step].eventsEnd - begin);
}

std::string tooLongWords() { return "longer than " + std::to_string(tapeTickLimit) + " ticks"; }
std::string tooLargeWords() { return "larger than " + std::to_string(tapeByteLimit) + " bytes"; }

std::variant<Tape, TapeError> parseTape(const std::string& text) {
    if (text.size() > tapeByteLimit) return TapeError{0, tooLargeWords(), TapeError::Kind::tooLarge};
    Tape tape;
    std::optional<TapeError> limit;
    const std::optional<TapeError> error =
        scanLines(text, [&](int line, const std::vector<TapeEvent>& events, std::uint32_t ticks) {
            // totalTicks is within the limit before this line, so the sum cannot overflow. With
            // 999 999 ticks taken, a "~2" line is refused and never added.
            if (tape.totalTicks() + ticks > tapeTickLimit) {
                limit = TapeError{line, tooLongWords(), TapeError::Kind::tooLong};
                return false;
            }
            tape.addLine(events, ticks);
            return true;
        });
    // At most one of the two is set: a malformed line returns before take sees it, and a refused
    // take ends the scan without an error.
    if (error) return *error;
    if (limit) return *limit;
    return tape;
}

bool isTapeText(const std::string& text) {
    // Neither the tick limit nor the byte limit is checked here; only well-formed lines matter.
    return !scanLines(text, [](int, const std::vector<TapeEvent>&, std::uint32_t) { return true; });
}
