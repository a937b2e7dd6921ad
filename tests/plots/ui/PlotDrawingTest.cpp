/*
 * Draws graphs into images in memory and checks them by counting or sampling pixels. Draw takes a
 * graph along the whole path: GraphBounds gives the data windows, ScreenLayout the areas,
 * ScenePlot the scene, and DrawPlot paints it. Tests then find their way with the returned areas,
 * or with a TAxisMapping over the window that was drawn. Pixel positions written as plain numbers
 * hold for pictures of 800 by 600 at 96 pixels an inch. Where a text or label has to be located,
 * two pictures differing only in that text are compared.
 */
#include "plots/ui/PlotDrawing.h"
#include "plots/GraphPlot.h"
#include "plots/PlotColours.h"
#include "plots/PlotScene.h"
#include "plots/ui/PlotFonts.h"

#include "support/ui/ImagePixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <limits>

// The drawing routine on pictures: what lands where, checked by pixels.
class PlotDrawingTest : public QObject {
    Q_OBJECT

    static constexpr TPlotPoint kScreen{96, 96};

    // The image travels with the layout that placed its parts, so that a test can look inside a
    // frame without working out the layout again.
    struct TPicture {
        QImage Image;
        TDrawArea Area;
    };

    // The graph drawn on a white picture with its window's layout and full
    // logical windows.
    static TPicture Draw(const TGraphPlot& graph, int width = 800, int height = 600,
                         const TFloatRect* bounds = nullptr) {
        // One window for each of up to three graphs. The caller's bounds replace the first only,
        // the one GraphArea is drawn with.
        TFloatRect full[3];
        GraphBounds(graph, full);
        if (bounds)
            full[0] = *bounds;
        TPicture picture{QImage(width, height, QImage::Format_RGB32), {}};
        // The ground is red on purpose: white found by a test must have been painted by DrawPlot,
        // and a spot it skipped would stay red.
        picture.Image.fill(Qt::red);
        picture.Area = ScreenLayout(GraphLayoutOptions(graph), width, height, kScreen,
                                    PlotFontHeight(kScreen.Y, graph.SizeFont()));
        QPainter p(&picture.Image);
        DrawPlot(p, ScenePlot(graph, full), picture.Area);
        return picture;
    }

