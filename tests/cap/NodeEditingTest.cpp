/*
 * Drives the node editor on small node tables and checks the rows, message texts, button states
 * and view switches it leaves behind. The fixture fills the table and builds the mesh. A test then
 * sets the mode in kodeinsert, calls Activate, types coordinates through SetValue and saves with
 * Save, OKButtonClick or AddNewPileClick. The mode, and in selected mode the selection too, must
 * be in place before Activate, which fills the editor from them. A refused save returns false,
 * leaves a message and keeps the rows as they were.
 */
#include "cap/NodeEditing.h"
#include "ElementEditingFixture.h"

namespace {

class NodeEditing : public TElementEditingTest {
protected:
    // Nodes 10, 20, 30 in rows 0 to 2.
    void SetUp() override {
        TElementEditingTest::SetUp();
        SetNodes({{10, 0.0, 0.0, 0.0}, {20, 0.0, 1.0, 1.0}, {30, 0.0, 2.0, 0.0}});
        Build();
    }

    // Opens the editor for a new node: 4 is the row after the fixture's three nodes counted from
    // 1, and 31 is the number the node will be saved under.
    void OpenAdd() {
        Node.kodeinsert = TElementEditing::AddMode;
        Node.elemnumber = 4;
        Node.elemindex = 31;
        Node.Activate();
    }
    void Type(double x, double y, double z) {
        Node.SetValue(TNodeEditing::X, x);
        Node.SetValue(TNodeEditing::Y, y);
        Node.SetValue(TNodeEditing::Z, z);
    }
    const TGridTable& Nodes() const { return *MainTables().NodeCoordinates; }

    TNodeEditing Node;
};

TEST_F(NodeEditing, AddingRefusesCoordinatesWithinTheToleranceOfANode) {
    struct TCase {
        double dx;
        bool added;
    };
    // Only X differs from node 20 at (0, 1, 1), so dx alone decides. The tolerance lies between
    // 5e-7 and 2e-6, and the negative case fails if the difference is compared without its sign
    // removed.
    for (const TCase& c : {TCase{5e-7, false}, TCase{-5e-7, false}, TCase{2e-6, true}}) {
        SCOPED_TRACE(c.dx);
        SetNodes({{10, 0.0, 0.0, 0.0}, {20, 0.0, 1.0, 1.0}});
        Build();
        OpenAdd();
        Type(c.dx, 1.0, 1.0);
        EXPECT_EQ(Node.OKButtonClick(), c.added);
        if (c.added) {
            EXPECT_TRUE(Texts().empty());
            ASSERT_EQ(Nodes().RowCount(), 3);
            // Grid calls take the column before the row: column 0 holds the node number and
            // columns 1 to 3 hold X, Y and Z. The new node lands in row 2, the third row.
            EXPECT_EQ(Nodes().GetIntValue(0, 2), 31);
            EXPECT_EQ(Nodes().GetFloatValue(1, 2), c.dx);
        } else {
            // The message names the node by its number, 20, and not by its row, 1.
            EXPECT_EQ(Texts(), std::vector<std::string>{
                                   "Coordinates already exist in node: 20\r Please Check! "});
            EXPECT_EQ(Nodes().RowCount(), 2);
            EXPECT_TRUE(Services.Calls.empty());
        }
    }
}

TEST_F(NodeEditing, AddingRefusesATakenOrUnreadableNumber) {
    OpenAdd();
    // These coordinates are free, so each refusal below can come from the number alone.
    Type(5.0, 5.0, 5.0);
    Node.NumberText = "20";
    EXPECT_FALSE(Node.Save());
    Node.NumberText = "2x";
    EXPECT_FALSE(Node.Save());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Node Number already exists \r Please Check! ",
                                                 "'2x' is not a valid integer value"}));
    EXPECT_EQ(Nodes().RowCount(), 3);
}

