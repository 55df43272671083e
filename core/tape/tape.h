#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One key press of a tape: a direction key or T, with the modifiers held.
struct TapeEvent {
    std::uint16_t vk = 0;
    bool shift = false;  // eat (the default cell binding)
    bool ctrl = false;   // bomb (the default bomb binding)
};

// One line of a tape: its key presses, delivered in order, then `ticks`
// ticks (1 for an ordinary line, N for "~N").
struct TapeLine {
    std::vector<TapeEvent> events;
    std::uint32_t ticks = 1;
};

struct TapeError {
    int line = 0;  // 1-based
    std::string message;
};

// Parses a whole tape; the first malformed line is reported.
std::variant<std::vector<TapeLine>, TapeError> parseTape(const std::string& text);
