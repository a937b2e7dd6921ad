/*
 * Gives each test a fresh model and a view that draws into a control the test can read. SetUp
 * creates the group data first, then empties the tables and builds the view; TearDown drops the
 * view before the model.
 */
#pragma once

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/GeometryGlWindow.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>

// A view over a geometry-recording control (TGl) on a new English model with
// no piles, sections or cap surfaces.
template <class TGl> class TViewFixtureOn : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        for (TGridTable* table :
             {MainTables().PileGroup2D, MainTables().Pile2DXY, MainTables().PileGroup3D,
              MainTables().Pile3Dxyzt, MainTables().PileType, MainTables().Sections,
              MainTables().CapSurfaces, MainTables().GenerLDCurve, MainTables().GenerTRCurve})
            table->SetRowCount(0);
        fView = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
        // Drops what building the view may have recorded, so a test sees its own drawing.
        GL.ClearGeometry();
    }
    void TearDown() override {
        fView.reset();
        // Done while GroupData still exists, after a test that switched to SI.
        if (GroupData->SIUnits())
            GroupData->SetSIUnits(false);
        GroupData.reset();
        CapModel().ResetFEM();
    }
    TDlg3DView& View() { return *fView; }

    // Declared before fView and so destroyed after it, as the view is built on this control.
    TGl GL;

private:
    std::unique_ptr<TDlg3DView> fView;
};

using TViewFixture = TViewFixtureOn<TGeometryGlWindow>;
