/*
 * Checks how the recorded colours and primitives of a TPrimitiveBatch turn into indexed arrays.
 * BatchArrays breaks each primitive up into separate points, lines or triangles, shares vertices
 * that agree in position and colour, and joins neighbouring primitives of one kind into a run.
 * Recording follows the order Color, Begin, Vertex, End, and the arrays start only at the first
 * colour set outside a primitive; FirstArrayCommand tells where that is.
 */
#include "view3d/PrimitiveBatch.h"

#include "view3d/GlWindow.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// These are the OpenGL values of GL_QUADS and GL_QUAD_STRIP.
constexpr unsigned kQuads = 0x0007;
constexpr unsigned kQuadStrip = 0x0008;

// A primitive of mode over the points (k, 0, 0), k = 0 .. count - 1, after a
// colour.
TPrimitiveBatch Numbered(unsigned mode, int count) {
    TPrimitiveBatch batch;
    // The colour has to come first, otherwise the primitive would stay out of the arrays. One
    // colour and distinct points also mean that index k in the expected lists is point k.
    batch.Color(1.0, 0.0, 0.0, 1.0);
    batch.Begin(mode);
    for (int k = 0; k < count; ++k)
        batch.Vertex(k, 0.0, 0.0);
    batch.End();
    return batch;
}

