// The frame of the 3D view over the recording control: the boxes, the
// display lists, the grid, the picture drawn without lists, the view history
// and the mouse.

#include "view3d/Dlg3DView.h"
#include "view3d/GridValues.h"
#include "view3d/PictureLayout.h"

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/RecordingGlWindow.h"
#include "support/TopViewModel.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kFoot = 12.0; // drawing units (inches) per table foot

// Runs the view over a recording GL window, so a test reads back the calls of a frame as strings.
// The tables behind MainTables() are shared by the tests, which is why SetUp empties the ones that
// would otherwise carry soil, sections or pile types over.
class Dlg3DViewSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        MainTables().NewerSoilLayer->SetRowCount(0);
        MainTables().CenterGroupTable->SetRowCount(1);
        SetSectionDiameters({});
        SetPileTypeSections({});
        // The host answers false to its one question. Of its callbacks only the transform check
        // and the popup captions leave a trace, in TransformChecks and Popups, so the tests can
        // count them.
        fView = std::make_unique<TDlg3DView>(
            GL, T3DViewHost{[] { return false; }, [] {}, [] {}, [this] { ++TransformChecks; },
                            [this](const std::array<std::string, 4>& captions) {
                                Popups.push_back(captions);
                            }});
    }
    void TearDown() override {
        // The view goes before the group data it was built after, and the mesh is cleared so that
        // no later test finds a cap.
        fView.reset();
        GroupData.reset();
        CapModel().ResetFEM();
    }
    TDlg3DView& View() { return *fView; }

    // One 3-D pile at the head (feet) with its direction and a length of 20 ft.
    static void OnePile3D(double x, double y, double z, double alpha, double beta) {
        // Tables are addressed column first, then row. SetPiles3D places the head in Y and Z;
        // columns 0, 3 and 4 of its row then take X, alpha and beta.
        SetPiles3D({{y, z}});
        TGridTable& heads = *MainTables().Pile3Dxyzt;
        heads.SetFloatValue(0, 0, x);
        heads.SetFloatValue(3, 0, alpha);
        heads.SetFloatValue(4, 0, beta);
        SetLength(20.0);
    }
    // Every pile property row: its total length in feet (one row made when
    // none exists).
    static void SetLength(double feet) {
        TGridTable& types = *MainTables().PileType;
        if (types.RowCount() == 0)
            types.SetRowCount(1);
        for (int row = 0; row < types.RowCount(); ++row)
            types.SetFloatValue(2, row, feet);
    }
    // The calls recorded from the last paint on, of one kind.
    std::vector<std::string> CallsOf(const std::string& kind) const {
        std::vector<std::string> calls;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "NewList" finds "NewList 2", and the order of the calls is kept.
        for (const std::string& call : GL.Calls)
            if (call.rfind(kind, 0) == 0)
                calls.push_back(call);
        return calls;
    }
    // Builds the strings to compare with CallsOf: kind "CallList" with {5, 1} gives "CallList 5"
    // and "CallList 1".
    static std::vector<std::string> Lists(const std::string& kind, std::vector<int> lists) {
        std::vector<std::string> calls;
        for (const int list : lists)
            calls.push_back(kind + " " + std::to_string(list));
        return calls;
    }
    // The calls between NewList n and its EndList.
    std::vector<std::string> ListContent(int list) const {
        // The whole string is compared, so list 1 is not mistaken for list 10 or 12.
        const auto begin = std::find(GL.Calls.begin(), GL.Calls.end(),
                                     "NewList " + std::to_string(list));
        // A list that was not compiled since the calls were last cleared gives the same empty
        // result as one compiled without content.
        if (begin == GL.Calls.end())
            return {};
        const auto end = std::find(begin, GL.Calls.end(), "EndList");
        return {begin + 1, end};
    }
    void Paint() {
        // Clearing first confines the calls and counts that follow to this one frame.
        GL.Calls.clear();
        GL.Paint();
    }

    // Declared before fView, so the window is built earlier and destroyed later than the view that
    // draws into it.
    TRecordingGlWindow GL;
    int TransformChecks = 0;
    std::vector<std::array<std::string, 4>> Popups;

