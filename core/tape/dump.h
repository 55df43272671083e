#pragma once

#include <string>

#include "recordinghost.h"
#include "world.h"

// The state dump of the replay tool, after `tick` ticks; its format is an
// interface (see README.md).
std::string formatDump(const World& world, const RecordingHost& host, std::uint64_t tick);
