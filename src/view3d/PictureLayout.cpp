/*
 * Fits a picture into a printed page by first working out the box the margins leave and then
 * shrinking one side of it to the picture's aspect.
 */
#include "view3d/PictureLayout.h"

#include <algorithm>
#include <cmath>

int RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    // On a tie only an odd floor goes up: 2.5 gives 2 and 3.5 gives 4.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        return static_cast<int>(down + 1.0);
    return static_cast<int>(down);
}

TPrintRect MarginBox(const TPrinterPage& page, const TPageMargins& margins) {
    const int mL = RoundHalfEven(page.DpiX * margins.Left / 1000.0);
    const int mR = RoundHalfEven(page.DpiX * margins.Right / 1000.0);
    const int mT = RoundHalfEven(page.DpiY * margins.Top / 1000.0);
    const int mB = RoundHalfEven(page.DpiY * margins.Bottom / 1000.0);
    TPrintRect rect;
    rect.Left = std::max(mL, page.OffsetX) - page.OffsetX;
    rect.Top = std::max(mT, page.OffsetY) - page.OffsetY;
    // With a width of 4900, offset 100 and both margins 600, Left is 500 and the width 4900 + 100
    // - 600 - 500 = 3900.
    rect.Width = page.Width + page.OffsetX - std::max(mR, page.OffsetX) - rect.Left;
    rect.Height = page.Height + page.OffsetY - std::max(mB, page.OffsetY) - rect.Top;
    return rect;
}

TPrintRect PicturePlacement(int w, int h, const TPrinterPage& page, const TPageMargins& margins) {
    TPrintRect rect = MarginBox(page, margins);
    // An empty picture has no aspect to keep.
    if (w <= 0 || h <= 0)
        return rect;
    const double W = rect.Width;
    const double H = rect.Height;
    // The tighter direction keeps its full size: 800 by 600 in a box of 400 by 600 becomes 400 by
    // 300.
    if (H / h > W / w)
        rect.Height = RoundHalfEven(h * W / w);
    else
        rect.Width = RoundHalfEven(w * H / h);
    return rect;
}
