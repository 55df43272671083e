#pragma once

// The screen every headless run plays on (the replay tool, the judge of
// proofs): the camera depends on it, the rules do not.
inline constexpr int replayScreenWidth = 1024;
inline constexpr int replayScreenHeight = 768;
