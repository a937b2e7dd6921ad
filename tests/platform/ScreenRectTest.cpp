/*
 * Runs tables of rectangles through the three placement rules: fitting a stored window on the
 * desktop, opening a window over its owner, and keeping a dialog within reach. Rectangles are
 * left, top, width and height, so a right or bottom edge is a sum.
 */
#include "platform/ScreenRect.h"

#include <gtest/gtest.h>

namespace {

// A window that starts past the right end goes back to left 0, while one that only crosses the
// edge slides in just enough: 1500 + 800 = 2300 passes 1920, so left becomes 1920 - 800 = 1120.
TEST(ScreenRect, AWindowIsFittedOnTheDesktop) {
    const TScreenRect desktop{0, 0, 1920, 1080};
    const struct {
        const char* Name;
        TScreenRect Stored;
        TScreenRect Fitted;
    } cases[] = {
        {"fits", {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"beyond the right end, wider", {2500, 50, 2000, 600}, {0, 50, 1920, 600}},
        {"beyond the right end", {2500, 50, 800, 600}, {0, 50, 800, 600}},
        {"left of the desktop", {-300, 50, 800, 600}, {0, 50, 800, 600}},
        {"passing the bottom", {100, 700, 800, 600}, {100, 480, 800, 600}},
        {"passing the bottom, taller", {100, 700, 800, 1200}, {100, 0, 800, 1080}},
        {"passing the right edge", {1500, 50, 800, 600}, {1120, 50, 800, 600}},
        {"above the desktop", {100, -20, 800, 2000}, {100, 0, 800, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The call changes the four values in place, so it works on a copy of the row.
        TScreenRect r = c.Stored;
        CheckFormIsEntireVisible(r.Left, r.Top, r.Width, r.Height, desktop);
        EXPECT_EQ(r.Left, c.Fitted.Left);
        EXPECT_EQ(r.Top, c.Fitted.Top);
        EXPECT_EQ(r.Width, c.Fitted.Width);
        EXPECT_EQ(r.Height, c.Fitted.Height);
    }
}

// The offset of 30 is added to the owner's left and top, then the window is held on the screen:
// 1200 + 30 + 300 passes 1280, so left becomes 1280 - 300 = 980. A window too wide starts at 0.
TEST(ScreenRect, AWindowOpensOverItsOwnerOnTheScreen) {
    const TScreenRect screen{0, 0, 1280, 1024};
    const struct {
        const char* Name;
        TScreenRect Owner;
        int Width, Height;
        int Left, Top;
    } cases[] = {
        {"below and right of the owner's top left", {100, 80, 1000, 700}, 300, 200, 130, 110},
        {"owner at the screen's right edge", {1200, 80, 600, 700}, 300, 200, 980, 110},
        {"owner near the screen's bottom", {100, 900, 600, 700}, 300, 200, 130, 824},
        {"owner left of the screen", {-500, -100, 600, 700}, 300, 200, 0, 0},
        {"wider than the screen", {100, 80, 1000, 700}, 1500, 200, 0, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TScreenRect placed = PlaceOverOwner(c.Owner, c.Width, c.Height, 30, screen);
        EXPECT_EQ(placed.Left, c.Left);
        EXPECT_EQ(placed.Top, c.Top);
        // The window keeps its size.
        EXPECT_EQ(placed.Width, c.Width);
        EXPECT_EQ(placed.Height, c.Height);
    }
}

// Whatever rule placed it, a dialog ends inside the main window's frame
// where it fits there and always inside the desktop.
TEST(ScreenRect, ADialogIsKeptInReach) {
    const TScreenRect desktop{0, 0, 1600, 1000};
    const TScreenRect main{0, 0, 1600, 1000};
    // Each axis is settled by itself. This window ends at 1000 across, so a dialog 400 wide at 700
    // moves to 600; at 850 high it cannot fit the 600 here, so its top of -144 is bounded by the
    // desktop and becomes 0.
    const TScreenRect small{200, 100, 800, 600};
    const struct {
        const char* Name;
        TScreenRect Main;
        TScreenRect Placed;
        TScreenRect Kept;
    } cases[] = {
        {"inside the main window", main, {300, 200, 400, 300}, {300, 200, 400, 300}},
        // The pile dialog's rule put a dialog taller than the window above the screen.
        {"taller than the main window", small, {700, -144, 400, 850}, {600, 0, 400, 850}},
        {"past the main window's bottom", small, {300, 600, 400, 300}, {300, 400, 400, 300}},
        {"left of the main window", small, {100, 150, 400, 300}, {200, 150, 400, 300}},
        {"wider than the main window", small, {-50, 150, 1000, 300}, {0, 150, 1000, 300}},
        {"larger than the desktop", main, {-20, -20, 1700, 1200}, {0, 0, 1600, 1000}},
        {"main window off the screen", {1200, 800, 800, 600}, {1400, 900, 400, 300}, {1200, 700, 400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The desktop has the last word: a dialog at 1400, 900 inside a main window that hangs off
        // the screen still moves to 1600 - 400 = 1200 and 1000 - 300 = 700.
        const TScreenRect r = KeepInReach(c.Placed, c.Main, desktop);
        EXPECT_EQ(r.Left, c.Kept.Left);
        EXPECT_EQ(r.Top, c.Kept.Top);
        EXPECT_EQ(r.Width, c.Kept.Width);
        EXPECT_EQ(r.Height, c.Kept.Height);
    }
}

} // namespace
