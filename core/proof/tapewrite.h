#pragma once

#include <string>

// The only writer of tape files: it writes tape text, to a name ending in
// ".tape", and never replaces what is not a tape already (a level picture,
// any file that does not read as tape text, a folder, a device). A tape that
// no longer wins is still a tape: whether to replace it is the keep rule's.

// Why no tape may be written at `path` ("its name does not end in .tape",
// "the file there is not a tape"); empty when one may.
std::string tapeTargetProblem(const std::string& path);

// Writes `text` (tape text) at `path` atomically when tapeTargetProblem has
// nothing against it; false with the reason otherwise.
bool writeTapeFile(const std::string& path, const std::string& text, std::string& error);
