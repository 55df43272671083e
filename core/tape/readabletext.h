#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Bytes from a file as a message may quote them: printable ASCII and whole
// UTF-8 characters as they are, every other byte (a control byte, NUL, a
// byte of no UTF-8 character) as \xNN, and at most `most` characters of it,
// "…" marking what is left out. A picture handed over as a tape then
// prints as "BM\x36\x1c\x00…", never as raw bytes on a terminal.
std::string readableExcerpt(std::string_view bytes, std::size_t most = 16);
