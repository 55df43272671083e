#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The page's address after '#': what to open, carried in the address itself
// so that nothing goes to a server.
//
//   level=L[&tape=T][&speed=N]     L, T: a level picture's and a tape's bytes
//   builtin=K[&tape=T][&speed=N]   K: a built-in level, 1 to 30
//
// in base64url (RFC 4648, section 5; the padding may be left out); N is the
// watching speed, 1 to 8. The parts may come in any order, each once.
struct PageLink {
    std::string level;           // the level picture's bytes, when no built-in level
    std::uint32_t builtin = 0;   // 1 .. 30, or 0
    std::optional<std::string> tape;
    int speed = 1;
};

// Why a link cannot be opened, in both languages.
struct LinkRefusal {
    std::string english, russian;
};

// The fragment (with or without its '#').
std::variant<PageLink, LinkRefusal> parsePageLink(std::string_view fragment);

// The fragment that opens `link` (without the '#'), unpadded.
std::string pageLinkText(const PageLink& link);

// Chromium takes addresses up to 2 MiB; a longer link cannot be opened.
inline constexpr std::size_t longestLink = 2 * 1024 * 1024;

std::string encodeBase64Url(std::string_view bytes);
// nullopt for anything but base64url, with or without its padding.
std::optional<std::string> decodeBase64Url(std::string_view text);
