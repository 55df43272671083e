/*
 * Encodes and decodes base64url and reads and writes the page's link fragment. parsePageLink
 * splits the fragment on '&', matches each name=value part against four names, and decodes each
 * value with decodeBase64Url or number. Every failure returns at once as a refusal in both
 * languages, quoting at most the first 40 characters. pageLinkText writes the fragment back
 * unpadded and leaves speed out when it is 1, which is the value parsing defaults to.
 */
#include "link.h"

#include <array>

namespace {
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The inverse of alphabet. '=' and every other character give -1, so padding anywhere but the end
// is refused.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

LinkRefusal refusal(std::string english, std::string russian) { return {std::move(english), std::move(russian)}; }

std::string quoted(std::string_view s) {
    // A refusal quotes at most the start of what it refuses.
    constexpr std::size_t shown = 40;
    // A 50-character part shows as its first 40 characters followed by "...", all inside quotes.
    return "\"" + std::string(s.substr(0, shown)) + (s.size() > shown ? "..." : "") + "\"";
}

// A decimal number from `least` to `most`, without sign or leading zero.
std::optional<int> number(std::string_view s, int least, int most) {
    // The length limit of two digits and the leading-zero test refuse "007", "07" and "0" before
    // any digit is read.
    if (s.empty() || s.size() > 2 || s[0] == '0') return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < least || n > most) return std::nullopt;
    return n;
}
}  // namespace

std::string encodeBase64Url(std::string_view bytes) {
    std::string out;
    // Four characters for each started group of three bytes. Unpadded output may use fewer: four
    // bytes reserve 8 and write 6.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                                std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += alphabet[(v >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // The tail writes no padding: one byte gives two characters, two bytes give three. For
    // example, the lone byte 0xFF gives "_w".
    if (rest > 0) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        if (rest == 2) out += alphabet[(v >> 6) & 63];
    }
    return out;
}

std::optional<std::string> decodeBase64Url(std::string_view text) {
    // The padding, when given, makes the length a multiple of four.
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == '=') --end;
    const std::size_t padding = text.size() - end;
    // Refused: more than two '=', padding on a length that is not a multiple of four, and a single
    // leftover character. Only six bits would remain, too few for a byte. So "QQ==" and "QQ" pass,
    // while "QQ=" and "Q" fail.
    if (padding > 2 || (padding > 0 && text.size() % 4 != 0) || end % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(end / 4 * 3 + 2);
    // Sextets gather in bits; a byte is taken off the top once 8 bits are held. "QQ" gives 16,
    // then 1040 with 12 held, so byte 65 ('A') comes out. The 2 or 4 bits left at the end are
    // dropped.
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < end; ++i) {
        const int v = sextet(text[i]);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | std::uint32_t(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out += char((bits >> held) & 0xFF);
        }
    }
    return out;
}

std::variant<PageLink, LinkRefusal> parsePageLink(std::string_view fragment) {
    if (!fragment.empty() && fragment[0] == '#') fragment.remove_prefix(1);
    PageLink link;
    std::array<bool, 4> seen{};   // level, builtin, tape, speed
    const std::array<std::string_view, 4> names{"level", "builtin", "tape", "speed"};
    while (!fragment.empty()) {
        const std::size_t amp = fragment.find('&');
        const std::string_view part = fragment.substr(0, amp);
        // Empty parts from "&&" or a trailing '&' are skipped.
        fragment = amp == std::string_view::npos ? std::string_view() : fragment.substr(amp + 1);
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        const std::string_view name = part.substr(0, eq);
        if (eq == std::string_view::npos)
            return refusal("The link's part " + quoted(part) + " has no \"=\"",
                           "В ссылке часть " + quoted(part) + " без \"=\"");
        const std::string_view value = part.substr(eq + 1);
        std::size_t which = 0;
        while (which < names.size() && names[which] != name) ++which;
        if (which == names.size())
            return refusal("The link's " + quoted(name) + " is none of level, builtin, tape, speed",
                           "В ссылке " + quoted(name) + " — не level, builtin, tape или speed");
        // A repeated name is refused even when both values are the same.
        if (seen[which])
            return refusal("The link gives " + quoted(name) + " twice", "В ссылке дважды дано " + quoted(name));
        seen[which] = true;
        switch (which) {
        case 0:
        case 2: {
            std::optional<std::string> bytes = decodeBase64Url(value);
            if (!bytes)
                return which == 0 ? refusal("The link's level is not in base64url", "Уровень в ссылке не в base64url")
                                  : refusal("The link's tape is not in base64url", "Запись в ссылке не в base64url");
            (which == 0 ? link.level : link.tape.emplace()) = std::move(*bytes);
            break;
        }
        case 1: {
            const std::optional<int> n = number(value, 1, 30);
            if (!n)
                return refusal("The link's built-in level " + quoted(value) + " is not a number from 1 to 30",
                               "Встроенный уровень в ссылке " + quoted(value) + " — не число от 1 до 30");
            link.builtin = std::uint32_t(*n);
            break;
        }
        default: {
            const std::optional<int> n = number(value, 1, 8);
            if (!n)
                return refusal("The link's speed " + quoted(value) + " is not a number from 1 to 8",
                               "Скорость в ссылке " + quoted(value) + " — не число от 1 до 8");
            link.speed = *n;
            break;
        }
        }
    }
    // Checked only after every part has been read, so an error inside a part is reported first.
    if (seen[0] && seen[1])
        return refusal("The link gives both a level and a built-in level",
                       "В ссылке даны и уровень, и встроенный уровень");
    if (!seen[0] && !seen[1]) return refusal("The link holds no level", "В ссылке нет уровня");
    return link;
}

std::string pageLinkText(const PageLink& link) {
    // A non-zero builtin wins, and the level bytes are then left out.
    std::string text = link.builtin != 0 ? "builtin=" + std::to_string(link.builtin)
                                         : "level=" + encodeBase64Url(link.level);
    if (link.tape) text += "&tape=" + encodeBase64Url(*link.tape);
    if (link.speed != 1) text += "&speed=" + std::to_string(link.speed);
    return text;
}
