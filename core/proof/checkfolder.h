#pragma once

#include <ostream>
#include <string>

// tarnholt-replay --check DIR: every levelN.bmp in DIR played with its
// levelN.tape, one row each (level, what its tape proves). 0 when every tape
// there wins, 1 when one does not, 2 when DIR is no folder or holds no level.
int checkFolder(const std::string& folder, std::ostream& out, std::ostream& err);
