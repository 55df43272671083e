#include "tape.h"

#include <cctype>
#include <sstream>

#include "keyslots.h"

namespace {
constexpr std::uint32_t maxRepeat = 1000000000;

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
bool parseEvent(const std::string& word, TapeEvent& ev) {
    if (word == "T") {
        ev = {keyslot::defaults[keyslot::terminate], false, false};
        return true;
    }
    std::string prefix = word.substr(0, word.size() - 1);
    if (word.empty() || !directionKey(word.back(), ev.vk)) return false;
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

bool parseRepeat(const std::string& word, std::uint32_t& n) {
    if (word.size() < 2 || word[0] != '~') return false;
    std::uint64_t v = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
        v = v * 10 + std::uint64_t(word[i] - '0');
        if (v > maxRepeat) return false;
    }
    if (v < 1) return false;
    n = std::uint32_t(v);
    return true;
}
}  // namespace

std::variant<std::vector<TapeLine>, TapeError> parseTape(const std::string& text) {
    std::vector<TapeLine> lines;
    std::size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);

        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back(w);

        TapeLine tl;
        if (!words.empty() && words[0][0] == '~') {
            if (words.size() != 1 || !parseRepeat(words[0], tl.ticks))
                return TapeError{number, "\"~N\" must stand alone with N from 1 to 1000000000"};
        } else {
            for (const std::string& w : words) {
                TapeEvent ev;
                if (!parseEvent(w, ev)) return TapeError{number, "unknown event \"" + w + "\""};
                tl.events.push_back(ev);
            }
        }
        lines.push_back(std::move(tl));
    }
    return lines;
}
