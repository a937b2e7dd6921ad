/*
 * Checks the cap options and the plate grid made from them. LoadCapOptions reads the options out
 * of GroupData and may correct the model on the way; CommitCapOptions writes them back, reports
 * whether anything changed and, for a flexible cap, may regenerate grid lines, nodes and plates.
 * Other tests call the steps of that generation directly: ComputeGridsYZ for the lines and
 * AutoFEMTables for nodes and plates, in that order, as the second reads the lines of the first.
 * These functions return an empty text on success and a message when they refuse.
 */
#include "cap/CapOptions.h"
#include "cap/CapPlateGrid.h"
#include "cap/PileGrid.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<double> Column0(const TGridTable& table) {
    std::vector<double> values;
    for (int r = 0; r < table.RowCount(); ++r)
        values.push_back(table.GetFloatValue(0, r));
    return values;
}

// Sets up a fresh 3-D model for each test and gives the shared tables their old sizes afterwards.
// Cell values are not restored, so a test must write the cells it relies on.
class CapOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        // A 2-D model is forced to a rigid cap on loading, so the flexible cases need 3 here.
        GroupData->K2D3D = 3;
        for (TGridTable* t : Touched())
            fRows.push_back(t->RowCount());
    }
    // The shared tables go back to their row counts.
    void TearDown() override {
        // Touched() must list the tables in the same order as in SetUp, since the saved counts are
        // matched by position.
        const std::vector<TGridTable*> touched = Touched();
        for (size_t i = 0; i < touched.size(); ++i)
            touched[i]->SetRowCount(fRows[i]);
        GroupData.reset();
    }
    // A test that resizes a further shared table has to add it here, or its row count leaks into
    // later tests.
    std::vector<TGridTable*> Touched() const {
        return {Tables.GridCoordinatesY, Tables.GridCoordinatesZ, Tables.NodeCoordinates,
                Tables.PlateConnect,     Tables.Pile3Dxyzt,       Tables.PileGroup3D,
                Tables.CapSurfaces};
    }
    // Piles at the heads (X, Y, Z), in both tables of the 3-D model.
    void SetPiles(const std::vector<std::array<double, 3>>& heads) {
        const int n = static_cast<int>(heads.size());
        Tables.Pile3Dxyzt->SetRowCount(n);
        Tables.PileGroup3D->SetRowCount(n);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < 3; ++c)
                Tables.Pile3Dxyzt->SetFloatValue(c, r, heads[r][c]);
        // The count has to agree with the rows of both tables.
        GroupData->NPILEST = n;
    }
    // A flexible plate cap defined by the number of elements.
    TCapOptions FlexiblePlates() {
        // Gives 4 x 2 elements, so 5 x 3 lines and 15 nodes when no pile adds a line. The cap size
        // is left to the caller.
        GroupData->FLEXCAP = 1;
        GroupData->FlexType = 0;
        GroupData->GNumber = 0;
        GroupData->NelemY = 4;
        GroupData->NelemZ = 2;
        bool changed = false;
        return LoadCapOptions(*GroupData, changed);
    }
    const TMainTables& Tables = MainTables();
    std::vector<int> fRows;
};

// Lines are spread evenly about the centre: Y runs from -8/2 to 8/2 in steps of 8/4 = 2, and Z
// from 1 - 1 to 1 + 1 in a single step.
TEST_F(CapOptionsTest, EqualGridLinesAndMergedPileHeads) {
    GroupData->NelemY = 4;
    GroupData->CapL = 8;
    GroupData->NelemZ = 1;
    GroupData->CapW = 2;
    GroupData->CenterZ = 1;
    ASSERT_EQ(ComputeGridsYZ(*GroupData, false), "");
    EXPECT_EQ(Column0(*Tables.GridCoordinatesY), (std::vector<double>{-4, -2, 0, 2, 4}));
    EXPECT_EQ(Column0(*Tables.GridCoordinatesZ), (std::vector<double>{0, 2}));

    // Y 1 falls between two lines and becomes a new one, while 2.0000005 is close enough to the
    // line at 2 to be merged with it. Z 0 is already a line.
    SetPiles({{0, 1, 0}, {0, 2.0000005, 3}});
    ASSERT_EQ(ComputeGridsYZ(*GroupData, true), "");
    EXPECT_EQ(Column0(*Tables.GridCoordinatesY), (std::vector<double>{-4, -2, 0, 1, 2, 4}));
    // A pile beyond the last line is appended.
    EXPECT_EQ(Column0(*Tables.GridCoordinatesZ), (std::vector<double>{0, 2, 3}));
}

