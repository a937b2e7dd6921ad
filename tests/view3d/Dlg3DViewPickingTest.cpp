// Picking decoded from synthetic selection buffers: the control answers the
// end of a selection pass with the hit records a test gives it.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/FakeDialogs.h"
#include "support/NamedSets.h"
#include "support/RecordingGlWindow.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/PickNames.h"

#include <gtest/gtest.h>
#include <array>
#include <memory>

namespace {

using Flags = std::vector<int>;

// One hit record of one name for each of Names at the end of a selection
// pass; a buffer too small for them (or an overflow asked for) is reported
// as GL does, with a negative count.
class THitGlWindow : public TRecordingGlWindow {
public:
    std::vector<unsigned> Names;
    int Overflows = 0;
    int Picks = 0;
    // The last pick region: centre x, y and width, height.
    std::array<double, 4> Region{};

protected:
    void DoSelectBuffer(int size, unsigned* buffer) override {
        TRecordingGlWindow::DoSelectBuffer(size, buffer);
        fSize = static_cast<std::size_t>(size);
        fBuffer = buffer;
    }
    int DoRenderMode(unsigned mode) override {
        TRecordingGlWindow::DoRenderMode(mode);
        if (mode == GLC::SELECT) {
            fSelecting = true;
            return 0;
        }
        if (!fSelecting)
            return 0;
        fSelecting = false;
        ++Picks;
        if (Overflows > 0 || Names.size() * 4 > fSize) {
            --Overflows;
            return -1;
        }
        std::size_t at = 0;
        for (const unsigned name : Names) {
            fBuffer[at++] = 1;
            fBuffer[at++] = 0;
            fBuffer[at++] = 0;
            fBuffer[at++] = name;
        }
        return static_cast<int>(Names.size());
    }
    void DoPickMatrix(double x, double y, double w, double h, const int viewport[4]) override {
        TRecordingGlWindow::DoPickMatrix(x, y, w, h, viewport);
        Region = {x, y, w, h};
    }

private:
    std::size_t fSize = 0;
    unsigned* fBuffer = nullptr;
    bool fSelecting = false;
};

// Six piles (pile i's head at x = 10 i, y = i, z = -i), and a mesh of four
// nodes, three plates and two beams numbered apart from their positions.
class Dlg3DViewPickingTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(6);
        MainTables().Pile3Dxyzt->SetRowCount(6);
        for (int i = 0; i < 6; ++i) {
            MainTables().Pile3Dxyzt->SetFloatValue(0, i, 10.0 * i);
            MainTables().Pile3Dxyzt->SetFloatValue(1, i, i);
            MainTables().Pile3Dxyzt->SetFloatValue(2, i, -i);
        }
        NumberMesh(CapModel().Mesh(), {10, 20, 30, 40}, {7, 12, 3}, {5, 6});
        T3DViewSelectionHost host;
        host.ShowSelectionStatus = [this](const std::string& text) { Status = text; };
        host.UdpateCopyToolButtons = [this] { ++CopyButtonUpdates; };
        fView = std::make_unique<TDlg3DView>(GL, T3DViewHost{});
        fView->SetSelectionHost(std::move(host));
    }
    void TearDown() override {
        fView.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }

    TDlg3DView& View() { return *fView; }
    static TPickCounts Counts() { return {6, 4, 3, 2}; }
    static Flags First(const std::vector<int>& flags, int n) {
        return {flags.begin(), flags.begin() + n};
    }
    // A click at (x, y) that hits names.
    void Click(std::vector<unsigned> names, TShiftState shift = 0,
               TMouseButton button = TMouseButton::mbLeft, int x = 200, int y = 100) {
        GL.Names = std::move(names);
        View().MouseStartX = x;
        View().MouseStartY = y;
        View().ProcessSelection(x, y, 1, button, shift);
    }

    THitGlWindow GL;
    std::string Status;
    int CopyButtonUpdates = 0;

private:
    std::unique_ptr<TDlg3DView> fView;
};