private:
    std::unique_ptr<TDlg3DView> fView;
};

// ---- The boxes ------------------------------------------------------------------

TEST_F(Dlg3DViewSceneTest, AVerticalPileHasItsTipBelowItsHeadAndBetaZeroCountsAsATenthDegree) {
    // Beta 90 points the pile straight along X, the downward axis, whatever alpha is: the head at
    // 1 ft and the length of 20 ft put the tip at 21 ft, or 252 inches, while Y and Z keep the
    // head's values.
    OnePile3D(1.0, 2.0, 3.0, 30.0, 90.0);
    View().GetMaxDims();
    EXPECT_DOUBLE_EQ(View().ModelXMin, 1.0 * kFoot);
    EXPECT_NEAR(View().ModelXMax, 21.0 * kFoot, 1e-9);
    EXPECT_NEAR(View().ModelYMin, 2.0 * kFoot, 1e-9);
    EXPECT_NEAR(View().ModelYMax, 2.0 * kFoot, 1e-9);
    EXPECT_NEAR(View().ModelZMax, 3.0 * kFoot, 1e-9);

    // Beta 0 would lay the pile flat. Taken as 0.1 degree it still goes down a little: 240 *
    // sin(0.1°) is about 0.42 inches in X, and nearly the full 240 goes into Y because alpha is 0.
    OnePile3D(0.0, 0.0, 0.0, 0.0, 0.0);
    View().GetMaxDims();
    const double tenth = 0.1 * std::numbers::pi / 180.0;
    EXPECT_NEAR(View().ModelXMax, 20.0 * kFoot * std::sin(tenth), 1e-9);
    EXPECT_NEAR(View().ModelYMax, 20.0 * kFoot * std::cos(tenth), 1e-9);
}

TEST_F(Dlg3DViewSceneTest, TheModelBoxHasMarginsOfTheLargestDiameterAndReachesTheSoil) {
    // The margin across the piles is four of the largest diameters, 4 * 24 = 96, on either side of
    // the single pile at Y = Z = 0. That makes the smallest extent 192.
    SetSectionDiameters({12.0, 24.0});
    SetPileTypeSections({1, 2});
    OnePile3D(0.0, 0.0, 0.0, 0.0, 90.0);
    TGridTable& layers = *MainTables().NewerSoilLayer;
    layers.SetRowCount(2);
    // Column 1 of the first layer and column 2 of the last one bound the soil: -60 to 360 inches.
    // Both lie outside the pile's 0 to 240 with its margins, so they set the X box; its middle is
    // 150, and the pan is that value negated.
    layers.SetFloatValue(1, 0, -5.0);
    layers.SetFloatValue(2, 1, 30.0);
    View().GetMaxDims();
    EXPECT_DOUBLE_EQ(View().GetMaxDiam(), 24.0);
    EXPECT_DOUBLE_EQ(View().ModelYMax, 96.0);
    EXPECT_DOUBLE_EQ(View().ModelZMin, -96.0);
    EXPECT_DOUBLE_EQ(View().ModelXMin, -5.0 * kFoot);
    EXPECT_DOUBLE_EQ(View().ModelXMax, 30.0 * kFoot);
    EXPECT_DOUBLE_EQ(View().ModelXRange, 35.0 * kFoot);
    EXPECT_NEAR(View().ModelMinExtent, 192.0, 1e-9);
    EXPECT_DOUBLE_EQ(View().ModelMaxExtent, 35.0 * kFoot);
    // Without panning the pan centres the box.
    EXPECT_DOUBLE_EQ(View().ViewPanX, -12.5 * kFoot);
    EXPECT_NEAR(View().ViewPanY, 0.0, 1e-9);

    // Soil within the piles' reach changes nothing; the margin of 2D stays.
    layers.SetFloatValue(1, 0, -1.0);
    // The soil now starts at -12 inches, inside the top margin of 2 * 24 = 48 above the head, so
    // the margin decides.
    View().GetMaxDims();
    EXPECT_DOUBLE_EQ(View().ModelXMin, -48.0);
}

