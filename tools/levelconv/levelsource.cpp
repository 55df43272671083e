/*
 * Turns a level's text into a 60 x 40 picture. The text is split on '\n', with a trailing '\r'
 * dropped from each line; there must be exactly 40 lines of exactly 60 characters. Each character
 * is mapped through cell::fromAscii and written as that cell's colour. The first fault found is
 * returned, with its 1-based line number, or 0 for a wrong line count.
 */
#include "levelsource.h"

#include <vector>

#include "cellkind.h"

namespace {
constexpr int width = 60;
constexpr int height = 40;
}  // namespace

std::variant<Bitmap, SourceError> parseLevelSource(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // A final newline adds no empty line, because the loop ends once pos reaches the end of the
    // text. Empty text gives zero lines and so the line-count error.
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    if (lines.size() != height)
        return SourceError{0, "expected " + std::to_string(height) + " lines, found " + std::to_string(lines.size())};

    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        const std::string& line = lines[std::size_t(y)];
        if (line.size() != width)
            return SourceError{y + 1, "expected " + std::to_string(width) + " characters, found " +
                                          std::to_string(line.size())};
        for (int x = 0; x < width; ++x) {
            const auto kind = cell::fromAscii(line[std::size_t(x)]);
            if (!kind) return SourceError{y + 1, std::string("unknown cell '") + line[std::size_t(x)] + "'"};
            picture.setPixel(x, y, cell::colour(*kind));
        }
    }
    return picture;
}
