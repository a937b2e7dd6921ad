/*
 * Checks the editing interface of the cap model. An add or edit writes cells of the shared tables,
 * keeps the counts in GroupData in step, rebuilds the mesh and records one change, so the tests
 * look at the table, the count, the mesh and Changes() after a call. A refused edit returns false
 * and must leave all of these as they were. The last part of the interface, SetCapModel, decides
 * which model CapModel() hands out.
 */
#include "CapTablesFixture.h"
#include "cap/CapModel.h"
#include "support/RecordingMainServices.h"

namespace {

class CapModelEditing : public TInstalledCapModelTest {};

// An empty table still has one row, so RowCount() alone cannot tell no nodes from one node;
// NNODESC does. The first add reuses that row and the second appends.
TEST_F(CapModelEditing, TheFirstNodeFillsThePlaceholderRow) {
    TGridTable& nodes = *MainTables().NodeCoordinates;
    ASSERT_EQ(nodes.RowCount(), 1);
    ASSERT_TRUE(Model.AddNodeCoords(7, 1.0, 2.0, 3.0));
    EXPECT_EQ(nodes.RowCount(), 1);
    EXPECT_EQ(GroupData->NNODESC, 1);
    EXPECT_TRUE(GroupData->KodeNnodes);
    // Rebuilt and marked changed.
    EXPECT_EQ(Mesh.nnodes, 1);
    EXPECT_EQ(Mesh.NodeIndex[0], 7);
    EXPECT_EQ(Changes(), 1);

    ASSERT_TRUE(Model.AddNodeCoords(8, 4.0, 5.0, 6.0));
    EXPECT_EQ(nodes.RowCount(), 2);
    EXPECT_EQ(GroupData->NNODESC, 2);
    EXPECT_EQ(Mesh.NodeCoords[1], (std::array{4.0, 5.0, 6.0}));

    ASSERT_TRUE(Model.EditNodeCoords(0, 70, -1.0, -2.0, -3.0));
    EXPECT_EQ(nodes.GetIntValue(0, 0), 70);
    EXPECT_EQ(Mesh.NodeCoords[0], (std::array{-1.0, -2.0, -3.0}));
    // The three flags stand for X, Y and Z. Only Y is set, so 9.0 lands there alone, and the node
    // number, which has no flag, stays 8.
    ASSERT_TRUE(Model.EditNodeCoordsKodes(1, {false, true, false}, 9.0, 9.0, 9.0));
    EXPECT_EQ(Mesh.NodeCoords[1], (std::array{4.0, 9.0, 6.0}));
    EXPECT_EQ(Mesh.NodeIndex[1], 8);
    // Two adds and two edits, one change for each call.
    EXPECT_EQ(Changes(), 4);
}

// The section comes after the nodes in the argument list but sits in column 1, before them, in the
// table. The mesh stores indexes, so corners 1, 2, 4, 3 turn into 0, 1, 3, 2.
TEST_F(CapModelEditing, PlatesAndBeamsTakeTheirValuesInTheirColumns) {
    SetGridNodes(2, 2);
    ASSERT_TRUE(Model.AddPlateElem(5, 1, 2, 4, 3, 2, 0.5, 0.25, 0.125));
    const TGridTable& plates = *MainTables().PlateConnect;
    EXPECT_EQ(Cells(plates), (std::vector<std::vector<std::string>>{
                                 {"5", "2", "1", "2", "4", "3", "0.5", "0.25", "0.125"}}));
    EXPECT_EQ(GroupData->NPLATES, 1);
    EXPECT_EQ(Mesh.ElemConnect[0], (std::array{0, 1, 3, 2}));

    ASSERT_TRUE(Model.AddBeamElem(3, 1, 4, 6, 0.1, 0.2, 0.3, 0.4, 0.5, 45.0));
    const TGridTable& beams = *MainTables().BeamConnect;
    EXPECT_EQ(Cells(beams), (std::vector<std::vector<std::string>>{
                                {"3", "6", "1", "4", "0.1", "0.2", "0.3", "0.4", "0.5", "45"}}));
    EXPECT_EQ(GroupData->NBEAMS, 1);
    EXPECT_EQ(Mesh.BeamsConnect[0], (std::array{0, 3}));

    // The first argument is the row to edit and the second the new number of the plate.
    ASSERT_TRUE(Model.EditPlateElem(0, 6, 2, 4, 3, 1, 1, 0.0, 0.0, 0.0));
    EXPECT_EQ(Cells(plates)[0], (std::vector<std::string>{"6", "1", "2", "4", "3", "1", "0",
                                                          "0", "0"}));
    ASSERT_TRUE(Model.EditBeamElem(0, 4, 2, 3, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Mesh.BeamsIndex[0], 4);
    EXPECT_EQ(Mesh.BeamsConnect[0], (std::array{1, 2}));
}

// A flag's position follows the argument order, not the column order: plate flag 4 writes the
// section in column 1, flag 1 writes column 3 and flag 7 column 8. The unflagged arguments get
// values that differ from the cells, so a stray write would show.
TEST_F(CapModelEditing, TheKodesFormsWriteOnlyTheFlaggedCells) {
    SetGridNodes(3, 3);
    SetPlates({{1, 1, 2, 5, 4}, {2, 2, 3, 6, 5}});
    SetBeams({{1, 1, 2}, {2, 2, 3}});
    TGridTable& plates = *MainTables().PlateConnect;
    TGridTable& beams = *MainTables().BeamConnect;

    auto beamsBefore = Cells(beams);
    TBeamKodes beamKodes{};
    beamKodes[8] = true; // k9: the section rotation
    ASSERT_TRUE(Model.EditBeamElemKodes(1, beamKodes, 7, 8, 9, 1, 2, 3, 4, 5, 30.0));
    beamsBefore[1][9] = "30";
    EXPECT_EQ(Cells(beams), beamsBefore);
    EXPECT_EQ(Mesh.BeamsRotation[1], 30.0);

    auto platesBefore = Cells(plates);
    TPlateKodes plateKodes{};
    plateKodes[1] = true; // k2: corner 2
    plateKodes[4] = true; // k5: the section
    plateKodes[7] = true; // k8: offset Z
    ASSERT_TRUE(Model.EditPlateElemKodes(0, plateKodes, 9, 3, 9, 9, 4, 9.0, 9.0, -0.5));
    platesBefore[0][3] = "3";
    platesBefore[0][1] = "4";
    platesBefore[0][8] = "-0.5";
    EXPECT_EQ(Cells(plates), platesBefore);
    // Corner numbers 1, 3, 5, 4 after the edit, as indexes; the mesh follows a partial edit too.
    EXPECT_EQ(Mesh.ElemConnect[0], (std::array{0, 2, 4, 3}));
}

// Each row asked for is out of range: 2 and -1 with two nodes, 1 with one beam, 3 with no such
// plate. The plate call has no flag set and is still refused for its row.
TEST_F(CapModelEditing, AnEditThatCannotBeMadeChangesNothing) {
    SetGridNodes(2, 1);
    SetBeams({{1, 1, 2}});
    const auto nodes = Cells(*MainTables().NodeCoordinates);
    const auto beams = Cells(*MainTables().BeamConnect);
    EXPECT_FALSE(Model.EditNodeCoords(2, 1, 0, 0, 0));
    EXPECT_FALSE(Model.EditNodeCoordsKodes(-1, {true, true, true}, 0, 0, 0));
    EXPECT_FALSE(Model.EditBeamElem(1, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(Model.EditPlateElemKodes(3, {}, 1, 2, 3, 4, 1, 0, 0, 0));
    // A full table takes no more rows.
    TGridTable& table = *MainTables().BeamConnect;
    // The table is shared with other tests, so its limit is put back after the refused add.
    const int maxRows = table.MaxRows();
    table.SetMaxRows(1);
    EXPECT_FALSE(Model.AddBeamElem(2, 2, 1, 1, 0, 0, 0, 0, 0, 0));
    table.SetMaxRows(maxRows);
    EXPECT_EQ(Cells(*MainTables().NodeCoordinates), nodes);
    EXPECT_EQ(Cells(table), beams);
    EXPECT_EQ(GroupData->NBEAMS, 1);
    EXPECT_EQ(Changes(), 0);

    // Without a group model there is nothing to count the node in, and the add fails.
    GroupData.reset();
    EXPECT_FALSE(Model.AddNodeCoords(3, 0, 0, 0));
    EXPECT_EQ(Changes(), 0);
}

// SetCapModel returns the model installed before, or null while the fallback is in use. The test
// keeps clear of the fixture, which installs a model itself. Since the address of the local model
// is what gets installed, it must be taken out again before the test ends.
TEST(CapModel, TheWindowsModelIsUsedOnceInstalled) {
    ICapModel& fallback = CapModel();
    TCapMesh mesh;
    TCapModel model(mesh);
    EXPECT_EQ(SetCapModel(&model), nullptr);
    EXPECT_EQ(&CapModel(), &model);
    EXPECT_EQ(&CapModel().Mesh(), &mesh);
    EXPECT_EQ(SetCapModel(nullptr), &model);
    EXPECT_EQ(&CapModel(), &fallback);
}

} // namespace

namespace {

// Row 0 exists but row 4 does not, with four nodes numbered from row 0. The rows have to be
// checked before the first write, or row 0 would already hold 9.
TEST_F(CapModelEditing, ManyRowsAtOnceWriteAllOrNothing) {
    SetGridNodes(2, 2);
    const auto before = Cells(*MainTables().NodeCoordinates);
    EXPECT_FALSE(Model.EditNodesCoordsKodes({0, 4}, {true, false, false}, 9.0, 9.0, 9.0));
    EXPECT_EQ(Cells(*MainTables().NodeCoordinates), before);
    EXPECT_EQ(Changes(), 0);
    ASSERT_TRUE(Model.EditNodesCoordsKodes({0, 3}, {true, false, false}, 9.0, 9.0, 9.0));
    EXPECT_EQ(Mesh.NodeCoords[0], (std::array{9.0, 0.0, 0.0}));
    EXPECT_EQ(Mesh.NodeCoords[3], (std::array{9.0, 1.0, 1.0}));
    EXPECT_EQ(Mesh.NodeCoords[1], (std::array{0.0, 1.0, 0.0}));
    // One change for the call, however many rows it wrote.
    EXPECT_EQ(Changes(), 1);

    SetPlates({{1, 1, 2, 4, 3}, {2, 1, 2, 4, 3}});
    SetBeams({{1, 1, 2}, {2, 3, 4}});
    // Flags left out of the list are false, so this writes the section of the second plate and
    // nothing else.
    ASSERT_TRUE(Model.EditPlatesElemKodes({1}, {false, false, false, false, true}, 0, 0, 0, 0, 5,
                                          0.0, 0.0, 0.0));
    EXPECT_EQ(MainTables().PlateConnect->GetIntValue(1, 1), 5);
    EXPECT_EQ(MainTables().PlateConnect->GetIntValue(1, 0), 1);
    // Flag 1 is the second end: both beams now end at node 4, and the second beam keeps its first
    // end, 3.
    ASSERT_TRUE(Model.EditBeamsElemKodes({0, 1}, {false, true}, 0, 4, 0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                         0.0));
    EXPECT_EQ(Cells(*MainTables().BeamConnect)[0][3], "4");
    EXPECT_EQ(Cells(*MainTables().BeamConnect)[1][2], "3");
    EXPECT_EQ(Changes(), 3);
}

} // namespace
