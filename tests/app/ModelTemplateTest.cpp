/*
 * Builds whole models from a few template numbers and checks the rows this leaves in the main
 * tables and the counts it leaves in GroupData. NewFromTemplate lays out the piles, creates or
 * reuses their section and property, and for a flexible cap passes the mesh request to the cap
 * model, which a recorder stands in for here. ComputeGridsYZ fills the grid line tables by itself,
 * and NewPileCapFromTemplate adds a cap to piles that must already be there. Lengths are in feet
 * or metres and section sizes in inches or millimetres, so several expected values include a
 * conversion.
 */
#include "app/ModelTemplate.h"
#include "model/GrpData.h"
#include "support/RecordingCapModel.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

class ModelTemplate : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    // A new 3-D model of nY x nZ piles spaced sY by sZ about the origin.
    static TModelTemplate Layout(int sectionType, int nY, int nZ, double sY, double sZ) {
        // Type 0 gives 2-D groups, 1 a rectangular layout and 2 rings. For rings nY is the number
        // of rings, nZ the piles on each and sY the distance between rings.
        TModelTemplate t;
        t.SectionType = sectionType;
        t.TargetY = nY;
        t.TargetZ = nZ;
        t.ReferY = sY;
        t.ReferZ = sZ;
        t.PileLength = 40;
        t.PileDiam = 24;
        t.PileYoung = 29000000;
        t.PilePoisson = 0.3;
        return t;
    }
    // Collects column 1 of the grid lines: 1 for a line added between piles, 0 for a line through
    // piles or at the cap's edge.
    std::vector<int> Internal(const TGridTable& lines) {
        std::vector<int> flags;
        for (int r = 0; r < lines.RowCount(); ++r)
            flags.push_back(lines.GetIntValue(1, r));
        return flags;
    }
    TMainTables& Tables = MainTables();
    TRecordingMessageSink Messages;
    TRecordingCapModel Cap;
};

// Z runs fastest, so row = iY * 2 + iZ. Three columns 12 apart start at -12 and two rows 10 apart
// at -5; row 5 is iY 2, iZ 1, at (12, 5).
TEST_F(ModelTemplate, RectangularPilesAreNumberedRowByRow) {
    ASSERT_TRUE(NewFromTemplate(Layout(1, 3, 2, 12, 10)));
    const TGridTable& heads = *Tables.Pile3Dxyzt;
    ASSERT_EQ(GroupData->NPILEST, 6);
    EXPECT_EQ(heads.GetFloatValue(1, 0), -12.0);
    EXPECT_EQ(heads.GetFloatValue(2, 0), -5.0);
    EXPECT_EQ(heads.GetFloatValue(1, 1), -12.0);
    EXPECT_EQ(heads.GetFloatValue(2, 1), 5.0);
    EXPECT_EQ(heads.GetFloatValue(1, 5), 12.0);
    EXPECT_EQ(heads.GetFloatValue(4, 5), 90.0); // vertical piles
    EXPECT_EQ(Tables.PileGroup3D->GetIntValue(0, 3), 2); // fixed heads
    EXPECT_EQ(GroupData->K2D3D, 3);
    EXPECT_TRUE(GroupData->KodeNpile);
    EXPECT_TRUE(Cap.Generated.empty()) << "a rigid cap has no mesh";
}

// Four piles on a ring stand 90 degrees apart: the first at (10, 0), the second at (0, -10). Row 4
// starts the second ring with radius 20. The tolerance absorbs the rounding of sine and cosine.
TEST_F(ModelTemplate, CircularRingsTurnTowardNegativeZ) {
    TModelTemplate t = Layout(2, 2, 4, 10, 0);
    t.CapL = 30;
    t.CapW = 5;
    ASSERT_TRUE(NewFromTemplate(t));
    const TGridTable& heads = *Tables.Pile3Dxyzt;
    EXPECT_NEAR(heads.GetFloatValue(1, 0), 10.0, 1e-12);
    EXPECT_NEAR(heads.GetFloatValue(2, 0), 0.0, 1e-12);
    EXPECT_NEAR(heads.GetFloatValue(1, 1), 0.0, 1e-12);
    EXPECT_NEAR(heads.GetFloatValue(2, 1), -10.0, 1e-12);
    EXPECT_NEAR(heads.GetFloatValue(1, 4), 20.0, 1e-12); // ring 2
    EXPECT_EQ(GroupData->KCAPRECT, 0);
    // A round cap takes its width from CapL; the 5 given as CapW is not used.
    EXPECT_EQ(GroupData->CapW, 30.0);
}

