#pragma once

#include "model/GrpData.h"
#include "results/ResultState.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/SceneResults.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The results and the pile group of the 3D view's result benchmarks.

// A solved selection with every kind of result, registered while it lives.
class TBenchResults : public ISceneResults {
public:
    TBenchResults() : fPrevious(SetSceneResults(this)) {}
    ~TBenchResults() override { SetSceneResults(fPrevious); }
    TBenchResults(const TBenchResults&) = delete;
    TBenchResults& operator=(const TBenchResults&) = delete;
    TResultState State;
    const TResultState& Results() const override { return State; }
    int CurrentStepPush() const override { return 0; }
    bool ShowResults() const override { return true; }
    bool ShowNodeRes() const override { return true; }
    bool ShowElemRes() const override { return true; }
    bool ShowBeamRes() const override { return true; }
    int SelectionStatus() const override { return 1; }

private:
    const ISceneResults* fPrevious;
};

inline double BenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// A new 3-D model of a square group of vertical piles 3 ft apart, 24 in
// round, 60 ft long, of the given increments, the moment z changing along
// each pile and from pile to pile.
inline void MakeBenchPileGroup(int piles, int increments, TResultState& results) {
    GroupData = TGroupData::Create();
    GroupData->K2D3D = 3;
    TMainTables& t = MainTables();
    t.Sections->SetRowCount(1);
    t.Sections->SetFloatValue(3, 0, 24.0);
    t.PileType->SetRowCount(1);
    TGridTable& segments = *t.PileType->GetDataValue(0, 0);
    segments.SetRowCount(1);
    segments.SetIntValue(2, 0, 1);
    t.PileType->SetIntValue(1, 0, increments);
    t.PileType->SetFloatValue(2, 0, 60.0);
    t.PileGroup3D->SetRowCount(piles);
    t.Pile3Dxyzt->SetRowCount(piles);
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(piles))));
    results.PileResults32D.assign(
        static_cast<std::size_t>(piles),
        std::vector<TPileStationRow>(static_cast<std::size_t>(increments) + 2, TPileStationRow{}));
    for (int i = 0; i < piles; ++i) {
        t.PileGroup3D->SetIntValue(2, i, 1);
        t.Pile3Dxyzt->SetFloatValue(1, i, 3.0 * (i % side));
        t.Pile3Dxyzt->SetFloatValue(2, i, 3.0 * (i / side));
        t.Pile3Dxyzt->SetFloatValue(4, i, 90.0);
        for (int j = 0; j <= increments; ++j)
            results.PileResults32D[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)][9] =
                std::sin(j / 15.0) * (1.0 + i % 7);
    }
}