TEST_F(CapOptionsTest, NodesAndPlatesOfAFiveByThreeGrid) {
    Tables.GridCoordinatesY->SetRowCount(5);
    for (int r = 0; r < 5; ++r)
        Tables.GridCoordinatesY->SetFloatValue(0, r, r * 1.5);
    Tables.GridCoordinatesZ->SetRowCount(3);
    for (int r = 0; r < 3; ++r)
        Tables.GridCoordinatesZ->SetFloatValue(0, r, 10.0 + r);
    Tables.PlateConnect->SetRowCount(1);
    Tables.PlateConnect->SetIntValue(1, 0, 7); // the section of plate 1 stays
    // The second argument is the X given to the nodes.
    ASSERT_EQ(AutoFEMTables(*GroupData, -0.5), "");
    const TGridTable& nodes = *Tables.NodeCoordinates;
    const TGridTable& plates = *Tables.PlateConnect;
    ASSERT_EQ(nodes.RowCount(), 15);
    ASSERT_EQ(plates.RowCount(), 8);
    EXPECT_EQ(GroupData->NNODESC, 15);
    EXPECT_EQ(GroupData->NPLATES, 8);
    EXPECT_TRUE(GroupData->KodeNnodes && GroupData->KodeNplate);
    EXPECT_EQ(nodes.GetFloatValue(1, 0), -0.5);
    EXPECT_EQ(nodes.GetFloatValue(2, 0), 0.0);
    // Y varies fastest and Z runs downwards: node 1 has the smallest Y and the largest Z, node 15
    // the largest Y and the smallest Z. GenerFEM numbers its rectangular grid differently, with Z
    // fastest.
    EXPECT_EQ(nodes.GetFloatValue(3, 0), 12.0);
    EXPECT_EQ(nodes.GetFloatValue(3, 14), 10.0);
    const std::vector<int> first = {plates.GetIntValue(2, 0), plates.GetIntValue(3, 0),
                                    plates.GetIntValue(4, 0), plates.GetIntValue(5, 0)};
    // Node 6 starts the next Z line, five numbers after node 1.
    EXPECT_EQ(first, (std::vector<int>{1, 2, 7, 6}));
    EXPECT_EQ(plates.GetIntValue(1, 0), 7);
    EXPECT_EQ(plates.GetIntValue(0, 7), 8);
    // The second row of plates starts at node 6, so its fourth and last plate starts at node 9.
    EXPECT_EQ(plates.GetIntValue(2, 7), 9);
}

TEST_F(CapOptionsTest, GenerationsBeyondTheLimitsAreRefusedWithTheTablesKept) {
    // As many elements as the line limit needs one line more than the limit.
    GroupData->NelemY = MaxCapGridLines;
    GroupData->NelemZ = 1;
    Tables.GridCoordinatesY->SetRowCount(2);
    EXPECT_NE(ComputeGridsYZ(*GroupData, false).find("1000"), std::string::npos);
    EXPECT_EQ(Tables.GridCoordinatesY->RowCount(), 2);

    // 201 lines each way pass the line limit, but 201 * 201 = 40401 nodes do not pass the node
    // limit. The grid lines must not have been replaced by the time this is found.
    GroupData->NelemY = 200;
    GroupData->NelemZ = 200;
    Tables.NodeCoordinates->SetRowCount(3);
    GroupData->GNumber = 0;
    EXPECT_NE(RegenerateCapPlates(*GroupData).find("10000"), std::string::npos);
    EXPECT_EQ(Tables.NodeCoordinates->RowCount(), 3);
    EXPECT_EQ(Tables.GridCoordinatesY->RowCount(), 2);
}

