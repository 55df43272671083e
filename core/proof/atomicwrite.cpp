/*
 * Writes the text to a file named after the target plus ".part" and the process id, then renames
 * it over the target. Two processes writing the same path therefore never share a temporary file.
 */
#include "atomicwrite.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string part = path + ".part" + std::to_string(::getpid());
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) out.write(text.data(), std::streamsize(text.size()));
        if (out) out.flush();
        if (!out) {
            error = std::strerror(errno);
            std::error_code ignored;
            fs::remove(part, ignored);
            return false;
        }
    }
    std::error_code ec;
    // A folder at the target is not renamed over; the temporary file is removed and the call
    // fails.
    if (fs::is_directory(path, ec)) {
        error = "a folder has that name";
    } else {
        fs::rename(part, path, ec);
        if (!ec) return true;
        error = ec.message();
    }
    fs::remove(part, ec);
    return false;
}
