#include "CapTablesFixture.h"
#include "cap/NodePlateDialogStarts.h"

namespace {

using NodePlateDialogStarts = TCapTablesTest;

// A table of placeholder rows only: the first object takes row 1; once
// objects are entered the next takes the row after the last, with the
// largest number plus 1.
TEST_F(NodePlateDialogStarts, AddingProposesTheNextRowAndNumber) {
    MainTables().NodeCoordinates->SetRowCount(1);
    MainTables().NodeCoordinates->SetIntValue(0, 0, 0);
    GroupData->KodeNnodes = false;
    EXPECT_EQ(AddNodeStart(), (TCapObjectDialogStart{0, 1, 1}));

    SetNodes({{4, 0, 0, 0}, {9, 0, 1, 0}, {2, 0, 1, 1}});
    SetPlates({{7, 4, 9, 2, 4}});
    EXPECT_EQ(AddNodeStart(), (TCapObjectDialogStart{0, 4, 10}));
    EXPECT_EQ(AddPlateStart(), (TCapObjectDialogStart{0, 2, 8}));
}

// Without a selection the dialog edits one object, from the first row's
// number; with one it edits the selection.
TEST_F(NodePlateDialogStarts, EditingStartsOnTheSelectionOrTheFirstRow) {
    SetNodes({{4, 0, 0, 0}, {9, 0, 1, 0}});
    SetPlates({{7, 4, 9, 9, 4}});
    EXPECT_EQ(EditNodeStart(0), (TCapObjectDialogStart{2, 0, 4}));
    EXPECT_EQ(EditNodeStart(2), (TCapObjectDialogStart{1, 0, 4}));
    EXPECT_EQ(EditPlateStart(0), (TCapObjectDialogStart{2, 0, 7}));
    EXPECT_EQ(EditPlateStart(1), (TCapObjectDialogStart{1, 0, 7}));
}

} // namespace
