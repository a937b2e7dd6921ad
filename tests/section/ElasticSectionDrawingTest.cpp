#include "section/ElasticSectionDrawing.h"

#include "platform/PixelRound.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using K = TSectionDrawOp::TKind;

// A run of consecutive elements of one kind and style.
struct TRun {
    K Kind;
    TDrawColor Color;
    bool Dashed;
    int Count;
    friend bool operator==(const TRun&, const TRun&) = default;
};

std::vector<TRun> Runs(const TSectionDrawing& drawing) {
    std::vector<TRun> runs;
    for (const TSectionDrawOp& op : drawing.Ops) {
        if (!runs.empty() && runs.back().Kind == op.Kind && runs.back().Color == op.Color &&
            runs.back().Dashed == op.Dashed)
            ++runs.back().Count;
        else
            runs.push_back({op.Kind, op.Color, op.Dashed, 1});
    }
    return runs;
}

std::string Describe(const std::vector<TRun>& runs) {
    std::string text;
    for (const TRun& run : runs)
        text += std::string(run.Kind == K::Fill ? "fill" : "line") + "(" +
                std::to_string(run.Color.R) + "," + std::to_string(run.Color.G) + "," +
                std::to_string(run.Color.B) + (run.Dashed ? ",dash" : "") + ")x" +
                std::to_string(run.Count) + " ";
    return text;
}

constexpr TRun Fills(TDrawColor color, int count) {
    return {K::Fill, color, false, count};
}
constexpr TRun Lines(TDrawColor color, int count, bool dashed = false) {
    return {K::Line, color, dashed, count};
}

TSectionDrawInput General(double diameter) {
    TSectionDrawInput input;
    input.sectiontype = 0;
    input.Top.EqDiameter = diameter;
    return input;
}

TSectionShape IShape(double scale = 1) {
    TSectionShape s;
    s.EqDiameter = 12 * scale;
    s.WidthEdit = 10 * scale;
    s.Depth = 20 * scale;
    s.FlangeThickness = 2 * scale;
    s.WebThickness = 1 * scale;
    return s;
}

TSectionDrawing Draw(const TSectionDrawInput& input) {
    return DrawElasticSection(input, 300, 400);
}

} // namespace

TEST(ElasticSectionDrawing, AGeneralSectionFillsThePaintBoxWithAMarginOf20) {
    const TSectionDrawing d = Draw(General(1));
    ASSERT_FALSE(d.Empty);
    EXPECT_DOUBLE_EQ(d.fact, 260);
    EXPECT_EQ(d.xcent, 150);
    EXPECT_EQ(d.ycent, 200);
    EXPECT_EQ(Runs(d), (std::vector<TRun>{Fills(DrawColor::Gray, 32), Lines(DrawColor::Black, 32)}))
        << Describe(Runs(d));
    // The disk and its circle have a radius of 130 pixels: the first quad
    // starts on the circle at angle 0 and runs to the centre.
    EXPECT_EQ(d.Ops[0].Points[0], (TPixel{280, 200}));
    EXPECT_EQ(d.Ops[0].Points[1], (TPixel{150, 200}));
    EXPECT_EQ(d.Ops[32].Points[0], (TPixel{280, 200}));
    // A quarter round: the point at angle pi/2 is straight below the centre.
    EXPECT_EQ(d.Ops[32 + 8].Points[0], (TPixel{150, 330}));
}

TEST(ElasticSectionDrawing, ScaledPointsRoundHalvesToEven) {
    // fact 2 in a 44 x 44 box: x = 0.25 scales to 0.5 and rounds to 0; a box
    // of odd width centres at the even pixel.
    TSectionDrawInput input = General(2);
    const TSectionDrawing d = DrawElasticSection(input, 45, 44);
    EXPECT_DOUBLE_EQ(d.fact, 2);
    EXPECT_EQ(d.xcent, 22);
    TSectionCanvas canvas;
    canvas.DrawLine(d.xcent, d.ycent, 2, 0.25, 0.75, -0.25, -0.75);
    ASSERT_EQ(canvas.Ops().size(), 1u);
    EXPECT_EQ(canvas.Ops()[0].Points[0], (TPixel{22, 24}));
    EXPECT_EQ(canvas.Ops()[0].Points[1], (TPixel{22, 20}));
}

