#include "proofkeeper.h"

#include <QMetaObject>
#include <QObject>

#include "keepproof.h"
#include "levelproof.h"
#include "proofverdict.h"
#include "proofcommand.h"
#include "replaycommand.h"

namespace {
// The run with the command of its first line naming the files where it is kept.
std::string withCommand(const std::string& tape, const ProofPlace& place)
{
    return withReplayCommand(tape, proofCommand(place.levelPath, place.tapePath, countsOfTape(tape), place.gameFolder));
}
}  // namespace

ProofKeeper::ProofKeeper(QObject* owner, Report report, KeepFailed keepFailed)
    : report_(std::move(report)), keepFailed_(std::move(keepFailed)), receiver_(std::make_unique<QObject>())
{
    receiver_->moveToThread(owner->thread());
    thread_ = std::thread([this] { work(); });
}

ProofKeeper::~ProofKeeper()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    wake_.notify_one();
    thread_.join();
}

void ProofKeeper::check(ProofPlace place)
{
    {
        std::lock_guard lock(mutex_);
        next_ = std::move(place);
        ++generation_;
    }
    wake_.notify_one();
}

void ProofKeeper::enqueue(std::function<void()> task)
{
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++generation_;   // the check under way speaks of what this task changes
    }
    wake_.notify_one();
}

std::optional<std::string> ProofKeeper::pending() const
{
    std::lock_guard lock(mutex_);
    return pending_;
}

// On the worker thread: true when the run was dealt with (written, or the
// keep rule kept the tape there, or it does not win the level as saved).
bool ProofKeeper::keep(const std::string& tape, const ProofPlace& place)
{
    const KeepResult kept = keepProof(place.level, place.levelPath, place.tapePath, withCommand(tape, place));
    if (kept.outcome != KeepResult::Outcome::failed) return true;
    tellKeepFailed(place.tapeName, kept.error);
    return false;
}

void ProofKeeper::runWon(std::string tape, ProofPlace played, bool keepNow)
{
    enqueue([this, tape = std::move(tape), played = std::move(played), keepNow] {
        if (keepNow && keep(tape, played)) return;
        const std::optional<std::string> held = pending();
        if (!held || freshReplaces(played.level, played.levelNumber, held, tape)) {
            std::lock_guard lock(mutex_);
            pending_ = tape;
        }
    });
}

void ProofKeeper::saved(ProofPlace place, std::string formerTapePath)
{
    enqueue([this, place = std::move(place), former = std::move(formerTapePath)] {
        if (!former.empty() && former != place.tapePath) {
            // The proof of the file before, while it still wins the level as saved.
            const LoadedTape carried = loadTapeFile(former);
            if (carried.loaded() &&
                judgeLoaded(place.level, place.levelNumber, carried).state == ProofCheck::State::wins)
                keep(carried.text, place);
        }
        const std::optional<std::string> held = pending();
        if (!held || !keep(*held, place)) return;
        std::lock_guard lock(mutex_);
        if (pending_ == held) pending_.reset();
    });
}

void ProofKeeper::drop()
{
    enqueue([this] {
        std::lock_guard lock(mutex_);
        pending_.reset();
    });
}

void ProofKeeper::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !tasks_.empty() || next_; });
        // Keeping first, and to the end even when the editor is closing.
        if (!tasks_.empty()) {
            const std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
            continue;
        }
        if (quit_) return;
        const ProofPlace place = std::move(*next_);
        next_.reset();
        const std::optional<std::string> held = pending_;
        const std::uint64_t mine = generation_;
        lock.unlock();
        // A newer check or task (or the end) abandons this one at its next tick.
        const auto superseded = [this, mine] { return generation_ != mine; };
        LevelProof proof = place.levelPath.empty() && !held
                               ? LevelProof{}
                               : levelProof(place.level, place.levelNumber, place.tapePath, held, superseded);
        deliver(mine, ProofVerdict::of(std::move(proof), place.tapeName));
        lock.lock();
    }
}

// Reported on the owner's thread, and only while no newer check was asked for.
void ProofKeeper::deliver(std::uint64_t generation, const ProofVerdict& verdict)
{
    QMetaObject::invokeMethod(
        receiver_.get(),
        [this, generation, verdict] {
            if (generation == generation_) report_(verdict);
        },
        Qt::QueuedConnection);
}

void ProofKeeper::tellKeepFailed(const std::string& tapeName, const std::string& why)
{
    QMetaObject::invokeMethod(
        receiver_.get(), [this, tapeName, why] { keepFailed_(tapeName, why); }, Qt::QueuedConnection);
}