TEST_F(NodeEditing, OKWithoutAChangeAddsTheShownNode) {
    // The values are typed before the editor opens. Activate in add mode keeps them, so the node
    // can be saved at once without a change after opening.
    Type(7.0, 8.0, 9.0);
    OpenAdd();
    EXPECT_TRUE(Node.SaveEnabled());
    EXPECT_TRUE(Node.OKButtonClick());
    ASSERT_EQ(Nodes().RowCount(), 4);
    EXPECT_EQ(Nodes().GetIntValue(0, 3), 31);
    EXPECT_EQ(Nodes().GetFloatValue(3, 3), 9.0);
    // The mesh's node count follows the table after the save.
    EXPECT_EQ(Mesh.nnodes, 4);
}

TEST_F(NodeEditing, SaveAndAddWaitsForANewCoordinate) {
    OpenAdd();
    Type(5.0, 5.0, 5.0);
    EXPECT_EQ(Node.SaveCaption(), "Save and Add New Node");
    EXPECT_TRUE(Node.AddNewPileClick());
    // The editor stays open with the saved coordinates still in it. Saving them again would put a
    // second node on the same point, so the button stays off until one changes, while number and
    // row move on from 31 to 32 and from 4 to 5.
    EXPECT_FALSE(Node.SaveEnabled());
    EXPECT_EQ(Node.NumberText, "32");
    EXPECT_EQ(Node.elemnumber, 5);
    // Typing the same value again changes nothing.
    Node.SetValue(TNodeEditing::X, 5.0);
    EXPECT_FALSE(Node.SaveEnabled());
    Node.SetValue(TNodeEditing::X, 6.0);
    EXPECT_TRUE(Node.SaveEnabled());
    EXPECT_TRUE(Node.AddNewPileClick());
    EXPECT_EQ(Nodes().GetIntValue(0, 4), 32);
    EXPECT_EQ(Nodes().GetFloatValue(1, 4), 6.0);
}

TEST_F(NodeEditing, AllSelectedShowsAveragesAndWritesOnlyTheTypedCoordinate) {
    // Numbers and rows differ: the selection holds rows.
    SetNodes({{7, 0.0, 0.0, 0.0}, {3, 0.0, 1.0, 1.0}, {12, 0.0, 5.0, 0.0}, {4, 0.5, 2.0, 1.0}});
    Build();
    Select(View->Selection.selectedFEMnodes, View->Selection.numberselectedFEMNodes, {2, 1});
    Node.kodeinsert = TElementEditing::SelectedMode;
    Node.Activate();
    EXPECT_EQ(Node.Caption(), "Editing Selected Nodes");
    EXPECT_FALSE(Node.SaveVisible());
    // Rows 2 and 1 hold nodes 12 and 3; the text keeps the order of the selection and does not
    // sort it.
    EXPECT_EQ(Node.NumberText, "12 ... 3");
    // Averages of nodes 12 at (0, 5, 0) and 3 at (0, 1, 1): Y is (5 + 1) / 2 = 3 and Z is (0 + 1)
    // / 2 = 0.5. Both differ between the nodes and get mark 1, while X is equal and stays 0.
    EXPECT_EQ(Node.Values, (std::vector<double>{0.0, 3.0, 0.5}));
    EXPECT_EQ(Node.Marks, (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(Node.Silver(TNodeEditing::X));
    EXPECT_TRUE(Node.Silver(TNodeEditing::Z));

    Node.SetValue(TNodeEditing::Z, 2.0);
    EXPECT_TRUE(Node.OKButtonClick());
    // Z becomes 2 in rows 1 and 2. Their Y stays 1 and 5: the average 3 was on show but not typed,
    // so it must not be written.
    const std::vector<std::vector<std::string>> expected{
        {"7", "0", "0", "0"}, {"3", "0", "1", "2"}, {"12", "0", "5", "2"}, {"4", "0.5", "2", "1"}};
    EXPECT_EQ(Cells(Nodes()), expected);
    // One rebuild and one changed mark for all of them.
    EXPECT_EQ(Services.Calls, std::vector<std::string>{"SetDataChanged(1)"});
}

TEST_F(NodeEditing, AllSelectedRefusesMovingNodesOntoEachOtherOrAnotherNode) {
    const auto before = Cells(Nodes());
    Node.kodeinsert = TElementEditing::SelectedMode;
    // Rows 0 and 2 differ only in Y: one Y puts them on one point.
    Select(View->Selection.selectedFEMnodes, View->Selection.numberselectedFEMNodes, {0, 2});
    Node.Activate();
    Node.SetValue(TNodeEditing::Y, 7.0);
    EXPECT_FALSE(Node.Save());
    // Row 0 alone onto node 20.
    Select(View->Selection.selectedFEMnodes, View->Selection.numberselectedFEMNodes, {0});
    Node.Activate();
    // X stays 0 for row 0, so Y = 1 and Z = 1 complete the point (0, 1, 1) of node 20.
    Node.SetValue(TNodeEditing::Y, 1.0);
    Node.SetValue(TNodeEditing::Z, 1.0);
    EXPECT_FALSE(Node.Save());
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Coordinates already exist in node: 30\r Please Check! ",
                                        "Coordinates already exist in node: 20\r Please Check! "}));
    EXPECT_EQ(Cells(Nodes()), before);
}

