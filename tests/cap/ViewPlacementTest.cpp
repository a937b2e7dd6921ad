/*
 * Checks how the cap's placement functions read the open 3D view's selection, write a finished
 * placement back to it, and share its grid. The view comes from the fixture and is not passed to
 * the functions.
 */
#include "cap/ViewPlacement.h"

#include "model/EditStatus.h"
#include "view3d/ViewFixture.h"

namespace {

class ViewPlacement : public TViewFixture {};

TEST_F(ViewPlacement, TheSelectionIsTheCountedEntriesOfEachList) {
    View().Selection.selectedpile[0] = 3;
    // Lies past the count of 1 and so is not part of the selection.
    View().Selection.selectedpile[1] = 4;
    View().Selection.numberselectedpiles = 1;
    View().Selection.selectedFEMelemns[0] = 2;
    View().Selection.numberselectedFEMElemns = 1;
    const TPlacementSelection selection = ViewPlacementSelection();
    EXPECT_EQ(selection.Piles, std::vector<int>{3});
    EXPECT_TRUE(selection.Nodes.empty());
    EXPECT_EQ(selection.Plates, std::vector<int>{2});
    EXPECT_TRUE(selection.Beams.empty());
}

TEST_F(ViewPlacement, AFinishedPlacementWritesTheTargetAndTheStatus) {
    std::string status = "before";
    // The writer refers to the local status, so it has to be removed before the test returns; a
    // later status text would otherwise write to a dead string.
    SetEditStatusWriter([&](const std::string& text) { status = text; });
    View().Selection.numberpilescopied = 4;
    TPlacementResult result = PileStatus(0, "copied");
    result.Target = {1.0, 2.0, 3.0};
    FinishPlacement(result);
    // Nothing produced: the status stays.
    EXPECT_EQ(status, "before");
    EXPECT_EQ(View().Selection.TargetZ, 3.0);
    EXPECT_EQ(View().Selection.numberpilescopied, 0);
    FinishPlacement(PileStatus(2, "copied"));
    EXPECT_EQ(status, "2 piles copied");
    SetEditStatusWriter({});
}

TEST_F(ViewPlacement, TheGridIsTheView) {
    UpdateGridData({1.0, 2.0, 3.0, true});
    EXPECT_EQ(ViewGrid(), (TGridValues{1.0, 2.0, 3.0, true}));
    EXPECT_EQ(View().GridY, 2.0);
}

} // namespace