// Each of the three rows stands for a group of four piles, not for one pile. The groups are
// centred on the origin at -8, 0 and 8, and the spacing of 3 within a group goes to column 6.
TEST_F(ModelTemplate, TwoDimensionalSubGroupsOfFixedPiles) {
    ASSERT_TRUE(NewFromTemplate(Layout(0, 3, 4, 8, 3)));
    EXPECT_EQ(GroupData->K2D3D, 2);
    ASSERT_EQ(GroupData->NPILESG, 3);
    const TGridTable& groups = *Tables.PileGroup2D;
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(groups.GetIntValue(0, r), 2);
        EXPECT_EQ(groups.GetIntValue(1, r), 4);
        EXPECT_EQ(groups.GetFloatValue(6, r), 3.0);
        EXPECT_EQ(Tables.Pile2DXY->GetFloatValue(1, r), -8.0 + 8.0 * r);
    }
}

TEST_F(ModelTemplate, GridLinesBetweenPilesAndAtTheEnds) {
    TModelTemplate t = Layout(1, 3, 2, 10, 10);
    t.Cap.AddPlates = true;
    t.PlatesBetweenY = 2;
    t.PlateEndsY = 1;
    t.PlatesBetweenZ = 1;
    ComputeGridsYZ(t);
    const TGridTable& ys = *Tables.GridCoordinatesY;
    // Piles stand at -10, 0 and 10. Two plates between neighbours need one line in each gap, and
    // the plates at the ends add the edges at -15 and 15, which makes seven lines. In Z, one plate
    // between piles and none at the ends leave just the two pile lines.
    EXPECT_EQ(Internal(ys), (std::vector<int>{0, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(ys.GetFloatValue(0, 0), -15.0);
    EXPECT_EQ(ys.GetFloatValue(0, 6), 15.0);
    EXPECT_EQ(Internal(*Tables.GridCoordinatesZ), (std::vector<int>{0, 0}));

    // Circular: centre, then the radii, then the angles of the rays.
    TModelTemplate ring = Layout(2, 2, 3, 6, 0);
    ring.Cap.AddPlates = true;
    ring.PlatesBetweenY = 2;
    ring.PlatesBetweenZ = 2;
    ring.PlateEndsY = 1;
    ComputeGridsYZ(ring);
    EXPECT_EQ(Tables.GridCoordinatesY->RowCount(), 2 * 2 + 1 + 3);
    // The last radius lies 3, half the ring spacing, outside the second ring at 12.
    EXPECT_EQ(Tables.GridCoordinatesY->GetFloatValue(0, 7), 15.0);
    EXPECT_EQ(Tables.GridCoordinatesZ->RowCount(), 12);
    // Twelve rays are 30 degrees apart, so row 3 is at 90 degrees, stored in radians.
    EXPECT_NEAR(Tables.GridCoordinatesZ->GetFloatValue(0, 3), kPi / 2, 1e-12);
}

TEST_F(ModelTemplate, SIPileSectionHasItsTorsionInKilonewtonMetres) {
    TModelTemplate t = Layout(1, 2, 2, 3, 3);
    t.DefUnits = 2;
    t.PileDiam = 600;
    t.PileYoung = 2.5e7;
    t.PilePoisson = 0.25;
    ASSERT_TRUE(NewFromTemplate(t));
    EXPECT_TRUE(GroupData->SIUnits());
    const TGridTable& s = *Tables.Sections;
    ASSERT_EQ(GroupData->NSECTPR, 1);
    // The shear modulus follows from E / (2 * (1 + Poisson's ratio)) = 2.5e7 / 2.5 = 1.0e7.
    EXPECT_DOUBLE_EQ(s.GetFloatValue(11, 0), 1.0e7);
    const double J = kPi * std::pow(600.0, 4) / 32.0;
    EXPECT_DOUBLE_EQ(s.GetFloatValue(15, 0), J);
    // J is in mm^4 because the diameter is in millimetres, while the modulus is per square metre.
    // The factor 1e-12 turns mm^4 into m^4, giving about 1.27e5.
    EXPECT_DOUBLE_EQ(s.GetFloatValue(16, 0), 1.0e7 * J * 1e-12);
    EXPECT_EQ(s.GetStringValue(2, 0), "CIRCULAR");
    const TGridTable& segments = *Tables.PileType->GetDataValue(0, 0);
    EXPECT_EQ(segments.RowCount(), 1);
    EXPECT_EQ(segments.GetFloatValue(1, 0), 40.0);
    EXPECT_EQ(Tables.PileType->GetIntValue(3, 0), 1); // driven
}

TEST_F(ModelTemplate, TheThickerOfPlatesAndBeamsIsTheCapThickness) {
    TModelTemplate t = Layout(1, 2, 2, 3, 3);
    t.DefUnits = 2;
    t.Flexible = true;
    t.CenterX = 1.5;
    t.Cap.AddPlates = true;
    t.Cap.AddBeams = true;
    t.Cap.PlateThickness = 0.9;
    t.Cap.PlateYoung = 2.5e7;
    t.Cap.BeamWidth = 800;
    t.Cap.BeamDepth = 1200;
    t.Cap.BeamAlignment = 100;
    t.Cap.PlateAlignment = 300;
    ASSERT_TRUE(NewFromTemplate(t));
    ASSERT_EQ(Cap.Generated.size(), 1u);
    const auto& g = Cap.Generated[0];
    // The beam depth of 1200 mm is 1.2 m and exceeds the plate's 0.9 m. Both must be in metres
    // before they are compared.
    EXPECT_DOUBLE_EQ(g.thickness, 1.2);
    EXPECT_EQ(g.platekode, 1);
    EXPECT_EQ(g.beamkode, 1);
    EXPECT_EQ(g.beammater, 1);
    EXPECT_DOUBLE_EQ(g.xcoord, 1.5);
    EXPECT_DOUBLE_EQ(g.offsetplate, 0.3);
    // More than the beam's own alignment of 100 mm, which alone would be 0.1.
    EXPECT_DOUBLE_EQ(g.offsetbeam, 0.4);
    EXPECT_EQ(Cap.AutoFEMRuns, 1);
    EXPECT_EQ(GroupData->FLEXCAP, 1);
    // The beam section is the first, the pile section the second.
    EXPECT_EQ(GroupData->NSECTPR, 2);
    EXPECT_EQ(Tables.Sections->GetStringValue(2, 0), "RECT");
    EXPECT_EQ(Tables.Sections->GetStringValue(2, 1), "CIRCULAR");
    // Section references count from 1, so the pile segment must name 2 once the beam section has
    // taken the first row.
    EXPECT_EQ(Tables.PileType->GetDataValue(0, 0)->GetIntValue(2, 0), 2);
    EXPECT_EQ(Tables.PlateSectionProps->GetFloatValue(0, 0), 2.5e7);
}

TEST_F(ModelTemplate, ModifyingWithAnExistingPropertyAddsNoRows) {
    ASSERT_TRUE(NewFromTemplate(Layout(1, 2, 2, 3, 3)));
    // The count and the table are raised together, so that property 2 exists before the template
    // refers to it.
    GroupData->NPILEPR = 2;
    Tables.PileType->SetRowCount(2);
    TModelTemplate modify = Layout(1, 3, 3, 4, 4);
    modify.NewModel = false;
    modify.PropertyType = 2;
    ASSERT_TRUE(NewFromTemplate(modify));
    EXPECT_EQ(GroupData->NPILEST, 9);
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(Tables.PileGroup3D->GetIntValue(2, r), 2);
    EXPECT_EQ(GroupData->NSECTPR, 1);
    EXPECT_EQ(GroupData->NPILEPR, 2);
}

// 60 by 60 asks for 3600 piles. The limit has to be checked before anything is written, so that a
// refusal gives one message and leaves the model as it was.
TEST_F(ModelTemplate, TooManyPilesChangeNothing) {
    TModelTemplate t = Layout(1, 60, 60, 3, 3);
    EXPECT_FALSE(NewFromTemplate(t));
    EXPECT_EQ(Messages.Records().size(), 1u);
    EXPECT_EQ(GroupData->NPILEST, 0);
    EXPECT_FALSE(GroupData->KodeNpile);
}

TEST_F(ModelTemplate, TheCapPlateDialogsCapStandsOnTheLowestPileHead) {
    ASSERT_TRUE(NewFromTemplate(Layout(1, 2, 1, 3, 3)));
    // Column 0 is the head's X, and lowering one of the two heads to -2 makes it the level on
    // which the cap must stand.
    Tables.Pile3Dxyzt->SetFloatValue(0, 1, -2.0);
    TCapTemplate cap;
    cap.NewModel = false;
    cap.AddPlates = true;
    cap.AddBeams = true;
    cap.PlateThickness = 3.0;
    cap.BeamDepth = 24; // 2 ft, thinner than the plates
    cap.PlateAlignment = 12;
    cap.BeamAlignment = 6;
    ASSERT_TRUE(NewPileCapFromTemplate(cap));
    ASSERT_EQ(Cap.Generated.size(), 1u);
    const auto& g = Cap.Generated[0];
    EXPECT_EQ(g.shapetype, 1);
    // The level comes from the pile table, not from the cap template. The alignments of 12 and 6
    // inches become 1.0 and 0.5 ft.
    EXPECT_DOUBLE_EQ(g.xcoord, -2.0);
    EXPECT_DOUBLE_EQ(g.thickness, 3.0);
    EXPECT_DOUBLE_EQ(g.offsetplate, 1.0);
    EXPECT_DOUBLE_EQ(g.offsetbeam, 0.5);
    EXPECT_EQ(g.beammater, 2) << "after the pile's section";
    EXPECT_EQ(GroupData->FLEXCAP, 1);
}

} // namespace