TEST_F(Dlg3DViewSceneTest, ATwoDimensionalRowShownAloneIsOneSpacingWideBeforeTheMargins) {
    SetSectionDiameters({24.0});
    SetPileTypeSections({1});
    // Five piles at 6 ft, which is 72 inches. Shown alone, the row is one spacing wide, 36 to each
    // side; shown with all its piles it is five spacings wide, 180 to each side. The margin of 4 *
    // 24 = 96 is added in both cases.
    SetSubGroups({{0.0, 5, 1, 6.0}});
    SetLength(10.0);
    View().ShowOnly1Row = true;
    View().GetMaxDims();
    EXPECT_DOUBLE_EQ(View().ModelZMin, -36.0 - 96.0);
    EXPECT_DOUBLE_EQ(View().ModelZMax, 36.0 + 96.0);
    View().ShowOnly1Row = false;
    View().GetMaxDims();
    EXPECT_DOUBLE_EQ(View().ModelZMax, 5 * 36.0 + 96.0);
    // A row of spacing 0 is two diameters apart.
    SetSubGroups({{0.0, 1, 1, 0.0}});
    EXPECT_DOUBLE_EQ(View().GetPileSpacing(0), 48.0);
}

TEST_F(Dlg3DViewSceneTest, HeadsAtOneLevelWithoutCapSizesGiveACapTwoDiametersThick) {
    SetSectionDiameters({24.0});
    SetPileTypeSections({1});
    // The heads span 0 to 72 in Y and 0 to 36 in Z. Two diameters, 48, are added on every side,
    // giving a plan of 168 by 132 around the centre (36, 18), with half sizes 84 and 66.
    SetPiles3D({{0.0, 0.0}, {6.0, 0.0}, {6.0, 3.0}});
    GroupData->KCAPRECT = 1;
    GroupData->KCAPAUTODRAW = 1;
    View().GetCapDims();
    EXPECT_DOUBLE_EQ(View().CapBoxThickness, 48.0);
    // X grows downwards, so the top of the cap has the smaller value: its bottom is at the heads,
    // X = 0, and its top 48 above them.
    EXPECT_DOUBLE_EQ(View().CapBoxBottomX, 0.0);
    EXPECT_DOUBLE_EQ(View().CapBoxTopX, -48.0);
    EXPECT_DOUBLE_EQ(View().CapBoxLength, 72.0 + 96.0);
    EXPECT_DOUBLE_EQ(View().CapBoxWidth, 36.0 + 96.0);
    EXPECT_DOUBLE_EQ(View().CapBoxYMin, 36.0 - 84.0);
    EXPECT_DOUBLE_EQ(View().CapBoxZMax, 18.0 + 66.0);

    // A circular cap has a square plan; without automatic drawing it is
    // centred on the group centre.
    GroupData->KCAPRECT = 0;
    // The square takes the longer side, 168, in both directions. The centre comes from the table,
    // (1 ft, 2 ft) = (12, 24), and the given CapD of 3 ft replaces the two diameters as the
    // thickness.
    GroupData->KCAPAUTODRAW = 0;
    MainTables().CenterGroupTable->SetFloatValue(1, 0, 1.0);
    MainTables().CenterGroupTable->SetFloatValue(2, 0, 2.0);
    GroupData->CapD = 3.0;
    View().GetCapDims();
    EXPECT_DOUBLE_EQ(View().CapBoxThickness, 36.0);
    EXPECT_DOUBLE_EQ(View().CapBoxWidth, 168.0);
    EXPECT_DOUBLE_EQ(View().CapBoxYMin, 12.0 - 84.0);
    EXPECT_DOUBLE_EQ(View().CapBoxZMin, 24.0 - 84.0);
}