TEST(ElasticSectionDrawing, InvalidShapesShowTheirOuterOutlineAndCircleOnly) {
    struct TCase {
        const char* Name;
        int Type;
        TSectionShape Shape;
        std::vector<TRun> Expected;
    };
    TSectionShape rectVoidAsWide;
    rectVoidAsWide.EqDiameter = 10;
    rectVoidAsWide.WidthEdit = 8;
    rectVoidAsWide.Depth = 6;
    rectVoidAsWide.VoidWidth = 8;
    rectVoidAsWide.VoidDepth = 2;
    TSectionShape rectValid = rectVoidAsWide;
    rectValid.VoidWidth = 4;
    TSectionShape pipeSolidVoid;
    pipeSolidVoid.EqDiameter = 4;
    pipeSolidVoid.VoidDiameter = 4;
    TSectionShape pipe = pipeSolidVoid;
    pipe.VoidDiameter = 3;
    TSectionShape thickFlanges = IShape();
    thickFlanges.FlangeThickness = 10; // half the depth
    TSectionShape wideWeb = IShape();
    wideWeb.WebThickness = 20; // the depth, for flanges across the depth
    const std::vector<TCase> cases = {
        {"rectangle, void as wide",
         2,
         rectVoidAsWide,
         {Lines(DrawColor::Black, 4), Lines(DrawColor::Red, 32)}},
        {"rectangle",
         2,
         rectValid,
         {Fills(DrawColor::Gray, 4), Lines(DrawColor::Black, 8), Lines(DrawColor::Red, 32)}},
        {"pipe, void as large", 1, pipeSolidVoid, {Lines(DrawColor::Black, 32)}},
        {"pipe", 1, pipe, {Fills(DrawColor::Gray, 32), Lines(DrawColor::Black, 64)}},
        {"I, flanges too thick",
         3,
         thickFlanges,
         {Lines(DrawColor::Black, 4), Lines(DrawColor::Red, 32)}},
        {"I",
         3,
         IShape(),
         {Fills(DrawColor::Gray, 3), Lines(DrawColor::Black, 12), Lines(DrawColor::Red, 32)}},
        {"I across the depth, web too thick",
         4,
         wideWeb,
         {Lines(DrawColor::Black, 4), Lines(DrawColor::Red, 32)}},
        {"I across the depth",
         4,
         IShape(),
         {Fills(DrawColor::Gray, 3), Lines(DrawColor::Black, 12), Lines(DrawColor::Red, 32)}},
    };
    for (const TCase& c : cases) {
        TSectionDrawInput input;
        input.sectiontype = c.Type;
        input.Top = c.Shape;
        const TSectionDrawing d = Draw(input);
        EXPECT_EQ(Runs(d), c.Expected) << c.Name << ": " << Describe(Runs(d));
    }
}

TEST(ElasticSectionDrawing, TheRectangularPipeOutlineIsTheWidthByTheDepth) {
    TSectionDrawInput input;
    input.sectiontype = 2;
    input.Top.EqDiameter = 0;
    input.Top.WidthEdit = 20;
    input.Top.Depth = 10;
    input.Top.VoidWidth = 20;
    const TSectionDrawing d = Draw(input);
    // x from -10 to 10 over 260 pixels: fact 13 (the depth would allow 36).
    EXPECT_DOUBLE_EQ(d.fact, 13);
    EXPECT_EQ(d.Ops[0].Points[0], (TPixel{20, 135}));
    EXPECT_EQ(d.Ops[0].Points[1], (TPixel{20, 265}));
    EXPECT_EQ(d.Ops[1].Points[1], (TPixel{280, 265}));
}

TEST(ElasticSectionDrawing, SteelShapesDrawAsTheTypeOfTheirKind) {
    TSectionDrawInput input;
    input.sectiontype = 5;
    input.Top = IShape();
    // Round: a pipe, without the circle of the equivalent diameter.
    input.SteelKind = 3;
    input.Top.EqDiameter = 6;
    input.Top.VoidDiameter = 5;
    EXPECT_EQ(Runs(Draw(input)),
              (std::vector<TRun>{Fills(DrawColor::Gray, 32), Lines(DrawColor::Black, 64)}));
    // I-shaped, rotated: the flanges stand across the depth, from x = -W/2.
    input.Top = IShape();
    input.SteelKind = 1;
    input.AISCrotate = 1;
    TSectionDrawing d = Draw(input);
    ASSERT_EQ(Runs(d), (std::vector<TRun>{Fills(DrawColor::Gray, 3), Lines(DrawColor::Black, 12),
                                          Lines(DrawColor::Red, 32)}));
    // fact = min(260 / 12, 360 / 20) = 18: the first flange from x = -5 to -3
    // over the whole depth.
    EXPECT_DOUBLE_EQ(d.fact, 18);
    EXPECT_EQ(d.Ops[0].Points[0], (TPixel{150 - 90, 200 - 180}));
    EXPECT_EQ(d.Ops[0].Points[2], (TPixel{150 - 54, 200 + 180}));
    // Not rotated: the first flange across the width at the top.
    input.AISCrotate = 0;
    d = Draw(input);
    EXPECT_EQ(d.Ops[0].Points[0], (TPixel{150 - 90, 200 - 180}));
    EXPECT_EQ(d.Ops[0].Points[2], (TPixel{150 + 90, 200 - 144}));
    // A rectangular tube with its circle; no shape (kind 0) nothing at all.
    input.SteelKind = 2;
    EXPECT_EQ(Runs(Draw(input)).back(), Lines(DrawColor::Red, 32));
    input.SteelKind = 0;
    d = Draw(input);
    EXPECT_TRUE(d.Ops.empty());
}

