/*
 * Checks how curves are told apart on a plot, by marker shape and by colour. The marker follows
 * the curve's index and repeats after ten, while the colour follows the curve's rank among the
 * active ones, so switching a curve off shifts the colours after it but not the markers.
 */
#include "plots/PlotMarkers.h"
#include "plots/PlotColours.h"
#include "support/PlotCurves.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies just the first Count entries, as the shape's array may be larger than the outline it
// holds.
std::vector<std::pair<int, int>> Vertices(const TMarkerShape& shape) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i < shape.Count; ++i)
        v.emplace_back(shape.Vertex[static_cast<std::size_t>(i)].X,
                       shape.Vertex[static_cast<std::size_t>(i)].Y);
    return v;
}

using TVertices = std::vector<std::pair<int, int>>;

TEST(PlotMarkers, TenKindsByTheCurveIndex) {
    EXPECT_EQ(MarkerKind(0), 1);
    EXPECT_EQ(MarkerKind(3), 4);
    // The kind is index % 10 + 1, so index 10 starts again at kind 1.
    EXPECT_EQ(MarkerKind(10), 1);
    EXPECT_EQ(MarkerKind(14), 5);
    const TPlotPoint ppi{96, 96};
    // Y grows downwards, and the outline is closed by repeating its first vertex: a diamond takes
    // five.
    EXPECT_EQ(Vertices(MarkerShape(MarkerKind(3), ppi)),
              (TVertices{{0, -3}, {3, 0}, {0, 3}, {-3, 0}, {0, -3}}));
    EXPECT_EQ(Vertices(MarkerShape(MarkerKind(4), ppi)),
              (TVertices{{0, -3}, {3, -1}, {2, 2}, {-2, 2}, {-3, -1}, {0, -3}}));
    // A triangle pointing down, a square on the diagonals.
    EXPECT_EQ(Vertices(MarkerShape(1, ppi)), (TVertices{{0, 3}, {-3, -2}, {3, -2}, {0, 3}}));
    EXPECT_EQ(Vertices(MarkerShape(2, ppi)),
              (TVertices{{2, -2}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2}}));
    EXPECT_EQ(MarkerShape(10, ppi).Count, 11);
    // A printer's inch.
    EXPECT_EQ(Vertices(MarkerShape(4, {600, 600}))[1], (std::pair<int, int>{19, 0}));
}

TEST(PlotColours, ActiveCurvesTakeTheRanksInOrder) {
    std::vector<TLine> curves = MakeCurves({{}, {}, {}, {}, {}, {}});
    curves[0].SetActive(false);
    curves[1].SetActive(false);
    // Hiding is not deactivating: curve 3 keeps rank 1, so the colours of curves 4 and 5 do not
    // change with its visibility.
    curves[3].SetVisible(false);
    const std::vector<int> ranks = ColourRanks(curves);
    EXPECT_EQ(ranks, (std::vector<int>{-1, -1, 0, 1, 2, 3}));
    EXPECT_EQ(CurveColour(ranks[5]), (TPlotColour{0, 128, 0}));
    EXPECT_EQ(CurveColour(10), (TPlotColour{128, 128, 128}));
    EXPECT_EQ(CurveColour(17), (TPlotColour{0, 0, 0}));
    EXPECT_EQ(CurveColour(16), (TPlotColour{0, 255, 255}));
}

} // namespace