TEST_F(Dlg3DViewSceneTest, AfterAPanAChangedModelBoxKeepsThePan) {
    OnePile3D(0.0, 0.0, 0.0, 0.0, 90.0);
    View().GetMaxDims();
    EXPECT_DOUBLE_EQ(View().ViewPanX, -10.0 * kFoot);
    View().ViewPanX = 7.0;
    View().ViewPanY = 8.0;
    // This flag is what protects the pan: FormResize works out the box again, and without the flag
    // it would move the pan to the new middle, -20 ft.
    View().PanningActive = true;
    SetLength(40.0);
    View().FormResize();
    EXPECT_DOUBLE_EQ(View().ModelXMax, 40.0 * kFoot);
    EXPECT_DOUBLE_EQ(View().ViewPanX, 7.0);
    EXPECT_DOUBLE_EQ(View().ViewPanY, 8.0);
    // Restart centres the view again and forgets the pan.
    View().RestartViewButtonClick();
    // With the flag gone the pan is again the negated middle of the box, now 0 to 40 ft.
    EXPECT_DOUBLE_EQ(View().ViewPanX, -20.0 * kFoot);
    EXPECT_FALSE(View().PanningActive);
}

// ---- The display lists ------------------------------------------------------------

TEST_F(Dlg3DViewSceneTest, AFrameCompilesTheTwelveListsOnceAndReplaysThemInOrder) {
    // Eleven lists are compiled here. Number 5 is not among them, since it belongs to the response
    // mode. The order of compiling differs from the order of replaying: 2, 3 and 1 are compiled
    // first but replayed after 6 to 12.
    OnePile3D(0.0, 0.0, 0.0, 0.0, 90.0);
    View().SetClientSize(503, 400);
    View().FormResize();
    Paint();
    EXPECT_EQ(CallsOf("NewList"), Lists("NewList", {2, 3, 1, 6, 7, 9, 10, 12, 8, 11, 4}));
    EXPECT_EQ(CallsOf("CallList"), Lists("CallList", {6, 7, 9, 10, 12, 8, 11, 2, 3, 1, 4}));
    // Each push needs its pop, or the matrix stack would grow with every frame until OpenGL
    // refuses the push.
    EXPECT_EQ(GL.Count("PushMatrix"), GL.Count("PopMatrix"));
    // The depth range fills the height less 50 pixels.
    EXPECT_DOUBLE_EQ(View().FitScale, 350.0 / (20.0 * kFoot));
    // A camera change replays the lists.
    View().RedrawFigure();
    Paint();
    // RedrawFigure asks for a new frame and keeps the compiled lists; RedrawComplete, used in the
    // tests below, makes the next paint compile them again.
    EXPECT_EQ(GL.Count("NewList"), 0);
    EXPECT_EQ(GL.Count("CallList"), 11);
}

TEST_F(Dlg3DViewSceneTest, ResponseModeReplaysTheResponseSoilAndGridListsOnly) {
    View().ShowCapResponse = true;
    View().RedrawComplete();
    Paint();
    // List 5 takes the place of 2 and 3. Lists 6 to 12 are still compiled, though the frame does
    // not call them.
    EXPECT_EQ(CallsOf("NewList"), Lists("NewList", {5, 1, 6, 7, 9, 10, 12, 8, 11, 4}));
    EXPECT_EQ(CallsOf("CallList"), Lists("CallList", {5, 1, 4}));
}

TEST_F(Dlg3DViewSceneTest, TheGridListHoldsALineForEveryPairOfGridValues) {
    OnePile3D(0.0, 0.0, 0.0, 0.0, 90.0);
    View().GetMaxDims();
    View().RedrawComplete();
    Paint();
    // With the grid switched off the list is compiled all the same, just without content.
    EXPECT_TRUE(ListContent(SceneList::GridLines).empty());

    // X 0..240 in 60 in steps: -60 to 300, 7 values; Y and Z 0..0: -60, 0
    // and 60.
    View().GridX = View().GridY = View().GridZ = 5.0;
    // The increments are in feet, so 5 stands for 60 inches.
    View().showgrid = true;
    View().RedrawComplete();
    Paint();
    const std::vector<std::string> grid = ListContent(SceneList::GridLines);
    // "Begin 1" is GL_LINES. One line runs along the third axis for each pair of values on the
    // other two: 7 * 3 for X with Y, 7 * 3 for X with Z and 3 * 3 for Y with Z, 51 lines of two
    // vertices.
    EXPECT_EQ(std::count(grid.begin(), grid.end(), "Begin 1"), 7 * (3 + 3) + 3 * 3);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), "Vertex3"), 2 * (7 * (3 + 3) + 3 * 3));

    // An increment of 0 or below draws nothing and ends.
    View().GridY = 0.0;
    // One axis without values is enough to empty the whole list, although X and Z still have
    // theirs.
    View().RedrawComplete();
    Paint();
    EXPECT_TRUE(ListContent(SceneList::GridLines).empty());
    View().GridY = -5.0;
    View().RedrawComplete();
    Paint();
    EXPECT_TRUE(ListContent(SceneList::GridLines).empty());
}

