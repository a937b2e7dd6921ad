/*
 * Derives a window's top left corner from the frame, centring first and clamping after.
 */
#include "view3d/ToolWindowPlace.h"

#include "platform/PixelRound.h"

namespace {

int Rounded(double value) {
    return RoundPixel(value).value_or(0);
}

} // namespace

TScreenRect ToolWindowPlace(const TScreenRect& mainFrame, int width, int height) {
    TScreenRect r{0, 0, width, height};
    r.Left = mainFrame.Left + Rounded(0.75 * mainFrame.Width) - Rounded(width / 2.0);
    r.Top = mainFrame.Top + Rounded(mainFrame.Height / 2.0) - Rounded(height / 2.0);
    if (mainFrame.Top + mainFrame.Height < r.Top + height)
        r.Top = mainFrame.Top + mainFrame.Height - height;
    // Frame Left 0, Width 1000 and width 600 give 750 - 300 = 450; the right edge 1050 passes
    // 1000, so Left becomes 400.
    if (mainFrame.Left + mainFrame.Width < r.Left + width)
        r.Left = mainFrame.Left + mainFrame.Width - width;
    return r;
}
