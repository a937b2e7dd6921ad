/*
 * Computes the device-pixel rectangles of a drawing from its resolution and the text height H.
 * ScreenLayout takes the room of labels and caption off the surface first; SplitGraphArea then
 * cuts up in place what is left, so GraphArea must be final before the split.
 */
#include "plots/PlotLayout.h"

#include <cmath>

int PlotFontPixels(int pixelsPerInch) {
    // With the default rounding mode a half goes to the even pixel: 120 pixels per inch give 17.5
    // and so 18.
    return static_cast<int>(std::nearbyint(kPlotFontPixels * pixelsPerInch / 96.0));
}

int PlotFontHeight(int pixelsPerInch, int sizeFactor) {
    return PlotFontPixels(pixelsPerInch) * sizeFactor / 10;
}

TDrawArea ScreenLayout(const TLayoutOptions& options, int width, int height, TPlotPoint ppi,
                       int H) {
    TDrawArea area;
    area.Bounds = TPlotRect{0, 0, width, height};
    area.PixelsPerInch = ppi;
    const int px = ppi.X;
    const int py = ppi.Y;
    TPlotRect& g = area.GraphArea;
    // At 96 pixels per inch and H = 14 this is 12 + 28 + 1 = 41 pixels.
    g.Left = px / 8 + 2 * H + H / 8;
    g.Right = area.Bounds.Right - px / 4 - H / 2;
    if (options.XOnTop) {
        g.Top = py / 8 + 2 * H + H / 8;
        g.Bottom = area.Bounds.Bottom - py / 4 - H / 2;
    } else {
        g.Top = py / 4 + H / 2;
        g.Bottom = area.Bounds.Bottom - py / 8 - 2 * H - H / 8;
    }
    if (options.HasUserCaption) {
        if (options.UserCaptionOnTop)
            g.Top += H / 8 + H;
        else
            g.Bottom -= H;
    }
    SplitGraphArea(area, options, H);
    return area;
}

void SplitGraphArea(TDrawArea& area, const TLayoutOptions& options, int H) {
    const int px = area.PixelsPerInch.X;
    TPlotRect& g = area.GraphArea;
    if (options.ShowLayers) {
        // The strip comes off before the three-way split, so that the three graphs share only the
        // narrowed area.
        const int right = g.Right;
        g.Right = right - px;
        area.LayersArea = TPlotRect{right - px + px / 5, g.Top, right, g.Bottom};
    }
    if (options.ShowThree) {
        // The width left after two gaps of px / 4 + 2 * H; the third graph ends at g.Right and so
        // takes up the remainder of the division.
        const int w = (g.Right - g.Left - 4 * H - px / 2) / 3;
        area.GraphArea1 = TPlotRect{g.Left, g.Top, g.Left + w, g.Bottom};
        const int left2 = area.GraphArea1.Right + px / 4 + 2 * H;
        area.GraphArea2 = TPlotRect{left2, g.Top, left2 + w, g.Bottom};
        const int left3 = area.GraphArea2.Right + px / 4 + 2 * H;
        area.GraphArea3 = TPlotRect{left3, g.Top, g.Right, g.Bottom};
    }
}
