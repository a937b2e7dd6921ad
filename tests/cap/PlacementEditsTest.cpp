/*
 * Runs the copy, move and shift edits on piles and cap objects and compares the tables, the counts
 * in GroupData, the rebuilt mesh and the returned status. A test fills the tables, calls Rebuild
 * when cap nodes, plates or beams are involved, and then passes an edit a selection of one-based
 * numbers in the order piles, nodes, plates, beams. The edits write to the tables and refresh the
 * mesh themselves, so a test can read Mesh() straight afterwards. Table rows are zero-based, so
 * pile 2 is row 1.
 */
#include "CapTablesFixture.h"
#include "cap/CapModel.h"
#include "cap/MoveLists.h"
#include "cap/PlacementEdits.h"
#include "support/RecordingMainServices.h"

#include <cmath>

namespace {

// A model whose pile and cap tables a test fills, with the cap model's mesh
// rebuilt from them.
class Placement : public TCapTablesTest {
protected:
    // The base SetUp comes first because the next lines write through GroupData. The pile tables
    // are emptied so that row counts in the tests start from zero.
    void SetUp() override {
        TCapTablesTest::SetUp();
        GroupData->K2D3D = 3;
        GroupData->FLEXCAP = 1;
        MainTables().PileGroup3D->SetRowCount(0);
        MainTables().Pile3Dxyzt->SetRowCount(0);
        MainTables().PileGroup2D->SetRowCount(0);
        MainTables().Pile2DXY->SetRowCount(0);
    }
    // The mesh tables and CapModel() do not belong to the fixture. They are cut down and the mesh
    // is rebuilt from them, so that the nodes and plates of one test do not reach the next; this
    // comes before the base TearDown, while the model data is still in place.
    void TearDown() override {
        for (TGridTable* t : {MainTables().NodeCoordinates, MainTables().PlateConnect,
                              MainTables().BeamConnect})
            t->SetRowCount(1);
        Rebuild();
        TCapTablesTest::TearDown();
    }

    // Needed after a test writes nodes, plates or beams directly, because the edits look up
    // corners and neighbours in the mesh.
    static void Rebuild() { CapModel().AutoFEM(); }

    // Piles at (X, Y, Z), each with its own property number, springs and
    // angles, and a duplicate mark and generated curve sets that copies drop.
    static void SetPiles3D(const std::vector<std::array<double, 3>>& heads) {
        TGridTable& piles = *MainTables().PileGroup3D;
        TGridTable& xyz = *MainTables().Pile3Dxyzt;
        const int n = static_cast<int>(heads.size());
        piles.SetRowCount(n);
        xyz.SetRowCount(n);
        for (int row = 0; row < n; ++row) {
            // Property number and spring value differ from row to row, so a copy shows which pile
            // it was made from: row 2 gets 3 and 102.
            piles.SetIntValue(2, row, row + 1);
            piles.SetFloatValue(6, row, 100.0 + row);
            piles.SetIntValue(13, row, 1);
            piles.SetIntValue(16, row, 1);
            piles.SetIntValue(17, row, 3);
            for (int k = 0; k < 3; ++k)
                xyz.SetFloatValue(k, row, heads[row][k]);
            xyz.SetFloatValue(3, row, 5.0);
            xyz.SetFloatValue(6, row, 2.5);
        }
        GroupData->NPILEST = n;
    }

    // Columns 0 to 2 hold X, Y and Z of the head.
    static std::array<double, 3> Head(int row) {
        const TGridTable& xyz = *MainTables().Pile3Dxyzt;
        return {xyz.GetFloatValue(0, row), xyz.GetFloatValue(1, row), xyz.GetFloatValue(2, row)};
    }

    // The coordinates start at column 1, because column 0 holds the node number.
    static std::array<double, 3> NodeAt(int row) {
        const TGridTable& nodes = *MainTables().NodeCoordinates;
        return {nodes.GetFloatValue(1, row), nodes.GetFloatValue(2, row),
                nodes.GetFloatValue(3, row)};
    }

    static int Rows(TGridTable* table) { return table->RowCount(); }

