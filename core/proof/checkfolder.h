#pragma once

#include <ostream>
#include <string>

// tarnholt-replay --check DIR: every levelN.bmp in DIR played with its
// levelN.tape, one row each (level, what its tape proves), each row written
// out as soon as it is known. Rows also for what the game would not play as
// the folder lies: a name like a level's that the game never reads
// (level01.bmp, level1.BMP), a folder named as a level, and the first gap in
// the numbering (the game stops there). 0 when every tape there wins and
// nothing is amiss, 1 otherwise, 2 when DIR is no folder or holds nothing
// like a level.
int checkFolder(const std::string& folder, std::ostream& out, std::ostream& err);
