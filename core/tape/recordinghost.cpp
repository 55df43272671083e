/*
 * Implements WorldHost by recording each call into public fields, which a test or the dump reads
 * afterwards. Level lookups are passed on to optional callbacks.
 */
#include "recordinghost.h"

RecordingHost::RecordingHost() = default;

void RecordingHost::drawitem(int col, int row, int x, int y) {
    // Logged before clipping, so draws also holds calls that fall outside the field.
    if (logDraws) draws.push_back({col, row, x, y});
    if (!inField(x, y)) return;  // clipped, as on the screen
    tiles[std::size_t(cellIndex(x, y))] = {col, row};
}

void RecordingHost::showmessageimage(const std::string& english, const std::string& russian) {
    allMessages.push_back({english, russian});
    // Later messages go only to allMessages until hideMessage clears the one kept here.
    if (!message) message = Message{english, russian};
}

void RecordingHost::setSimulationTimer(bool enabled) {
    // Counts every disabling call, even when the timer is already off.
    if (!enabled) ++timerStops;
    timerOn = enabled;
}

void RecordingHost::placeField(int left, int top) {
    fieldLeft = left;
    fieldTop = top;
}

void RecordingHost::setLevelCaption(const std::string& english, const std::string& russian) {
    captionEnglish = english;
    captionRussian = russian;
}

void RecordingHost::countersChanged() { ++counterChanges; }

// An unset callback answers false, nullptr or nullopt, that is, missing.
bool RecordingHost::levelFileExists(std::uint32_t n) { return fileExists && fileExists(n); }

const Bitmap* RecordingHost::builtinLevel(std::uint32_t n) { return builtin ? builtin(n) : nullptr; }

std::optional<Bitmap> RecordingHost::loadLevelFile(std::uint32_t n) {
    if (!loadFile) return std::nullopt;
    return loadFile(n);
}
