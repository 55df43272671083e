#include "tapefile.h"

#include <filesystem>
#include <fstream>

#include "tapelimits.h"

namespace fs = std::filesystem;

std::string TapeFile::problem() const {
    switch (state) {
    case State::read: return {};
    case State::missing: return "does not exist";
    case State::notAFile: return "is not a regular file";
    case State::tooLarge: return "is " + tooLargeWords();
    case State::unreadable: return "cannot be read";
    }
    return {};
}

TapeFile readTapeFile(const std::string& path) {
    TapeFile file;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return file;
    file.state = TapeFile::State::notAFile;
    if (!fs::is_regular_file(status)) return file;
    file.state = TapeFile::State::tooLarge;
    if (fs::file_size(path, ec) > tapeByteLimit) return file;
    file.state = TapeFile::State::unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return file;
    // Read in pieces up to one byte past the limit: a file that grew since
    // it was measured is still not read beyond it.
    std::string text;
    char piece[1 << 16];
    while (in && text.size() <= tapeByteLimit) {
        in.read(piece, sizeof piece);
        text.append(piece, std::size_t(in.gcount()));
    }
    if (in.bad()) return file;
    if (text.size() > tapeByteLimit) {
        file.state = TapeFile::State::tooLarge;
        return file;
    }
    file.state = TapeFile::State::read;
    file.text = std::move(text);
    return file;
}
