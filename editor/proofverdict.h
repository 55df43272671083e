#pragma once

#include <string>

#include "levelproof.h"

// What the proof line shows, what Watch plays and what the Test menu offers:
// the one answer of the core's keep rule for the level as it stands.
struct ProofVerdict {
    enum class State { none, wins, fails };
    State state = State::none;
    LevelProof proof;
    std::string tapeName;   // the kept tape as the designer knows it; empty for the run not yet kept

    static ProofVerdict of(LevelProof proof, std::string tapeName)
    {
        ProofVerdict verdict;
        switch (proof.check.state) {
        case ProofCheck::State::noTape: verdict.state = State::none; break;
        case ProofCheck::State::wins: verdict.state = State::wins; break;
        case ProofCheck::State::doesNotWin: verdict.state = State::fails; break;
        }
        verdict.tapeName = proof.pending ? std::string() : std::move(tapeName);
        verdict.proof = std::move(proof);
        return verdict;
    }
};
