/*
 * Draws points, lines and faces through a selection pass and checks which names come back as hits,
 * in the manner of OpenGL's selection mode. StartBox sets the matrices and the name stack, after
 * which each primitive is drawn under its own loaded name. Finish closes the pass and returns the
 * number of records, or -1 when they did not fit. Names then walks the shared buffer record by
 * record. Each start begins a new pass over its buffer, so one pass object can serve several
 * rounds.
 */
#include "view3d/SelectionPass.h"

#include "view3d/GlWindow.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using TMatrix = TSelectionPass::TMatrix;

constexpr TMatrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr int kViewport[4] = {0, 0, 256, 128};

// A pass over a 256 x 128 window of one unit a pixel, the origin at the
// lower left, picking the box of the given centre and size (window pixels).
class SelectionPassTest : public ::testing::Test {
protected:
    std::vector<unsigned> Buffer = std::vector<unsigned>(64, 0);
    TSelectionPass Pass;

    void StartBox(double x, double y, double w, double h, bool culling = false) {
        Pass.Start(Buffer, kIdentity, kIdentity, false, culling);
        // The pick matrix comes before the projection, because each call multiplies onto the
        // current matrix and the box has to narrow the finished view. Later moves belong to the
        // model view, hence the switch of mode.
        Pass.PickMatrix(x, y, w, h, kViewport);
        Pass.Ortho(0.0, 256.0, 0.0, 128.0, -10.0, 10.0);
        Pass.MatrixMode(true);
        Pass.InitNames();
        // LoadName replaces the top name and is refused on an empty stack, so one name has to be
        // pushed first.
        Pass.PushName(0);
    }
    void Primitive(unsigned mode, const std::vector<std::array<double, 2>>& points) {
        Pass.Begin(mode);
        for (const auto& p : points)
            Pass.Vertex(p[0], p[1], 0.0);
        Pass.End();
    }
    // The top names of the records of a finished pass.
    std::vector<unsigned> Names(int hits) const {
        std::vector<unsigned> names;
        std::size_t at = 0;
        for (int h = 0; h < hits; ++h) {
            // A record is the name count, the least and greatest depth, then the names from the
            // bottom up. With one name the top one is at offset 3 and the record takes 4 entries.
            const unsigned count = Buffer[at];
            if (count > 0)
                names.push_back(Buffer[at + 2 + count]);
            at += 3 + count;
        }
        return names;
    }
};

TEST_F(SelectionPassTest, PointsHitInsideTheBoxAndOnItsEdge) {
    // The box from (56, 24) to (72, 40).
    StartBox(64.0, 32.0, 16.0, 16.0);
    // X = 72 lies on the right edge and hits, while 72.5 is just outside; 23.5 is just below the
    // lower edge at 24.
    const std::vector<std::array<double, 2>> points = {
        {64.0, 32.0}, {72.0, 32.0}, {72.5, 32.0}, {64.0, 23.5}, {150.0, 32.0}};
    for (std::size_t k = 0; k < points.size(); ++k) {
        Pass.LoadName(static_cast<unsigned>(k + 1));
        Primitive(GLC::POINTS, {points[k]});
    }
    const int hits = Pass.Finish();
    EXPECT_EQ(Names(hits), (std::vector<unsigned>{1, 2}));
}

TEST_F(SelectionPassTest, LinesAndFacesHitWhereAnyPartOfThemIsInTheBox) {
    StartBox(100.0, 50.0, 4.0, 4.0);
    Pass.LoadName(1);
    // Crosses the box with both ends outside it.
    Primitive(GLC::LINES, {{0.0, 50.0}, {200.0, 50.0}});
    Pass.LoadName(2);
    Primitive(GLC::LINE_STRIP, {{0.0, 0.0}, {0.0, 100.0}, {95.0, 100.0}});
    // The box lies wholly inside this face, so testing corners or edges alone would miss it.
    Pass.LoadName(3);
    // A large face whose corners all lie outside the box.
    Primitive(GLC::TRIANGLE_FAN, {{10.0, 10.0}, {190.0, 10.0}, {190.0, 90.0}, {10.0, 90.0}});
    Pass.LoadName(4);
    Primitive(GLC::TRIANGLES, {{0.0, 0.0}, {20.0, 0.0}, {0.0, 20.0}});
    const int hits = Pass.Finish();
    EXPECT_EQ(Names(hits), (std::vector<unsigned>{1, 3}));
}

