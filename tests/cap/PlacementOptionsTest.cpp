/*
 * Tests the option objects behind the paste, move, shift, array and grid dialogs without showing a
 * window. A test sets the fields a user would fill in, calls Check, which reports to the recorded
 * message sink and returns whether the input is usable, and then Apply, which carries out the edit
 * on the pile tables. Paste options hold a reference and a target, from which Increment derives
 * the vector handed on. Recorded messages pile up, so tests clear them between checks.
 */
#include "CapTablesFixture.h"
#include "cap/GridOptions.h"
#include "cap/PasteArrayOptions.h"
#include "cap/PasteOptions.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"

#include <cmath>

namespace {

// Starts each test with a 3-D model and a single pile at (0, 10, 0), and records services and
// messages in place of the real ones.
class PlacementOptions : public TCapTablesTest {
protected:
    void SetUp() override {
        TCapTablesTest::SetUp();
        GroupData->K2D3D = 3;
        SetPiles({{0, 10, 0}});
    }

    static void SetPiles(const std::vector<std::array<double, 3>>& heads) {
        const int n = static_cast<int>(heads.size());
        MainTables().PileGroup3D->SetRowCount(n);
        MainTables().Pile3Dxyzt->SetRowCount(n);
        for (int row = 0; row < n; ++row)
            for (int k = 0; k < 3; ++k)
                MainTables().Pile3Dxyzt->SetFloatValue(k, row, heads[row][k]);
    }

    static std::array<double, 3> Head(int row) {
        const TGridTable& xyz = *MainTables().Pile3Dxyzt;
        return {xyz.GetFloatValue(0, row), xyz.GetFloatValue(1, row), xyz.GetFloatValue(2, row)};
    }

    static int Piles() { return MainTables().PileGroup3D->RowCount(); }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
};

TEST_F(PlacementOptions, TheModesCaptionTheDialog) {
    // The mode is the combination of four flags; with none of them set the dialog is a plain move.
    struct TCase {
        bool pasting, shifting, copyobjects, moveobjects;
        const char* Caption;
    } cases[] = {
        {true, false, false, false, "Paste Options"},
        {false, false, false, false, "Move Options"},
        {false, true, false, false, "Shifting Options"},
        {false, false, true, false, "Copy All Selected"},
        {false, false, false, true, "Move All Selected"},
    };
    for (const TCase& c : cases) {
        TPasteOptions o;
        o.pasting = c.pasting;
        o.shifting = c.shifting;
        o.copyobjects = c.copyobjects;
        o.moveobjects = c.moveobjects;
        EXPECT_EQ(o.Caption(), c.Caption);
        EXPECT_EQ(o.ShowsNumberOfCopies(), c.copyobjects);
        EXPECT_EQ(o.ShowsY(), !c.shifting);
    }
}

TEST_F(PlacementOptions, TheInputIsCheckedBeforeAnythingChanges) {
    TPasteOptions o;
    o.pasting = true;
    // Activate starts the target at the reference point, so an untouched dialog describes no
    // displacement and is refused.
    o.Activate({0, 10, 5});
    EXPECT_FALSE(o.Check({{1}, {}, {}, {}}));
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{"Target Point must be diferent than Reference Point"});
    Messages.Clear();

    // Switching to relative input turns the target into target minus reference, here zero, and the
    // message now speaks of the vector.
    o.SetRelative({0, 10, 5});
    EXPECT_EQ(o.Target, (std::array{0.0, 0.0, 0.0}));
    EXPECT_FALSE(o.Check({{1}, {}, {}, {}}));
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{"Vector Increment must be diferent than zero"});
    EXPECT_EQ(Piles(), 1);

    o.shifting = true;
    o.pasting = false;
    o.ShiftPiles = o.ShiftSoil = o.ShiftLoading = false;
    // A nonzero increment gets past the vector check, so the missing choice of parts is what gets
    // reported.
    o.Target = {1, 0, 0};
    Messages.Clear();
    // Without a flexible cap the node box is not offered, ticked or not.
    EXPECT_FALSE(o.Check({}));
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"At least one option must be selected"});
    // The node box was not touched by the test and is ticked by default, so offering it is enough.
    // A shift also needs no selection.
    o.FlexCap = true;
    EXPECT_TRUE(o.Check({}));
}

