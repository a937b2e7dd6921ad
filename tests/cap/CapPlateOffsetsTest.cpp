/*
 * Pins the offsets that CapAlignmentOffsets returns for each alignment, and the section and plate
 * sizes looked up in the tables. The offset cases are plain input structs that need no model,
 * while the section test fills the tables of the model that TCapTablesTest creates.
 */
#include "cap/CapPlateOffsets.h"

#include "CapTablesFixture.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

using A = TCapAlignment;

struct TOffsetCase {
    const char* Name;
    bool SI;
    double Thickness; // L2
    double Depth;     // L1
    A Alignment;
    double PlatePile;
    double PlateBeam;
};

TCapOffsetInput PlatesAndBeams(const TOffsetCase& c) {
    TCapOffsetInput in;
    in.Plates = in.Beams = true;
    in.SIUnits = c.SI;
    in.Thickness = c.Thickness;
    in.BeamDepth = c.Depth;
    in.BeamWidth = 1.0;
    in.PlatePile = in.PlateBeam = c.Alignment;
    return in;
}

} // namespace

// The one rule of the plate and beam offsets, whichever edit ran last.
TEST(CapPlateOffsetsTest, PlatesAndBeamsAlignedTopMiddleBottom) {
    // With the thickness in the depth's units, the plate-pile offset is plus or minus half of it,
    // and the plate-beam offset is plus or minus half the depth, less half the thickness. SI top:
    // 1.0 becomes 1000, which gives 500 and 457.2 - 500 = -42.8; SI bottom gives -500 and -457.2 -
    // 500 = -957.2. Middle gives 0 for both.
    const TOffsetCase cases[] = {
        {"English top", false, 3.0, 36.0, A::Top, 18.0, 0.0},
        {"English bottom", false, 3.0, 36.0, A::Bottom, -18.0, -36.0},
        {"English middle", false, 3.0, 36.0, A::Middle, 0.0, 0.0},
        {"SI top", true, 1.0, 914.4, A::Top, 500.0, -42.8},
        {"SI bottom", true, 1.0, 914.4, A::Bottom, -500.0, -957.2},
    };
    for (const TOffsetCase& c : cases) {
        const TCapOffsets out = CapAlignmentOffsets(PlatesAndBeams(c));
        EXPECT_NEAR(out.PlatePile, c.PlatePile, 1e-9) << c.Name;
        EXPECT_NEAR(out.PlateBeam, c.PlateBeam, 1e-9) << c.Name;
    }
}

TEST(CapPlateOffsetsTest, BeamsAloneAndCircularSectionsAndOther) {
    TCapOffsetInput in;
    in.Beams = true;
    in.BeamDepth = 36.0;
    in.BeamWidth = 24.0;
    in.PlateBeam = A::Top;
    in.TypedPlatePile = 7.0;
    EXPECT_DOUBLE_EQ(CapAlignmentOffsets(in).PlateBeam, 18.0);
    // Without plates the plate-pile offset keeps what was typed.
    EXPECT_DOUBLE_EQ(CapAlignmentOffsets(in).PlatePile, 7.0);
    // A circular section is measured by BeamWidth and not by BeamDepth: -24 / 2 = -12.
    in.CircularBeam = true;
    in.PlateBeam = A::Bottom;
    EXPECT_DOUBLE_EQ(CapAlignmentOffsets(in).PlateBeam, -12.0);
    in.PlateBeam = A::Other;
    in.TypedPlateBeam = 5.5;
    EXPECT_DOUBLE_EQ(CapAlignmentOffsets(in).PlateBeam, 5.5);
}

class CapPlateSectionsTest : public TCapTablesTest {};

// Sections 1 and 3 elastic, 2 elasto-plastic: the list offers 1 and 3, and
// section 3's depth gives the offset.
TEST_F(CapPlateSectionsTest, ElasticSectionsAndTheirHeights) {
    TGridTable& sections = *MainTables().Sections;
    sections.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        sections.SetIntValue(19, row, row == 1 ? 1 : 0);
        sections.SetIntValue(1, row, 2);
        sections.SetFloatValue(6, row, 10.0 * (row + 1));
        sections.SetFloatValue(3, row, 1.0);
    }
    EXPECT_EQ(ElasticBeamSections(sections), (std::vector<int>{1, 3}));
    EXPECT_DOUBLE_EQ(SectionHeight(sections, 3), 30.0);
    // With 1 in column 1 the height comes from column 3; with 2 it came from column 6, 10 * 3 =
    // 30.
    sections.SetIntValue(1, 2, 1);
    EXPECT_DOUBLE_EQ(SectionHeight(sections, 3), 1.0);
    // A section number past the last row, or a property number of 0, gives a size of 0.
    EXPECT_DOUBLE_EQ(SectionHeight(sections, 4), 0.0);
    EXPECT_DOUBLE_EQ(PlatePropertyThickness(*MainTables().PlateSectionProps, 0), 0.0);
}
