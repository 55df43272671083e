/*
 * Turns a file or a text into a LoadedTape. loadTapeFile maps read failures onto faults and passes
 * text that was read to loadTapeText. loadTapeText reads the counts, parses, and copies the parse
 * error's line and kind into a fault. reason() turns that fault back into the one wording every
 * program prints.
 */
#include "tapeload.h"

#include <variant>

#include "replaycommand.h"
#include "tapefile.h"
#include "tapelimits.h"

std::string LoadedTape::reason() const {
    switch (fault) {
    case Fault::none: return {};
    case Fault::missing: return "does not exist";
    case Fault::notAFile: return "not a regular file";
    case Fault::tooLarge: return tooLargeWords();
    case Fault::unreadable: return "cannot be read";
    case Fault::malformed: return "line " + std::to_string(line) + ": " + detail;
    case Fault::tooLong: return tooLongWords();
    }
    // Reached only for a fault value outside the listed enumerators.
    return {};
}

LoadedTape loadTapeText(std::string text) {
    LoadedTape loaded;
    loaded.counts = countsOfTape(text);
    auto parsed = parseTape(text);
    // Moved only after parsing, which reads the text by reference; the text is kept even when
    // parsing fails.
    loaded.text = std::move(text);
    if (auto* tape = std::get_if<Tape>(&parsed)) {
        loaded.tape = std::move(*tape);
        return loaded;
    }
    const TapeError& error = std::get<TapeError>(parsed);
    // Copied for every kind; for tooLarge it is 0.
    loaded.line = error.line;
    switch (error.kind) {
    case TapeError::Kind::malformed:
        loaded.fault = LoadedTape::Fault::malformed;
        // Only a malformed line keeps its message; the limit faults take their words from
        // reason().
        loaded.detail = error.message;
        break;
    case TapeError::Kind::tooLong: loaded.fault = LoadedTape::Fault::tooLong; break;
    case TapeError::Kind::tooLarge: loaded.fault = LoadedTape::Fault::tooLarge; break;
    }
    return loaded;
}

LoadedTape loadTapeFile(const std::string& path) {
    TapeFile file = readTapeFile(path);
    if (file.state == TapeFile::State::read) return loadTapeText(std::move(file.text));
    LoadedTape loaded;
    switch (file.state) {
    // Unreachable after the return above; listed so that the switch names every state.
    case TapeFile::State::read: break;
    case TapeFile::State::missing: loaded.fault = LoadedTape::Fault::missing; break;
    case TapeFile::State::notAFile: loaded.fault = LoadedTape::Fault::notAFile; break;
    case TapeFile::State::tooLarge: loaded.fault = LoadedTape::Fault::tooLarge; break;
    case TapeFile::State::unreadable: loaded.fault = LoadedTape::Fault::unreadable; break;
    }
    return loaded;
}
