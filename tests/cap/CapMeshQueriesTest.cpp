/*
 * Checks the read access to a cap mesh: queries that copy one item into out-parameters, and
 * lookups between table numbers and mesh indexes. The mesh is filled by hand rather than built, so
 * its arrays can disagree with its counts and with the tables on purpose. Connectivity is stored
 * as node indexes and handed out as node numbers, which come from the node table; the mesh and
 * that table therefore have to be set up together.
 */
#include "cap/CapMeshQueries.h"
#include "cap/CapMesh.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

// Three nodes numbered 101 to 103, two plates numbered 7 and 9 (one more
// plate in the arrays than the mesh counts) and one beam numbered 4.
class CapMeshQueries : public ::testing::Test {
protected:
    // Node numbers start at 101 so that an index returned without translation cannot pass for a
    // number.
    void SetUp() override {
        Model = TGroupData::Create();
        TGridTable& nodes = *MainTables().NodeCoordinates;
        nodes.SetRowCount(3);
        for (int row = 0; row < 3; ++row)
            nodes.SetIntValue(0, row, 101 + row);
        MainTables().PlateConnect->SetRowCount(1);
        MainTables().PlateConnect->SetIntValue(0, 0, 7);

        Mesh.nnodes = 3;
        Mesh.NodeCoords = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
        Mesh.NodeResults = {{1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
        // The count is the limit, not the array size: the entries at index 2, including plate
        // number 11, must stay invisible to the queries.
        Mesh.nelemns = 2;
        Mesh.ElemConnect = {{0, 1, 2, 0}, {2, 1, 0, 2}, {0, 0, 0, 0}};
        Mesh.ElemOffset = {{0.1, 0.2, 0.3}, {0, 0, 0}, {0, 0, 0}};
        Mesh.ElemMater = {3, 5, 8};
        Mesh.ElemIndex = {7, 9, 11};
        Mesh.ntbeams = 1;
        Mesh.BeamsConnect = {{2, 0}};
        Mesh.BeamsOffset = {{1.5, 2.5, 3.5}};
        Mesh.BeamsEnds = {{0.25, 0.5}};
        Mesh.BeamsSect = {6};
        Mesh.BeamsRotation = {30.0};
        Mesh.BeamsIndex = {4};
    }

    // Held for its lifetime; the tests here do not read it.
    std::unique_ptr<TGroupData> Model;
    TCapMesh Mesh;
};

TEST_F(CapMeshQueries, ItemsAreReadFromTheMeshWithNodeNumbers) {
    double x = 0, y = 0, z = 0;
    GetNodeCoords(Mesh, 1, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{4.0, 5.0, 6.0}));
    GetNodeDisps(Mesh, 0, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{1.0, 2.0, 3.0}));
    GetNodeRots(Mesh, 0, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{4.0, 5.0, 6.0}));

    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    GetElemnConnect(Mesh, 1, n1, n2, n3, n4);
    // The stored indexes {2, 1, 0, 2} become numbers by adding 101, as the node table is numbered
    // without gaps.
    EXPECT_EQ((std::array{n1, n2, n3, n4}), (std::array{103, 102, 101, 103}));
    GetElemnOffsets(Mesh, 0, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{0.1, 0.2, 0.3}));
    int value = 0;
    GetElemnMater(Mesh, 1, value);
    EXPECT_EQ(value, 5);

    GetBeamConnect(Mesh, 0, n1, n2);
    EXPECT_EQ((std::array{n1, n2}), (std::array{103, 101}));
    GetBeamOffsets(Mesh, 0, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{1.5, 2.5, 3.5}));
    GetBeamEndZones(Mesh, 0, x, y);
    EXPECT_EQ((std::array{x, y}), (std::array{0.25, 0.5}));
    GetBeamSection(Mesh, 0, value);
    EXPECT_EQ(value, 6);
    GetBeamRotation(Mesh, 0, x);
    EXPECT_EQ(x, 30.0);
}

TEST_F(CapMeshQueries, ItemsTheMeshDoesNotHoldReadAsZeros) {
    // Index -1 lies before the arrays, 2 is inside the plate arrays but not counted, and 3 is past
    // their end. For the single beam, all three are out of range.
    for (int index : {-1, 2, 3}) { // the third plate lies beyond the count
        SCOPED_TRACE(index);
        // Starting from 9 tells a written zero from a parameter that was left alone.
        double x = 9, y = 9, z = 9;
        GetElemnOffsets(Mesh, index, x, y, z);
        EXPECT_EQ((std::array{x, y, z}), (std::array{0.0, 0.0, 0.0}));
        int n1 = 9, n2 = 9, n3 = 9, n4 = 9;
        GetElemnConnect(Mesh, index, n1, n2, n3, n4);
        EXPECT_EQ((std::array{n1, n2, n3, n4}), (std::array{0, 0, 0, 0}));
        int mater = 9;
        GetElemnMater(Mesh, index, mater);
        EXPECT_EQ(mater, 0);
        x = y = 9;
        GetBeamEndZones(Mesh, index, x, y);
        EXPECT_EQ((std::array{x, y}), (std::array{0.0, 0.0}));
    }
    double x = 9, y = 9, z = 9;
    GetNodeCoords(Mesh, -1, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{0.0, 0.0, 0.0}));
    // The result queries leave their out-parameters alone.
    x = y = z = 9;
    // Index 3 is the first one past the nodes. A caller has to initialise its variables, since a
    // miss here writes nothing, unlike the coordinate query above.
    GetNodeDisps(Mesh, 3, x, y, z);
    EXPECT_EQ((std::array{x, y, z}), (std::array{9.0, 9.0, 9.0}));
}

// Two directions with different answers for a miss: a number lookup gives 0, while a search gives
// -1, because 0 is a valid index. GetNodeIndex, GetElemIndex and GetBeamIndex take no mesh and
// read the tables; FindElem and FindBeam search the numbers kept in the mesh.
TEST_F(CapMeshQueries, NumbersOfTheCapTablesAndTheirMeshIndexes) {
    EXPECT_EQ(GetNodeIndex(2), 103);
    EXPECT_EQ(GetNodeIndex(-1), 0);
    EXPECT_EQ(GetNodeIndex(3), 0);
    EXPECT_EQ(GetElemIndex(0), 7);
    EXPECT_EQ(GetBeamIndex(-1), 0);

    EXPECT_EQ(FindElem(Mesh, 9), 1);
    EXPECT_EQ(FindElem(Mesh, 11), -1); // beyond the count
    EXPECT_EQ(FindElem(Mesh, 8), -1);
    EXPECT_EQ(FindBeam(Mesh, 4), 0);
    EXPECT_EQ(FindBeam(TCapMesh(), 4), -1);
}

} // namespace