TEST_F(Dlg3DViewPickingTest, PlainShiftAndCtrlClicksOnPiles) {
    TDlg3DView& view = View();
    view.Selection.SelectPilesEnabled = true;
    Click({PileName(3)});
    EXPECT_EQ(First(view.Selection.SelectedPileFlags, 6), (Flags{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(view.Selection.ReferPile, 2);
    EXPECT_EQ(view.Selection.selectedFEMPile, 3);
    EXPECT_EQ(Status, "1 piles selected");
    EXPECT_EQ(CopyButtonUpdates, 1);

    Click({PileName(5)}, ssShift);
    EXPECT_EQ(First(view.Selection.SelectedPileFlags, 6), (Flags{0, 0, 1, 0, 1, 0}));
    Click({PileName(2)}, ssShift);
    EXPECT_EQ(view.Selection.numberselectedpiles, 3);
    EXPECT_EQ(First(view.Selection.selectedpile, 3), (Flags{2, 3, 5}));
    EXPECT_EQ(view.Selection.ReferPile, 2);

    // Ctrl on the reference pile: it moves to the lowest selected pile.
    Click({PileName(3)}, ssCtrl);
    EXPECT_EQ(First(view.Selection.SelectedPileFlags, 6), (Flags{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(view.Selection.ReferPile, 1);
    EXPECT_DOUBLE_EQ(view.Selection.ReferX, 10.0);
    EXPECT_DOUBLE_EQ(view.Selection.ReferY, 1.0);
    EXPECT_DOUBLE_EQ(view.Selection.ReferZ, -1.0);
    Click({PileName(3)}, ssCtrl);
    EXPECT_EQ(First(view.Selection.SelectedPileFlags, 6), (Flags{0, 1, 1, 0, 1, 0}));

    // A plain click replaces the selection.
    Click({PileName(6)});
    EXPECT_EQ(First(view.Selection.SelectedPileFlags, 6), (Flags{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(view.Selection.ReferPile, 5);
}

TEST_F(Dlg3DViewPickingTest, GeometryWithoutObjectNames) {
    TDlg3DView& view = View();
    view.Selection.SelectPilesEnabled = true;
    view.Selection.SelectNodesEnabled = true;
    Click({PileName(2), NodeName(Counts(), 1)});
    view.Selection.copykode = true;
    // Name 0 and the separators are no object: Shift or Ctrl keep all.
    const TPickCounts c = Counts();
    const std::vector<unsigned> unnamed = {0, SeparatorName(c, TPickKind::Pile),
                                           SeparatorName(c, TPickKind::Node),
                                           SeparatorName(c, TPickKind::Plate),
                                           SeparatorName(c, TPickKind::Beam), 999};
    for (const TShiftState keys : {ssShift, ssCtrl}) {
        Click(unnamed, keys);
        EXPECT_EQ(First(view.Selection.SelectedPileFlags, 6), (Flags{0, 1, 0, 0, 0, 0}));
        EXPECT_EQ(First(view.Selection.SelectedNodeFlags, 4), (Flags{1, 0, 0, 0}));
        EXPECT_EQ(view.Selection.selectedFEMPile, -1);
        EXPECT_TRUE(view.Selection.copykode);
    }
    // A plain click there clears the selection.
    Click(unnamed);
    EXPECT_EQ(view.Selection.numberselectedpiles + view.Selection.numberselectedFEMNodes, 0);
    EXPECT_FALSE(view.Selection.copykode);
    EXPECT_EQ(Status, " no objects selected");
}

TEST_F(Dlg3DViewPickingTest, APickThatHitsNothingClearsWhateverTheKeys) {
    TDlg3DView& view = View();
    view.Selection.SelectPilesEnabled = true;
    for (const TShiftState keys : {TShiftState{0}, ssShift, ssCtrl}) {
        Click({PileName(1)});
        Click({}, keys);
        EXPECT_EQ(view.Selection.numberselectedpiles, 0);
        EXPECT_EQ(view.Selection.ReferPile, -1);
        EXPECT_EQ(Status, " no objects selected");
    }
}

TEST_F(Dlg3DViewPickingTest, OnlyTheKindsWhoseModeIsOn) {
    TDlg3DView& view = View();
    view.Selection.SelectPlatesEnabled = true;
    const TPickCounts c = Counts();
    // A right click on a plate: its flag, no node flag.
    Click({NodeName(c, 2), PlateName(c, 3), NodeName(c, 3)}, 0, TMouseButton::mbRight);
    EXPECT_EQ(First(view.Selection.SelectedPlateFlags, 3), (Flags{0, 0, 1}));
    EXPECT_EQ(view.Selection.numberselectedFEMNodes, 0);
    EXPECT_EQ(view.Selection.selectedFEMNode, -1);
    EXPECT_EQ(view.Selection.selectedFEMElemn, 3);
    // The right button never toggles: with Ctrl it adds.
    Click({PlateName(c, 3), PlateName(c, 1)}, ssCtrl, TMouseButton::mbRight);
    EXPECT_EQ(First(view.Selection.SelectedPlateFlags, 3), (Flags{1, 0, 1}));
    EXPECT_EQ(Status, "2 plates selected");
}

TEST_F(Dlg3DViewPickingTest, ABoxOverPilesAndNodesWithTheResultsWindowOpen) {
    std::vector<std::string> log;
    TFakeDialogFactory nodes("TDlgNodeResults", log);
    TDlg3DView& view = View();
    view.CapNodeResultsWindow();
    ASSERT_TRUE(view.CapNodeResultsExists);
    view.Selection.SelectBoxEnabled = view.Selection.SelectPilesEnabled =
        view.Selection.SelectNodesEnabled = true;
    const TPickCounts c = Counts();
    Click({NodeName(c, 4), PileName(2), NodeName(c, 1)});
    EXPECT_EQ(Status, "1 piles, 2 nodes selected");
    EXPECT_EQ(First(view.Selection.selectedFEMnodes, 2), (Flags{1, 4}));
    // The node met last, by its number.
    EXPECT_EQ(view.Selection.selectedFEMNode, 1);
    EXPECT_EQ(std::get<int>(nodes.Last->Fields.at("EditHighlightPile")), 10);
}

TEST_F(Dlg3DViewPickingTest, PickRegions) {
    TDlg3DView& view = View();
    // A box mode: a click without drag picks 5 x 5 pixels at the click.
    view.Selection.SelectPilesEnabled = true;
    Click({PileName(1)}, 0, TMouseButton::mbLeft, 120, 50);
    EXPECT_EQ(GL.Region, (std::array<double, 4>{120, 350, 5, 5}));
    // A dragged box: centred between press and release.
    GL.Names = {PileName(1)};
    view.MouseStartX = 100;
    view.MouseStartY = 40;
    view.ProcessSelection(160, 100, 1, TMouseButton::mbLeft, 0);
    EXPECT_EQ(GL.Region, (std::array<double, 4>{130, 330, 61, 61}));

    // The point mode alone: 6 x 6, and nothing is selected.
    view.Selection.SelectPilesEnabled = false;
    view.Selection.SelectEnabled = true;
    Click({PileName(1), PileName(2)}, 0, TMouseButton::mbLeft, 120, 50);
    EXPECT_EQ(GL.Region, (std::array<double, 4>{120, 350, 6, 6}));
    EXPECT_EQ(view.Selection.numberselectedpiles, 0);
    EXPECT_EQ(view.ImmediateMode, 0);
}

TEST_F(Dlg3DViewPickingTest, AnOverflowPicksAgainInALargerBuffer) {
    TDlg3DView& view = View();
    view.Selection.SelectPilesEnabled = true;
    view.SelectPiles(0, 6);
    GL.Overflows = 2;
    Click({PileName(1), PileName(2), PileName(3)}, ssShift);
    EXPECT_EQ(GL.Picks, 3);
    EXPECT_EQ(First(view.Selection.SelectedPileFlags, 6), (Flags{1, 1, 1, 0, 0, 1}));

    // More records than any first buffer holds: each object in the box.
    std::vector<unsigned> many;
    for (int repeat = 0; repeat < 40; ++repeat)
        for (int pile = 1; pile <= 6; ++pile)
            many.push_back(PileName(pile));
    GL.Picks = 0;
    Click(many);
    EXPECT_GT(GL.Picks, 1);
    EXPECT_EQ(view.Selection.numberselectedpiles, 6);
}

} // namespace
