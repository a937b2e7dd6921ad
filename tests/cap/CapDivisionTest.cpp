#include "CapTablesFixture.h"
#include "cap/CapDivision.h"
#include "cap/CapMeshBuild.h"
#include "cap/CapModel.h"
#include "support/RecordingMainServices.h"

namespace {

using TCells = std::vector<std::vector<std::string>>;

class CapDivision : public TInstalledCapModelTest {
protected:
    // Numbers and nodes of each plate (or beam), row by row.
    static std::vector<std::vector<int>> Connect(const TGridTable& table, int nodes) {
        std::vector<std::vector<int>> rows(table.RowCount());
        for (int row = 0; row < table.RowCount(); ++row)
            for (int col : {0, 2, 3, 4, 5})
                if (col < 2 + nodes)
                    rows[row].push_back(table.GetIntValue(col, row));
        return rows;
    }

    static std::array<double, 3> NodeAt(int row) {
        const TGridTable& nodes = *MainTables().NodeCoordinates;
        return {nodes.GetFloatValue(1, row), nodes.GetFloatValue(2, row),
                nodes.GetFloatValue(3, row)};
    }
};

TEST_F(CapDivision, OneByOneChangesNothing) {
    SetGridNodes(2, 2);
    SetPlates({{1, 1, 2, 4, 3}});
    Build();
    const TCells nodes = Cells(*MainTables().NodeCoordinates);
    EXPECT_FALSE(DivideElements(Mesh, {1}, 1, 1).Divided);
    EXPECT_FALSE(DivideElements(Mesh, {0}, 2, 2).Divided);
    EXPECT_FALSE(DivideElements(Mesh, {1}, 0, 3).Divided);
    EXPECT_FALSE(DivideBeams(Mesh, {1}, 1).Divided);
    EXPECT_EQ(Cells(*MainTables().NodeCoordinates), nodes);
    EXPECT_EQ(Changes(), 0);
}

// Counts 1 x 3 divide only along the edge from node 1 to node 4; new nodes
// and plates are numbered on from the largest numbers, row by row.
TEST_F(CapDivision, PlateDividesAlongItsFourthEdgeRowByRow) {
    SetGridNodes(2, 2); // 1 (0, 0), 2 (1, 0), 3 (0, 1), 4 (1, 1) in Y, Z
    SetPlates({{10, 1, 2, 4, 3}});
    MainTables().PlateConnect->SetFloatValue(8, 0, 0.25);
    Build();
    ASSERT_TRUE(DivideElements(Mesh, {1}, 1, 3).Divided);
    const TGridTable& plates = *MainTables().PlateConnect;
    EXPECT_EQ(Connect(plates, 4), (std::vector<std::vector<int>>{
                                      {10, 1, 2, 6, 5}, {11, 5, 6, 8, 7}, {12, 7, 8, 4, 3}}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(plates.GetIntValue(1, row), 1);
        EXPECT_EQ(plates.GetFloatValue(8, row), 0.25);
    }
    ASSERT_EQ(MainTables().NodeCoordinates->RowCount(), 8);
    EXPECT_EQ(MainTables().NodeCoordinates->GetIntValue(0, 4), 5);
    EXPECT_NEAR(NodeAt(4)[2], 1.0 / 3, 1e-12);
    EXPECT_NEAR(NodeAt(5)[1], 1.0, 1e-12);
    EXPECT_NEAR(NodeAt(7)[2], 2.0 / 3, 1e-12);
    EXPECT_EQ(GroupData->NNODESC, 8);
    EXPECT_EQ(GroupData->NPLATES, 3);
    // The mesh is rebuilt on the new tables and the model marked changed.
    EXPECT_EQ(Mesh.nelemns, 3);
    EXPECT_EQ(Changes(), 1);
}

TEST_F(CapDivision, NeighboursShareTheirEdgeNodesAndOthersStayAsTheyWere) {
    SetGridNodes(3, 2); // Y 0 to 2, Z 0 to 1
    SetPlates({{1, 1, 2, 5, 4}, {2, 2, 3, 6, 5}});
    Build();
    ASSERT_TRUE(DivideElements(Mesh, {1, 1}, 2, 2).Divided);
    // Five new nodes in each plate, the mid-point of the common edge once.
    EXPECT_EQ(MainTables().NodeCoordinates->RowCount(), 6 + 9);
    EXPECT_EQ(MainTables().PlateConnect->RowCount(), 8);
    EXPECT_EQ(Mesh.nelemns, 8);

    SetGridNodes(3, 2);
    SetPlates({{1, 1, 2, 5, 4}, {2, 2, 3, 6, 5}});
    Build();
    ASSERT_TRUE(DivideElements(Mesh, {1, 0}, 2, 3).Divided);
    const TGridTable& plates = *MainTables().PlateConnect;
    EXPECT_EQ(plates.RowCount(), 2 + 5);
    EXPECT_EQ(Connect(plates, 4)[1], (std::vector<int>{2, 2, 3, 6, 5}));
    EXPECT_EQ(MainTables().NodeCoordinates->RowCount(), 6 + 3 * 4 - 4);
}

TEST_F(CapDivision, APointNearAnExistingNodeTakesIt) {
    SetNodes({{1, 0, 0, 0}, {2, 0, 2, 0}, {3, 0, 2, 2}, {4, 0, 0, 2}, {9, 0, 1 + 5e-7, 1}});
    SetPlates({{1, 1, 2, 3, 4}});
    Build();
    ASSERT_TRUE(DivideElements(Mesh, {1}, 2, 2).Divided);
    // The centre is node 9; the four edge mid-points are new.
    EXPECT_EQ(MainTables().NodeCoordinates->RowCount(), 5 + 4);
    const std::vector<std::vector<int>> plates = Connect(*MainTables().PlateConnect, 4);
    EXPECT_EQ(plates[0], (std::vector<int>{1, 1, 10, 9, 11}));
}

TEST_F(CapDivision, BeamPiecesKeepTheEndZonesAtTheirEndsAndReuseNodes) {
    SetGridNodes(4, 1); // Y 0 to 3
    SetBeams({{7, 1, 4}});
    TGridTable& beams = *MainTables().BeamConnect;
    beams.SetFloatValue(4, 0, 0.5);
    beams.SetFloatValue(5, 0, 0.75);
    beams.SetFloatValue(8, 0, 0.125);
    beams.SetFloatValue(9, 0, 30.0);
    Build();
    ASSERT_TRUE(DivideBeams(Mesh, {1}, 3).Divided);
    // The division points are nodes 2 and 3.
    EXPECT_EQ(MainTables().NodeCoordinates->RowCount(), 4);
    EXPECT_EQ(Cells(beams), (TCells{{"7", "1", "1", "2", "0.5", "0", "0", "0", "0.125", "30"},
                                   {"8", "1", "2", "3", "0", "0", "0", "0", "0.125", "30"},
                                   {"9", "1", "3", "4", "0", "0.75", "0", "0", "0.125", "30"}}));
    EXPECT_EQ(GroupData->NBEAMS, 3);
}

TEST_F(CapDivision, ADivisionPastTheNodeLimitWritesNothing) {
    TGridTable& table = *MainTables().NodeCoordinates;
    std::vector<TNode> nodes = {{1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 1, 1}, {4, 0, 0, 1}};
    for (int n = 5; n <= table.MaxRows() - 3; ++n)
        nodes.push_back({n, 1, double(n), 0});
    SetNodes(nodes);
    SetPlates({{1, 1, 2, 3, 4}});
    Build();
    const TCells before = Cells(*MainTables().PlateConnect);
    const TDivisionResult result = DivideElements(Mesh, {1}, 2, 2);
    EXPECT_FALSE(result.Divided);
    EXPECT_EQ(result.Refusal, "Can not add 5 nodes, since it will exceed the maximum number "
                              "allowed, " + std::to_string(table.MaxRows()));
    EXPECT_EQ(table.RowCount(), table.MaxRows() - 3);
    EXPECT_EQ(Cells(*MainTables().PlateConnect), before);
    EXPECT_EQ(Changes(), 0);
}

} // namespace
