// The rules of the 3D view's option windows that hold no window: where they
// open, the temporary wire drawing, the boxes of the loading and springs
// windows and the quantity lists of the diagram windows.

#include "view3d/DiagramQuantities.h"
#include "view3d/GrowingRects.h"
#include "view3d/OptionBoxes.h"
#include "view3d/OptionWires.h"
#include "view3d/ToolWindowPlace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Keeps the order of OptionBoxes, so index i means the same box in both lists. ShownBoxes pairs
// them by that index.
std::vector<TScreenRect> DesignedRects(TOptionWindow window) {
    std::vector<TScreenRect> rects;
    for (const TOptionBox& box : OptionBoxes(window))
        rects.push_back(box.Rect);
    return rects;
}

std::vector<std::string> ShownBoxes(TOptionWindow window, bool flexibleCap) {
    const std::vector<TScreenRect> rects = DesignedRects(window);
    // The width has to be known first, because a box counts as shown or not depending on the
    // window's width as well as on the cap.
    const int width = OptionWindowWidth(window, flexibleCap, rects);
    std::vector<std::string> shown;
    const auto boxes = OptionBoxes(window);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (OptionBoxShown(boxes[i], rects[i], flexibleCap, width))
            shown.emplace_back(boxes[i].Caption);
    return shown;
}

} // namespace

// The window's centre goes three quarters across the main window and halfway down it, then the
// window is pulled back if it passes the right or bottom edge. For the first case that is 100 +
// 900 - 150 = 850 across and 50 + 400 - 100 = 350 down. The 500 wide window ends exactly at 1000
// and stays, while the 600 wide one would end at 1050 and moves from 450 to 400.
TEST(OptionWindowPlace, CentresOnThreeQuartersAcrossAndKeepsTheMainWindowsRightAndBottom) {
    struct TCase {
        TScreenRect Main;
        int Width, Height;
        int Left, Top;
    } cases[] = {
        {{100, 50, 1200, 800}, 300, 200, 850, 350},
        // Right edge 1350 passes the main window's 1300.
        {{100, 50, 1200, 800}, 700, 200, 600, 350},
        // 751.5 and 150.5 both round to the even pixel: 752 - 150.
        {{100, 50, 1002, 800}, 301, 200, 702, 350},
        {{0, 0, 1000, 700}, 400, 300, 550, 200},
        {{0, 0, 1000, 700}, 500, 300, 500, 200},
        {{0, 0, 1000, 700}, 600, 300, 400, 200},
        // Taller than the main window: its bottom on the main window's, the
        // top above the main window's (keeping it in reach comes after).
        {{0, 100, 1000, 400}, 300, 600, 600, -100},
    };
    for (const TCase& c : cases) {
        const TScreenRect r = ToolWindowPlace(c.Main, c.Width, c.Height);
        EXPECT_EQ(r.Left, c.Left) << c.Main.Width << " " << c.Width;
        EXPECT_EQ(r.Top, c.Top) << c.Main.Height << " " << c.Height;
        EXPECT_EQ(r.Width, c.Width);
        EXPECT_EQ(r.Height, c.Height);
    }
}

TEST(OptionWindowPlace, AWindowTallerThanTheMainWindowIsKeptOnTheDesktop) {
    const TScreenRect main{200, 300, 1000, 400};
    const TScreenRect desktop{0, 0, 1920, 1040};
    // Centring gives a top of 200 and a bottom of 800, below the main window's 700, so the window
    // is pulled up to 100. KeepInReach then has to leave it within the desktop without cutting its
    // height.
    const TScreenRect placed = KeepInReach(ToolWindowPlace(main, 300, 600), main, desktop);
    EXPECT_GE(placed.Top, desktop.Top);
    EXPECT_LE(placed.Top + placed.Height, desktop.Top + desktop.Height);
    EXPECT_EQ(placed.Height, 600);
    // Across it still fits the main window's frame.
    EXPECT_GE(placed.Left, main.Left);
    EXPECT_LE(placed.Left + placed.Width, main.Left + main.Width);
}

