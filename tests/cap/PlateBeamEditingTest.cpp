/*
 * Checks how TPlateEditing and TBeamEditing add and change elements in the connectivity tables.
 * The tests set kodeinsert and the number, row or selection that goes with the mode, call Activate
 * to load the fields, type with SetValue, and then save. Refusals are read back as message texts,
 * accepted edits as cells of the main tables. The tables take the column first and the row second,
 * both from 0, so an element's row is not its number.
 */
#include "ElementEditingFixture.h"
#include "cap/BeamEditing.h"
#include "cap/PlateEditing.h"

namespace {

// Nodes 1 to 9 on a 3 x 3 grid; plates and beams as each test sets them.
class PlateEditing : public TElementEditingTest {
protected:
    void SetUp() override {
        TElementEditingTest::SetUp();
        SetGridNodes(3, 3);
        // An entry is the plate's number and then its four nodes in order round the plate.
        SetPlates({{1, 1, 2, 5, 4}, {2, 2, 3, 6, 5}, {3, 4, 5, 8, 7}});
        Build();
    }
    // Fills the fields from index 0 on. A shorter list leaves the later fields as they were, so
    // three values set nodes 1 to 3.
    void Type(const std::vector<double>& nodes) {
        for (size_t k = 0; k < nodes.size(); ++k)
            Plate.SetValue(static_cast<int>(k), nodes[k]);
    }
    // Mode and number are set before Activate, so that it opens for adding. The new plate is
    // number 10 whatever the count of rows is.
    void OpenAdd() {
        Plate.kodeinsert = TElementEditing::AddMode;
        Plate.elemindex = 10;
        Plate.Activate();
    }
    const TGridTable& Plates() const { return *MainTables().PlateConnect; }

    TPlateEditing Plate;
};

TEST_F(PlateEditing, AddingChecksNumbersNodesAndConnectivityInTurn) {
    struct TCase {
        std::vector<double> nodes;
        std::string message;
    };
    // Connectivity is compared as a ring with a direction. Plate 1 is 1 2 5 4, so 2 5 4 1 is the
    // same ring from another corner and is refused, while 4 5 2 1 runs the other way and is
    // accepted.
    const TCase cases[] = {
        {{5, 6, 6, 7}, "Node Numbers for Node 2 and Node 3 are the same (6)\r Please Check! "},
        {{1, 2, 3, 99}, "Node Number: 99 (Node 4) does not exists \r Please Check! "},
        {{2, 5, 4, 1}, "Connectivity already exist in element: 1\r Please Check! "},
        {{6, 5, 2, 3}, "Connectivity already exist in element: 2\r Please Check! "},
        {{4, 5, 2, 1}, ""},     // the reverse of plate 1
        {{5.2, 6, 9, 7.6}, ""}, // node 8 typed as 7.6
    };
    // The table is filled anew for each case, because an accepted plate would otherwise stay in it
    // and upset the row counts of the next case.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.message);
        SetPlates({{1, 1, 2, 5, 4}, {2, 2, 3, 6, 5}});
        Build();
        OpenAdd();
        Type(c.nodes);
        EXPECT_EQ(Plate.OKButtonClick(), c.message.empty());
        if (c.message.empty()) {
            ASSERT_EQ(Plates().RowCount(), 3);
            EXPECT_EQ(Plates().GetIntValue(0, 2), 10);
        } else {
            // The whole list is compared, so a second message for the same refusal fails the test
            // too.
            EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(Plates().RowCount(), 2);
        }
    }
    // Reads the row that the last case left. Column 5 holds node 4, and 7.6 has to be rounded to
    // 8, not cut off to 7.
    EXPECT_EQ(Plates().GetIntValue(5, 2), 8);
    OpenAdd();
    // The nodes 3 6 9 8 exist and form a ring no plate has, so the taken number 2 is the one
    // reason for refusal.
    Plate.NumberText = "2";
    Type({3, 6, 9, 8});
    EXPECT_FALSE(Plate.Save());
    EXPECT_EQ(Texts().back(), "Element Number already exists \r Please Check! ");
}

