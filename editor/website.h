#pragma once

// The About box's settings, in one place: the project's web site (scheme and
// host; its pages are opened below it, the same site as the game's), the
// developer's e-mail address and name in both alphabets.
namespace website {

inline constexpr const char* address = "https://korvelan.example";
inline constexpr const char* email = "mail@korvelan.example";
inline constexpr const char* developerLatin = "Korvelan";
inline constexpr const char* developerCyrillic = "Корвелан";

}  // namespace website
