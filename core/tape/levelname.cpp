/*
 * Maps "levelN.bmp" to N and anything else to 1. The length check leaves at least one character
 * between prefix and suffix, so digits[0] exists.
 */
#include "levelname.h"

std::uint32_t levelNumberOfFileName(const std::string& name) {
    const std::string prefix = "level";
    const std::string suffix = ".bmp";
    if (name.size() <= prefix.size() + suffix.size()) return 1;
    if (name.compare(0, prefix.size(), prefix) != 0) return 1;
    if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return 1;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Refuses a leading zero, which also rejects "level0.bmp".
    if (digits[0] < '1' || digits[0] > '9') return 1;
    std::uint64_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 1;
        n = n * 10 + std::uint64_t(c - '0');
        // Checked after each digit, so n stays below ten times 2^32 and the uint64 cannot
        // overflow.
        if (n > 0xFFFFFFFFull) return 1;
    }
    return std::uint32_t(n);
}
