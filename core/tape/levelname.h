#pragma once

#include <cstdint>
#include <string>

// The level number a file name stands for: N for "levelN.bmp" (N decimal,
// 1 .. 4294967295, no leading zeros), else 1.
std::uint32_t levelNumberOfFileName(const std::string& fileName);