TEST_F(PlateEditing, TheTypedPlateIsDrawnAndTheLastPickedNodeTaken) {
    // Row 0 holds node 12.
    MainTables().NodeCoordinates->SetIntValue(0, 0, 12);
    Build();
    OpenAdd();
    EXPECT_TRUE(View->Selection.addingelemns);
    Type({0, 2, 5});
    // The selection follows each SetValue at once, without a save, so the view can draw a plate
    // that is still being typed.
    EXPECT_EQ(View->Selection.addedelemnode3, 5);
    EXPECT_FALSE(Plate.GetSelectedClick(TPlateEditing::Node1));
    // The picked node is a position counted from 1. Position 1 is table row 0, and the field must
    // receive the number found there, 12.
    View->Selection.selectedFEMNode = 1;
    EXPECT_TRUE(Plate.GetSelectedClick(TPlateEditing::Node1));
    EXPECT_EQ(Plate.Values[0], 12.0);
    EXPECT_EQ(View->Selection.addedelemnode1, 12);
    Plate.Close();
    EXPECT_FALSE(View->Selection.addingelemns);
}

TEST_F(PlateEditing, OnePlateKeepsItsOwnConnectivity) {
    Plate.kodeinsert = TElementEditing::OneMode;
    // A table row counted from 0, so this opens plate 2.
    Plate.elemnumber = 1;
    Plate.Activate();
    EXPECT_EQ(Plate.Values, (std::vector<double>{2, 3, 6, 5, 1, 0, 0, 0}));
    Plate.SetValue(TPlateEditing::OffsetX + 1, 0.25);
    EXPECT_TRUE(Plate.Save());
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Plates().GetFloatValue(7, 1), 0.25);
    // Its nodes rotated: itself does not count, plate 1 does.
    Type({5, 2, 3, 6});
    EXPECT_TRUE(Plate.Save());
    // Plate 1's ring 1 2 5 4, begun at its last node.
    Type({4, 1, 2, 5});
    EXPECT_FALSE(Plate.Save());
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Connectivity already exist in element: 1\r Please Check! "});
}

TEST_F(PlateEditing, AllSelectedWritesOnlyTheChangedColumnsAndChecksEveryPlate) {
    // The selection holds rows: 0 and 2 are plates 1 and 3.
    Select(View->Selection.selectedFEMelemns, View->Selection.numberselectedFEMElemns, {0, 2});
    Plate.kodeinsert = TElementEditing::SelectedMode;
    Plate.Activate();
    EXPECT_EQ(Plate.NumberText, "1 ... 3");
    // A mark of 1 means that the selected plates differ in that field. Nodes 1 2 5 4 and 4 5 8 7
    // differ in all four places, and the other four fields agree.
    EXPECT_EQ(Plate.Marks, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
    // The last plate's values.
    EXPECT_EQ(Plate.Values[0], 4.0);

    // The snapshot covers the whole table, so a write to another column, or to the unselected
    // plate 2 in row 1, would show.
    auto expected = Cells(Plates());
    Plate.SetValue(TPlateEditing::OffsetZ, -0.5);
    EXPECT_TRUE(Plate.Save());
    expected[0][8] = expected[2][8] = "-0.5";
    EXPECT_EQ(Cells(Plates()), expected);

    Plate.Activate();
    Plate.SetValue(TPlateEditing::Node1, 99);
    EXPECT_FALSE(Plate.Save());
    // Node 1 of both to 6: plate 1 would be 6 2 5 4, plate 3 would be 6 5 8 7.
    Plate.SetValue(TPlateEditing::Node1, 2);
    // With node 1 at 2, plate 1 would become 2 2 5 4. That refuses the save for both, although 2 5
    // 8 7 would do for plate 3.
    EXPECT_FALSE(Plate.Save());
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "Node Number: 99 (Node 1) does not exists \r Please Check! ",
                  "Node Numbers for Node 1 and Node 2 are the same (2)\r Please Check! "}));
    EXPECT_EQ(Cells(Plates()), expected);
}

