/*
 * Runs proof checks on a worker thread and reports only the newest verdict on the owner's thread.
 * check() replaces the waiting request and bumps generation_ under the mutex. work() takes the
 * request, judges it with a stop test that fires once generation_ moves, and deliver() posts the
 * verdict to receiver_, which drops it if generation_ moved meanwhile. settle() bumps generation_
 * too, so a run under way stops and only the settled verdict is reported.
 */
#include "proofchecker.h"

#include "boundedread.h"

#include <QMetaObject>
#include <QObject>

#include "proofcheck.h"

ProofVerdict judgeProof(const ProofRequest& request, const std::function<bool()>& stop)
{
    const BestProof best = bestProof(request.level, request.levelNumber, request.tapePath, request.pending, stop);
    switch (best.check.state) {
    // A level without a tape gives the default verdict; a tape that does not win gives
    // noLongerWins with zero ticks.
    case ProofCheck::State::noTape: return {};
    case ProofCheck::State::wins: return {ProofVerdict::State::wins, best.check.ticks, best.pending};
    case ProofCheck::State::doesNotWin: break;
    }
    return {ProofVerdict::State::noLongerWins, 0, false};
}

ProofChecker::ProofChecker(QObject* owner, std::function<void(const ProofVerdict&)> report)
    : report_(std::move(report)), receiver_(std::make_unique<QObject>())
{
    // Queued lambdas posted to receiver_ run on its thread, so report_ is called on the owner's
    // thread.
    receiver_->moveToThread(owner->thread());
    thread_ = std::thread([this] { work(); });
}

ProofChecker::~ProofChecker()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        // A new generation makes a running judgment's stop test true, so join() waits at most one
        // tick of it.
        ++generation_;
    }
    wake_.notify_one();
    thread_.join();
}

void ProofChecker::check(ProofRequest request)
{
    {
        std::lock_guard lock(mutex_);
        // A request not yet taken is overwritten: only the newest waits.
        next_ = std::move(request);
        ++generation_;
    }
    wake_.notify_one();
}

void ProofChecker::settle(const ProofVerdict& verdict)
{
    std::uint64_t generation;
    {
        std::lock_guard lock(mutex_);
        next_.reset();
        // The settled verdict gets a generation of its own, so every earlier run's verdict is
        // dropped.
        generation = ++generation_;
    }
    deliver(generation, verdict);
}

void ProofChecker::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || next_; });
        // quit_ is tested before next_, so a waiting request is never judged once the destructor
        // has begun.
        if (quit_) return;
        const ProofRequest request = std::move(*next_);
        next_.reset();
        const std::uint64_t mine = generation_;
        lock.unlock();
        // A newer check (or the end) abandons this one at its next tick.
        const auto superseded = [this, mine] { return generation_ != mine; };
        const ProofVerdict verdict = judgeProof(request, superseded);
        deliver(mine, verdict);
        lock.lock();
    }
}

// Reported on the owner's thread, and only while no newer check was asked for.
void ProofChecker::deliver(std::uint64_t generation, const ProofVerdict& verdict)
{
    QMetaObject::invokeMethod(
        receiver_.get(),
        [this, generation, verdict] {
            // For example, a run taken at 5 followed by check() (now 6) is dropped here.
            if (generation == generation_) report_(verdict);
        },
        Qt::QueuedConnection);
}