TEST_F(PlacementOptions, AbsoluteInputPassesTargetMinusReference) {
    TPasteOptions o;
    o.Activate({0, 10, 5});
    o.Target = {0, 20, 5};
    // (0, 20, 5) minus (0, 10, 5). The reference need not be a pile head; the pile at Z = 0 moves
    // by the difference and keeps its Z.
    EXPECT_EQ(o.Increment(), (std::array{0.0, 10.0, 0.0}));
    ASSERT_TRUE(o.Check({{1}, {}, {}, {}}));
    EXPECT_EQ(o.Apply({{1}, {}, {}, {}}).Target, (std::array{0.0, 10.0, 0.0}));
    EXPECT_EQ(Head(0), (std::array{0.0, 20.0, 0.0}));

    // The style switches turn a target into the increment and back.
    o.SetRelative({1, 1, 1});
    EXPECT_EQ(o.Target, (std::array{0.0, 10.0, 0.0}));
    EXPECT_EQ(o.Refer, (std::array{1.0, 1.0, 1.0}));
    // Back to absolute: the increment (0, 10, 0) is added to the new reference (1, 1, 1), so the
    // displacement survives both switches.
    o.SetAbsolute();
    EXPECT_EQ(o.Target, (std::array{1.0, 11.0, 1.0}));
    EXPECT_EQ(o.Increment(), (std::array{0.0, 10.0, 0.0}));
}

TEST_F(PlacementOptions, ATwoDModelHasNoZ) {
    GroupData->K2D3D = 2;
    TPasteOptions o;
    o.TwoD = true;
    o.Activate({1, 2, 3});
    EXPECT_FALSE(o.ShowsZ());
    EXPECT_EQ(o.Refer[2], 0.0);
    o.SetRelative({1, 2, 3});
    o.Target = {1, 1, 7};
    // The 7 stays in Target, but Increment passes zero for Z in a 2-D model.
    EXPECT_EQ(o.Increment(), (std::array{1.0, 1.0, 0.0}));
}

TEST_F(PlacementOptions, TheLimitsCountEveryCopy) {
    const int most = MainTables().PileGroup3D->MaxRows();
    ASSERT_EQ(most, 2500);
    // One row short of the limit, so a single pile still fits.
    std::vector<std::array<double, 3>> heads(most - 1, std::array{0.0, 0.0, 0.0});
    SetPiles(heads);
    TPasteOptions o;
    o.pasting = true;
    o.SetRelative({0, 0, 0});
    o.Target = {0, 1, 0};
    EXPECT_FALSE(o.Check({{1, 2, 3}, {}, {}, {}}));
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{
                                    "Can not add 3 piles, since it will exceed the maximum "
                                    "number allowed, 2500"});
    EXPECT_EQ(Piles(), most - 1);

    // One selected pile fits once, not twice.
    o.pasting = false;
    o.copyobjects = true;
    // RowX is the number of copies and multiplies the selection: 2499 + 1 * 1 just reaches 2500,
    // which is allowed, while two copies would make 2501.
    o.RowX = 1;
    EXPECT_TRUE(o.Check({{1}, {}, {}, {}}));
    o.RowX = 2;
    Messages.Clear();
    EXPECT_FALSE(o.Check({{1}, {}, {}, {}}));
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{
                                    "Can not add 2 piles, since it will exceed the maximum "
                                    "number allowed, 2500"});

    // 100 by 100 nodes fill the table. The check counts selected nodes times copies, even though
    // both copies of node 1 would land on nodes of this grid and add nothing.
    SetGridNodes(100, 100);
    Messages.Clear();
    EXPECT_FALSE(o.Check({{}, {1}, {}, {}}));
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{
                                    "Can not add 2 nodes, since it will exceed the maximum "
                                    "number allowed, 10000"});
}

TEST_F(PlacementOptions, TheArrayChecksItsInput) {
    // In a rectangular array a row count matters only along an axis with a spacing: three rows in
    // Y do not help when just X has one. A polar array ignores spacing and rows, looks at lines
    // and angle, and reports both faults together.
    struct TCase {
        bool Polar;
        std::array<double, 3> Spacing;
        std::array<int, 3> Rows;
        int Lines;
        double Angle;
        // The expected texts in order; an empty list means that Check passes.
        std::vector<std::string> Messages;
    } cases[] = {
        {false, {0, 0, 0}, {2, 2, 2}, 2, 0, {"Increment must be different than zero"}},
        {false, {5, 0, 0}, {1, 1, 1}, 2, 0, {"Number of lines must be greater than one"}},
        {false, {5, 0, 0}, {1, 3, 1}, 2, 0, {"Number of lines must be greater than one"}},
        {false, {5, 0, 0}, {2, 3, 1}, 2, 0, {}},
        {true, {0, 0, 0}, {1, 1, 1}, 1, 0,
         {"Number of lines must be greater than one",
          "Angle Increment should be different from zero"}},
        {true, {0, 0, 0}, {1, 1, 1}, 4, 90, {}},
    };
    for (const TCase& c : cases) {
        TPasteArrayOptions o;
        o.Polar = c.Polar;
        o.Spacing = c.Spacing;
        o.Rows = c.Rows;
        o.NumberLines = c.Lines;
        o.AngleIncrement = c.Angle;
        Messages.Clear();
        EXPECT_EQ(o.Check(1), c.Messages.empty());
        EXPECT_EQ(Messages.Texts(), c.Messages);
    }
    EXPECT_EQ(Piles(), 1);
}

