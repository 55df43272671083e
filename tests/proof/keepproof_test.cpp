// Keeping a won run's tape: the tape already there stays while it still wins
// in as few ticks or fewer; the write is whole or not at all.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "bmpcodec.h"
#include "fixture.h"
#include "keepproof.h"
#include "winkeeper.h"

namespace fs = std::filesystem;

namespace {

// The diamond two cells right of the player: "R R" wins as the second R
// lands, before that line's tick.
const std::vector<std::string> rows = {"#####", "#@.*#", "#####"};

class KeepProof : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tarnholt-keepproof-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        level_ = levelPicture(rows);
        level_.format().bitsPerPixel = 24;
        levelPath_ = (dir_ / "level1.bmp").string();
        ASSERT_TRUE(writeBmpFile(level_, levelPath_));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir_;
    Bitmap level_;
    std::string levelPath_;
};

TEST_F(KeepProof, TheOldTapeStaysOnlyWhileItWinsInAsFewTicks) {
    // The new run wins in 4 ticks.
    const std::string newTape = "~3\nR\nR\n";
    const struct {
        const char* name;
        const char* old;  // nullptr: no tape there
        KeepResult::Outcome outcome;
        ProofCheck::State oldState;   // within the new run's ticks
    } cases[] = {
        {"no tape yet", nullptr, KeepResult::Outcome::written, ProofCheck::State::noTape},
        {"old wins sooner", "R\nR\n", KeepResult::Outcome::keptOld, ProofCheck::State::wins},
        {"old wins as soon", "~3\nR\nR  # another way\n", KeepResult::Outcome::keptOld, ProofCheck::State::wins},
        {"old wins later", "~9\nR\nR\n", KeepResult::Outcome::written, ProofCheck::State::doesNotWin},
        {"old waits a billion ticks first", "~1000000000\nR\nR\n", KeepResult::Outcome::written,
         ProofCheck::State::doesNotWin},
        {"old no longer wins", "L\nL\n", KeepResult::Outcome::written, ProofCheck::State::doesNotWin},
        // Not tape text: the writer replaces no such file.
        {"old is malformed", "R\nX\n", KeepResult::Outcome::failed, ProofCheck::State::doesNotWin},
        {"old wins only with its own counts", "bL  # tarnholt-replay --bombs 0 level1.bmp\nR\nR\n",
         KeepResult::Outcome::keptOld, ProofCheck::State::wins},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path tape = dir_ / "level1.tape";
        fs::remove(tape);
        if (c.old) std::ofstream(tape, std::ios::binary) << c.old;
        const KeepResult r = keepProof(level_, levelPath_, tape.string(), newTape);
        EXPECT_EQ(r.fresh.ticks, 4u);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.old.state, c.oldState);
        EXPECT_EQ(read(tape), c.outcome == KeepResult::Outcome::written ? std::string(newTape) : std::string(c.old));
    }
    // Nothing is left over beside it.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2);
}

TEST_F(KeepProof, AFailedWriteSaysWhyAndLeavesTheFolderAsItWas) {
    const fs::path folderNamed = dir_ / "level1.tape";
    fs::create_directory(folderNamed);
    KeepResult r = keepProof(level_, levelPath_, folderNamed.string(), "R\nR\n");
    EXPECT_EQ(r.outcome, KeepResult::Outcome::failed);
    EXPECT_NE(r.error, "");
    EXPECT_TRUE(fs::is_directory(folderNamed));

    r = keepProof(level_, levelPath_, (dir_ / "missing" / "level1.tape").string(), "R\nR\n");
    EXPECT_EQ(r.outcome, KeepResult::Outcome::failed);
    EXPECT_NE(r.error, "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(KeepProof, ATapeThatDoesNotWinWhenReplayedIsNoProof) {
    const fs::path tape = dir_ / "level1.tape";
    std::ofstream(tape) << "~9\nR\nR\n";
    const KeepResult r = keepProof(level_, levelPath_, tape.string(), "R\n~3\n");
    EXPECT_EQ(r.outcome, KeepResult::Outcome::notAProof);
    EXPECT_EQ(read(tape), "~9\nR\nR\n");
}

TEST_F(KeepProof, CheckingFilesTellsTheThreeProofs) {
    EXPECT_EQ(describeProof(checkProof(levelPath_, (dir_ / "level1.tape").string())), "no tape");
    std::ofstream(dir_ / "level1.tape") << "\nR\nR\n";
    EXPECT_EQ(describeProof(checkProof(levelPath_, (dir_ / "level1.tape").string())), "wins in 2 ticks");
    std::ofstream(dir_ / "level1.tape") << "R\n";
    EXPECT_EQ(describeProof(checkProof(levelPath_, (dir_ / "level1.tape").string())), "does not win");
    std::ofstream(dir_ / "level1.tape") << "~0\n";
    EXPECT_EQ(describeProof(checkProof(levelPath_, (dir_ / "level1.tape").string())),
              "does not win (line 1: \"~N\" must stand alone with N from 1 to 1000000000)");
}

}  // namespace

namespace {

// The game's keeper: the runs handed on are kept on its own thread, in the
// order they came, and finish() waits for them; a tape that cannot be
// written comes back as a failure, once.
TEST_F(KeepProof, TheKeeperKeepsRunsOffTheCallersThread) {
    std::thread::id keptOn;
    WinKeeper keeper([&] { keptOn = std::this_thread::get_id(); });
    const std::string tapePath = (dir_ / "level1.tape").string();
    const std::string folderPath = (dir_ / "folder.tape").string();
    fs::create_directories(folderPath);
    keeper.keep(WonRun{"~9\nR\nR\n", ProofHome{tapePath, levelPath_, level_}, true});
    keeper.keep(WonRun{"R\nR\n", ProofHome{tapePath, levelPath_, level_}, true});   // sooner: replaces it
    keeper.keep(WonRun{"R\nR\n", ProofHome{folderPath, levelPath_, level_}, true});
    keeper.keep(WonRun{"R\nR\n", std::nullopt, true});   // a built-in level's: nowhere to keep it
    keeper.finish();
    EXPECT_EQ(read(tapePath), "R\nR\n");
    const std::vector<WinKeeper::Failure> failures = keeper.takeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].english.rfind("The tape of this win could not be written to " + folderPath + ": ", 0), 0u)
        << failures[0].english;
    EXPECT_EQ(failures[0].russian.rfind("Запись этой победы не удалось сохранить в " + folderPath, 0), 0u);
    EXPECT_NE(keptOn, std::this_thread::get_id());
    EXPECT_TRUE(keeper.takeFailures().empty());
    EXPECT_TRUE(fs::is_directory(folderPath));
}

}  // namespace