TEST(OptionWires, TheOptionThatSwitchedTheWiresOnSwitchesThemOff) {
    // One option event: whether the option goes on or off, then the wire state and the memory
    // expected after it.
    struct TStep {
        bool On;
        bool Wire;
        int Memory;
    };
    // The memory is 1 while an option that found solid drawing has switched the wires on, and only
    // then does switching off restore the solid drawing. In "two options" the second option finds
    // wires already there and sets the memory to 0, so the first one going off leaves them for the
    // option still on.
    struct TCase {
        const char* Name;
        bool WireAtStart;
        std::vector<TStep> Steps;
    } cases[] = {
        {"solid piles", false, {{true, true, 1}, {false, false, 0}}},
        {"piles already wires", true, {{true, true, 0}, {false, true, 0}}},
        // Distributed loads on, pile diagrams on, distributed loads off.
        {"two options", false, {{true, true, 1}, {true, true, 0}, {false, true, 0}}},
        // Beams start as wires: the diagrams on and off leave them so.
        {"beams", true, {{true, true, 0}, {false, true, 0}}},
    };
    for (const TCase& c : cases) {
        // Both variables live through the steps of a case, as each call reads and updates what the
        // one before it left.
        bool wire = c.WireAtStart;
        int memory = 0;
        int step = 0;
        for (const TStep& s : c.Steps) {
            SwitchWiresForOption(s.On, wire, memory);
            EXPECT_EQ(wire, s.Wire) << c.Name << ", step " << step;
            EXPECT_EQ(memory, s.Memory) << c.Name << ", step " << step;
            ++step;
        }
    }
}

TEST(OptionBoxes, TheLoadingWindowShowsTheColumnsOfItsCap) {
    const std::vector<TScreenRect> rects = DesignedRects(TOptionWindow::Loading);
    // The window is 333 wide over a rigid cap and 884 over a flexible one, and the narrow form
    // leaves two of the seven boxes.
    EXPECT_EQ(OptionWindowWidth(TOptionWindow::Loading, false, rects), 333);
    EXPECT_EQ(OptionWindowWidth(TOptionWindow::Loading, true, rects), 884);
    EXPECT_EQ(ShownBoxes(TOptionWindow::Loading, false),
              (std::vector<std::string>{"Concentrated Loads", "Distributed Loads in Piles"}));
    EXPECT_EQ(ShownBoxes(TOptionWindow::Loading, true).size(), 7u);
    // The shading box stays within the first column over a rigid cap.
    const TOptionWindowFrame& frame = OptionWindowFrame(TOptionWindow::Loading);
    EXPECT_LE(frame.ShadeRectFirstColumn.Left + frame.ShadeRectFirstColumn.Width, 333);
    // The shading box may start no higher than 272 + 177 = 449, and its bottom may touch the close
    // button's top but not pass it.
    EXPECT_GE(frame.ShadeRectFirstColumn.Top, 272 + 177);
    EXPECT_LE(frame.ShadeRectFirstColumn.Top + frame.ShadeRectFirstColumn.Height,
              frame.CloseRect.Top);
}

TEST(OptionBoxes, TheSpringsWindowHidesThePlatesOverARigidCap) {
    const std::vector<TScreenRect> rects = DesignedRects(TOptionWindow::Springs);
    EXPECT_EQ(OptionWindowWidth(TOptionWindow::Springs, false, rects), 599);
    // Captions are compared in table order, so reordering the boxes fails here as well as hiding
    // the wrong one.
    EXPECT_EQ(ShownBoxes(TOptionWindow::Springs, false),
              (std::vector<std::string>{"Concentrated Springs at Nodes",
                                        "Distributed Springs on Beams"}));
    EXPECT_EQ(ShownBoxes(TOptionWindow::Springs, true).size(), 3u);
}

