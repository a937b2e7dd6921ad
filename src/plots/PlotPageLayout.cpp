/*
 * Lays out printed pages and saved pictures; a page calls SplitGraphArea itself, a picture gets it
 * through ScreenLayout.
 */
#include "plots/PlotPageLayout.h"

TPlotRect PrintBounds(const TPageMargins& margins, const TPrinterPage& page) {
    const TPrintRect box = MarginBox(page, margins);
    return TPlotRect{box.Left, box.Top, box.Left + box.Width, box.Top + box.Height};
}

TDrawArea PrintLayout(const TLayoutOptions& options, const TPlotRect& bounds, TPlotPoint ppi,
                      int H) {
    TDrawArea area;
    area.Bounds = bounds;
    area.PixelsPerInch = ppi;
    area.PrintLegend = true;
    area.PrintPatterns = true;
    const int labels = 2 * H + H / 8;
    TPlotRect& g = area.GraphArea;
    // Starts from the full bounds, whose origin need not be 0; the edges not changed below stay on
    // the bounds.
    g = bounds;
    g.Left = bounds.Left + ppi.X / 8 + labels;
    if (options.XOnTop)
        g.Top = bounds.Top + ppi.Y / 8 + labels;
    else
        g.Bottom = bounds.Bottom - ppi.Y / 8 - labels;
    if (options.HasUserCaption) {
        // This room depends on the resolution, not on H: 150 pixels at the top or 300 at the
        // bottom for 600 pixels per inch.
        if (options.UserCaptionOnTop)
            g.Top += ppi.Y / 4;
        else
            g.Bottom -= ppi.Y / 2;
    }
    SplitGraphArea(area, options, H);
    return area;
}

TDrawArea PictureLayout(const TLayoutOptions& options, int width, int height, TPlotPoint ppi,
                        int H) {
    TDrawArea area = ScreenLayout(options, width, height, ppi, H);
    area.MessedUp = true;
    area.PrintLegend = true;
    return area;
}
