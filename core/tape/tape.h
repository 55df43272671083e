#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

// One key press of a tape: a direction key or T, with the modifiers held.
struct TapeEvent {
    std::uint16_t vk = 0;
    bool shift = false;  // eat (the default cell binding)
    bool ctrl = false;   // bomb (the default bomb binding)

    bool operator==(const TapeEvent&) const = default;
};

// A parsed tape, held compactly: a run of lines without a key press is one
// count, not one entry a line, so memory grows with the key presses only.
// It is a list of steps: a step's key presses, delivered in order, then its
// ticks (the line's own and those of the quiet lines after it). Played step
// by step it does exactly what the lines do one by one.
class Tape {
public:
    struct Step {
        std::uint32_t eventsEnd = 0;  // its presses end here in the press list
        std::uint32_t ticks = 0;

        bool operator==(const Step&) const = default;
    };

    // One line of the text: its presses, then `ticks` ticks (1, or N for "~N").
    void addLine(std::span<const TapeEvent> events, std::uint32_t ticks);

    std::size_t steps() const { return steps_.size(); }
    std::span<const TapeEvent> events(std::size_t step) const;
    std::uint32_t ticks(std::size_t step) const { return steps_[step].ticks; }
    // Every tick of the tape, as if no win ended it early.
    std::uint64_t totalTicks() const { return totalTicks_; }
    bool empty() const { return steps_.empty(); }

    bool operator==(const Tape&) const = default;

private:
    std::vector<TapeEvent> events_;
    std::vector<Step> steps_;
    std::uint64_t totalTicks_ = 0;
};

struct TapeError {
    enum class Kind { malformed, tooLong, tooLarge };
    int line = 0;  // 1-based; 0 for a text too large to be read at all
    std::string message;
    Kind kind = Kind::malformed;
    // Beyond a limit of tapelimits.h rather than a line that says nothing.
    bool beyondLimit() const { return kind != Kind::malformed; }
};

// Parses a whole tape within the limits of tapelimits.h; the first malformed
// line, or the line that passes the tick limit, is reported.
std::variant<Tape, TapeError> parseTape(const std::string& text);

// Whether the text is tape text: every line well formed, however many ticks
// it holds (a file there may be replaced by a tape). Stores nothing.
bool isTapeText(const std::string& text);