TEST(OptionBoxes, EveryBoxSetsFieldsOfItsOwn) {
    // Two controls writing one field would undo each other at activation.
    for (TOptionWindow window : {TOptionWindow::Loading, TOptionWindow::Springs}) {
        // These lists start afresh for each window, so the two windows may share a field, but two
        // controls of one window may not.
        std::vector<bool T3DViewRecord::*> flags;
        std::vector<double T3DViewRecord::*> factors;
        std::vector<std::string> names;
        for (const TOptionBox& box : OptionBoxes(window)) {
            std::vector<const TOptionCheck*> checks = {&box.Main, &box.Values, &box.Colour, &box.Tip};
            // The loop variable has to be a reference, since its address is kept after the loop
            // ends. The address of a copy would dangle.
            for (const TOptionCheck& extra : box.Extras)
                checks.push_back(&extra);
            for (const TOptionCheck* check : checks) {
                // A check without a name stands for a control the box doesn't have, so its field
                // is left out of the comparison.
                if (!check->Name)
                    continue;
                for (auto field : flags)
                    EXPECT_FALSE(field == check->Field) << check->Name;
                for (const std::string& name : names)
                    EXPECT_NE(name, check->Name);
                flags.push_back(check->Field);
                names.emplace_back(check->Name);
            }
            // Factors are compared without a test for null. Two null member pointers are equal, so
            // two boxes without a factor in one window would fail here.
            for (auto factor : factors)
                EXPECT_FALSE(factor == box.Factor) << box.Caption;
            factors.push_back(box.Factor);
        }
    }
}

TEST(OptionBoxes, DependantsFollowTheMainBoxAndTheColourTheValues) {
    struct TCase {
        bool Main, Values;
        bool Dependants, Colour;
    } cases[] = {
        {false, false, false, false},
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const TCase& c : cases) {
        // The dependants need just the main box, the colour needs the main box and the values
        // together. With values ticked but the main box off, both stay disabled.
        const TOptionBoxEnabling e = OptionBoxEnabling(c.Main, c.Values);
        EXPECT_EQ(e.Dependants, c.Dependants) << c.Main << c.Values;
        EXPECT_EQ(e.Colour, c.Colour) << c.Main << c.Values;
    }
}

TEST(GrowingRects, AGrownControlPushesWhatLiesRightAndBelowIt) {
    const std::vector<TScreenRect> designed = {
        {10, 10, 100, 50},  // grows 30 across and 20 down
        {120, 10, 100, 50}, // right of it: moves 30 right
        {10, 70, 100, 20},  // below it: moves 20 down
        {120, 70, 100, 20}, // below the second only, which did not grow
    };
    // Sizes needed by the four controls, in the same order. Just the first exceeds its design: 130
    // by 70 against 100 by 50. The second needs 50 by 10, less than it has, and keeps its 100.
    const std::vector<TNeededSize> needs = {{130, 70}, {50, 10}, {0, 0}, {0, 0}};
    const std::vector<TScreenRect> grown = GrowRects(designed, needs);
    ASSERT_EQ(grown.size(), 4u);
    EXPECT_EQ(grown[0].Width, 130);
    EXPECT_EQ(grown[0].Height, 70);
    EXPECT_EQ(grown[1].Left, 150);
    EXPECT_EQ(grown[1].Width, 100); // never shrunk
    EXPECT_EQ(grown[2].Top, 90);
    EXPECT_EQ(grown[2].Left, 10);
    EXPECT_EQ(grown[3].Top, 70);
    // The fourth moves 30 across like the second above it, so the column stays aligned at 150, but
    // it doesn't move down with the third.
    EXPECT_EQ(grown[3].Left, 150);
    // Nothing grown: nothing moves.
    const std::vector<TScreenRect> same = GrowRects(designed, {});
    for (std::size_t i = 0; i < designed.size(); ++i) {
        EXPECT_EQ(same[i].Left, designed[i].Left);
        EXPECT_EQ(same[i].Top, designed[i].Top);
    }
}

