#include "keepproof.h"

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

KeepResult keepProof(const Bitmap& level, const std::string& levelPath, const std::string& tapePath,
                     const std::string& tapeText) {
    KeepResult result;
    result.fresh = checkTape(level, levelPath, tapeText);
    if (result.fresh.state != ProofCheck::State::wins) {
        result.outcome = KeepResult::Outcome::notAProof;
        return result;
    }
    const std::uint64_t ticks = result.fresh.ticks;
    std::error_code ec;
    if (fs::exists(tapePath, ec) && !fs::is_directory(tapePath, ec)) {
        std::string oldText;
        if (readWholeFile(tapePath, oldText)) {
            // Only whether it wins as soon matters: a hand-written tape of a
            // billion idle ticks is not played to its end.
            result.old = checkTape(level, levelPath, oldText, ticks);
        } else {
            result.old.state = ProofCheck::State::doesNotWin;
            result.old.problem = "the tape cannot be read";
        }
        if (result.old.state == ProofCheck::State::wins && result.old.ticks <= ticks) {
            result.outcome = KeepResult::Outcome::keptOld;
            return result;
        }
    }
    result.outcome = writeFileAtomically(tapePath, tapeText, result.error) ? KeepResult::Outcome::written
                                                                           : KeepResult::Outcome::failed;
    return result;
}
