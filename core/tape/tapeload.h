#pragma once

#include <string>

#include "carriedover.h"
#include "tape.h"

// A tape file turned into a tape, the one way every program does it (the
// game's --watch, tarnholt-replay, the judge, the editor's proof line and
// its Watch): read within the limits of tapelimits.h, parsed, and its
// counts read from the command on its first line. What cannot be played is
// refused with one wording; nothing ever plays an empty tape in its place.
struct LoadedTape {
    enum class Fault { none, missing, notAFile, tooLarge, unreadable, malformed, tooLong };
    Fault fault = Fault::none;
    std::string text;    // the file's bytes, when read
    Tape tape;           // when loaded
    CarriedOver counts;  // the counts its first line names (a new game's where it names none)
    int line = 0;        // malformed, tooLong: the line at fault
    std::string detail;  // malformed: what is wrong with that line

    bool loaded() const { return fault == Fault::none; }
    // Read, whether or not it parsed.
    bool read() const { return fault == Fault::none || fault == Fault::malformed || fault == Fault::tooLong; }
    // Why it cannot be played: "line 4: unknown event \"X\"", "longer than
    // 1000000 ticks", "larger than 16777216 bytes", "not a regular file",
    // "cannot be read", "does not exist"; empty when loaded.
    std::string reason() const;
    // The refusal as a program prints it: "NAME: " and the reason.
    std::string errorText(const std::string& name) const { return name + ": " + reason(); }
};

LoadedTape loadTapeFile(const std::string& path);
// The same for a tape's text already in hand (a run recorded in memory).
LoadedTape loadTapeText(std::string text);
