#include "scaleoption.h"

#include <algorithm>
#include <charconv>

#include "scalechoice.h"

namespace {

const std::string option = "--scale";

}  // namespace

// Digits only: no sign, no spaces, nothing after them.
bool parseScaleFactor(const std::string& text, int& factor)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, factor);
    return error == std::errc() && stop == end && factor >= screenscale::leastRequest &&
           factor <= screenscale::mostRequest;
}

ScaleOption takeScaleOption(std::vector<std::string>& args)
{
    ScaleOption r;
    const std::string range = std::to_string(screenscale::leastRequest) + " to " + std::to_string(screenscale::mostRequest);
    auto at = std::find(args.begin(), args.end(), option);
    if (at == args.end())
        return r;
    if (std::find(at + 1, args.end(), option) != args.end()) {
        r.error = option + " is given twice";
        return r;
    }
    if (at + 1 == args.end()) {
        r.error = option + " needs a whole number from " + range;
        return r;
    }
    int factor = 0;
    if (!parseScaleFactor(*(at + 1), factor)) {
        r.error = option + " \"" + *(at + 1) + "\" is not a whole number from " + range;
        return r;
    }
    r.scale = factor;
    args.erase(at, at + 2);
    return r;
}
