// Feeds arbitrary text to the tape parser. Besides the sanitizers' checks: an
// error names a line of the text, and a tape that parses, written back in the
// tape notation, parses to the same steps.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "keyslots.h"
#include "tape.h"
#include "tapelimits.h"

namespace {
std::string keyLetter(std::uint16_t vk) {
    for (auto [slot, letter] : {std::pair{keyslot::left, "L"}, std::pair{keyslot::right, "R"}, std::pair{keyslot::up, "U"},
                                std::pair{keyslot::down, "D"}, std::pair{keyslot::terminate, "T"}})
        if (vk == keyslot::defaults[slot]) return letter;
    std::abort();  // the parser made up a key
}

// A step as lines: its presses on one line, its further ticks as "~N".
std::string written(const Tape& tape) {
    std::string text;
    for (std::size_t s = 0; s < tape.steps(); ++s) {
        const auto events = tape.events(s);
        std::uint32_t quiet = tape.ticks(s);
        if (tape.ticks(s) == 0 || (s > 0 && events.empty())) std::abort();  // a quiet line joins the step before
        if (!events.empty()) {
            for (const TapeEvent& ev : events) {
                const std::string letter = keyLetter(ev.vk);
                if (letter == "T" && (ev.shift || ev.ctrl)) std::abort();
                text += std::string(ev.shift ? "e" : "") + (ev.ctrl ? "b" : "") + letter + " ";
            }
            text += "\n";
            --quiet;
        }
        if (quiet > 0) text += "~" + std::to_string(quiet) + "\n";
    }
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseTape(text);
    if (const TapeError* error = std::get_if<TapeError>(&parsed)) {
        const std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
        const bool lineless = error->kind == TapeError::Kind::tooLarge;
        if (error->line < (lineless ? 0 : 1) || std::size_t(error->line) > lines || error->message.empty()) std::abort();
        return 0;
    }
    const auto& tape = std::get<Tape>(parsed);
    if (tape.totalTicks() > tapeTickLimit) std::abort();
    const auto again = parseTape(written(tape));
    if (!std::holds_alternative<Tape>(again)) std::abort();
    if (!(tape == std::get<Tape>(again))) std::abort();
    return 0;
}
