/*
 * Backs the fakes of the play tests. LevelFiles answers each level number from its map. Session
 * hands a new LevelFiles and the noting keeper to the GameSession, and keeps a raw pointer so that
 * tests can still fill the map after the unique_ptr has moved.
 */
#include "notingview.h"

std::optional<Bitmap> LevelFiles::loadLevelFile(std::uint32_t n) const {
    const auto it = files.find(n);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

LevelSource::Recording LevelFiles::recordingOf(std::uint32_t n, CarriedOver counts) const {
    const std::string name = "levels/level" + std::to_string(n);
    Recording r{ReplayCommand{name + ".bmp", 0, counts, name + ".tape"}, std::nullopt};
    // A home is given only to levels in the map; other numbers still get a replay command but no
    // home.
    if (const auto it = files.find(n); it != files.end()) r.home = ProofHome{name + ".tape", name + ".bmp", it->second};
    return r;
}

Session::Session() {
    auto files = std::make_unique<LevelFiles>();
    levels = files.get();
    session.setLevels(std::move(files));
    session.setKeeper(&keeper);
}

void Session::key(int code, bool shift, bool ctrl) {
    session.keyDown(code, shift, ctrl, false, keyslot::defaults);
}

void Session::periods(int n) {
    for (int i = 0; i < n && view.timer; ++i) session.period();
}