TEST(DiagramQuantities, UnitsLabelsFollowTheModelsUnits) {
    struct TCase {
        bool TwoD;
        const char* Item;
        TResultUnits Units;
        const char* Label;
    } cases[] = {
        {false, "Total Stress", TResultUnits::Kips, "(kips/in^2)"},
        {true, "Moment", TResultUnits::SI, "(kN-m)"},
        {false, "Soil Reaction z", TResultUnits::Pounds, "(lbs/in)"},
        {false, "Soil Reaction y", TResultUnits::SI, "(kN/m)"},
        {false, "Soil Reaction y", TResultUnits::Kips, "(kips/in)"},
        {true, "Axial Force", TResultUnits::Kips, "(kips)"},
        {false, "Total Deflection", TResultUnits::Kips, "(in)"},
    };
    for (const TCase& c : cases) {
        // The plane and the spatial model have separate lists, of 8 and 17 rows, so an item is
        // looked up by its text and not by a fixed row.
        const std::vector<std::string>& items = PileDiagramItems(c.TwoD);
        int index = -1;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == c.Item)
                index = static_cast<int>(i);
        // Must stop the test when the item is missing: -1 is an accepted index that stands for no
        // choice, so the units would come back for another row.
        ASSERT_GE(index, 0) << c.Item;
        // The label joins the item's dimension with the model's units. A force per length reads
        // kN/m in SI but goes per inch with both kips and pounds.
        EXPECT_EQ(PileDiagramUnits(c.TwoD, index, c.Units), c.Label) << c.Item;
    }
    EXPECT_EQ(PileDiagramItems(true).size(), 8u);
    EXPECT_EQ(PileDiagramItems(false).size(), 17u);
    // Nothing chosen: the last row's units.
    EXPECT_EQ(PileDiagramUnits(false, -1, TResultUnits::SI), "(kN/m^2)");
    // The plane list ends at index 7, so 8 is one past it and is answered like no choice, with the
    // units of a stress.
    EXPECT_EQ(PileDiagramUnits(true, 8, TResultUnits::Pounds), "(lbs/in^2)");
}

TEST(DiagramQuantities, BeamItemsStoreTheirGroupAndIndex) {
    const std::vector<std::string>& items = BeamDiagramItems();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[10], "Rotation y");
    // The list holds two groups of six, so row 10 is group 1, index 10 - 6 = 4, and row 3 is group
    // 0, index 3.
    const TBeamDiagramChoice rotation = BeamDiagramChoice(10);
    EXPECT_EQ(rotation.Group, 1);
    EXPECT_EQ(rotation.Index, 4);
    // A rotation is in radians whatever the units of the model.
    EXPECT_EQ(BeamDiagramUnits(10, TResultUnits::SI), "(rad)");
    EXPECT_EQ(items[7], "Deflection y");
    EXPECT_EQ(BeamDiagramUnits(7, TResultUnits::Pounds), "(in)");
    EXPECT_EQ(BeamDiagramUnits(3, TResultUnits::Kips), "(kips-in)");
    // Unlike the pile units, a row past the end gives an empty label and not the last row's.
    EXPECT_EQ(BeamDiagramUnits(12, TResultUnits::SI), "");
    // Group and index must lead back to the same row for all twelve, or a stored choice would
    // reopen on another quantity.
    for (int i = 0; i < 12; ++i) {
        const TBeamDiagramChoice choice = BeamDiagramChoice(i);
        EXPECT_EQ(BeamDiagramListIndex(choice.Group, choice.Index), i);
    }
    EXPECT_EQ(BeamDiagramListIndex(2, 0), -1);
    // Group and index have to be checked separately. Index 6 in group 0 would otherwise compute to
    // 0 * 6 + 6 = 6, a valid row that belongs to group 1.
    EXPECT_EQ(BeamDiagramListIndex(0, 6), -1);
    EXPECT_EQ(BeamDiagramListIndex(-1, 0), -1);
}