    // Keeps the picture as name.png in the folder TORVI_SCREENSHOTS names.
    static void Keep(const QImage& image, const char* name) {
        // With the variable unset or empty nothing is written, so an ordinary run leaves no
        // pictures behind.
        const QByteArray folder = qgetenv("TORVI_SCREENSHOTS");
        if (!folder.isEmpty())
            image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name) +
                       QStringLiteral(".png"));
    }

    // The expected colour comes from CurveColour itself, so the tests check which rank a curve got
    // and not what its colour looks like.
    static QColor Rank(int rank) {
        const TPlotColour c = CurveColour(rank);
        return QColor(c.Red, c.Green, c.Blue);
    }

    // Counts exact matches only; pixels blended with the background by smoothing are left out,
    // which is why the tests ask for a minimum and not for an exact number of curve pixels.
    static int Count(const QImage& image, const QRect& area, const QColor& colour) {
        return CountPixels(image, area, [&](const QColor& c) { return c == colour; });
    }

    // Half lightness as the limit also catches the softened edges of text, which an exact match on
    // black would miss.
    static int Dark(const QImage& image, const QRect& area) {
        return CountPixels(image, area, [](const QColor& c) { return c.lightness() < 128; });
    }

    // One pixel is taken off each side so that the frame line is not counted. A QRect made from
    // two points includes both corners.
    static QRect Inside(const TPlotRect& r) {
        return QRect(QPoint(r.Left + 1, r.Top + 1), QPoint(r.Right - 1, r.Bottom - 1));
    }

    // Curve i: a straight line from (0, i + 1) to (10, i + 1), of count
    // points, in the window 0 to 10 by 0 to curves + 1 that Window gives.
    static void StraightCurves(TGraphPlot& graph, int curves, int count) {
        graph.SetLineCount(curves);
        for (int i = 0; i < curves; ++i) {
            graph.Lines(i).SetCount(count);
            // Five points land at x = 0, 2.5, 5, 7.5 and 10. The divisor is held at 1 or more, so
            // a single point lands at 0 without a division by zero.
            for (int j = 0; j < count; ++j)
                graph.Data(i, j) = {10.0 * j / std::max(count - 1, 1), i + 1.0};
        }
    }
    // The highest curve lies at LineCount, so the extra 1 keeps it off the frame.
    static TFloatRect Window(const TGraphPlot& graph) {
        return {0, 10, 0, graph.LineCount() + 1.0};
    }
    // Callers give Draw the same Window(graph) as bounds; with another window the mapping would
    // point at the wrong pixels.
    static TAxisMapping Mapping(const TGraphPlot& graph, const TPicture& picture) {
        return {picture.Area.GraphArea, Window(graph), graph.XOnTop()};
    }

    // Pixels that differ between two pictures of one size.
    static QRect Differences(const QImage& a, const QImage& b) {
        // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. Equal
        // pictures therefore return an empty rectangle, which callers test with isEmpty().
        QRect changed;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        return changed;
    }

    // Three layers of codes 1, 5 and 9, down to 10, 25 and 40 of a depth
    // graph running from 0 to 40.
    static void ThreeLayers(TGraphPlot& graph, const char* names[3]) {
        StraightCurves(graph, 1, 2);
        // Moves the end of the only curve from (10, 1) to (1, 40), which stretches the depth axis
        // to 40.
        graph.Data(0, 1) = {1, 40};
        graph.SetShowLayers(true);
        graph.SetLayerLineCount(3);
        // Each pair is the soil code and the depth of the layer's lower edge; the upper edge is
        // the lower edge of the layer before, or the top of the strip.
        const double layers[3][2] = {{1, 10}, {5, 25}, {9, 40}};
        for (int i = 0; i < 3; ++i) {
            graph.LayerLines(i).SetCount(1);
            graph.LayerData(i, 0) = {layers[i][0], layers[i][1]};
            graph.LayerLines(i).SetLineName(names[i]);
        }
    }