TEST_F(Dlg3DViewSceneTest, GridValuesRunFromBelowTheMinimumToAboveTheMaximum) {
    // The fields stand in the order of the arguments of GetGridMaxs, the maximum before the
    // minimum; vmin is the first grid value and vnum the number of values.
    struct TCase {
        double vvmax, vvmin, vgrid;
        double vmin;
        int vnum;
    };
    // The values are multiples of vgrid, from the last one strictly below the minimum to the first
    // one strictly above the maximum. For 10, -3 and 5 that is -5 to 15, (15 + 5) / 5 + 1 = 5
    // values; for the point 2 it is 0 and 5.
    const TCase cases[] = {
        {10.0, -3.0, 5.0, -5.0, 5},  // -5 0 5 10 15
        {10.0, -5.0, 5.0, -10.0, 6}, // strictly below a negative minimum
        {10.0, 0.0, 5.0, -5.0, 5},   // one step below 0
        {10.0, 3.0, 5.0, 0.0, 4},    // one step below the first multiple above
        {10.0, 5.0, 5.0, 0.0, 4},    // and below a minimum on a multiple
        {2.0, 2.0, 5.0, 0.0, 2},     // a point: the multiples around it
        {10.0, -3.0, 0.0, 0.0, 0},   // no increment, no values
        {10.0, -3.0, -5.0, 0.0, 0},
    };
    for (const TCase& c : cases) {
        const TGridAxisValues grid = GetGridMaxs(c.vvmax, c.vvmin, c.vgrid);
        EXPECT_DOUBLE_EQ(grid.vmin, c.vmin) << c.vvmin << " " << c.vgrid;
        EXPECT_EQ(grid.vnum, c.vnum) << c.vvmin << " " << c.vgrid;
    }
    // Huge values end all the same.
    EXPECT_EQ(GetGridMaxs(1e20 + 10.0, 1e20, 1.0).vnum > 0, true);
}

TEST_F(Dlg3DViewSceneTest, ThePictureIsDrawnWithoutListsAndLeavesTheListsToRebuild) {
    View().ShowCapResponse = true;
    View().DrawPicture();
    // The mode lasts only for the call. If it stayed on, later paints would go on drawing without
    // lists.
    EXPECT_EQ(View().ImmediateMode, 0);
    EXPECT_EQ(GL.Count("NewList"), 0);
    EXPECT_EQ(GL.Count("CallList"), 0);
    // glFinish returns once all drawing is done, so the picture is complete when DrawPicture
    // returns.
    EXPECT_EQ(GL.Count("Finish"), 1);
    // The next paint still compiles the lists.
    Paint();
    // The same ten lists as in any first frame of the response mode: drawing the picture has not
    // marked them as compiled.
    EXPECT_EQ(GL.Count("NewList"), 10);
}

TEST_F(Dlg3DViewSceneTest, APickingFrameDrawsUnderNames) {
    View().Selection.SelectPilesEnabled = true;
    View().DrawPicture();
    // OpenGL's selection mode needs a name on the stack before names can be loaded, hence one
    // InitNames and one PushName ahead of the objects.
    EXPECT_EQ(GL.Count("InitNames"), 1);
    EXPECT_EQ(GL.Count("PushName 0"), 1);
    View().Selection.SelectPilesEnabled = false;
    // DrawPicture is called directly and not through Paint(), so the earlier calls have to be
    // cleared by hand.
    GL.Calls.clear();
    View().DrawPicture();
    EXPECT_EQ(GL.Count("InitNames"), 0);
}

