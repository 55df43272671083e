#include "tapewrite.h"

#include <filesystem>

#include "atomicwrite.h"
#include "tape.h"
#include "tapefile.h"

namespace fs = std::filesystem;

std::string tapeTargetProblem(const std::string& path) {
    if (!fs::path(path).filename().string().ends_with(".tape")) return "its name does not end in .tape";
    // A link is written through; one that leads nowhere is no place for a tape.
    if (const WriteTarget target = writeTargetOf(path); !target.problem.ok()) return target.problem.reason();
    const TapeFile there = readTapeFile(path);
    switch (there.state) {
    case TapeFile::State::missing: return {};
    case TapeFile::State::read:
        if (isTapeText(there.text)) return {};
        return "the file there is not a tape";
    case TapeFile::State::notAFile:
    case TapeFile::State::tooLarge:
    case TapeFile::State::unreadable: break;
    }
    return "what is there " + there.problem();
}

bool writeTapeFile(const std::string& path, const std::string& text, std::string& error) {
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
