#pragma once

#include "gamesession.h"

// What the session's own keys and messages use.
namespace session {
inline constexpr int vkEnter = 13;
inline const MessageText pauseText{"P A U S E", "П А У З А"};
}  // namespace session