TEST_F(SelectionPassTest, BackFacesHitOnlyWhileCullingIsOff) {
    const std::vector<std::array<double, 2>> clockwise = {
        {90.0, 40.0}, {90.0, 60.0}, {110.0, 60.0}, {110.0, 40.0}};
    // Reversing the corner order turns the face round without moving it.
    const std::vector<std::array<double, 2>> counter(clockwise.rbegin(), clockwise.rend());
    for (const bool culling : {false, true}) {
        SCOPED_TRACE(culling);
        StartBox(100.0, 50.0, 4.0, 4.0, culling);
        Pass.LoadName(1);
        Primitive(GLC::POLYGON, clockwise);
        Pass.LoadName(2);
        Primitive(GLC::POLYGON, counter);
        // A face of no area shows no side.
        Pass.LoadName(3);
        Primitive(GLC::TRIANGLES, {{90.0, 50.0}, {100.0, 50.0}, {110.0, 50.0}});
        const int hits = Pass.Finish();
        // Culling drops the clockwise face and the one without area; without culling all three
        // hit.
        const std::vector<unsigned> expected =
            culling ? std::vector<unsigned>{2} : std::vector<unsigned>{1, 2, 3};
        EXPECT_EQ(Names(hits), expected);
    }
}

TEST_F(SelectionPassTest, TheModelViewMatrixMovesThePrimitivesAndItsStackRestoresIt) {
    StartBox(100.0, 50.0, 2.0, 2.0);
    Pass.PushMatrix();
    Pass.Translate(100.0, 0.0, 0.0);
    // The last call acts first on a point, so the turn comes before the move.
    Pass.Rotate(90.0, 0.0, 0.0, 1.0);
    Pass.LoadName(1);
    // (50, 0) turned a quarter about Z is (0, 50), moved to (100, 50).
    Primitive(GLC::POINTS, {{50.0, 0.0}});
    Pass.PopMatrix();
    Pass.LoadName(2);
    Primitive(GLC::POINTS, {{50.0, 0.0}});
    Pass.LoadName(3);
    // Setting the raster position counts as a hit, just as a point does.
    Pass.RasterPos(100.0, 50.0, 0.0);
    const int hits = Pass.Finish();
    EXPECT_EQ(Names(hits), (std::vector<unsigned>{1, 3}));
    // Element 12 is the X shift of a column-major matrix; the pop has taken the 100 back to 0.
    EXPECT_NEAR(Pass.ModelView()[12], 0.0, 1e-12);
}

TEST_F(SelectionPassTest, RecordsHoldTheStackAndTheDepthsAndOverflowReadsMinusOne) {
    Pass.Start(Buffer, kIdentity, kIdentity, true, false);
    // No names yet: a load is refused and the hit is recorded with none.
    Pass.LoadName(5);
    Primitive(GLC::POINTS, {{0.0, 0.0}});
    // Changing the stack closes the record of the hits so far, so the point without names gets its
    // own.
    Pass.PushName(7);
    Pass.PushName(8);
    Pass.Begin(GLC::POINTS);
    Pass.Vertex(0.0, 0.0, -0.5);
    Pass.Vertex(0.0, 0.0, 0.5);
    Pass.End();
    ASSERT_EQ(Pass.Finish(), 2);
    const std::vector<unsigned> first(Buffer.begin(), Buffer.begin() + 3);
    EXPECT_EQ(first[0], 0u);
    EXPECT_EQ(Buffer[3], 2u);
    // Both points share one record, which keeps the least and greatest depth. Z from -1 to 1 maps
    // to 0 to 1, so -0.5 becomes 0.25, scaled to the full unsigned range.
    EXPECT_EQ(Buffer[4], static_cast<unsigned>(0.25 * 4294967295.0));
    EXPECT_EQ(Buffer[5], static_cast<unsigned>(0.75 * 4294967295.0));
    EXPECT_EQ(Buffer[6], 7u);
    EXPECT_EQ(Buffer[7], 8u);

    // The first record, with one name, fills the four entries exactly; the second needs five and
    // overflows.
    std::vector<unsigned> small(4, 0);
    Pass.Start(small, kIdentity, kIdentity, true, false);
    Pass.InitNames();
    for (unsigned name = 1; name <= 3; ++name) {
        Pass.PushName(name);
        Primitive(GLC::POINTS, {{0.0, 0.0}});
    }
    EXPECT_EQ(Pass.Finish(), -1);
}

} // namespace