// ---- The view history -----------------------------------------------------------------

TEST_F(Dlg3DViewSceneTest, TwoStepsBackAndAZoomDropTheLaterViews) {
    Paint(); // the first frame records the view
    // Entry 0 is the first frame; the three clicks add entries 1 to 3. Two steps back lead from 3
    // to 1, the XYZ view with its 45 degrees.
    ASSERT_EQ(View().nviewvals, 1);
    View().XYZViewClick();
    View().XZViewClick();
    View().YZViewClick();
    ASSERT_EQ(View().nviewvals, 4);
    View().PreviousViewClick();
    View().PreviousViewClick();
    EXPECT_EQ(View().ncurview, 1);
    EXPECT_DOUBLE_EQ(View().rotatex, 45.0);
    View().Zooming(2.0);
    // The zoom is recorded behind entry 1, as entry 2. The old entries 2 and 3 are dropped, which
    // leaves three.
    EXPECT_EQ(View().nviewvals, 3);
    EXPECT_EQ(View().ncurview, 2);
    // Next has nothing to go to: the current view is shown again.
    View().NextViewClick();
    EXPECT_EQ(View().ncurview, 2);
    EXPECT_DOUBLE_EQ(View().ViewZoom, 2.0);
    // The zoom's entry took over the rotation of the XYZ view it started from.
    EXPECT_DOUBLE_EQ(View().viewvals[2][0], 45.0);
}

TEST_F(Dlg3DViewSceneTest, RestartForgetsTheHistoryAndTheNextFrameRecordsTheRestartedView) {
    OnePile3D(0.0, 0.0, 0.0, 0.0, 90.0);
    View().GetMaxDims();
    View().XYZViewClick();
    View().Zooming(2.0);
    View().RestartViewButtonClick();
    // The history stays empty until a frame is drawn; it is the paint below that records entry 0.
    EXPECT_EQ(View().nviewvals, 0);
    EXPECT_DOUBLE_EQ(View().ViewZoom, 1.0);
    Paint();
    ASSERT_EQ(View().nviewvals, 1);
    // An entry has seven numbers. It starts with rotatex; the fourth is the zoom and the fifth and
    // sixth are the pan, here -120 for a pile from 0 to 240.
    const std::vector<double> restarted{0.0, 0.0, 0.0, 1.0, -10.0 * kFoot, 0.0, 0.0};
    for (std::size_t k = 0; k < restarted.size(); ++k)
        EXPECT_NEAR(View().viewvals[0][k], restarted[k], 1e-9) << k;
}

// ---- The mouse ----------------------------------------------------------------------

class Dlg3DViewMouseTest : public Dlg3DViewSceneTest {
protected:
    void SetUp() override {
        // Has to run first, since it builds the view whose camera is set below.
        Dlg3DViewSceneTest::SetUp();
        GL.SetWindowSize(500, 400);
        // The camera of the last frame: no rotation, scale 1.
        View().ModelViewMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        // With this scale and the identity matrix one pixel is one drawing unit, so the tests
        // below can read pans as pixel distances.
        View().FitScale = 1.0;
    }
    // One complete left drag. The release no longer carries ssLeft, as the button is up by then,
    // but it keeps keys such as Shift.
    void Drag(TShiftState shift, int x0, int y0, int x1, int y1) {
        GL.MouseDown(TMouseButton::mbLeft, shift | ssLeft, x0, y0);
        GL.MouseMove(shift | ssLeft, x1, y1);
        GL.MouseUp(TMouseButton::mbLeft, shift, x1, y1);
    }
};

