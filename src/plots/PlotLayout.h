#pragma once

// Where a graph goes on a drawing surface (the plot window, a printed page or
// a picture), in device pixels. Integer divisions truncate toward zero.

struct TPlotPoint {
    int X = 0;
    int Y = 0;
};

// Left, Top, Right, Bottom in device pixels; a graph area's frame lies on its
// Right and Bottom too.
struct TPlotRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// The layout of one drawing.
struct TDrawArea {
    // The whole drawing surface.
    TPlotRect Bounds;
    // The plotting rectangle of a single graph; of all three with ShowThree.
    TPlotRect GraphArea;
    // The three graphs side by side (ShowThree).
    TPlotRect GraphArea1, GraphArea2, GraphArea3;
    // The soil-layer strip (ShowLayers).
    TPlotRect LayersArea;
    // The device's resolution: text and distances keep their physical size
    // on any device.
    TPlotPoint PixelsPerInch{96, 96};
    // A drawing into a picture file (moves the y titles of three graphs).
    bool MessedUp = false;
    // The legend is drawn into the picture (printing and picture files).
    bool PrintLegend = false;
    // The soil patterns in their print weight.
    bool PrintPatterns = false;
};

// What the layout needs to know of the graph.
struct TLayoutOptions {
    bool XOnTop = true;
    // A user caption is drawn, at the top or at the bottom.
    bool HasUserCaption = false;
    bool UserCaptionOnTop = false;
    bool ShowLayers = false;
    bool ShowThree = false;
};

// The plot window's font: 14 pixels high at 96 pixels per inch.
inline constexpr int kPlotFontPixels = 14;

// The window font's pixel height at a resolution.
int PlotFontPixels(int pixelsPerInch);
// H, the text height of the size factor sizeFactor (in tenths) at a
// resolution: the font's pixel height times the factor / 10.
int PlotFontHeight(int pixelsPerInch, int sizeFactor);

// The window's layout: Bounds (0, 0, width, height), the graph area inside
// the room of the axis labels and titles, moved for a user caption, then
// the soil strip and the three graphs. H is the text height.
TDrawArea ScreenLayout(const TLayoutOptions& options, int width, int height, TPlotPoint ppi, int H);

// The last two steps of every layout: with ShowLayers the strip four fifths
// of an inch wide, a fifth of an inch right of the graph; with ShowThree the
// three graph areas within GraphArea.
void SplitGraphArea(TDrawArea& area, const TLayoutOptions& options, int H);