// The same grid with beams whose numbers are far from their rows: beam 15 is in row 2, so mixing
// up the two shows at once.
class BeamEditing : public TElementEditingTest {
protected:
    void SetUp() override {
        TElementEditingTest::SetUp();
        SetGridNodes(3, 3);
        // Beams 11, 12 and 15.
        SetBeams({{11, 3, 8}, {12, 1, 2}, {15, 4, 5}});
        Build();
        Mesh.nsectpr = 3;
    }
    const TGridTable& Beams() const { return *MainTables().BeamConnect; }

    TBeamEditing Beam;
};

TEST_F(BeamEditing, AddingRefusesEqualEndsAndATakenPair) {
    Beam.kodeinsert = TElementEditing::AddMode;
    Beam.elemindex = 16;
    Beam.Activate();
    EXPECT_TRUE(View->Selection.addingbeams);
    EXPECT_EQ(Beam.Values[TBeamEditing::Section], 1.0);
    Beam.SetValue(TBeamEditing::Node1, 7);
    Beam.SetValue(TBeamEditing::Node2, 7);
    EXPECT_FALSE(Beam.Save());
    Beam.SetValue(TBeamEditing::Node1, 8);
    // A beam has no direction: 8-3 is the pair 3-8 of beam 11 and is refused, unlike a plate with
    // its nodes reversed.
    Beam.SetValue(TBeamEditing::Node2, 3);
    EXPECT_EQ(View->Selection.addedbeamnode1, 8);
    EXPECT_FALSE(Beam.Save());
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Node Numbers for Node 1 and Node 2 are the same (7)\r Please Check! ",
                           "Connectivity already exist in beam: 11\r Please Check! "}));
    Beam.SetValue(TBeamEditing::Section, 3);
    Beam.SetValue(TBeamEditing::Node2, 9);
    EXPECT_TRUE(Beam.AddNewPileClick());
    // Column 1 is the section, columns 2 and 3 are the nodes. The two refused saves left no row of
    // their own and did not use up number 16.
    EXPECT_EQ(Cells(Beams()).back(),
              (std::vector<std::string>{"16", "3", "8", "9", "0", "0", "0", "0", "0", "0"}));
    // The next beam starts with the section last used.
    Beam.Activate();
    EXPECT_EQ(Beam.Values[TBeamEditing::Section], 3.0);
    // The number moves on by itself, as elemindex is not set again.
    EXPECT_EQ(Beam.NumberText, "17");
}

TEST_F(BeamEditing, OneBeamWritesTheChangedValueInItsColumn) {
    Beam.kodeinsert = TElementEditing::OneMode;
    Beam.elemnumber = 0;
    Beam.Activate();
    // This field is stored in column 4 and the rotation in column 9; the other cells of the row
    // must stay.
    Beam.SetValue(TBeamEditing::EndZone1, 0.75);
    Beam.SetValue(TBeamEditing::Rotation, 90.0);
    EXPECT_TRUE(Beam.Save());
    EXPECT_EQ(Cells(Beams())[0],
              (std::vector<std::string>{"11", "1", "3", "8", "0.75", "0", "0", "0", "0", "90"}));
}

TEST_F(BeamEditing, AllSelectedNamesFirstAndLastAndWritesTheSectionAlone) {
    Select(View->Selection.selectedFEMbeams, View->Selection.numberselectedFEMBeams, {0, 1, 2});
    Beam.kodeinsert = TElementEditing::SelectedMode;
    Beam.Activate();
    EXPECT_EQ(Beam.NumberText, "11 ... 15");
    auto expected = Cells(Beams());
    // The fields show one beam's nodes, so writing more than the section would give all three
    // beams the same ends.
    Beam.SetValue(TBeamEditing::Section, 2);
    EXPECT_TRUE(Beam.Save());
    for (auto& row : expected)
        row[1] = "2";
    EXPECT_EQ(Cells(Beams()), expected);
    // Node 1 of all to 5: beam 15 (4-5) would join 5 and 5.
    Beam.Activate();
    Beam.SetValue(TBeamEditing::Node1, 5);
    // Beams 11 and 12 would become 5-8 and 5-2, which are valid, but one refused beam keeps all of
    // them from being written.
    EXPECT_FALSE(Beam.Save());
    EXPECT_EQ(Cells(Beams()), expected);
}

} // namespace
