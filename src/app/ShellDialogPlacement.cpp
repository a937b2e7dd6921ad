/*
 * Works out the rectangle in which a dialog opens over the main window, first centring it and then
 * moving it back inside at two edges.
 */
#include "app/ShellDialogPlacement.h"

#include "tables/Misc.h"

TScreenRect PlaceDialogOverMainWindow(const TScreenRect& main, int width, int height, int fraction,
                                      TDialogClamp clamp) {
    TScreenRect placed{main.Left + RoundInt(main.Width / 2.0) - RoundInt(width / 2.0),
                       main.Top + RoundInt(main.Height / double(fraction)) -
                           RoundInt(height / 2.0),
                       width, height};
    if (clamp == TDialogClamp::TopLeft) {
        if (placed.Top < main.Top)
            placed.Top = main.Top;
        if (placed.Left < main.Left)
            placed.Left = main.Left;
    } else {
        // An oversized dialog overhangs the opposite edges: 1000 wide over a main window 800 wide
        // at Left 0, it moves from -100 to -200.
        if (placed.Top + height > main.Top + main.Height)
            placed.Top = main.Top + main.Height - height;
        if (placed.Left + width > main.Left + main.Width)
            placed.Left = main.Left + main.Width - width;
    }
    return placed;
}
