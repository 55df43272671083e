#pragma once

#include <string>

#include "replaycommand.h"

// The command a kept proof's first line carries, in the game and in the
// editor alike: the level and the tape named as from the game's folder (the
// folder of the programs), where the command replays it. A shared level set
// then names no one's home folder.
ReplayCommand proofCommand(const std::string& levelPath, const std::string& tapePath, const CarriedOver& counts,
                           const std::string& gameFolder);

// `path` as seen from `folder` (both taken from the current folder when
// relative): "levels/level1.bmp", "../mine/level1.bmp"; as it is when no
// relative way leads there.
std::string pathFromFolder(const std::string& path, const std::string& folder);
