/*
 * Parses the --scale value: only a plain digit string that from_chars reads to its very end and
 * that lies in leastRequest..mostRequest is taken. Every refusal gives the same line, which quotes
 * the text.
 */
#include "scaleoption.h"

#include <charconv>

#include "scalechoice.h"

// Digits only: no sign, no spaces, nothing after them.
ScaleValue readScaleValue(const std::string& text)
{
    int factor = 0;
    const char* end = text.data() + text.size();
    // The first character is checked because from_chars would accept a leading minus. An empty
    // text fails here, and an overflow fails through the errc.
    const bool digits = !text.empty() && text[0] >= '0' && text[0] <= '9';
    if (digits) {
        const auto [stop, error] = std::from_chars(text.data(), end, factor);
        if (error == std::errc() && stop == end && factor >= screenscale::leastRequest &&
            factor <= screenscale::mostRequest)
            return {factor, {}};
    }
    return {std::nullopt, "--scale \"" + text + "\" is not a whole number from " +
                              std::to_string(screenscale::leastRequest) + " to " +
                              std::to_string(screenscale::mostRequest)};
}