TEST(ElasticSectionDrawing, ATaperedSectionDrawsTheBottomOverTheTop) {
    TSectionDrawInput input;
    input.sectiontype = 3;
    input.sectiontapered = 1;
    input.Top = IShape();
    input.Bottom = IShape(2);
    const TSectionDrawing both = Draw(input);
    EXPECT_EQ(Runs(both), (std::vector<TRun>{Fills(DrawColor::Gray, 3), Lines(DrawColor::Black, 12),
                                             Lines(DrawColor::Red, 32), Fills(DrawColor::Navy, 3),
                                             Lines(DrawColor::Blue, 12, true),
                                             Lines(DrawColor::Maroon, 32, true)}))
        << Describe(Runs(both));
    // The extents are those of the bottom, the larger part: a depth of 40.
    EXPECT_DOUBLE_EQ(both.fact, 9);

    input.BottomChosen = true;
    const TSectionDrawing bottom = Draw(input);
    EXPECT_EQ(Runs(bottom),
              (std::vector<TRun>{Fills(DrawColor::Navy, 3), Lines(DrawColor::Blue, 12, true),
                                 Lines(DrawColor::Maroon, 32, true)}));
    EXPECT_DOUBLE_EQ(bottom.fact, 9);

    input.BottomChosen = false;
    input.TopChosen = true;
    const TSectionDrawing top = Draw(input);
    EXPECT_EQ(Runs(top).front(), Fills(DrawColor::Gray, 3));
    EXPECT_EQ(top.Ops.size(), 3u + 12 + 32);
    EXPECT_DOUBLE_EQ(top.fact, 9);

    // A constant section draws its top part whatever the choice.
    input.sectiontapered = 0;
    input.TopChosen = false;
    input.BottomChosen = true;
    const TSectionDrawing constant = Draw(input);
    EXPECT_EQ(Runs(constant).front(), Fills(DrawColor::Gray, 3));
    EXPECT_DOUBLE_EQ(constant.fact, 18);
}

TEST(ElasticSectionDrawing, EmptyExtentsAndValuesThatAreNotFiniteLeaveTheBackground) {
    EXPECT_TRUE(Draw(General(0)).Empty);
    // Width and depth do not count for a round section.
    TSectionDrawInput round;
    round.sectiontype = 1;
    round.Top.WidthEdit = 5;
    round.Top.Depth = 5;
    EXPECT_TRUE(Draw(round).Empty);
    TSectionDrawInput nan = General(1);
    nan.Bottom.Depth = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Draw(nan).Empty);
    TSectionDrawInput infinite = General(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Draw(infinite).Empty);
}

TEST(ElasticSectionDrawing, AbsurdDimensionsStayWithinWhatPaintingHandles) {
    // A void far larger than the section, typed while editing: the section is
    // invalid; a wall of 1e300 beside a tiny section scales far outside.
    TSectionDrawInput input;
    input.sectiontype = 2;
    input.Top.EqDiameter = 1;
    input.Top.WidthEdit = 1e-300;
    input.Top.Depth = 1;
    input.Top.VoidWidth = -1e300;
    input.Top.VoidDepth = 0.5;
    const TSectionDrawing d = Draw(input);
    ASSERT_FALSE(d.Empty);
    ASSERT_FALSE(d.Ops.empty());
    for (const TSectionDrawOp& op : d.Ops)
        for (const TPixel& p : op.Points) {
            EXPECT_LE(std::abs(p.X), kFarPixel + 400);
            EXPECT_LE(std::abs(p.Y), kFarPixel + 400);
        }
}
