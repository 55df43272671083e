#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "bitmap.h"
#include "proofverdict.h"

class QObject;
struct ReplayResult;

// Plays a tape on a level picture exactly as tarnholt-replay plays the level
// file numbered `levelNumber` with the counts the tape names. A tape that
// cannot be parsed does not win. `stop` as for runReplay.
ReplayResult playProof(const Bitmap& level, std::uint32_t levelNumber, const std::string& tape,
                       const std::function<bool()>& stop = {});

// The level as it stands and the tapes that may prove it: the one kept
// beside its file and one won since but not yet kept.
struct ProofRequest {
    Bitmap level;
    std::uint32_t levelNumber = 1;
    std::string tapePath;                // empty: no file beside the level
    std::optional<std::string> pending;  // a won run not yet kept
};

// The text of a tape file; nothing when there is no such file, an empty
// text (which proves nothing) when it is larger than any recorded run.
std::optional<std::string> readTapeFile(const std::string& path);

// The keep-the-shorter rule on the level: does the fresh run win it, and in
// fewer ticks than the kept tape (when there is one and it still wins)? The
// fresh run was recorded in play, so its length is that of a game; the kept
// tape is only played as long as the fresh one takes.
bool outdoesKept(const Bitmap& level, std::uint32_t levelNumber, const std::optional<std::string>& kept,
                 const std::string& fresh);

// Judges a request on the calling thread; the tape file is read here.
ProofVerdict judgeProof(const ProofRequest& request, const std::function<bool()>& stop = {});

// Judges the proof on a thread of its own, so that the window never waits
// on a replay. Each check supersedes the ones before it: an older run is
// abandoned at its next tick, and only the newest verdict is reported,
// through `report` on the thread of `owner` (the window's).
class ProofChecker {
public:
    ProofChecker(QObject* owner, std::function<void(const ProofVerdict&)> report);
    ~ProofChecker();
    ProofChecker(const ProofChecker&) = delete;
    ProofChecker& operator=(const ProofChecker&) = delete;

    void check(ProofRequest request);
    // Reports `verdict` as the newest one, without a replay (nothing to play).
    void settle(const ProofVerdict& verdict);

private:
    void work();
    void deliver(std::uint64_t generation, const ProofVerdict& verdict);

    std::function<void(const ProofVerdict&)> report_;
    std::unique_ptr<QObject> receiver_;   // outlives no event posted to it
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<ProofRequest> next_;
    std::atomic<std::uint64_t> generation_{0};   // of the newest check; changed under mutex_
    bool quit_ = false;
    std::thread thread_;
};
