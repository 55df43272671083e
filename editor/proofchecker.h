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

// The level as it stands and the tapes that may prove it: the one kept
// beside its file and one won since but not yet kept.
struct ProofRequest {
    Bitmap level;
    std::uint32_t levelNumber = 1;
    std::string tapePath;                // empty: no file beside the level
    std::optional<std::string> pending;  // a won run not yet kept
};

// Judges a request on the calling thread with the core's judge (the tape
// file is read there, within the tape limits): the proof line's verdict.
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
