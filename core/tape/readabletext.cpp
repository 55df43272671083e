/*
 * Quotes bytes for a message. Printable ASCII is copied as it is. A byte of 0x80 or more that
 * utf8Length accepts as the start of a whole character is copied with its whole character. Every
 * other byte is written as \xNN. Each of these counts as one character toward `most`.
 */
#include "readabletext.h"

namespace {
// The length of the whole UTF-8 character of more than one byte starting at
// `at` (no overlong form, no surrogate), or 0.
std::size_t utf8Length(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    std::size_t n = 0;
    // For the lead bytes E0, ED, F0 and F4 the second byte's range narrows. This shuts out
    // overlong forms, surrogates and code points above U+10FFFF: E0 80 80 fails, for instance,
    // because 0x80 < 0xA0.
    unsigned char low = 0x80, high = 0xBF;   // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead == 0xE0) n = 3, low = 0xA0;
    else if (lead == 0xED) n = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) n = 3;
    else if (lead == 0xF0) n = 4, low = 0x90;
    else if (lead == 0xF4) n = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) n = 4;
    else return 0;
    // A character cut short by the end of the input gives 0, so its bytes print as \xNN.
    if (at + n > s.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return n;
}
}  // namespace

std::string readableExcerpt(std::string_view bytes, std::size_t most) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    std::size_t shown = 0, at = 0;
    while (at < bytes.size() && shown < most) {
        const unsigned char c = static_cast<unsigned char>(bytes[at]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++at;
        } else if (const std::size_t n = c >= 0x80 ? utf8Length(bytes, at) : 0; n > 0) {
            out.append(bytes.substr(at, n));
            at += n;
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            ++at;
        }
        ++shown;
    }
    // The ellipsis is added only when bytes are left over; an input of exactly `most` characters
    // gets none.
    if (at < bytes.size()) out += "\u2026";
    return out;
}