// The centre is the mean of the lines, (3 + 4 + 8) / 3 = 5, not the midpoint 5.5 of the outer two.
// The number counts the gaps, 2 for three lines, except that a single line counts as 1.
TEST_F(CapOptionsTest, CenterAndNumberOfAGridTable) {
    TGridTable& t = *Tables.GridCoordinatesY;
    t.SetRowCount(0);
    EXPECT_EQ(GetCenter(t), 0.0);
    EXPECT_EQ(GetNumber(t), 0);
    t.SetRowCount(1);
    t.SetFloatValue(0, 0, 3.0);
    EXPECT_EQ(GetCenter(t), 3.0);
    EXPECT_EQ(GetNumber(t), 1);
    t.SetRowCount(3);
    t.SetFloatValue(0, 1, 4.0);
    t.SetFloatValue(0, 2, 8.0);
    EXPECT_EQ(GetCenter(t), 5.0);
    EXPECT_EQ(GetNumber(t), 2);
}

// Loading corrects the model itself, not just the returned options, and reports that through
// changed. KCAPRECT 0 means a circular cap elsewhere, but a 2-D model does not load as circular.
TEST_F(CapOptionsTest, TwoDimensionalModelGetsARigidCap) {
    GroupData->K2D3D = 2;
    GroupData->FLEXCAP = 1;
    GroupData->KCAPRECT = 0;
    bool changed = false;
    TCapOptions o = LoadCapOptions(*GroupData, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(GroupData->FLEXCAP, 0);
    EXPECT_FALSE(o.Flexible);
    EXPECT_FALSE(o.Circular);
}

// A rigid cap keeps its size but not its mesh data: centre and element counts go to zero, and the
// material goes back to its defaults. Nothing is regenerated, though the commit counts as a
// change.
TEST_F(CapOptionsTest, RigidCommitResetsTheFlexibleCapData) {
    GroupData->CenterY = 1;
    GroupData->NelemY = 4;
    GroupData->CapYoung = 5;
    GroupData->KCAP = 2;
    bool changed = false;
    TCapOptions o = LoadCapOptions(*GroupData, changed);
    o.Embedded = false;
    o.CapL = 6;
    o.CapW = 4;
    o.CapD = 1.5;
    const TCapCommit commit = CommitCapOptions(*GroupData, o);
    EXPECT_TRUE(commit.Changed);
    EXPECT_FALSE(commit.Regenerated);
    EXPECT_EQ(GroupData->KCAP, 0);
    EXPECT_EQ(GroupData->CenterY, 0.0);
    EXPECT_EQ(GroupData->NelemY, 0);
    EXPECT_EQ(GroupData->CapYoung, 2000000.0);
    EXPECT_EQ(GroupData->CapPoisson, 0.3);
    EXPECT_EQ(GroupData->CapL, 6.0);
    EXPECT_EQ(GroupData->CapW, 4.0);
    EXPECT_EQ(GroupData->CapD, 1.5);
}

// A circular cap has one size, so CapL 5 overwrites the 9 given for CapW. Embedded with analysis 1
// is stored as KCAP 2, and the soil choice 2 does not survive the commit and reload.
TEST_F(CapOptionsTest, EmbeddedWithSpringsAndCircularShape) {
    bool changed = false;
    TCapOptions o = LoadCapOptions(*GroupData, changed);
    o.Embedded = true;
    o.CAPAnalysis = 1;
    o.CAPSoil = 2;
    o.Circular = true;
    o.CapL = 5;
    o.CapW = 9;
    o.CapD = 1;
    CommitCapOptions(*GroupData, o);
    EXPECT_EQ(GroupData->KCAP, 2);
    EXPECT_EQ(GroupData->CapW, 5.0);
    EXPECT_EQ(GroupData->KCAPRECT, 0);
    const TCapOptions again = LoadCapOptions(*GroupData, changed);
    EXPECT_EQ(again.CAPAnalysis, 1);
    EXPECT_EQ(again.CAPSoil, 0);
    EXPECT_EQ(GroupData->CAPSoil, 0);
    EXPECT_TRUE(again.Circular);
}

// Reports one problem at a time, in the order Y, Z, thickness, and sets field to 0, 1 or 2 to
// match. Passing false skips the Z check: CapW is still zero in the third call, yet the thickness
// is named.
TEST_F(CapOptionsTest, EmbeddedCapNeedsItsSize) {
    TCapOptions o;
    o.Embedded = true;
    o.CapL = 0;
    o.CapW = 0;
    o.CapD = 0;
    int field = -1;
    EXPECT_EQ(EmbeddedSizeMessage(o, true, field),
              "Pile Cap Embedded assigned; however,\rPile Cap Dimension along Y direction "
              "equal or less than zero\rPlease check the value");
    EXPECT_EQ(field, 0);
    o.CapL = 2;
    EXPECT_NE(EmbeddedSizeMessage(o, true, field).find("Z direction"), std::string::npos);
    EXPECT_EQ(field, 1);
    EXPECT_NE(EmbeddedSizeMessage(o, false, field).find("Thickness"), std::string::npos);
    EXPECT_EQ(field, 2);
    o.Embedded = false;
    EXPECT_EQ(EmbeddedSizeMessage(o, true, field), "");
}

TEST_F(CapOptionsTest, CommitWithoutAChangeKeepsAnEditedNode) {
    SetPiles({{2, 0, 0}});
    TCapOptions o = FlexiblePlates();
    o.CapL = 4;
    o.CapW = 2;
    o.CapD = 1;
    TCapCommit commit = CommitCapOptions(*GroupData, o);
    ASSERT_TRUE(commit.Regenerated);
    EXPECT_EQ(Tables.NodeCoordinates->RowCount(), 15);
    // The pile head is at X 2 and the cap is 1 thick: 2 - 1/2 = 1.5.
    EXPECT_EQ(Tables.NodeCoordinates->GetFloatValue(1, 0), 1.5);
    // A value the generator would not produce, so its survival or loss tells whether the mesh was
    // built again.
    Tables.NodeCoordinates->SetFloatValue(2, 0, 99.0);

    bool changed = false;
    // Options loaded from the model and committed unchanged must compare equal to it, or opening
    // and confirming the options would wipe edits made to the nodes.
    commit = CommitCapOptions(*GroupData, LoadCapOptions(*GroupData, changed));
    EXPECT_FALSE(commit.Changed);
    EXPECT_FALSE(commit.Regenerated);
    EXPECT_EQ(Tables.NodeCoordinates->GetFloatValue(2, 0), 99.0);

    o.CapD = 2; // a new thickness builds the mesh again
    commit = CommitCapOptions(*GroupData, o);
    EXPECT_TRUE(commit.Regenerated);
    // The edit is gone: node 1 is back at half the length, -4/2.
    EXPECT_EQ(Tables.NodeCoordinates->GetFloatValue(2, 0), -2.0);
}

TEST_F(CapOptionsTest, ExtentOfTheSurfaces) {
    TGridTable& surfaces = *Tables.CapSurfaces;
    // With no surfaces there is no smallest or largest value to take, and the extent is zero in
    // each direction.
    surfaces.SetRowCount(0);
    TCapExtent e = CapSurfacesExtent(surfaces);
    EXPECT_EQ(e.Y, 0.0);
    EXPECT_EQ(e.Z, 0.0);
    EXPECT_EQ(e.Thickness, 0.0);
}

} // namespace
