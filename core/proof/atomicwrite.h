#pragma once

#include <string>

// Writes the whole file beside its place first, so that it takes the old
// one's place only once it is whole; a failure leaves the old file as it was.
// The one call that puts a tape's bytes on disk (see tapewrite.h for what it
// may replace).
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);
