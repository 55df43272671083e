/*
 * Runs one worker thread that drains a queue of won runs and calls keepProof for each outside the
 * lock. keep appends a run and wakes the worker; finish waits until the queue is empty and no run
 * is in progress. The destructor sets closing_ and joins once the queue has drained. Write
 * failures are collected under the mutex for takeFailures and announced through ready_.
 */
#include "winkeeper.h"

#include <iostream>

#include "keepproof.h"

// worker_ is declared last, so the thread starts only after the mutex, the queue and the flags
// exist.
WinKeeper::WinKeeper(std::function<void()> ready) : ready_(std::move(ready)), worker_([this] { work(); }) {}

WinKeeper::~WinKeeper() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void WinKeeper::keep(WonRun run) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(run));
    }
    changed_.notify_all();
}

void WinKeeper::finish() {
    std::unique_lock lock(mutex_);
    // busy_ covers a run already taken from the queue but still being kept; without it finish
    // could return too early.
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

std::vector<WinKeeper::Failure> WinKeeper::takeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void WinKeeper::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        // When closing, runs still queued are kept first, so the destructor loses none.
        if (waiting_.empty()) return;   // closing, with nothing left to keep
        const WonRun run = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        // Unlocking during keepOne lets keep and takeFailures go ahead while a replay runs.
        lock.unlock();
        keepOne(run);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void WinKeeper::keepOne(const WonRun& run) {
    if (!run.recordable)
        std::cerr << "Tarnholt: a key of this run is bound to two directions and moved twice at once, "
                     "which no tape can say; the run keeps no tape\n";
    // An unrecordable run or a run with no home writes nothing.
    if (!run.home || !run.recordable) return;
    const ProofHome& home = *run.home;
    const KeepResult kept = keepProof(home.level, home.levelPath, home.tapePath, run.tape);
    if (kept.outcome == KeepResult::Outcome::notAProof)
        std::cerr << "Tarnholt: the tape of the won run does not win when replayed from the level's start; "
                     "the proof in " << home.tapePath << " is left as it was\n";
    // Only a failed write goes on the failure list; written and keptOld say nothing here.
    if (kept.outcome != KeepResult::Outcome::failed) return;
    std::cerr << "Tarnholt: the tape of the won run could not be written to " << home.tapePath << ": " << kept.error
              << '\n';
    {
        std::lock_guard lock(mutex_);
        failures_.push_back({"The tape of this win could not be written to " + home.tapePath + ": " + kept.error,
                             "Запись этой победы не удалось сохранить в " + home.tapePath + ": " + kept.error});
    }
    // ready_ is called after the lock is released, so it may call takeFailures without deadlocking
    // on the non-recursive mutex.
    if (ready_) ready_();
}
