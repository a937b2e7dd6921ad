// The section look-ups of the 3D view along piles and cap beams.

#include "ViewFixture.h"

namespace {

// Sections columns.
constexpr int kType = 1;
// Columns count from 0.
constexpr int kDiameter = 3;
constexpr int kWidth = 5;
constexpr int kTapered = 20;
constexpr int kDiameterBottom = 21;
constexpr int kNonlinear = 44;
constexpr int kNonlinearRecord = 45;

// One row of a pile property's segment table: the depths of its two ends, in table units from the
// head, and a section number that counts from 1.
struct TSegmentRow {
    double Top;
    double Bottom;
    int Section;
};

class Dlg3DViewSectionsTest : public TViewFixture {
protected:
    // Pile property 0 with these segments (feet).
    static void SetSegments(const std::vector<TSegmentRow>& rows) {
        TGridTable& types = *MainTables().PileType;
        types.SetRowCount(1);
        // The segments are a table of their own, held in column 0 of the property's row.
        TGridTable& segments = *types.GetDataValue(0, 0);
        segments.SetRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < segments.RowCount(); ++r) {
            const TSegmentRow& row = rows[static_cast<size_t>(r)];
            segments.SetFloatValue(0, r, row.Top);
            segments.SetFloatValue(1, r, row.Bottom);
            segments.SetIntValue(2, r, row.Section);
        }
    }
    // Section n (from 1): diameter at the top and bottom ends, tapered or not.
    static void SetSection(int n, double top, double bottom, int tapered, int type = 1) {
        TGridTable& sections = *MainTables().Sections;
        // The table only grows, so sections set earlier in a test stay. Section n is in row n - 1.
        if (sections.RowCount() < n)
            sections.SetRowCount(n);
        sections.SetIntValue(kType, n - 1, type);
        sections.SetFloatValue(kDiameter, n - 1, top);
        sections.SetFloatValue(kDiameterBottom, n - 1, bottom);
        sections.SetIntValue(kTapered, n - 1, tapered);
    }
};

TEST_F(Dlg3DViewSectionsTest, ATaperedSegmentRunsFromItsTopToItsBottomValue) {
    SetSegments({{0.0, 10.0, 1}});
    // The segment is 120 inches long. At 30 inches the diameter is 24 + (12 - 24) * 30 / 120 = 21;
    // depths above or below the segment take the value of the nearer end.
    SetSection(1, 24.0, 12.0, 1);
    struct {
        double x;
        double diameter;
    } const cases[] = {{-5.0, 24.0}, {0.0, 24.0}, {30.0, 21.0}, {120.0, 12.0}, {200.0, 12.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(View().GetDiam(0, c.x), c.diameter) << "at " << c.x;
    // Without the taper flag the bottom diameter of 12 is ignored at every depth, even past the
    // end.
    SetSection(1, 24.0, 12.0, 0);
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(View().GetDiam(0, c.x), 24.0) << "untapered at " << c.x;
}

TEST_F(Dlg3DViewSectionsTest, ADepthOnASegmentBoundaryTakesTheSegmentAbove) {
    // The boundary at 5 ft is 60 inches: depth 60 still belongs to section 1, and 61 to section 2.
    SetSegments({{0.0, 5.0, 1}, {5.0, 10.0, 2}});
    SetSection(1, 24.0, 24.0, 0, 1);
    SetSection(2, 12.0, 12.0, 0, 3);
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 60.0), 24.0);
    EXPECT_EQ(View().GetSectType(0, 60.0), 1);
    // The index counts from 0, so section 1 gives 0. Depth 200 lies past the end at 120 and takes
    // the last segment.
    EXPECT_EQ(View().GetSectIndex(0, 60.0), 0);
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 61.0), 12.0);
    EXPECT_EQ(View().GetSectType(0, 61.0), 3);
    EXPECT_EQ(View().GetSectIndex(0, 200.0), 1);
}

TEST_F(Dlg3DViewSectionsTest, ASegmentWithEqualTopAndBottomGivesItsTopValue) {
    SetSection(1, 24.0, 24.0, 0);
    SetSection(2, 30.0, 10.0, 1);
    // Between two segments an empty one is never reached: the depth on the
    // boundary takes the segment above.
    SetSegments({{0.0, 5.0, 1}, {5.0, 5.0, 2}, {5.0, 10.0, 1}});
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 60.0), 24.0);
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 61.0), 24.0);
    // Alone, it is the first and the last segment: no division by its length.
    SetSegments({{5.0, 5.0, 2}});
    // The segment sits at 60 inches. That depth takes its top value, 30; depth 100 is past it and
    // takes the bottom value, 10.
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 60.0), 30.0);
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 100.0), 10.0);
}

