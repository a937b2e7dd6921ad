#pragma once

#include "results/ResultState.h"
#include "view3d/SceneResults.h"

#include <cstddef>

// The results of a selection as a test sets them, registered with the 3D
// view while the object lives (the one it replaces comes back after). By
// default the selection was solved (status 1) and every kind of result was
// read.
class TTestSceneResults : public ISceneResults {
public:
    TTestSceneResults() : fPrevious(SetSceneResults(this)) {}
    ~TTestSceneResults() override { SetSceneResults(fPrevious); }
    TTestSceneResults(const TTestSceneResults&) = delete;
    TTestSceneResults& operator=(const TTestSceneResults&) = delete;

    TResultState State;
    int Step = 0;
    bool Piles = true;
    bool Nodes = true;
    bool Plates = true;
    bool Beams = true;
    int Status = 1;

    // piles x stations rows of zeros along the piles.
    void SizePiles(int piles, int stations) {
        State.PileResults32D.assign(
            static_cast<std::size_t>(piles),
            std::vector<TPileStationRow>(static_cast<std::size_t>(stations), TPileStationRow{}));
    }
    // Column k of station j of pile i.
    double& At(int i, int j, int k) {
        return State.PileResults32D[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                                   [static_cast<std::size_t>(k)];
    }

    const TResultState& Results() const override { return State; }
    int CurrentStepPush() const override { return Step; }
    bool ShowResults() const override { return Piles; }
    bool ShowNodeRes() const override { return Nodes; }
    bool ShowElemRes() const override { return Plates; }
    bool ShowBeamRes() const override { return Beams; }
    int SelectionStatus() const override { return Status; }

private:
    const ISceneResults* fPrevious;
};
