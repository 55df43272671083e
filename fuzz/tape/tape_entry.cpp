// Feeds arbitrary text to the tape parser. Besides the sanitizers' checks: an
// error names a line of the text, and a tape that parses, written back in the
// tape notation, parses to the same lines.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "keyslots.h"
#include "tape.h"

namespace {
std::string keyLetter(std::uint16_t vk) {
    for (auto [slot, letter] : {std::pair{keyslot::left, "L"}, std::pair{keyslot::right, "R"}, std::pair{keyslot::up, "U"},
                                std::pair{keyslot::down, "D"}, std::pair{keyslot::terminate, "T"}})
        if (vk == keyslot::defaults[slot]) return letter;
    std::abort();  // the parser made up a key
}

std::string written(const std::vector<TapeLine>& tape) {
    std::string text;
    for (const TapeLine& line : tape) {
        if (!line.events.empty() && line.ticks != 1) std::abort();
        if (line.events.empty() && line.ticks != 1) text += "~" + std::to_string(line.ticks);
        for (const TapeEvent& ev : line.events) {
            const std::string letter = keyLetter(ev.vk);
            if (letter == "T" && (ev.shift || ev.ctrl)) std::abort();
            text += std::string(ev.shift ? "e" : "") + (ev.ctrl ? "b" : "") + letter + " ";
        }
        text += "\n";
    }
    return text;
}

bool same(const std::vector<TapeLine>& a, const std::vector<TapeLine>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].ticks != b[i].ticks || a[i].events.size() != b[i].events.size()) return false;
        for (std::size_t k = 0; k < a[i].events.size(); ++k) {
            const TapeEvent &x = a[i].events[k], &y = b[i].events[k];
            if (x.vk != y.vk || x.shift != y.shift || x.ctrl != y.ctrl) return false;
        }
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parseTape(text);
    if (const TapeError* error = std::get_if<TapeError>(&parsed)) {
        const std::size_t lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
        if (error->line < 1 || std::size_t(error->line) > lines || error->message.empty()) std::abort();
        return 0;
    }
    const auto& tape = std::get<std::vector<TapeLine>>(parsed);
    const auto again = parseTape(written(tape));
    if (!std::holds_alternative<std::vector<TapeLine>>(again)) std::abort();
    if (!same(tape, std::get<std::vector<TapeLine>>(again))) std::abort();
    return 0;
}