TEST_F(Dlg3DViewSectionsTest, ASectionNumberTheTableDoesNotHoldReadsZero) {
    SetSection(1, 24.0, 24.0, 0);
    // The table holds one section, so these numbers are zero, negative and one past its end.
    for (const int n : {0, -3, 2}) {
        SetSegments({{0.0, 10.0, n}});
        EXPECT_DOUBLE_EQ(View().GetDiam(0, 30.0), 0.0) << n;
        EXPECT_EQ(View().GetSectType(0, 30.0), 0) << n;
        EXPECT_EQ(View().GetNlSectType(0, 30.0), 0) << n;
        EXPECT_DOUBLE_EQ(View().GetMaxDiam(), 0.0) << n;
    }
    // A property without segments, and one PileType lacks.
    SetSegments({});
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 30.0), 0.0);
    EXPECT_DOUBLE_EQ(View().GetDiam(4, 30.0), 0.0);
}

TEST_F(Dlg3DViewSectionsTest, SIDiametersAreMetresAndDepthsStay) {
    // In SI units diameters are entered in millimetres, 600 giving 0.6 m, while segment depths are
    // metres already and are not scaled: 3.5 lies in the segment from 3 to 6.
    GroupData->SetSIUnits(true);
    SetSegments({{0.0, 3.0, 1}, {3.0, 6.0, 2}});
    SetSection(1, 600.0, 600.0, 0);
    SetSection(2, 400.0, 400.0, 0);
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 2.0), 0.6);
    EXPECT_DOUBLE_EQ(View().GetDiam(0, 3.5), 0.4);
    EXPECT_DOUBLE_EQ(View().GetMaxDiam(), 0.6);
}

TEST_F(Dlg3DViewSectionsTest, TheNonlinearKindCountsOnlyForANonlinearSection) {
    SetSegments({{0.0, 10.0, 1}});
    SetSection(1, 24.0, 24.0, 0);
    // The nonlinear data is a nested table in the section's row. Column 0 holds the kind, and
    // column 5 the value GetCornerCh returns.
    TGridTable& record = *MainTables().Sections->GetDataValue(kNonlinearRecord, 0);
    record.SetRowCount(1);
    record.SetIntValue(0, 0, 5);
    record.SetFloatValue(5, 0, 2.0);
    // The record already says 5, but the section's own flag is still off, so the kind reads 0.
    EXPECT_EQ(View().GetNlSectType(0, 30.0), 0);
    MainTables().Sections->SetIntValue(kNonlinear, 0, 1);
    EXPECT_EQ(View().GetNlSectType(0, 30.0), 5);
    EXPECT_DOUBLE_EQ(View().GetCornerCh(0, 30.0), 2.0);
}

TEST_F(Dlg3DViewSectionsTest, ABeamsSectionRunsFromItsFirstToItsLastEnd) {
    SetSection(1, 24.0, 12.0, 1, 2);
    MainTables().Sections->SetFloatValue(kWidth, 0, 10.0);
    // The width at the last end lies 18 columns after the first one, the same distance as between
    // kDiameter and kDiameterBottom.
    MainTables().Sections->SetFloatValue(kWidth + 18, 0, 20.0);
    // One section number per beam: beam 0 has section 1, beam 1 has section 7.
    CapModel().Mesh().BeamsSect = {1, 7};
    EXPECT_DOUBLE_EQ(View().GetBeamDiam(0, -1.0, 100.0), 24.0);
    // A quarter of the way along, 24 - 12 * 25 / 100 = 21; the width halfway is 10 + 10 * 50 / 100
    // = 15. A position before the first end takes the first end's value.
    EXPECT_DOUBLE_EQ(View().GetBeamDiam(0, 25.0, 100.0), 21.0);
    EXPECT_DOUBLE_EQ(View().GetBeamWidthS(0, 50.0, 100.0), 15.0);
    EXPECT_DOUBLE_EQ(View().GetBeamDiam(0, 100.0, 100.0), 12.0);
    // A beam of length 0: past its first end is its last.
    EXPECT_DOUBLE_EQ(View().GetBeamDiam(0, 5.0, 0.0), 12.0);
    for (const double x : {0.0, 50.0, 100.0})
        EXPECT_EQ(View().GetBeamSectType(0, x, 100.0), 2);
    // Section 7 does not exist.
    EXPECT_DOUBLE_EQ(View().GetBeamDiam(1, 50.0, 100.0), 0.0);
    EXPECT_EQ(View().GetBeamSectType(1, 50.0, 100.0), 0);
}

TEST_F(Dlg3DViewSectionsTest, TheLargestDiameterCountsEverySegmentOfEveryProperty) {
    // The bottom diameter of 60 is the largest number in the table, so the expected 36 shows that
    // it is left out.
    SetSection(1, 24.0, 60.0, 1);
    SetSection(2, 36.0, 36.0, 0);
    TGridTable& types = *MainTables().PileType;
    types.SetRowCount(2);
    types.GetDataValue(0, 0)->SetRowCount(1);
    types.GetDataValue(0, 0)->SetIntValue(2, 0, 1);
    // The largest section is in the second segment of the second property, so a search that
    // stopped at the first row of either table would return 24.
    types.GetDataValue(0, 1)->SetRowCount(2);
    types.GetDataValue(0, 1)->SetIntValue(2, 0, 1);
    types.GetDataValue(0, 1)->SetIntValue(2, 1, 2);
    // Only the top diameter counts.
    EXPECT_DOUBLE_EQ(View().GetMaxDiam(), 36.0);
}

} // namespace
