#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runrecording.h"

// Keeps the tapes of won runs on a thread of its own, one after another, so
// that a win never waits for a replay: each is judged and kept as keepProof
// keeps it, and what became of it is told on standard error. A tape that
// could not be written is also handed back, to be said to the player.
class WinKeeper : public RunKeeper {
public:
    struct Failure {
        std::string english;
        std::string russian;
    };

    // `ready` is called on the keeper's thread whenever a failure can be
    // taken (the owner brings it over to its own thread).
    explicit WinKeeper(std::function<void()> ready = {});
    // Finishes the runs handed on first.
    ~WinKeeper() override;

    void keep(WonRun run) override;
    // Waits until every run handed on is kept.
    void finish();
    std::vector<Failure> takeFailures();

private:
    void work();
    void keepOne(const WonRun& run);

    std::function<void()> ready_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<WonRun> waiting_;
    std::vector<Failure> failures_;
    bool busy_ = false;
    bool closing_ = false;
    std::thread worker_;
};
