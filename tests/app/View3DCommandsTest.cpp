/*
 * Checks the command tables of the 3-D view and the functions that act on its record. Display
 * commands are replayed through TWires, which inverts a flag and then applies the wire rule,
 * carrying the two temporary wire marks from one switch to the next. The remaining tests cover the
 * drawing style chosen for an opened model, the mouse modes, and the agreement of the tables with
 * the menus and tool buttons.
 */
#include "app/View3DCommands.h"
#include "app/MainMenuItems.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Searches the table row by row and returns a reference into it, so the table has to outlive the
// call. A misspelt item throws, as there is no row to return.
const TDisplayFlagCommand& FlagCommand(const std::string& item) {
    for (const TDisplayFlagCommand& row : DisplayFlagCommands())
        if (item == row.Item)
            return row;
    throw std::out_of_range("No display flag " + item);
}

// A display command as the main window runs it: the flag inverted, then the
// wire rule.
struct TWires {
    // One record and both marks live through all the switches of a test, because the wire rule
    // depends on what earlier switches left.
    T3DViewRecord View;
    int TempPile = 0;
    int TempBeam = 0;
    void Switch(const std::string& item) {
        const TDisplayFlagCommand& row = FlagCommand(item);
        // Flag is a pointer to a member of the view record, so one line serves all rows. The
        // inversion comes first because the rule has to see the new state.
        View.*row.Flag = !(View.*row.Flag);
        ApplyDisplayWires(row, View, TempPile, TempBeam);
    }
};

} // namespace

TEST(LoadDisplayWires, DistributedPileLoadsDrawSolidPilesAsWiresWhileShown) {
    TWires w;
    // Without shaded piles at the start, the wires expected below would prove nothing.
    ASSERT_FALSE(w.View.kodewirepile);
    w.Switch("DistLoading");
    EXPECT_TRUE(w.View.ShowDistLoading);
    EXPECT_TRUE(w.View.kodewirepile);
    EXPECT_EQ(w.TempPile, 1);
    w.Switch("DistLoading");
    EXPECT_FALSE(w.View.kodewirepile);
    EXPECT_EQ(w.TempPile, 0);

    // Wires the user chose stay when the loads go.
    w.View.kodewirepile = true;
    w.Switch("DistLoading");
    // The mark stays 0 because the piles were wires already; 1 means that the rule turned them on
    // and has to turn them off again.
    EXPECT_EQ(w.TempPile, 0);
    w.Switch("DistLoading");
    EXPECT_TRUE(w.View.kodewirepile);
    // The beams are not touched.
    EXPECT_TRUE(w.View.kodewirebeam);
    EXPECT_EQ(w.TempBeam, 0);
}

TEST(LoadDisplayWires, BeamLoadsAndSpringsKeepWiresUntilBothAreHidden) {
    // In either order of hiding.
    for (const bool loadsFirst : {true, false}) {
        TWires w;
        // Beams start as wires, so they are set to shaded first to let the rule change them.
        w.View.kodewirebeam = false;
        w.Switch("DistributedLoadsBeams");
        w.Switch("DistributedSpringsBeams");
        EXPECT_TRUE(w.View.kodewirebeam);
        EXPECT_EQ(w.TempBeam, 1);
        w.Switch(loadsFirst ? "DistributedLoadsBeams" : "DistributedSpringsBeams");
        // One of the two displays is still on, so the wires and the mark of 1 remain; hiding the
        // second brings both back to false and 0.
        EXPECT_TRUE(w.View.kodewirebeam);
        w.Switch(loadsFirst ? "DistributedSpringsBeams" : "DistributedLoadsBeams");
        EXPECT_FALSE(w.View.kodewirebeam) << loadsFirst;
        EXPECT_EQ(w.TempBeam, 0);
        EXPECT_FALSE(w.View.kodewirepile);
    }
}

TEST(LoadDisplayWires, BeamsDrawnAsWiresBeforeStayWires) {
    TWires w;
    ASSERT_TRUE(w.View.kodewirebeam);
    w.Switch("DistributedSpringsBeams");
    w.Switch("DistributedLoadsBeams");
    w.Switch("DistributedSpringsBeams");
    w.Switch("DistributedLoadsBeams");
    EXPECT_TRUE(w.View.kodewirebeam);
    // Four switches show and hide both displays, and the mark is never left at 1, so the wires
    // that were there before survive.
    EXPECT_EQ(w.TempBeam, 0);
}