TEST_F(Dlg3DViewMouseTest, AZoomWindowFillsTheWindowInItsTighterDirection) {
    View().mouseoption = 4;
    View().Selection.ZoomWindowBoxEnabled = true;
    GL.MouseDown(TMouseButton::mbLeft, ssLeft, 100, 100);
    EXPECT_TRUE(View().ZoomBoxActive);
    GL.MouseMove(ssLeft, 200, 150);
    EXPECT_EQ(View().MouseCurrentX, 200);
    GL.MouseUp(TMouseButton::mbLeft, 0, 200, 150);
    EXPECT_FALSE(View().ZoomBoxActive);
    // The box is 100 by 50 pixels in a window of 500 by 400: the factors are 5 and 8. The smaller
    // one is taken, so the whole box stays visible.
    EXPECT_DOUBLE_EQ(View().ViewZoom, 5.0);
    // The box centre (150, 125) comes to the window centre (250, 200).
    EXPECT_DOUBLE_EQ(View().ViewPanX, 100.0);
    // Screen Y grows downwards and the pan upwards, so moving the centre from 125 down to 200
    // gives 125 - 200 = -75.
    EXPECT_DOUBLE_EQ(View().ViewPanY, -75.0);
    EXPECT_TRUE(View().PanningActive);
    EXPECT_EQ(View().kodesinit, 1);
    EXPECT_EQ(View().nviewvals, 1);
    EXPECT_EQ(TransformChecks, 1);
    // A box without height changes nothing.
    GL.MouseDown(TMouseButton::mbLeft, ssLeft, 100, 100);
    // The box is 200 by 0 pixels, which has no finite vertical factor, so the release must leave
    // both zoom and history alone.
    GL.MouseUp(TMouseButton::mbLeft, 0, 300, 100);
    EXPECT_DOUBLE_EQ(View().ViewZoom, 5.0);
    EXPECT_EQ(View().nviewvals, 1);
}

TEST_F(Dlg3DViewMouseTest, APanFollowsThePointerAndWithShiftOnlyItsDominantDirection) {
    View().mouseoption = 1;
    // The pointer goes 30 to the right and 20 up the screen, which counts as +20 in the pan.
    Drag(0, 100, 100, 130, 80);
    EXPECT_DOUBLE_EQ(View().ViewPanX, 30.0);
    EXPECT_DOUBLE_EQ(View().ViewPanY, 20.0);
    EXPECT_EQ(View().nviewvals, 1);
    // With 40 across and 30 up the horizontal part wins: X goes from 30 to 70 and Y keeps its 20.
    Drag(ssShift, 100, 100, 140, 70);
    EXPECT_DOUBLE_EQ(View().ViewPanX, 70.0);
    EXPECT_DOUBLE_EQ(View().ViewPanY, 20.0);
    // On a tie the vertical part stays.
    Drag(ssShift, 100, 100, 110, 90);
    EXPECT_DOUBLE_EQ(View().ViewPanX, 70.0);
    EXPECT_DOUBLE_EQ(View().ViewPanY, 30.0);
    // Each finished drag adds one entry to the history.
    EXPECT_EQ(View().nviewvals, 3);
}

TEST_F(Dlg3DViewMouseTest, AZoomDragNeverReachesZero) {
    View().mouseoption = 2;
    // A drag down by 200 pixels, half the window height, halves the zoom. The next one covers
    // twice the height, where a straight proportion would fall below zero; a zoom of 0 could not
    // be multiplied back.
    Drag(0, 100, 100, 100, 300);
    EXPECT_DOUBLE_EQ(View().ViewZoom, 0.5);
    Drag(0, 100, 100, 100, 900);
    EXPECT_GT(View().ViewZoom, 0.0);
}

