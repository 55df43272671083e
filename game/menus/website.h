#pragma once

// Address of the project's web site; the levels and skins pages are opened
// below it. One setting for the whole game.
inline constexpr const char* kWebSite = "https://korvelan.example";
