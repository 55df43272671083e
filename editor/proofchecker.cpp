#include "proofchecker.h"

#include "boundedread.h"

#include <QMetaObject>
#include <QObject>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "prooftape.h"
#include "recordinghost.h"
#include "runner.h"
#include "tape.h"
#include "world.h"

namespace {

// The screen the replay tool plays on; the camera does not touch the rules.
constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;

}  // namespace

std::optional<std::string> readTapeFile(const std::string& path)
{
    FileRead read = readBoundedFile(path, prooftape::largestTape);
    if (read.refusal == FileRead::Refusal::tooLarge) return std::string();   // present, but no proof
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
}

ReplayResult playProof(const Bitmap& level, std::uint32_t levelNumber, const std::string& tape,
                       const std::function<bool()>& stop)
{
    auto parsed = parseTape(tape);
    if (!std::holds_alternative<std::vector<TapeLine>>(parsed)) return {};
    RecordingHost host;
    host.loadFile = [&level, levelNumber](std::uint32_t k) {
        return k == levelNumber ? std::optional<Bitmap>(level) : std::nullopt;
    };
    World world(host, screenWidth, screenHeight);
    world.internallevels = 0;
    return runReplay(world, host, levelNumber, std::get<std::vector<TapeLine>>(parsed), false,
                     [](const std::string&) {}, prooftape::carriedOver(tape), stop);
}

bool outdoesKept(const Bitmap& level, std::uint32_t levelNumber, const std::optional<std::string>& kept,
                 const std::string& fresh)
{
    const ReplayResult run = playProof(level, levelNumber, fresh);
    if (!run.won || !kept) return run.won;
    std::uint64_t ticks = 0;
    const ReplayResult old = playProof(level, levelNumber, *kept, [&] { return ++ticks > run.ticks; });
    return prooftape::replaces(old, run);
}

ProofVerdict judgeProof(const ProofRequest& request, const std::function<bool()>& stop)
{
    ProofVerdict verdict;
    auto consider = [&](const std::string& tape, bool pending) {
        // A tape is there: the proof wins or no longer does.
        if (verdict.state == ProofVerdict::State::none) verdict.state = ProofVerdict::State::noLongerWins;
        const ReplayResult r = playProof(request.level, request.levelNumber, tape, stop);
        if (!r.won) return;
        if (verdict.state == ProofVerdict::State::wins && verdict.ticks <= r.ticks) return;
        verdict = {ProofVerdict::State::wins, r.ticks, pending};
    };
    if (!request.tapePath.empty())
        if (const std::optional<std::string> kept = readTapeFile(request.tapePath)) consider(*kept, false);
    if (request.pending) consider(*request.pending, true);
    return verdict;
}

ProofChecker::ProofChecker(QObject* owner, std::function<void(const ProofVerdict&)> report)
    : report_(std::move(report)), receiver_(std::make_unique<QObject>())
{
    receiver_->moveToThread(owner->thread());
    thread_ = std::thread([this] { work(); });
}

ProofChecker::~ProofChecker()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    wake_.notify_one();
    thread_.join();
}

void ProofChecker::check(ProofRequest request)
{
    {
        std::lock_guard lock(mutex_);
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
        generation = ++generation_;
    }
    deliver(generation, verdict);
}

void ProofChecker::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || next_; });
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
            if (generation == generation_) report_(verdict);
        },
        Qt::QueuedConnection);
}
