#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "bitmap.h"

class QObject;
struct ProofVerdict;

// Where a level stands: its picture and, when it has a file, the file, the
// tape beside it and the game's folder (kept proofs name their files as from
// there).
struct ProofPlace {
    Bitmap level;
    std::uint32_t levelNumber = 1;
    std::string levelPath;    // empty: the level has no file yet
    std::string tapePath;     // the tape beside the level file
    std::string gameFolder;
    std::string tapeName;     // the tape as the designer knows it, for what is said of it
};

// The editor's one proof object: the run won but not yet kept, the tape
// kept beside the level, the verdict, and keeping on save, all decided by
// the core's keep rule (levelproof.h, keepproof.h). Every replay runs on a
// thread of its own, so that the window never waits on one. Checks
// supersede each other: an older one is abandoned at its next tick and only
// the newest verdict is reported. Keeping (a won run, a save) is never
// abandoned: each runs in the order asked, before the next check, and all
// are done before the object goes.
class ProofKeeper {
public:
    using Report = std::function<void(const ProofVerdict&)>;
    // A run could not be kept at `tapeName`, for `why`; it stays pending.
    using KeepFailed = std::function<void(const std::string& tapeName, const std::string& why)>;

    ProofKeeper(QObject* owner, Report report, KeepFailed keepFailed);
    ~ProofKeeper();
    ProofKeeper(const ProofKeeper&) = delete;
    ProofKeeper& operator=(const ProofKeeper&) = delete;

    // Judges the proof of the level as it stands at `place`.
    void check(ProofPlace place);
    // A run `tape` won on the level at `played`: kept beside its file at
    // once when `keepNow` (the file holds the level played), else (or when
    // that fails) held pending when the keep rule prefers it to the pending
    // run.
    void runWon(std::string tape, ProofPlace played, bool keepNow);
    // The level was saved at `place`: the pending run is kept there by the
    // keep rule. Saved under a new name (`formerTapePath` is the tape beside
    // the file before), the proof there comes along while it wins the level
    // as saved.
    void saved(ProofPlace place, std::string formerTapePath = {});
    // New level, Load level: the pending run goes.
    void drop();

    // The run won but not yet kept, as it stands after the keeping asked so far.
    std::optional<std::string> pending() const;

private:
    void enqueue(std::function<void()> task);
    void work();
    void deliver(std::uint64_t generation, const ProofVerdict& verdict);
    void tellKeepFailed(const std::string& tapeName, const std::string& why);
    bool keep(const std::string& tape, const ProofPlace& place);

    Report report_;
    KeepFailed keepFailed_;
    std::unique_ptr<QObject> receiver_;   // outlives no event posted to it
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::optional<ProofPlace> next_;
    std::optional<std::string> pending_;
    std::atomic<std::uint64_t> generation_{0};   // of the newest check; changed under mutex_
    bool quit_ = false;
    std::thread thread_;
};