    TRecordingMainServices Services;
};

TEST_F(Placement, APasteAppendsDisplacedCopiesOfTheSelectedPiles) {
    SetPiles3D({{0, 0, 0}, {0, 5, 0}, {0, 10, 0}, {0, 15, 0}, {0, 20, 0}});
    // Piles 2 to 5 are rows 1 to 4; their copies are appended in the same order as rows 5 to 8.
    const TPlacementSelection selection{{2, 3, 4, 5}, {}, {}, {}};
    const TPlacementResult result = UpdateCopyData(selection, 1.0, 2.0, 3.0);

    EXPECT_TRUE(result.WritesStatus);
    EXPECT_EQ(result.Status, "4 piles copied");
    // Target returns the increment that was applied, not the place of a copy.
    EXPECT_EQ(result.Target, (std::array{1.0, 2.0, 3.0}));
    const TGridTable& piles = *MainTables().PileGroup3D;
    ASSERT_EQ(piles.RowCount(), 9);
    EXPECT_EQ(Rows(MainTables().Pile3Dxyzt), 9);
    EXPECT_EQ(GroupData->NPILEST, 9);
    for (int k = 0; k < 4; ++k) {
        const int source = k + 1;
        const int copy = 5 + k;
        // For k = 0 the source is row 1 at (0, 5, 0), and its copy in row 5 stands at (1, 7, 3).
        EXPECT_EQ(Head(copy), (std::array{1.0, 5.0 * source + 2.0, 3.0}));
        EXPECT_EQ(piles.GetIntValue(2, copy), source + 1);
        EXPECT_EQ(piles.GetFloatValue(6, copy), 100.0 + source);
        EXPECT_EQ(piles.GetIntValue(13, copy), 1);
        // The duplicate mark and the generated curve sets keep the defaults.
        EXPECT_EQ(piles.GetIntValue(16, copy), 0);
        EXPECT_EQ(piles.GetIntValue(17, copy), 0);
        EXPECT_EQ(MainTables().Pile3Dxyzt->GetFloatValue(3, copy), 5.0);
        EXPECT_EQ(MainTables().Pile3Dxyzt->GetFloatValue(6, copy), 2.5);
        // The sources stay where they were.
        EXPECT_EQ(Head(source), (std::array{0.0, 5.0 * source, 0.0}));
    }
    EXPECT_TRUE(Services.DataChanged());
}

TEST_F(Placement, MovesAddToTheHeadsAndATwoDModelIgnoresZ) {
    SetPiles3D({{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(UpdateMoveData({{2}, {}, {}, {}}, 1.0, -1.0, 2.0).Status, "1 piles moved");
    // (1, 1, 1) plus (1, -1, 2); pile 1 was not selected and stays at the origin.
    EXPECT_EQ(Head(1), (std::array{2.0, 0.0, 3.0}));
    EXPECT_EQ(Head(0), (std::array{0.0, 0.0, 0.0}));

    // From here the edits work on the 2-D tables and on NPILESG instead of NPILEST.
    GroupData->K2D3D = 2;
    TGridTable& subs = *MainTables().PileGroup2D;
    TGridTable& xy = *MainTables().Pile2DXY;
    subs.SetRowCount(1);
    xy.SetRowCount(1);
    subs.SetIntValue(1, 0, 4);
    subs.SetFloatValue(6, 0, 3.0);
    subs.SetIntValue(11, 0, 1);
    xy.SetFloatValue(0, 0, 1.0);
    xy.SetFloatValue(1, 0, 2.0);
    xy.SetFloatValue(2, 0, 7.0);
    // The Z increment of 9 has no effect: column 2 of Pile2DXY is not a Z coordinate, and the copy
    // keeps its 7.
    EXPECT_EQ(UpdateCopyData({{1}, {}, {}, {}}, 1.0, 1.0, 9.0).Status, "1 piles copied");
    ASSERT_EQ(subs.RowCount(), 2);
    EXPECT_EQ(xy.RowCount(), 2);
    EXPECT_EQ(GroupData->NPILESG, 2);
    EXPECT_EQ(subs.GetIntValue(1, 1), 4);
    EXPECT_EQ(subs.GetFloatValue(6, 1), 3.0);
    // Column 11 was set to 1 in the source, but the copy starts from the default.
    EXPECT_EQ(subs.GetIntValue(11, 1), 0);
    EXPECT_EQ(xy.GetFloatValue(0, 1), 2.0);
    EXPECT_EQ(xy.GetFloatValue(1, 1), 3.0);
    EXPECT_EQ(xy.GetFloatValue(2, 1), 7.0);
}

TEST_F(Placement, NothingProducedWritesNoPileStatus) {
    // An empty selection still returns the increment in Target, but leaves the status alone.
    const TPlacementResult result = UpdateCopyData({}, 1.0, 0.0, 0.0);
    EXPECT_FALSE(result.WritesStatus);
    EXPECT_EQ(result.Target, (std::array{1.0, 0.0, 0.0}));
}

// Nodes 1 to 6 at Y 0..2, Z 0..1; plates 1 (1 2 5 4) and 2 (2 3 6 5).
class PlacementOfPlates : public Placement {
protected:
    // The plates refer to nodes by number, so both tables are filled before the mesh is built.
    // Plates 1 and 2 share the edge between nodes 2 and 5, which the tests below rely on.
    void SetUp() override {
        Placement::SetUp();
        SetGridNodes(3, 2);
        SetPlates({{1, 1, 2, 5, 4}, {2, 2, 3, 6, 5}});
        Rebuild();
    }
};

// Copy 1 has its lower corners at Z = 1, where nodes 4 to 6 already stand, and adds three nodes at
// Z = 2. Copy 2 reuses those three and adds three more at Z = 3. This works only if nodes added
// earlier in the same edit are searched too.
TEST_F(PlacementOfPlates, CopiesOfAdjacentPlatesShareTheirCopiedNodes) {
    const TPlacementResult result =
        UpdateCopySelObjects({{}, {}, {1, 2}, {}}, 0.0, 0.0, 1.0, 2);
    // Each copy stands on the row of nodes below it: three new nodes a copy.
    EXPECT_EQ(Rows(MainTables().NodeCoordinates), 6 + 3 * 2);
    EXPECT_EQ(Rows(MainTables().PlateConnect), 6);
    EXPECT_EQ(result.Plates, 4);
    // Nodes counts copies of selected nodes. The six nodes added as plate corners are not part of
    // it, so the status names plates alone.
    EXPECT_EQ(result.Nodes, 0);
    EXPECT_EQ(result.Status, "4 plates,  copied");
    EXPECT_EQ(CapModel().Mesh().nelemns, 6);
    EXPECT_EQ(CapModel().Mesh().nnodes, Rows(MainTables().NodeCoordinates));
}

TEST_F(PlacementOfPlates, CopiesAwayFromTheSourceAddSixNodesEach) {
    const TPlacementResult result =
        UpdateCopySelObjects({{}, {}, {1, 2}, {}}, 0.0, 10.0, 0.0, 2);
    // A copy of both plates needs six nodes, not eight, since the shared edge is added once;
    // nothing at Y = 10 or beyond was there to reuse.
    EXPECT_EQ(Rows(MainTables().NodeCoordinates), 6 + 12);
    EXPECT_EQ(result.Status, "4 plates,  copied");
    // New numbers follow the largest; copy 2 lies at twice the increment.
    EXPECT_EQ(MainTables().NodeCoordinates->GetIntValue(0, 6), 7);
    // Plate 1's copies first, each adding its four corners.
    EXPECT_EQ(NodeAt(10), (std::array{0.0, 20.0, 0.0}));
    const TGridTable& plates = *MainTables().PlateConnect;
    EXPECT_EQ(plates.GetIntValue(0, 2), 3);
    EXPECT_EQ(plates.GetIntValue(1, 2), 1);
}

TEST_F(PlacementOfPlates, APlateIsTheSameInACyclicOrderOnly) {
    // Plate 1 moved by +1 in Y has the corners (2 3 6 5).
    struct TCase {
        // The plate number followed by its four corners.
        std::array<int, 5> There;
        int Added;
    } cases[] = {
        {{3, 3, 6, 5, 2}, 0}, // a cyclic order of those corners
        {{3, 5, 6, 3, 2}, 1}, // the reversed order
    };
    for (const TCase& c : cases) {
        SetPlates({{1, 1, 2, 5, 4}, c.There});
        Rebuild();
        const TPlacementResult result = UpdateCopySelObjects({{}, {}, {1}, {}}, 0.0, 1.0, 0.0, 1);
        EXPECT_EQ(result.Plates, c.Added);
        EXPECT_EQ(Rows(MainTables().PlateConnect), 2 + c.Added);
        // The moved corners fall on existing nodes in both cases, so even the plate that is added
        // brings no new node.
        EXPECT_EQ(Rows(MainTables().NodeCoordinates), 6);
    }
}

TEST_F(PlacementOfPlates, BeamsAndNodesCopyOnceInEitherOrder) {
    // A beam is given as its number and two end nodes.
    SetBeams({{1, 1, 2}, {2, 3, 2}});
    Rebuild();
    // Beam 1 moved by +1 in Y joins 2 and 3: beam 2 joins them the other way.
    TPlacementResult result = UpdateCopySelObjects({{}, {}, {}, {1}}, 0.0, 1.0, 0.0, 1);
    EXPECT_EQ(result.Beams, 0);
    // Raised by 1 in Z, the beam joins nodes 4 and 5. Plate 1 has an edge there, but an edge is
    // not a beam, so the copy is added.
    result = UpdateCopySelObjects({{}, {}, {}, {1}}, 0.0, 0.0, 1.0, 1);
    EXPECT_EQ(result.Beams, 1);
    EXPECT_EQ(result.Status, "1 beams  copied");
    const TGridTable& beams = *MainTables().BeamConnect;
    ASSERT_EQ(beams.RowCount(), 3);
    EXPECT_EQ(beams.GetIntValue(2, 2), 4);
    EXPECT_EQ(beams.GetIntValue(3, 2), 5);
    // A node copied onto a node within 1e-6 is not added.
    result = UpdateCopySelObjects({{}, {1}, {}, {}}, 0.0, 1.0 + 1e-7, 0.0, 2);
    EXPECT_EQ(result.Nodes, 0);
    EXPECT_EQ(result.Status, "");
    // Unlike a pile copy that produces nothing, this edit writes its status even when the text is
    // empty, which clears the old one.
    EXPECT_TRUE(result.WritesStatus);
}

TEST_F(PlacementOfPlates, APlateWithSharedCornersDoesNotMove) {
    // Corners 2 and 5 also belong to plate 2, which is not selected. Moving them would distort
    // that plate, so plate 1 stays and its free corners 1 and 4 stay with it.
    TPlacementResult result = UpdateMoveSelObjects({{}, {}, {1}, {}}, 1.0, 0.0, 0.0);
    EXPECT_EQ(result.Nodes, 0);
    EXPECT_EQ(result.Plates, 0);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(NodeAt(row)[0], 0.0);
    EXPECT_EQ(result.Status, "");

    // Its corners selected as nodes as well: it moves whole.
    result = UpdateMoveSelObjects({{}, {2, 5}, {1}, {}}, 1.0, 0.0, 0.0);
    EXPECT_EQ(result.Plates, 1);
    // In a move the corners are counted as well: nodes 1 and 4 come with the plate, 2 and 5 from
    // the selection.
    EXPECT_EQ(result.Nodes, 4);
    for (int row : {0, 1, 3, 4})
        EXPECT_EQ(NodeAt(row)[0], 1.0) << row;
    for (int row : {2, 5})
        EXPECT_EQ(NodeAt(row)[0], 0.0) << row;
    // The mesh has followed the table without a call to Rebuild.
    EXPECT_EQ(CapModel().Mesh().NodeCoords[0][0], 1.0);
}

TEST_F(PlacementOfPlates, ASelectedNodeOfTheFirstRowMovesOnce) {
    // Node 1 is reached twice, as a selected node and as a corner of plate 1. It must end at 2 and
    // not 4, and count once among the six.
    const TPlacementResult result = UpdateMoveSelObjects({{}, {1}, {1, 2}, {}}, 2.0, 0.0, 0.0);
    EXPECT_EQ(result.Plates, 2);
    EXPECT_EQ(result.Nodes, 6);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(NodeAt(row)[0], 2.0) << row;
    EXPECT_EQ(result.Status, "6 nodes, 2 plates,  moved");
}

TEST_F(PlacementOfPlates, TheMoveListsFollowTheRule) {
    const TCapMesh& mesh = CapModel().Mesh();
    // With both plates selected, no corner is held by an unselected plate, so all six nodes are
    // listed. PlateMoves takes the zero-based plate index, whereas the selection holds plate
    // numbers.
    TMoveLists lists = CheckMoveDataNodes(mesh, {{}, {}, {1, 2}, {}});
    EXPECT_EQ(lists.Index.size(), 6u);
    EXPECT_TRUE(lists.PlateMoves(mesh, 0));
    // Plate 1 alone: its own corners 1 and 4 could move, but not the plate.
    lists = CheckMoveDataNodes(mesh, {{}, {}, {1}, {}});
    EXPECT_TRUE(lists.Index.empty());
    EXPECT_FALSE(lists.PlateMoves(mesh, 0));
}

TEST_F(Placement, AShiftOfTheSoilAloneMovesTheLayerAndPrintingDepths) {
    SetPiles3D({{1, 0, 0}});
    SetGridNodes(2, 1);
    Rebuild();
    TGridTable& layers = *MainTables().NewerSoilLayer;
    layers.SetRowCount(2);
    // Columns 1 and 2 are the top and bottom of a layer; the two layers meet at 4.
    layers.SetFloatValue(1, 0, 1.0);
    layers.SetFloatValue(2, 0, 4.0);
    layers.SetFloatValue(1, 1, 4.0);
    layers.SetFloatValue(2, 1, 9.0);
    TGridTable& depths = *MainTables().PYDepth2;
    depths.SetRowCount(1);
    depths.SetFloatValue(1, 0, 3.0);

    TShiftParts parts;
    parts.Soil = true;
    const TPlacementResult result = UpdateShiftData(2.0, parts);
    EXPECT_EQ(layers.GetFloatValue(1, 0), 3.0);
    EXPECT_EQ(layers.GetFloatValue(2, 0), 6.0);
    // The top of a lower layer follows the bottom of the one above.
    EXPECT_EQ(layers.GetFloatValue(1, 1), 6.0);
    EXPECT_EQ(layers.GetFloatValue(2, 1), 11.0);
    EXPECT_EQ(depths.GetFloatValue(1, 0), 5.0);
    // The pile head and the cap nodes are separate parts of a shift and keep their X while only
    // Soil is set.
    EXPECT_EQ(Head(0)[0], 1.0);
    EXPECT_EQ(NodeAt(0)[0], 0.0);
    EXPECT_FALSE(result.WritesStatus);
    EXPECT_EQ(result.Target, (std::array{2.0, 0.0, 0.0}));

    // The first and last flags bring in the pile heads and the cap nodes. The status counts the
    // piles but does not mention the nodes.
    parts = {true, false, false, true};
    EXPECT_EQ(UpdateShiftData(-1.0, parts).Status, "1 piles moved");
    EXPECT_EQ(Head(0)[0], 0.0);
    EXPECT_EQ(NodeAt(1)[0], -1.0);
    EXPECT_EQ(CapModel().Mesh().NodeCoords[1][0], -1.0);
}

TEST_F(Placement, AShiftOfTheLoadingMovesTheCapLoadsAndDisplacements) {
    TGridTable& cases = *MainTables().LoadCases;
    cases.SetRowCount(2);
    for (int row = 0; row < 2; ++row) {
        // A load case holds its cap loads and displacements as tables nested in columns 19 and 32.
        TGridTable* loads = cases.GetDataValue(19, row);
        loads->SetRowCount(1);
        loads->SetFloatValue(6, 0, 1.0);
        // Column 31 is the switch for specified displacements: 0 in the first case, 1 in the
        // second, so only the second goes from 2 to 2.5.
        cases.SetIntValue(31, row, row);
        TGridTable* displacements = cases.GetDataValue(32, row);
        displacements->SetRowCount(1);
        displacements->SetFloatValue(18, 0, 2.0);
    }
    TShiftParts parts;
    parts.Loading = true;
    UpdateShiftData(0.5, parts);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(cases.GetDataValue(19, row)->GetFloatValue(6, 0), 1.5);
        // Only a case that uses its specified displacements.
        EXPECT_EQ(cases.GetDataValue(32, row)->GetFloatValue(18, 0), row == 1 ? 2.5 : 2.0);
    }
    // The TearDown of Placement does not touch LoadCases itself, so the rows added here are
    // removed by the test.
    cases.SetRowCount(0);
}

TEST_F(Placement, CopiesOfPilesAndCapObjectsTogether) {
    SetPiles3D({{0, 0, 0}});
    SetGridNodes(2, 1);
    Rebuild();
    const TPlacementResult result =
        UpdateCopySelObjects({{1}, {1, 2}, {}, {}}, 0.0, 0.0, 3.0, 3);
    EXPECT_EQ(result.Status, "3 piles, 6 nodes,  copied");
    // Copy k lies at k times the increment, so the third pile copy is at Z = 3 * 3.
    EXPECT_EQ(Head(3), (std::array{0.0, 0.0, 9.0}));
    // Two original nodes and six copies fill rows 0 to 7; the last is node 2 in its third copy.
    EXPECT_EQ(NodeAt(7), (std::array{0.0, 1.0, 9.0}));
}

} // namespace
