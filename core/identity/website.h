#pragma once

// The project's web site (scheme and host; the levels and skins pages are
// opened below it), the developer's e-mail address and name in both
// alphabets: one setting for the game and the editor alike.
namespace website {

inline constexpr const char* address = "https://korvelan.example";
inline constexpr const char* email = "mail@korvelan.example";
inline constexpr const char* developerLatin = "Korvelan";
inline constexpr const char* developerCyrillic = "Корвелан";

}  // namespace website