TEST_F(NodeEditing, OneNodeFollowsTheListAndRefusesAnotherNodesPlace) {
    Node.kodeinsert = TElementEditing::OneMode;
    Node.elemnumber = 0;
    Node.Activate();
    EXPECT_EQ(Node.ListNumbers(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Node.SaveCaption(), "Save and Continue");
    // List items count from 0, so with three nodes item 2 is the last and a further step stays
    // there.
    Node.SpinUp();
    Node.SpinUp();
    Node.SpinUp(); // no wrapping
    EXPECT_EQ(Node.ListItem, 2);
    EXPECT_EQ(View->Selection.i_highlightFEMnode, 2);
    EXPECT_EQ(Node.Values, (std::vector<double>{0.0, 2.0, 0.0}));
    // Back from the 3D view: the same node.
    Node.Activate();
    EXPECT_EQ(Node.ListItem, 2);
    EXPECT_FALSE(Node.SaveEnabled());

    Node.SetValue(TNodeEditing::Y, 1.0);
    Node.SetValue(TNodeEditing::Z, 1.0);
    // Node 30 would move to (0, 1, 1), where node 20 lies.
    EXPECT_FALSE(Node.AddNewPileClick());
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Coordinates already exist in node: 20\r Please Check! "});
    // A move smaller than the tolerance is no clash with the node itself.
    Node.SetValue(TNodeEditing::Y, 2.0 + 5e-7);
    Node.SetValue(TNodeEditing::Z, 0.0);
    EXPECT_TRUE(Node.AddNewPileClick());
    // The value is stored as typed; the tolerance serves the comparison and does not round it.
    EXPECT_EQ(Nodes().GetFloatValue(2, 2), 2.0 + 5e-7);
    EXPECT_EQ(Nodes().GetIntValue(0, 2), 30);

    // With no list item chosen there is no row to write to, so the save is refused.
    Node.ListItem = -1;
    Node.SetValue(TNodeEditing::X, 1.0);
    EXPECT_FALSE(Node.Save());
    EXPECT_EQ(Texts().back(), "Node Number does not exists \r Please Check! ");
}

TEST_F(NodeEditing, ClosingGivesBackTheViewsSwitchesAndHighlight) {
    View->ShowPileCapFEMNodes = false;
    Node.kodeinsert = TElementEditing::OneMode;
    Node.Activate();
    // The second Activate must not store the switch that the first one turned on, or Close would
    // leave the nodes showing.
    Node.Activate();
    EXPECT_TRUE(View->ShowPileCapFEMNodes);
    EXPECT_EQ(View->Selection.i_highlightFEMnode, 0);
    Node.Close();
    EXPECT_FALSE(View->ShowPileCapFEMNodes);
    EXPECT_EQ(View->Selection.i_highlightFEMnode, -1);
}

TEST_F(NodeEditing, APickInAllSelectedModeNamesThePickedNode) {
    Node.kodeinsert = TElementEditing::SelectedMode;
    Select(View->Selection.selectedFEMnodes, View->Selection.numberselectedFEMNodes, {0});
    Node.Activate();
    // Picked takes a row, and row 2 holds node 30. In one-node mode it returns false.
    EXPECT_TRUE(Node.Picked(2));
    EXPECT_EQ(Node.NumberText, "30");
    Node.kodeinsert = TElementEditing::OneMode;
    EXPECT_FALSE(Node.Picked(1));
}

} // namespace