private slots:
    void aSurfaceSmallerThanAnInchIsWhiteOnly() {
        TGraphPlot graph("XMPlot", 18, "Moment vs Distance");
        StraightCurves(graph, 2, 5);
        // 90 pixels at 96 an inch fall short of an inch while 300 do not, so one short side is
        // enough to leave out the frame, titles and curves.
        const TPicture picture = Draw(graph, 90, 300);
        QCOMPARE(Count(picture.Image, picture.Image.rect(), Qt::white), 90 * 300);
    }

    void curvesDrawInTheColoursOfTheirRanksWithTheirMarkers() {
        TGraphPlot graph("PCLD", 43, "Pile-Cap Load vs Deflection");
        StraightCurves(graph, 6, 3);
        // Two ways of taking a curve away that must differ: inactive curves are left out of the
        // ranking, while an invisible one still uses up its rank and colour.
        graph.Lines(0).SetActive(false);
        graph.Lines(1).SetActive(false);
        graph.Lines(4).SetVisible(false);
        const TFloatRect window = Window(graph);
        const TPicture picture = Draw(graph, 800, 600, &window);
        const QRect inside = Inside(picture.Area.GraphArea);
        // Curves 2, 3 and 5 take ranks 0, 1 and 3; hidden curve 4 keeps rank 2.
        QVERIFY(Count(picture.Image, inside, Rank(1)) > 200);
        QVERIFY(Count(picture.Image, inside, Rank(3)) > 200);
        QCOMPARE(Count(picture.Image, inside, Rank(2)), 0);
        // The diamond of curve 3 on its middle point, 3 pixels above and below.
        const TAxisMapping map = Mapping(graph, picture);
        // With three points a curve, the middle one is at x = 5, and the curve of index 3 runs at
        // y = 3 + 1 = 4.
        const int x = *map.X(5);
        const int y = *map.Y(4);
        QCOMPARE(picture.Image.pixelColor(x, y - 3), Rank(1));
        QCOMPARE(picture.Image.pixelColor(x, y + 3), Rank(1));
        QCOMPARE(picture.Image.pixelColor(x + 3, y), Rank(1));
        // The pentagon of curve 4 is hidden with it; curve 5's hexagon is green.
        const int y5 = *map.Y(6);
        QCOMPARE(picture.Image.pixelColor(x, y5 - 3), Rank(3));
        // Without markers the same pixel is white, so the colour found there before came from the
        // marker and not from the line.
        graph.SetMarkers(0);
        QCOMPARE(Draw(graph, 800, 600, &window).Image.pixelColor(x, y - 3), QColor(Qt::white));
    }

    void aFirstCurveOfOnePointDrawsNoCurve() {
        TGraphPlot graph("PCLD", 43, "Pile-Cap Load vs Deflection");
        StraightCurves(graph, 2, 10);
        // Only curve 0 is cut short. Curve 1 keeps its ten points and still must not appear, so
        // the count of the first curve decides for the whole graph.
        graph.Lines(0).SetCount(1);
        const TPicture picture = Draw(graph);
        QCOMPARE(Count(picture.Image, Inside(picture.Area.GraphArea), Rank(1)), 0);
    }

    void aGraphWithNothingToDrawShowsItsEmptyTextInTheMiddle() {
        TGraphPlot graph("DepDefPlot", 17, "Deflection vs Distance");
        // Emptied as the main window empties it: one curve of one point.
        graph.SetLineCount(1);
        graph.SetCount(1);
        const QRect inside = Inside(Draw(graph).Area.GraphArea);
        graph.EmptyText = "No results to show: Analysis not performed";
        const TPicture picture = Draw(graph);
        Keep(picture.Image, "EmptyText");
        // The second picture comes from a fresh graph without the text. Frame and titles are the
        // same in both and cancel out, leaving the rectangle of the written text.
        const QRect written = Differences(Draw(graph).Image, [&] {
            TGraphPlot blank("DepDefPlot", 17, "Deflection vs Distance");
            blank.SetLineCount(1);
            blank.SetCount(1);
            return Draw(blank).Image;
        }());
        QVERIFY(written.width() > 150);
        QVERIFY(inside.contains(written));
        // One line, centred in the graph area.
        QVERIFY(written.height() < 2 * PlotFontPixels(96));
        // A few pixels of play, because the ink of the letters is not centred exactly in the box
        // of the font.
        QVERIFY(std::abs(written.center().x() - inside.center().x()) <= 3);
        QVERIFY(std::abs(written.center().y() - inside.center().y()) <= 4);
        // A graph with curves draws them and no text.
        StraightCurves(graph, 1, 3);
        // EmptyText is still set at this point; equal pictures with and without it show that it is
        // ignored once there is a curve.
        const QImage withText = Draw(graph).Image;
        graph.EmptyText.clear();
        QVERIFY(Differences(withText, Draw(graph).Image).isEmpty());
    }

    void pointsThatAreNotFiniteBreakTheirCurve() {
        TGraphPlot graph("PCLD", 43, "Pile-Cap Load vs Deflection");
        graph.SetMarkers(0);
        StraightCurves(graph, 2, 5);
        // Point 2 of 5 is the one at x = 5, so both segments that touch it, 2.5 to 5 and 5 to 7.5,
        // are lost. The window is worked out from the number of curves and stays finite.
        graph.Data(1, 2).y = std::numeric_limits<double>::quiet_NaN();
        const TFloatRect window = Window(graph);
        const TPicture picture = Draw(graph, 800, 600, &window);
        const TAxisMapping map = Mapping(graph, picture);
        const int y = *map.Y(2);
        // Drawn from 0 to 2.5 and from 7.5 to 10, nothing between.
        QCOMPARE(picture.Image.pixelColor(*map.X(1.3), y), Rank(1));
        QCOMPARE(picture.Image.pixelColor(*map.X(8.7), y), Rank(1));
        // Three rows are searched, so a line drawn one pixel higher or lower through the gap would
        // be found too.
        QCOMPARE(Count(picture.Image, QRect(QPoint(*map.X(3), y - 1), QPoint(*map.X(7), y + 1)),
                       Rank(1)),
                 0);
    }

    void aCurveFarOutsideAZoomedWindowIsCutWhereItCrossesIt() {
        TGraphPlot graph("PCLD", 43, "Pile-Cap Load vs Deflection");
        graph.SetMarkers(0);
        StraightCurves(graph, 2, 2);
        // With a window one unit wide spread over hundreds of pixels, these ends lie more than
        // 1e14 pixels away, beyond any 32-bit coordinate. The line must be cut to the window
        // before its points become pixels.
        graph.Data(1, 0) = {-1e12, -1e12};
        graph.Data(1, 1) = {1e12, 1e12};
        const TFloatRect zoomed{0, 1, 0, 1};
        const TPicture picture = Draw(graph, 800, 600, &zoomed);
        // The diagonal through the window, exactly.
        const TAxisMapping map{picture.Area.GraphArea, zoomed, graph.XOnTop()};
        // Both ends have x equal to y, so the cut line must pass through (0.5, 0.5) and (0.25,
        // 0.25); clamping each end by itself could tilt it.
        QCOMPARE(picture.Image.pixelColor(*map.X(0.5), *map.Y(0.5)), Rank(1));
        QCOMPARE(picture.Image.pixelColor(*map.X(0.25), *map.Y(0.25)), Rank(1));
    }

    void aRangeWithoutANiceStepShowsAnEmptyFrame() {
        TGraphPlot graph("PCLD", 43, "Pile-Cap Load vs Deflection");
        StraightCurves(graph, 2, 3);
        // Each value is a finite double, but their distance of 3e308 is above the largest one,
        // about 1.8e308, so the range overflows to infinity and no step can divide it.
        graph.Data(1, 0).y = -1.5e308;
        graph.Data(1, 1).y = 1.5e308;
        const TPicture picture = Draw(graph);
        const TPlotRect& g = picture.Area.GraphArea;
        // The frame's sides must still be there, while the checks below allow neither grid lines
        // nor curves inside it.
        QCOMPARE(picture.Image.pixelColor(g.Left, (g.Top + g.Bottom) / 2), QColor(Qt::black));
        QCOMPARE(picture.Image.pixelColor(g.Right, (g.Top + g.Bottom) / 2), QColor(Qt::black));
        QCOMPARE(Dark(picture.Image, Inside(g)), 0);
        QCOMPARE(Count(picture.Image, Inside(g), Rank(1)), 0);
    }

    void theXTitleSitsOnTheSideOfTheXLabels() {
        TGraphPlot graph("XMPlot", 18, "Moment vs Distance");
        graph.SetXCaption("Moment");
        StraightCurves(graph, 1, 3);
        const QRect topBand(300, 0, 200, 14);
        // 586 + 14 = 600, so this band is the lowest 14 rows, as topBand is the highest. Both
        // cover the middle 200 columns, where a centred title falls.
        const QRect bottomBand(300, 586, 200, 14);
        // The graph is drawn as constructed, which puts the X labels on top.
        const TPicture onTop = Draw(graph);
        QVERIFY(Dark(onTop.Image, topBand) > 20);
        QCOMPARE(Dark(onTop.Image, bottomBand), 0);
        graph.SetXOnTop(false);
        const TPicture below = Draw(graph);
        QCOMPARE(Dark(below.Image, topBand), 0);
        QVERIFY(Dark(below.Image, bottomBand) > 20);
    }

    void aPrintedTitleKeepsTheScreensPhysicalSize() {
        TGraphPlot graph("XMPlot", 18, "Moment vs Distance");
        StraightCurves(graph, 1, 3);
        TDrawArea printer;
        printer.PixelsPerInch = {600, 600};
        // The screen's 14 pixels at 96 an inch become 14 x 600 / 96 = 87.5 at 600, rounded to 88.
        QCOMPARE(PlotFont(printer, 10, QFont::Bold).pixelSize(), 88);
        QCOMPARE(PlotFont(TDrawArea{}, 10, QFont::Bold).pixelSize(), 14);
        // Twice the size gives exactly twice the 14 pixels of size 10.
        QCOMPARE(PlotFont(TDrawArea{}, 20, QFont::Normal).pixelSize(), 28);
        QVERIFY(PlotFont(TDrawArea{}, 10, QFont::Normal).families().contains("Times New Roman"));
    }

    void theSoilStripFillsEachLayerAndLabelsIt() {
        TGraphPlot graph("DepDefPlot", 17, "Deflection vs Distance");
        const char* names[3] = {"Sand", "Clay", "Rock"};
        ThreeLayers(graph, names);
        const TPicture picture = Draw(graph);
        Keep(picture.Image, "PlotSoilStrip");
        const TPlotRect& s = picture.Area.LayersArea;
        QCOMPARE(s.Left, 692);
        // Layers from 41 to 173, 173 to 371 and 371 to 569.
        const int rows[4] = {41, 173, 371, 569};
        for (int i = 0; i < 3; ++i) {
            // The upper part of each layer, away from its label, is hatched.
            const QRect upper(QPoint(s.Left + 2, rows[i] + 2),
                              QPoint(s.Right - 3, rows[i] + (rows[i + 1] - rows[i]) / 3));
            const int dark = Dark(picture.Image, upper);
            // More than a fortieth dark means that there is a hatch, less than half that it is not
            // a solid fill.
            QVERIFY2(dark > upper.width() * upper.height() / 40, names[i]);
            QVERIFY2(dark < upper.width() * upper.height() / 2, names[i]);
            // The outline across the strip.
            QCOMPARE(picture.Image.pixelColor((s.Left + s.Right) / 2, rows[i]), QColor(Qt::black));
        }
        // Horizontal hatch: every eighth row is black across the layer.
        int blackRows = 0;
        // These 70 rows lie in the second layer, above its label. At one line in eight they hold 8
        // or 9 lines; the check allows one more.
        for (int y = 180; y < 250; ++y)
            blackRows += Count(picture.Image, QRect(s.Left + 2, y, 20, 1), Qt::black) == 20;
        QVERIFY(blackRows >= 8 && blackRows <= 10);
        // The labels sit in the middle of their layers.
        const char* others[3] = {"Silt", "Peat", "Marl"};
        // The same graph with other names, so the two pictures differ in the labels alone.
        TGraphPlot renamed("DepDefPlot", 17, "Deflection vs Distance");
        ThreeLayers(renamed, others);
        const QImage second = Draw(renamed).Image;
        for (int i = 0; i < 3; ++i) {
            const QRect layer(QPoint(s.Left, rows[i] + 1), QPoint(s.Right, rows[i + 1] - 1));
            QImage a = picture.Image.copy(layer);
            const QRect changed = Differences(a, second.copy(layer));
            QVERIFY2(!changed.isEmpty(), names[i]);
            // The copies start at the layer's own corner, so half its height is its middle without
            // adding the strip's offset.
            QVERIFY(qAbs(changed.center().y() - layer.height() / 2) <= 3);
            QVERIFY(qAbs(changed.center().x() - layer.width() / 2) <= 3);
        }
    }

    void everySoilCodeHasItsFill() {
        TGraphPlot graph("DepDefPlot", 17, "Deflection vs Distance");
        StraightCurves(graph, 1, 2);
        // A depth of 12 for twelve layers makes each one unit thick: code n fills the strip from
        // depth n - 1 to n.
        graph.Data(0, 1) = {1, 12};
        graph.SetShowLayers(true);
        graph.SetLayerLineCount(12);
        for (int code = 1; code <= 12; ++code) {
            graph.LayerLines(code - 1).SetCount(1);
            graph.LayerData(code - 1, 0) = {static_cast<double>(code), static_cast<double>(code)};
            graph.LayerLines(code - 1).SetLineName(std::to_string(code));
        }
        const TPicture picture = Draw(graph);
        Keep(picture.Image, "PlotSoilCodes");
        const TPlotRect& s = picture.Area.LayersArea;
        for (int code = 1; code <= 12; ++code) {
            // The true flag makes depth grow downwards, as in the strip; only Y is asked for, so
            // the X range of 0 to 1 does not matter.
            const TAxisMapping map{s, {0, 1, 0, 12}, true};
            const QRect upper(QPoint(s.Left + 2, *map.Y(code - 1) + 2),
                              QPoint(s.Left + 20, *map.Y(code) - 2));
            // The strip's left edge is searched, away from the label in the middle, because the
            // dark pixels of a name would hide a missing fill.
            QVERIFY2(Dark(picture.Image, upper) > 0, std::to_string(code).c_str());
        }
    }

    void aWallIsAGreyBarDownToItsDepthBesideUnlabelledLayers() {
        TGraphPlot graph("DepDefPlot", 17, "Deflection vs Distance");
        StraightCurves(graph, 1, 2);
        graph.Data(0, 1) = {1, 40};
        graph.SetShowLayers(true);
        graph.SetShowWall(true);
        graph.SetWallLineCount(1);
        graph.SetLayerLineCount(3);
        // The bar ends at the depth of the second line: 41 + 528 x 20 / 40 = 305. The search below
        // it starts at row 310, clear of that edge.
        const double lines[3][2] = {{3, 30}, {0, 20}, {0, 10}};
        for (int i = 0; i < 3; ++i) {
            graph.LayerLines(i).SetCount(1);
            graph.LayerData(i, 0) = {lines[i][0], lines[i][1]};
        }
        const TPicture picture = Draw(graph);
        Keep(picture.Image, "PlotWall");
        const QColor grey(128, 128, 128);
        // The bar from 722 to 736 down to the wall's depth 20 at row 305.
        QVERIFY(Count(picture.Image, QRect(QPoint(724, 50), QPoint(734, 300)), grey) > 2000);
        QCOMPARE(Count(picture.Image, QRect(QPoint(724, 310), QPoint(734, 560)), grey), 0);
        // No names beside the wall.
        graph.LayerLines(0).SetLineName("Dense sand");
        QVERIFY(Differences(picture.Image, Draw(graph).Image).isEmpty());
    }

    void theDrawnLegendListsTheVisibleRows() {
        TGraphPlot graph("XMPlot", 18, "Moment vs Distance");
        StraightCurves(graph, 3, 3);
        graph.Lines(1).SetVisible(false);
        TFloatRect full[3];
        GraphBounds(graph, full);
        TPlotScene scene = ScenePlot(graph, full);
        // The rows are handed to the scene here, and the area's PrintLegend flag is set as well
        // before drawing.
        scene.LegendRows = LegendRows(graph);
        scene.LegendLeft = 0.5;
        scene.LegendTop = 0.5;
        TDrawArea area = ScreenLayout(scene.Layout(), 800, 600, kScreen, 14);
        area.PrintLegend = true;
        QImage image(800, 600, QImage::Format_RGB32);
        QPainter p(&image);
        DrawPlot(p, scene, area);
        // Painting is ended before the image is saved and its pixels are read.
        p.end();
        Keep(image, "PlotLegend");
        // The row height depends on the font found on the machine, so it is measured and not
        // written as a number.
        const int height = QFontMetrics(PlotFont(area, 10, QFont::Normal)).height();
        // The legend's place is a fraction of the graph area, which begins at 41 and is 728 by
        // 528: 0.5 gives 41 + 364 = 405 across and 41 + 264 = 305 down.
        const int left = 41 + 728 / 2;
        const int top = 41 + 528 / 2;
        // Two visible rows, each the font height plus 3, and 3 more to close the box. A height of
        // 16 would give 305 + 38 + 3 = 346; a third row would push the edge further down.
        const int bottom = top + (3 + height) * 2 + 3;
        QCOMPARE(image.pixelColor(left, top + 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(left + 5, bottom), QColor(Qt::black));
        QCOMPARE(image.pixelColor(left + 1, bottom - 1), QColor(Qt::white));
        // Row 2 (curve 2) is written in its row's colour, red; hidden row 1
        // in blue is left out.
        const QRect box(QPoint(left + 1, top + 1), QPoint(left + 200, bottom - 1));
        // Smoothed letters hold few pixels of the pure colour, so reddish and bluish ranges are
        // counted instead.
        QVERIFY(CountPixels(image, box, [](const QColor& c) {
                    return c.red() > 200 && c.green() < 120 && c.blue() < 120;
                }) > 5);
        QCOMPARE(CountPixels(image, box,
                             [](const QColor& c) {
                                 return c.blue() > 150 && c.red() < 120 && c.green() < 120;
                             }),
                 0);
    }

    void threeGraphsDrawTheirOwnSetsInTheirOwnAreas() {
        TGraphPlot graph("DepDMVPlot", 0, "Deflec., Moment, Shear  vs Distance");
        graph.SetShowThree(true);
        graph.SetMarkers(0);
        StraightCurves(graph, 2, 2);
        graph.SetLineCount2(2);
        graph.SetLineCount3(2);
        for (int i = 0; i < 2; ++i) {
            graph.Lines2(i).SetCount(2);
            graph.Lines3(i).SetCount(2);
            graph.Data2(i, 1) = {-100, 1.0 + i};
            graph.Data3(i, 1) = {3, 1.0 + i};
        }
        graph.Data(0, 1) = {10, 2};
        graph.Data(1, 0) = {0, 0.5};
        graph.Data(1, 1) = {10, 1.5};
        // Drawn while curve 0 is still visible, to have a number of black pixels to compare with
        // once it is hidden.
        const TPicture shown = Draw(graph);
        graph.Lines(0).SetVisible(false);
        graph.UserCaption = "Load Case 1";
        const TPicture picture = Draw(graph);
        Keep(picture.Image, "PlotThreeGraphs");
        for (const TPlotRect* a :
             {&picture.Area.GraphArea1, &picture.Area.GraphArea2, &picture.Area.GraphArea3}) {
            // Curve 1 has to remain in each frame, so the drop in black below cannot come from a
            // graph that was not drawn at all.
            QVERIFY(Count(picture.Image, Inside(*a), Rank(1)) > 20);
            // Hiding main curve 0 hides curve 0 of all three graphs.
            QVERIFY(Count(picture.Image, Inside(*a), Qt::black) + 20 <
                    Count(shown.Image, Inside(*a), Qt::black));
        }
        // Nothing in the gaps between the graphs' frames but labels.
        const TPlotRect& a1 = picture.Area.GraphArea1;
        // Only the curve's colour is counted, so axis labels may stand in this strip while a line
        // running past its frame would be noticed.
        QCOMPARE(
            Count(picture.Image,
                  QRect(QPoint(a1.Right + 2, a1.Top + 2), QPoint(a1.Right + 10, a1.Bottom - 2)),
                  Rank(1)),
            0);
    }
};

QTEST_MAIN(PlotDrawingTest)
#include "PlotDrawingTest.moc"