TEST(PrimitiveBatchTest, EachModeBecomesIndependentPrimitivesOfItsWindingAndLastVertex) {
    struct TCase {
        unsigned Mode;
        int Count;
        unsigned RunMode;
        std::vector<unsigned> Indices;
    };
    // Leftover vertices are dropped: 5 points give two lines and 7 give two triangles. Every
    // second strip triangle swaps its first two corners, {2, 1, 3}, which keeps the winding and
    // leaves the newest vertex last. Flat shading takes the colour of the last vertex, so both
    // halves of a quad end in its fourth corner: {0, 1, 3} and {1, 2, 3}.
    const TCase cases[] = {
        {GLC::POINTS, 2, GLC::POINTS, {0, 1}},
        {GLC::LINES, 5, GLC::LINES, {0, 1, 2, 3}},
        {GLC::LINE_STRIP, 3, GLC::LINES, {0, 1, 1, 2}},
        {GLC::LINE_LOOP, 3, GLC::LINES, {0, 1, 1, 2, 2, 0}},
        {GLC::TRIANGLES, 7, GLC::TRIANGLES, {0, 1, 2, 3, 4, 5}},
        {GLC::TRIANGLE_STRIP, 5, GLC::TRIANGLES, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
        {GLC::TRIANGLE_FAN, 5, GLC::TRIANGLES, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        {kQuads, 8, GLC::TRIANGLES, {0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7}},
        {kQuadStrip, 6, GLC::TRIANGLES, {0, 1, 3, 2, 0, 3, 2, 3, 5, 4, 2, 5}},
        // A polygon shades flat by its first vertex.
        {GLC::POLYGON, 5, GLC::TRIANGLES, {1, 2, 0, 2, 3, 0, 3, 4, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Mode);
        const TBatchArrays arrays = BatchArrays(Numbered(c.Mode, c.Count));
        ASSERT_EQ(arrays.Runs.size(), 1u);
        EXPECT_EQ(arrays.Runs[0].Mode, c.RunMode);
        EXPECT_EQ(arrays.Runs[0].Indices, c.Indices);
    }
}

TEST(PrimitiveBatchTest, IncompletePrimitivesDrawNothing) {
    for (const auto& [mode, count] : std::vector<std::pair<unsigned, int>>{
             {GLC::LINES, 1}, {GLC::LINE_STRIP, 1}, {GLC::TRIANGLES, 2},
             {GLC::TRIANGLE_FAN, 2}, {kQuads, 3}, {GLC::POLYGON, 2}}) {
        SCOPED_TRACE(mode);
        // Too few vertices must leave no run at all, not a run with an empty index list.
        EXPECT_TRUE(BatchArrays(Numbered(mode, count)).Runs.empty());
    }
}

TEST(PrimitiveBatchTest, FacesShareTheirVerticesOnlyWhereTheColourIsTheSame) {
    // Two quadrilateral fans along a shaft sharing the edge (1, 2); the third
    // repeats the second's corners in another colour.
    TPrimitiveBatch batch;
    batch.Color(0.0, 0.0, 0.0, 1.0);
    const auto fan = [&](double x0, double x1) {
        batch.Begin(GLC::TRIANGLE_FAN);
        batch.Vertex(x0, 0.0, 0.0);
        batch.Vertex(x1, 0.0, 0.0);
        batch.Vertex(x1, 1.0, 0.0);
        batch.Vertex(x0, 1.0, 0.0);
        batch.End();
    };
    // The first fan makes vertices 0 to 3. The second starts at (1, 0) and ends at (1, 1), which
    // are already 1 and 2, so it adds only 4 and 5. The red fan finds no match in its colour and
    // adds 6 to 9.
    fan(0.0, 1.0);
    fan(1.0, 2.0);
    batch.Color(1.0, 0.0, 0.0, 1.0);
    fan(1.0, 2.0);
    const TBatchArrays arrays = BatchArrays(batch);
    EXPECT_EQ(arrays.VertexCount(), 6u + 4u);
    ASSERT_EQ(arrays.Runs.size(), 1u);
    const std::vector<unsigned> expected = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2,
                                            6, 7, 8, 6, 8, 9};
    EXPECT_EQ(arrays.Runs[0].Indices, expected);
    // Vertex 6 is (1, 0, 0) in red.
    EXPECT_FLOAT_EQ(arrays.Positions[6 * 3], 1.0f);
    // Positions take three floats per vertex and colours four, so the red of vertex 6 is at 24.
    // LastColour holds the last colour recorded.
    EXPECT_FLOAT_EQ(arrays.Colours[6 * 4], 1.0f);
    EXPECT_FLOAT_EQ(arrays.Colours[1 * 4], 0.0f);
    EXPECT_FLOAT_EQ(arrays.LastColour[0], 1.0f);
}

TEST(PrimitiveBatchTest, AColourBetweenVerticesColoursTheVerticesAfterIt) {
    TPrimitiveBatch batch;
    batch.Color(0.0, 0.0, 1.0, 1.0);
    batch.Begin(GLC::LINES);
    batch.Vertex(0.0, 0.0, 0.0);
    batch.Color(0.0, 1.0, 0.0, 1.0);
    batch.Vertex(1.0, 0.0, 0.0);
    batch.End();
    const TBatchArrays arrays = BatchArrays(batch);
    ASSERT_EQ(arrays.VertexCount(), 2u);
    // Index 2 is the blue of vertex 0 and index 4 + 1 the green of vertex 1.
    EXPECT_FLOAT_EQ(arrays.Colours[2], 1.0f);
    EXPECT_FLOAT_EQ(arrays.Colours[4 + 1], 1.0f);
}

TEST(PrimitiveBatchTest, ARunEndsWhereTheKindOfPrimitiveChanges) {
    TPrimitiveBatch batch;
    batch.Color(0.0, 0.0, 0.0, 1.0);
    const auto primitive = [&](unsigned mode, int count) {
        batch.Begin(mode);
        for (int k = 0; k < count; ++k)
            batch.Vertex(k, k % 2, 0.0);
        batch.End();
    };
    primitive(GLC::TRIANGLE_FAN, 4);
    primitive(GLC::TRIANGLES, 3);
    primitive(GLC::LINE_STRIP, 3);
    primitive(GLC::LINES, 2);
    primitive(GLC::TRIANGLE_FAN, 3);
    const TBatchArrays arrays = BatchArrays(batch);
    // The first fan gives two triangles and the next primitive one, 9 indices together; the strip
    // and the single line give 4 + 2. The last fan cannot join the first run, as that would draw
    // it before the lines.
    ASSERT_EQ(arrays.Runs.size(), 3u);
    EXPECT_EQ(arrays.Runs[0].Mode, unsigned(GLC::TRIANGLES));
    EXPECT_EQ(arrays.Runs[0].Indices.size(), 9u);
    EXPECT_EQ(arrays.Runs[1].Mode, unsigned(GLC::LINES));
    EXPECT_EQ(arrays.Runs[1].Indices.size(), 6u);
    EXPECT_EQ(arrays.Runs[2].Mode, unsigned(GLC::TRIANGLES));
}

TEST(PrimitiveBatchTest, WhatComesBeforeTheFirstColourIsLeftToTheCurrentColour) {
    TPrimitiveBatch batch;
    batch.Begin(GLC::LINES);
    batch.Vertex(0.0, 0.0, 0.0);
    // A colour within a run does not start the arrays.
    batch.Color(1.0, 0.0, 0.0, 1.0);
    batch.Vertex(1.0, 0.0, 0.0);
    batch.End();
    batch.Color(0.0, 1.0, 0.0, 1.0);
    batch.Begin(GLC::LINES);
    batch.Vertex(0.0, 1.0, 0.0);
    batch.Vertex(1.0, 1.0, 0.0);
    batch.End();
    // Begin, Vertex, Color, Vertex and End are commands 0 to 4, so the colour outside a primitive
    // is command 5. Only the second line reaches the arrays; an empty batch gives 0.
    EXPECT_EQ(FirstArrayCommand(batch), 5u);
    const TBatchArrays arrays = BatchArrays(batch);
    ASSERT_EQ(arrays.VertexCount(), 2u);
    EXPECT_FLOAT_EQ(arrays.Positions[1], 1.0f);
    EXPECT_EQ(FirstArrayCommand(TPrimitiveBatch{}), 0u);
}

} // namespace
