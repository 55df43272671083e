// Which tape is a level's proof, the kept one or a run won since: the keep
// rule's answer, with the reason when a winning run is left out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "levelproof.h"

namespace fs = std::filesystem;

namespace {

// The diamond two cells right of the player: "R R" wins as the second R lands.
const std::vector<std::string> rows = {"#####", "#@.*#", "#####"};

// The first line holds only a comment naming the start counts, yet it takes a tick of its own:
// with 0 waits the tape wins in 2 ticks, and with 9 waits in 1 + 9 + 1 = 11.
std::string tape(int lives, int bombs, int waits) {
    return "# tarnholt-replay --lives " + std::to_string(lives) + " --bombs " + std::to_string(bombs) + " a.bmp a.tape\n" +
           (waits ? "~" + std::to_string(waits) + "\n" : "") + "R\nR\n";
}

// Each case writes the kept tape to a temporary file, or leaves none, hands the pending run's text
// in memory, and checks which of the two levelProof stands behind, with its ticks and the reason a
// winning run was left out.
TEST(LevelProof, TheKeepRuleChoosesAndSaysWhy) {
    const Bitmap level = levelPicture(rows);
    const fs::path kept = fs::temp_directory_path() / ("tarnholt-levelproof-" + std::to_string(::getpid()) + ".tape");
    const std::string loses = "L\n";
    const struct {
        const char* name;
        // An empty kept means no file at that path, and an empty pending means no run won since.
        std::optional<std::string> kept, pending;
        ProofCheck::State state;
        // True when the pending run, not the kept file, is the proof.
        bool pending_;
        // These are the ticks of whichever tape was chosen: in "a faster run with more bombs" they
        // are the kept tape's 11.
        std::uint64_t ticks;
        // This is set only when a run that wins is refused by the keep rule; a losing run, as in
        // "a run that loses", gets no reason.
        std::optional<KeepDecision> unkept;
    } cases[] = {
        {"nothing", {}, {}, ProofCheck::State::noTape, false, 0, {}},
        {"the kept tape alone", tape(3, 5, 0), {}, ProofCheck::State::wins, false, 2, {}},
        {"a run alone", {}, tape(3, 5, 0), ProofCheck::State::wins, true, 2, {}},
        {"a losing run alone", {}, loses, ProofCheck::State::doesNotWin, true, 1, {}},
        {"a faster run", tape(3, 5, 9), tape(3, 5, 0), ProofCheck::State::wins, true, 2, {}},
        {"a slower run", tape(3, 5, 0), tape(3, 5, 9), ProofCheck::State::wins, false, 2, KeepDecision::notSooner},
        {"a faster run with more bombs", tape(3, 0, 9), tape(3, 5, 0), ProofCheck::State::wins, false, 11,
         KeepDecision::moreBombs},
        {"a faster run with more lives", tape(1, 5, 9), tape(3, 5, 0), ProofCheck::State::wins, false, 11,
         KeepDecision::moreLives},
        {"a slower run with fewer bombs", tape(3, 5, 0), tape(3, 0, 9), ProofCheck::State::wins, true, 11, {}},
        {"a kept tape that loses", loses, tape(3, 5, 9), ProofCheck::State::wins, true, 11, {}},
        {"a kept tape over the limits", "~1000000000\nR\nR\n", tape(3, 5, 9), ProofCheck::State::wins, true, 11, {}},
        {"a run that loses", tape(3, 5, 0), loses, ProofCheck::State::wins, false, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first keeps one case's kept tape from turning up in a later case that
        // has none.
        fs::remove(kept);
        if (c.kept) std::ofstream(kept, std::ios::binary) << *c.kept;
        const LevelProof proof = levelProof(level, 1, kept.string(), c.pending);
        EXPECT_EQ(proof.check.state, c.state);
        EXPECT_EQ(proof.pending, c.pending_);
        EXPECT_EQ(proof.check.ticks, c.ticks);
        // Presence is compared apart from the reason, so a reason that is there but not expected
        // fails here.
        EXPECT_EQ(proof.unkept.has_value(), c.unkept.has_value());
        if (c.unkept) {
            EXPECT_EQ(proof.unkeptWhy, *c.unkept);
        }
        // What Watch plays is the proof's own text.
        if (c.state != ProofCheck::State::noTape) {
            // The chosen tape is the exact text given: the pending string when the run stands,
            // else the kept file's bytes.
            EXPECT_EQ(proof.tape.text, c.pending_ ? *c.pending : *c.kept);
        }
    }
    fs::remove(kept);
}

TEST(LevelProof, SaysWhyATapeDoesNotWin) {
    const Bitmap open = levelPicture(rows);
    const struct {
        const char* name;
        std::string tape;
        ProofCheck::Failure failure;
        // Ticks played before the tape failed: "R\n~5\n" ends unwon after 1 + 5 = 6, and a bad
        // line plays none.
        std::uint64_t ticks;
    } cases[] = {
        {"runs out", "R\n~5\n", ProofCheck::Failure::endsUnwon, 6},
        {"a bad line", "R\nX\n", ProofCheck::Failure::unplayable, 0},
        {"self-destruction", "~3\nT\n~20\n", ProofCheck::Failure::dies, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProofCheck check = judgeTape(open, 1, c.tape);
        EXPECT_EQ(check.state, ProofCheck::State::doesNotWin);
        EXPECT_EQ(check.failure, c.failure);
        // When the player dies, the exact tick is not pinned by the table; it is bounded below
        // instead.
        if (c.failure != ProofCheck::Failure::dies) {
            EXPECT_EQ(check.ticks, c.ticks);
        }
    }
    // The T line comes after 3 idle ticks and the tape ends after 3 + 1 + 20 = 24, so the death
    // must fall between those.
    const ProofCheck dead = judgeTape(open, 1, "~3\nT\n~20\n");
    EXPECT_GE(dead.ticks, 3u);
    EXPECT_LT(dead.ticks, 24u);
    EXPECT_EQ(describeProof(dead), "does not win (the player dies at tick " + std::to_string(dead.ticks) + ")");
}

}  // namespace
