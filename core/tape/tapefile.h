#pragma once

#include <string>

// A tape file read whole (tapeload.h makes a tape of it), within the byte limit of tapelimits.h: what is not
// a regular file (a folder, a device, a pipe) or is larger than the limit is
// not read at all, so that no program waits on it or fills its memory.
struct TapeFile {
    enum class State { read, missing, notAFile, tooLarge, unreadable };
    State state = State::missing;
    std::string text;  // when read
};

TapeFile readTapeFile(const std::string& path);