TEST_F(PlacementOptions, ARectangularArrayLeavesOutTheSource) {
    SetPiles({{0, 0, 0}, {1, 1, 1}});
    TPasteArrayOptions o;
    // 3 * 2 * 1 places less the source's own give 5 copies per pile, 10 for the two.
    o.Spacing = {5, 4, 0};
    o.Rows = {3, 2, 1};
    ASSERT_TRUE(o.Check(2));
    EXPECT_EQ(o.Apply({{1, 2}, {}, {}, {}}).Status, "10 piles copied");
    ASSERT_EQ(Piles(), 12);
    // X is the outer loop and Y the inner one, and the place (0, 0, 0) is skipped.
    const std::array<std::array<double, 3>, 5> offsets{
        {{0, 4, 0}, {5, 0, 0}, {5, 4, 0}, {10, 0, 0}, {10, 4, 0}}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Head(2 + k), offsets[k]);
        // All copies of pile 1 come before those of pile 2, which start at row 7 and carry its (1,
        // 1, 1) along.
        EXPECT_EQ(Head(7 + k), (std::array{offsets[k][0] + 1, offsets[k][1] + 1, 1.0}));
    }

    // A zero along one axis leaves no places at all, so Apply adds nothing and writes no status,
    // even without a Check before it.
    o.Rows = {3, 0, 1};
    EXPECT_FALSE(o.Apply({{1}, {}, {}, {}}).WritesStatus);
    EXPECT_EQ(Piles(), 12);
}

TEST_F(PlacementOptions, APolarArrayTurnsTheHeadsAboutTheAxis) {
    SetPiles({{3, 10, 0}, {2, 0, 0}});
    TPasteArrayOptions o;
    o.Polar = true;
    // The axis runs parallel to X, so the 99 has no effect and each copy keeps the X of its pile.
    o.Center = {99, 0, 0};
    // The source counts as one of the four lines, which leaves three copies per pile.
    o.NumberLines = 4;
    o.AngleIncrement = 90;
    EXPECT_EQ(o.Apply({{1, 2}, {}, {}, {}}).Status, "6 piles copied");
    // Steps of 90 degrees take (Y, Z) from (10, 0) to (0, 10), (-10, 0) and (0, -10). The sines
    // and cosines round, hence the comparison with a tolerance.
    const std::array<std::array<double, 3>, 3> turned{{{3, 0, 10}, {3, -10, 0}, {3, 0, -10}}};
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Head(2 + k)[c], turned[k][c], 1e-9) << k;
    // A pile on the axis gets its copies at its own place.
    for (int k = 5; k < 8; ++k)
        EXPECT_EQ(Head(k), (std::array{2.0, 0.0, 0.0}));
}

TEST_F(PlacementOptions, ATwoDArrayRunsAlongXAndYOnly) {
    GroupData->K2D3D = 2;
    MainTables().PileGroup2D->SetRowCount(1);
    MainTables().Pile2DXY->SetRowCount(1);
    TPasteArrayOptions o;
    o.TwoD = true;
    // A 2-D model has no polar array, so the flag is ignored and the spacing is used. The three
    // rows in Z are dropped too: 1 * 2 places less the source give one copy.
    o.Polar = true;
    o.Spacing = {0, 2, 7};
    o.Rows = {1, 2, 3};
    EXPECT_EQ(o.Apply({{1}, {}, {}, {}}).Status, "1 piles copied");
    EXPECT_EQ(MainTables().Pile2DXY->GetFloatValue(1, 1), 2.0);
}

TEST_F(PlacementOptions, TheGridStoresPositiveIncrementsOnly) {
    const TGridValues view{5, 5, 5, false};
    TGridOptions o;
    o.Shown = view;
    EXPECT_FALSE(o.UpdateEnabled(view));
    o.Shown.Y = 2.5;
    EXPECT_TRUE(o.UpdateEnabled(view));
    // The button depends on the difference from the view, not on whether a field was edited, so
    // typing the old value back disables it.
    o.Shown.Y = 5;
    EXPECT_FALSE(o.UpdateEnabled(view));

    // Zero is refused as well as a negative value, and each bad axis gets its own message.
    o.Shown = {1, 0, -2, true};
    EXPECT_FALSE(o.Check());
    EXPECT_EQ(Messages.Texts(), (std::vector<std::string>{
                                    "The grid increment Y must be greater than zero",
                                    "The grid increment Z must be greater than zero"}));
    // Stored takes the valid increment 1 and the flag from the dialog, and keeps the view's 5 for
    // the two that were refused.
    EXPECT_EQ(o.Stored(view), (TGridValues{1, 5, 5, true}));
}

} // namespace
