/*
 * Guards every tape write. The name must end in .tape, the link target must be usable, and what is
 * there must be missing or tape text; only then is the text written atomically.
 */
#include "tapewrite.h"

#include <filesystem>

#include "atomicwrite.h"
#include "tape.h"
#include "tapeload.h"

namespace fs = std::filesystem;

std::string tapeTargetProblem(const std::string& path) {
    if (!fs::path(path).filename().string().ends_with(".tape")) return "its name does not end in .tape";
    // A link is written through; one that leads nowhere is no place for a tape.
    if (const WriteTarget target = writeTargetOf(path); !target.problem.ok()) return target.problem.reason();
    const LoadedTape there = loadTapeFile(path);
    // A missing file is a free target.
    if (there.fault == LoadedTape::Fault::missing) return {};
    if (!there.read()) return "what is there: " + there.reason();
    return isTapeText(there.text) ? std::string() : "the file there is not a tape";
}

bool writeTapeFile(const std::string& path, const std::string& text, std::string& error) {
    // The text is checked before the target, so text that is not a tape is refused even at a valid
    // path.
    if (!isTapeText(text)) {
        error = "the text to write is not a tape";
        return false;
    }
    error = tapeTargetProblem(path);
    if (!error.empty()) return false;
    const FileWrite written = writeFileAtomically(path, text);
    error = written.reason();
    return written.ok();
}