TEST(LoadDisplayWires, OtherDisplaysOnlyInvertTheirFlag) {
    for (const char* item :
         {"Loading", "ConcLoadingOrigin", "SpecifiedDisplacementsNodes", "ConcentratedLoadsNodes",
          "DistributedLoadsPlates", "ConcentratedLoadsBeams", "ConcentratedSpringsNodes",
          "DistributedSpringsPlates"}) {
        TWires w;
        // Shaded beams make an unwanted change to wires visible; the piles start shaded already.
        w.View.kodewirebeam = false;
        w.Switch(item);
        EXPECT_TRUE(w.View.*FlagCommand(item).Flag) << item;
        EXPECT_FALSE(w.View.kodewirepile) << item;
        EXPECT_FALSE(w.View.kodewirebeam) << item;
    }
}

// The limits are inclusive: 200 piles stay shaded and 201 become wires. With FLEXCAP 1, 1000 nodes
// keep shaded loads and 1001 do not, but with FLEXCAP 0 the node count has no effect, as the 5000
// row shows.
TEST(OpenedModelDrawing, WiresAbove200PilesAndShadedLoadsUpTo1000Nodes) {
    struct TCase {
        int Piles, FLEXCAP, Nodes;
        bool Wires, Shaded;
    };
    const TCase cases[] = {
        {200, 0, 0, false, true},   {201, 0, 0, true, true},   {0, 1, 1000, false, true},
        {0, 1, 1001, false, false}, {0, 0, 5000, false, true},
    };
    for (const TCase& c : cases) {
        T3DViewRecord view;
        // Both flags start opposite to the expected value, so the function must write them in both
        // directions.
        view.kodewirepile = !c.Wires;
        view.shadeloading = !c.Shaded;
        SetOpenedModelDrawing(view, c.Piles, c.FLEXCAP, c.Nodes);
        EXPECT_EQ(view.kodewirepile, c.Wires) << c.Piles;
        EXPECT_EQ(view.shadeloading, c.Shaded) << c.Nodes;
    }
}

TEST(MouseModes, TheZoomBoxIsOnExactlyInTheZoomWindowMode) {
    T3DViewRecord view;
    for (const TMouseModeCommand& row : MouseModeCommands()) {
        // The same view passes through all the modes, so a mode that follows 4 has to switch the
        // box off again.
        SetMouseMode(view, row.Mode);
        EXPECT_EQ(view.mouseoption, row.Mode);
        EXPECT_EQ(view.Selection.ZoomWindowBoxEnabled, row.Mode == 4) << row.Item;
    }
}

TEST(View3DCommandTables, NameItemsOfTheMenusAndButtonsOfTheirOwn) {
    auto item = [](const char* name) { return FindMenuItem(name) != nullptr; };
    // A button listed with its own command must not forward to a menu item.
    auto ownButton = [](const char* name) {
        // A non-empty Twin marks a button that forwards to a menu item; a missing button counts as
        // a failure too.
        const TToolButtonDef* button = FindToolButton(name);
        return button && button->Twin.empty();
    };
    for (const TViewDirectionCommand& row : ViewDirectionCommands()) {
        EXPECT_TRUE(item(row.Item)) << row.Item;
        EXPECT_TRUE(ownButton(row.Button)) << row.Button;
    }
    for (const TMouseModeCommand& row : MouseModeCommands()) {
        EXPECT_TRUE(item(row.Item)) << row.Item;
        EXPECT_TRUE(ownButton(row.Button)) << row.Button;
    }
    for (const TToolbarSwitchCommand& row : ToolbarSwitchCommands())
        EXPECT_TRUE(item(row.Item)) << row.Item;
    for (const TDisplaySwitchCommand& row : DisplaySwitchCommands())
        EXPECT_TRUE(item(row.Item)) << row.Item;
    for (const TDisplayFlagCommand& row : DisplayFlagCommands())
        EXPECT_TRUE(item(row.Item)) << row.Item;
    for (const TPileColorCommand& row : PileColorCommands())
        EXPECT_TRUE(item(row.Item)) << row.Item;
    for (const THighlightCommand& row : HighlightCommands())
        EXPECT_TRUE(item(row.Item)) << row.Item;
    for (const THidingCommand& row : HidingCommands())
        EXPECT_EQ(FindMenuItem(row.Command)->Command, row.Command);
    // A result window's button either runs the item's command or one of its
    // own.
    for (const TResultWindowCommand& row : ResultWindowCommands()) {
        EXPECT_TRUE(item(row.Item)) << row.Item;
        const TToolButtonDef* button = FindToolButton(row.Button);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(button, nullptr) << row.Button;
        EXPECT_TRUE(button->Twin.empty() || button->Command == row.Item) << row.Button;
    }
}
