#pragma once

#include "ViewFixture.h"

#include "CapScene.h"
#include "support/TestSceneResults.h"
#include "support/TopViewModel.h"

#include <vector>

// Three vertical 3-D piles of 4 increments (stations 0 to 4) with registered
// results, and a flexible cap of two plates (numbers 11 and 12) on six
// nodes (numbers 21 to 26) with one beam, all with results.
class TResultSceneFixture : public TViewFixture {
protected:
    static constexpr int kPiles = 3;
    static constexpr int kIncrements = 4;

    void SetUp() override {
        TViewFixture::SetUp();
        SetSectionDiameters({24.0});
        SetPileTypeSections({1});
        MainTables().PileType->SetIntValue(1, 0, kIncrements);
        MainTables().PileType->SetFloatValue(2, 0, 10.0);
        SetPiles3D({{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}});
        for (int i = 0; i < kPiles; ++i)
            MainTables().Pile3Dxyzt->SetFloatValue(4, i, 90.0);
        // Room for the largest increments + 2, as the results reading sizes it.
        R.SizePiles(kPiles, kIncrements + 2);
    }
    void TearDown() override {
        CapScene::Clear(CapModel().Mesh());
        TViewFixture::TearDown();
    }

    // Column k of pile i at every station.
    void SetAlong(int i, int k, double value) {
        for (int j = 0; j <= kIncrements; ++j)
            R.At(i, j, k) = value;
    }

    // Plate 0 on nodes 0..3, plate 1 on nodes 1, 4, 5, 2; node results of
    // 23 columns, plate results of 14 at 4 points, a beam of 3 stations.
    void BuildCap() {
        GroupData->FLEXCAP = 1;
        TCapMesh& m = CapModel().Mesh();
        CapScene::Clear(m);
        for (int n = 0; n < 6; ++n)
            CapScene::AddNode(m, 21 + n, 0.0, n, 0.0);
        CapScene::AddPlate(m, 11, {0, 1, 2, 3});
        CapScene::AddPlate(m, 12, {1, 4, 5, 2});
        CapScene::AddBeam(m, 31, 0, 1);
        m.NodeResults.assign(7, std::vector<double>(23, 0.0));
        m.NodeResultsKode.assign(7, 1);
        m.nelemip = 4;
        m.ElemResults.assign(3, std::vector<std::vector<double>>(4, std::vector<double>(14, 0.0)));
        m.ElemResultsKode.assign(3, 1);
        m.nbeamip = 3;
        m.BeamResults.assign(2, std::vector<std::vector<double>>(3, std::vector<double>(13, 0.0)));
        m.BeamResultsKode.assign(2, 1);
        View().Selection.HiddenPlateFlags.assign(2, 0);
        View().Selection.SelectedPlateFlags.assign(2, 0);
        View().Selection.HiddenBeamFlags.assign(1, 0);
        View().Selection.SelectedBeamFlags.assign(1, 0);
    }
    TCapMesh& Mesh() { return CapModel().Mesh(); }

    TTestSceneResults R;
};
