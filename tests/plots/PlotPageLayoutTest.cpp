/*
 * Covers layouts that are not tied to a window: the printed page and the exported picture. For a
 * page, the margins and the printer's border give the print bounds, and the graph area is then cut
 * out of such bounds. A picture uses the same geometry as the screen but at its own resolution,
 * with its pixel size worked out from inches beforehand.
 */
#include "plots/PictureAttributes.h"
#include "plots/PlotPageLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotPageLayout, MarginsAreMeasuredFromThePaperAndNeverInsideTheBorder) {
    // Letter at 1200 dpi without an unprintable border, half-inch margins.
    const TPrinterPage page{1200, 1200, 0, 0, 10200, 13200};
    // Margins are in thousandths of an inch: 500 * 1200 / 1000 = 600 pixels.
    const TPlotRect bounds = PrintBounds({500, 500, 500, 500}, page);
    EXPECT_EQ(bounds.Left, 600);
    EXPECT_EQ(bounds.Top, 600);
    EXPECT_EQ(bounds.Right, 10200 - 600);
    EXPECT_EQ(bounds.Bottom, 13200 - 600);
    // One inch on a printer with a quarter-inch border: three quarters
    // inside its printable area.
    const TPrinterPage bordered{600, 600, 150, 150, 5100 - 300, 6600 - 300};
    const TPlotRect inside = PrintBounds({1000, 1000, 1000, 1000}, bordered);
    EXPECT_EQ(inside.Left, 450);
    EXPECT_EQ(inside.Top, 450);
    EXPECT_EQ(inside.Right, 4800 - 450);
    // Margins below the border are held at it.
    const TPlotRect held = PrintBounds({0, 100, 0, 0}, bordered);
    EXPECT_EQ(held.Left, 0);
    EXPECT_EQ(held.Top, 0);
    EXPECT_EQ(held.Right, 4800);
}

TEST(PlotPageLayout, APrintedGraphLeavesRoomForLabelsOnTheLeftAndTheXSide) {
    const TPlotRect bounds{600, 600, 9600, 12600};
    const TPlotPoint ppi{1200, 1200};
    const int H = 175;
    TLayoutOptions options;
    TDrawArea area = PrintLayout(options, bounds, ppi, H);
    // 1200 / 8 = 150 pixels, two font heights and an eighth of one: 150 + 350 + 21 = 521.
    const int labels = 150 + 2 * H + H / 8;
    EXPECT_EQ(area.GraphArea.Left, 600 + labels);
    EXPECT_EQ(area.GraphArea.Top, 600 + labels);
    EXPECT_EQ(area.GraphArea.Right, 9600);
    EXPECT_EQ(area.GraphArea.Bottom, 12600);
    EXPECT_TRUE(area.PrintLegend);
    EXPECT_TRUE(area.PrintPatterns);
    EXPECT_FALSE(area.MessedUp);
    options.XOnTop = false;
    options.HasUserCaption = true;
    area = PrintLayout(options, bounds, ppi, H);
    EXPECT_EQ(area.GraphArea.Top, 600);
    // The X labels and a caption of half an inch, 600 pixels, now both take their room from the
    // bottom.
    EXPECT_EQ(area.GraphArea.Bottom, 12600 - labels - 600);
    options.UserCaptionOnTop = true;
    options.ShowThree = true;
    area = PrintLayout(options, bounds, ppi, H);
    // The X axis is still at the bottom, so the top gives way to the caption alone, which takes a
    // quarter inch here: 300 pixels.
    EXPECT_EQ(area.GraphArea.Top, 600 + 300);
    EXPECT_EQ(area.GraphArea1.Left, area.GraphArea.Left);
    EXPECT_EQ(area.GraphArea3.Right, 9600);
}

TEST(PlotPageLayout, APictureIsLaidOutAtItsOwnResolution) {
    const TDrawArea screen = ScreenLayout({}, 800, 600, {96, 96}, 14);
    const TDrawArea picture = PictureLayout({}, 800, 600, {96, 96}, 14);
    EXPECT_EQ(picture.GraphArea.Left, screen.GraphArea.Left);
    EXPECT_EQ(picture.GraphArea.Bottom, screen.GraphArea.Bottom);
    // These two flags distinguish a picture from the screen layout, whose default has both off,
    // although the edges agree.
    EXPECT_TRUE(picture.MessedUp);
    EXPECT_TRUE(picture.PrintLegend);
    const TDrawArea fine = PictureLayout({}, 1500, 900, {300, 300}, 43);
    // 37 + 86 + 5 = 128: the same sum as on screen, with the picture's own resolution and font
    // height.
    EXPECT_EQ(fine.GraphArea.Left, 300 / 8 + 2 * 43 + 43 / 8);
    EXPECT_EQ(fine.PixelsPerInch.Y, 300);
}

TEST(PictureAttributes, ThePictureIsItsInchesTimesItsResolution) {
    struct TCase {
        double Height, Width;
        int Ppi;
        int Pixels[2];
    };
    // Inches are given height first, pixels are expected width first: 3 by 5 at 100 gives 500 by
    // 300. In the last case 20.5 and 22.5 come out as 20 and 22.
    for (const TCase c : {TCase{3, 5, 100, {500, 300}}, TCase{4, 6, 72, {432, 288}},
                          TCase{2, 2, 10, {20, 20}}, TCase{2.25, 2.05, 10, {20, 22}}}) {
        const std::optional<TPictureSize> size =
            PictureSize({c.Height, c.Width, c.Ppi, TPictureColours::Colours16});
        ASSERT_TRUE(size);
        EXPECT_EQ(size->Width, c.Pixels[0]);
        EXPECT_EQ(size->Height, c.Pixels[1]);
    }
    // 6 * 2000000000 does not fit a 32-bit int, and 0.001 * 72 leaves a width of no whole pixel;
    // both give an empty result instead of a size.
    EXPECT_FALSE(PictureSize({6, 6, 2000000000, TPictureColours::TrueColour}));
    EXPECT_FALSE(PictureSize({4, 0.001, 72, TPictureColours::TrueColour}));
    EXPECT_EQ(BitsPerPixel(TPictureColours::BlackAndWhite), 1);
    EXPECT_EQ(BitsPerPixel(TPictureColours::Colours16), 4);
    EXPECT_EQ(BitsPerPixel(TPictureColours::Colours256), 8);
    // High colour is stored with the same 24 bits as true colour.
    EXPECT_EQ(BitsPerPixel(TPictureColours::HighColour), 24);
    EXPECT_EQ(BitsPerPixel(TPictureColours::TrueColour), 24);
}

} // namespace