TEST_F(Dlg3DViewMouseTest, ARightPressOpensTheHidingMenuAndKeepsThePressPosition) {
    View().mouseoption = 1;
    // This click sets the start position to (10, 20), which the right press at (200, 150) must not
    // overwrite.
    GL.MouseDown(TMouseButton::mbLeft, ssLeft, 10, 20);
    GL.MouseUp(TMouseButton::mbLeft, 0, 10, 20);
    GL.MouseDown(TMouseButton::mbRight, ssRight, 200, 150);
    ASSERT_EQ(Popups.size(), 1u);
    EXPECT_EQ(Popups[0][0], "Hide Selected Piles");
    EXPECT_EQ(Popups[0][3], "Show All Piles");
    EXPECT_EQ(View().MouseStartX, 10);
    EXPECT_EQ(View().MouseStartY, 20);
    // With a flexible cap there are plates and beams to hide as well, and the captions name them.
    GroupData->FLEXCAP = 1;
    GL.MouseDown(TMouseButton::mbRight, ssRight, 200, 150);
    EXPECT_EQ(Popups[1][1], "Hide Except Selected Piles/Elements/Beams");
    EXPECT_EQ(Popups[1][2], "Reverse Hiding Piles/Elements/Beams");
}

TEST_F(Dlg3DViewMouseTest, ASelectionPressDragsABandThatPickingLetsGo) {
    View().Selection.SelectPilesEnabled = true;
    // The first frame records the first view; the pick draws a frame too.
    GL.Paint();
    const int views = View().nviewvals;
    GL.MouseDown(TMouseButton::mbLeft, ssLeft, 10, 20);
    EXPECT_TRUE(View().SelectionBoxActive);
    GL.MouseMove(ssLeft, 50, 60);
    EXPECT_EQ(View().MouseCurrentY, 60);
    GL.MouseUp(TMouseButton::mbLeft, 0, 50, 60);
    EXPECT_FALSE(View().SelectionBoxActive);
    // The release also ends the drag state, so later moves do not stretch the band.
    EXPECT_EQ(View().MouseState, 0);
    // A pick records no view.
    EXPECT_EQ(View().nviewvals, views);
}

// ---- The printed page -----------------------------------------------------------------

TEST(PicturePlacementTest, ThePictureFillsTheMarginBoxWithItsAspectKept) {
    // The page holds the resolution, the unprintable offsets and the printable size in pixels; the
    // margins are in thousandths of an inch.
    struct TCase {
        int w, h;
        TPrinterPage page;
        TPageMargins margins;
        TPrintRect expected;
    };
    // In the first case 3200 - 2 * 600 leaves 2000, and 2000 * 400 / 500 = 1600. In the third, 100
    // thousandths at 600 dpi are 60 pixels, raised to the offset of 100. In the last, 5
    // thousandths at 300 dpi are 1.5, rounded to 2, so 1000 - 4 = 996 pixels are left, and 996 / 3
    // = 332.
    const TCase cases[] = {
        // 600 dpi, one-inch margins: a margin box of 2000 by 2000 pixels.
        {500, 400, {600, 600, 0, 0, 3200, 3200}, {}, {600, 600, 2000, 1600}},
        {400, 500, {600, 600, 0, 0, 3200, 3200}, {}, {600, 600, 1600, 2000}},
        // Margins below the unprintable offsets are raised to them.
        {500, 400, {600, 600, 100, 50, 3000, 3100}, {100, 50, 100, 50}, {0, 0, 3000, 2400}},
        // The offsets come off the printable area's coordinates.
        {500, 400, {600, 600, 100, 100, 3000, 3000}, {}, {500, 500, 2000, 1600}},
        // Halves go to the even integer: margins of 1.5 pixels are 2.
        {3, 1, {300, 300, 0, 0, 1000, 1000}, {5, 5, 5, 5}, {2, 2, 996, 332}},
    };
    for (const TCase& c : cases) {
        const TPrintRect at = PicturePlacement(c.w, c.h, c.page, c.margins);
        EXPECT_EQ(at.Left, c.expected.Left);
        EXPECT_EQ(at.Top, c.expected.Top);
        EXPECT_EQ(at.Width, c.expected.Width);
        EXPECT_EQ(at.Height, c.expected.Height);
    }
}

TEST(PicturePlacementTest, RoundingTakesHalvesToTheEvenInteger) {
    // Rounding halves away from zero would give 3 here and -1 for -0.5; 3.5 and -1.5 come out the
    // same under both rules.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(2.5001), 3);
}

} // namespace
