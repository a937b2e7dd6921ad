/*
 * Checks the step of a model to version 8, in which global controls, sub-group profiles, pile-type
 * sections and soil profiles become a load case, shared load sets, numbered sections and per-layer
 * property tables. A test fills the old tables through T and Model, calls ConvertToVersion8 and
 * reads the new tables and the counts in Model. Tests that go through several models call SetUp
 * again before each further one, because a conversion leaves its results in the same tables. Rows
 * and columns count from 0, but the pile, set and section numbers stored in the tables count from
 * 1. Interpol2, the interpolation in a depth profile, is also tested directly.
 */
#include "UpgradeTestFixture.h"

#include "tables/WordRead.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

class UpgradeToVersion8 : public UpgradeTest {
protected:
    // A 2-D model of version 7 with n sub-groups.
    void SubGroups(int n) {
        // K2D3D of 2 selects the plane model, 3 the spatial one. A sub-group takes the same row in
        // PileGroups and Pile2DXY, so both tables need n rows.
        Model->K2D3D = 2;
        T.PileGroups->SetRowCount(n);
        T.Pile2DXY->SetRowCount(n);
    }
    // Column 20 of a load case nests its distributed loads. Row 0 is the one load case that the
    // conversion creates, so read this only after ConvertToVersion8.
    TGridTable& CaseDistLoads() { return Nested(*T.LoadCases, 20, 0); }
};

// One KEAP value with the results it must give in the load case: the number in column 13 and the
// nested table of column 21.
struct TFoundStiffCase {
    int KEAP;
    int FactorCount; // column 13
    // Needs ten entries even when FactorCount is 0, because the nested table has ten rows in both
    // cases and the check reads Factors[0] to Factors[9].
    std::vector<double> Factors;
};

TEST_F(UpgradeToVersion8, OneLoadCaseFromTheGlobalControlsAndLoads) {
    // From the second factor on, the values are the common logarithms of 2 to 10 cut to eight
    // decimals, for example 0.30102999 for 2; the first is 0.1, not log 1 = 0. They are compared
    // exactly, so logarithms computed to full precision would fail.
    for (const TFoundStiffCase& c :
         std::vector<TFoundStiffCase>{{1,
                                       10,
                                       {0.1, 0.30102999, 0.47712125, 0.60205999, 0.69897,
                                        0.77815125, 0.84509804, 0.90308998, 0.9542425, 1.0}},
                                      {0, 0, std::vector<double>(10, 0.0)}}) {
        SCOPED_TRACE(c.KEAP);
        // Each pass needs a new model: the pass before has already filled LoadCases and set
        // NLCASES.
        SetUp();
        Model->KEAP = c.KEAP;
        Model->KCYCL = 0;
        Model->RCYCL = 50;
        Model->MAXFD = 40;
        Model->MAXIT = 60;
        Model->TOLFD = 0.002;
        Model->TOLP = 0.003;
        Model->DELTAT = 0.5;
        Model->DELTATMIN = 0.25;
        Model->FV1 = 1;
        Model->FV2 = 2;
        Model->FV3 = 3;
        Model->FV4 = 4;
        Model->FV5 = 5;
        Model->FV6 = 6;
        // Two combinations exist before the conversion, so the zero counts checked at the end show
        // that it removes them.
        T.LoadComb->SetRowCount(2);
        Model->NLCOMBS = 2;

        Model->ConvertToVersion8();

        const TGridTable& cases = *T.LoadCases;
        EXPECT_EQ(Model->NLCASES, 1);
        ASSERT_EQ(cases.RowCount(), 1);
        EXPECT_EQ(cases.GetStringValue(11, 0), "Load Case 1");
        // Columns 4 to 6 repeat RCYCL, MAXFD and MAXIT from above. Column 13 is the only one in
        // this list whose value depends on KEAP.
        const std::vector<std::pair<int, int>> ints = {
            {0, 0},  {1, 0},  {2, 1},  {3, 0},  {4, 50}, {5, 40}, {6, 60}, {12, 12},
            {14, 0}, {15, 0}, {16, 1}, {17, 0}, {18, 0}, {22, 2}, {23, 1}, {13, c.FactorCount}};
        for (const auto& [col, value] : ints)
            EXPECT_EQ(cases.GetIntValue(col, 0), value) << "column " << col;
        // Columns 7 to 10 take TOLFD, TOLP, DELTAT and DELTATMIN in that order.
        const std::vector<std::pair<int, double>> reals = {{7, 0.002}, {8, 0.003}, {9, 0.5},
                                                           {10, 0.25}, {24, 1.0},  {26, 0.003}};
        for (const auto& [col, value] : reals)
            EXPECT_EQ(cases.GetFloatValue(col, 0), value) << "column " << col;

        const TGridTable& loads = Nested(cases, 19, 0);
        ASSERT_EQ(loads.RowCount(), 1);
        // FV1 to FV6 hold 1 to 6 and land in columns 0 to 5 of a single row, hence col + 1.
        // Columns 6 to 8 have no source among them and are 0.
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(loads.GetFloatValue(col, 0), col < 6 ? col + 1.0 : 0.0) << "column " << col;

        const TGridTable& factors = Nested(cases, 21, 0);
        ASSERT_EQ(factors.RowCount(), 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(factors.GetFloatValue(0, i), c.Factors[i]) << "factor " << i;

        EXPECT_EQ(Model->NLCOMBS, 0);
        EXPECT_EQ(T.LoadComb->RowCount(), 0);
    }
}

TEST_F(UpgradeToVersion8, OptionsFromTheOldCodes) {
    Model->ALRF = 0.8;
    Model->KLP = 1;
    Model->KPYOP = 1;
    Model->KSECT = 1;
    Model->ConvertToVersion8();
    EXPECT_EQ(Model->RFAL, 1);
    EXPECT_EQ(Model->KPYOP, 0);
    EXPECT_EQ(Model->KSECT, 0);

    SetUp();
    Model->ALRF = 1.0;
    Model->MIXPY = 1;
    Model->KPYOP = 1;
    Model->ConvertToVersion8();
    EXPECT_EQ(Model->RFAL, 0);
    EXPECT_EQ(Model->KLP, 1);
    EXPECT_EQ(Model->KPYOP, 1);
}

// Sub-groups with the same profile share one set; a profile of zeros makes
// no load.
TEST_F(UpgradeToVersion8, SubGroupDistributedLoadsBecomeSharedSets) {
    // Four sub-groups with the profiles a, b, zeros and a must give two sets and three load rows.
    SubGroups(4);
    Model->IW = 1;
    const TPoints a = {{0, 10}, {120, 0}};
    const TPoints b = {{0, 5}, {60, 5}, {240, 0}};
    SetPoints(Nested(*T.PileGroups, 0, 0), a);
    SetPoints(Nested(*T.PileGroups, 0, 1), b);
    // This profile has rows, but no load in them. It must be dropped like a missing one, so
    // sub-group 3 gets neither a set nor a load row.
    SetPoints(Nested(*T.PileGroups, 0, 2), {{0, 0}, {0, 0}});
    SetPoints(Nested(*T.PileGroups, 0, 3), a);

    Model->ConvertToVersion8();

    ASSERT_EQ(T.DistLoadDataSet->RowCount(), 2);
    EXPECT_EQ(Model->NDLSETS, 2);
    EXPECT_EQ(Points(Nested(*T.DistLoadDataSet, 0, 0)), a);
    EXPECT_EQ(Points(Nested(*T.DistLoadDataSet, 0, 1)), b);
    const TGridTable& rows = CaseDistLoads();
    ASSERT_EQ(rows.RowCount(), 3);
    EXPECT_EQ(T.LoadCases->GetIntValue(17, 0), 3);
    // Sub-group 4 repeats the profile of sub-group 1 and so refers to set 1 instead of a third
    // set. Its load is in row 2, because the skipped sub-group 3 leaves no gap.
    const int pileAndSet[][2] = {{1, 1}, {2, 2}, {4, 1}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rows.GetIntValue(0, row), 1);
        EXPECT_EQ(rows.GetIntValue(1, row), 0);
        // The pile number is stored twice, as text in column 2 and as an integer in column 3, and
        // the two must agree.
        EXPECT_EQ(rows.GetStringValue(2, row), std::to_string(pileAndSet[row][0]));
        EXPECT_EQ(rows.GetIntValue(3, row), pileAndSet[row][0]);
        EXPECT_EQ(rows.GetIntValue(4, row), 0);
        EXPECT_EQ(rows.GetIntValue(5, row), pileAndSet[row][1]);
        EXPECT_EQ(rows.GetFloatValue(6, row), 1.0);
        // Column 7 takes the number of a second set, which only the 3-D conversion fills; a plane
        // sub-group has one profile and leaves it 0.
        EXPECT_EQ(rows.GetIntValue(7, row), 0);
        EXPECT_EQ(rows.GetFloatValue(8, row), 1.0);
    }
}

TEST_F(UpgradeToVersion8, WithoutDistributedLoadsTheCaseHasNone) {
    SubGroups(1);
    // The profile below has a load of 10, so it is IW of 0 that keeps the conversion from making a
    // set and a load row.
    Model->IW = 0;
    SetPoints(Nested(*T.PileGroups, 0, 0), {{0, 10}});
    Model->ConvertToVersion8();
    EXPECT_EQ(CaseDistLoads().RowCount(), 0);
    EXPECT_EQ(T.DistLoadDataSet->RowCount(), 0);
    EXPECT_EQ(T.LoadCases->GetIntValue(17, 0), 0);
}

// The first three fields are old global codes; the others are the values they must produce in the
// columns of PileGroup2D for one and the same old sub-group.
struct TLayout2DCase {
    int IFA;
    int MIXPY;
    double ALRF;
    int PYSet;              // column 3
    double Spacing;         // column 6
    double P, Y, Reduction; // columns 7 to 9
};

TEST_F(UpgradeToVersion8, SubGroupLayout) {
    // The spacing of 7.5 survives only with IFA 1, and the factors 0.7 and 0.6 only with IFA 2;
    // otherwise the spacing is 0 and the factors are 1. MIXPY of 1 makes the p-y set number
    // negative, 3 to -3. Column 9 repeats ALRF in all three cases.
    for (const TLayout2DCase& c : std::vector<TLayout2DCase>{
             {1, 0, 1.0, 3, 7.5, 1.0, 1.0, 1.0},
             {2, 1, 0.8, -3, 0.0, 0.7, 0.6, 0.8},
             {0, 0, 0.8, 3, 0.0, 1.0, 1.0, 0.8},
         }) {
        SCOPED_TRACE(c.IFA);
        SetUp();
        SubGroups(1);
        Model->IFA = c.IFA;
        Model->MIXPY = c.MIXPY;
        Model->ALRF = c.ALRF;
        TGridTable& old = *T.PileGroups;
        // The columns do not just shift by one: the 1 in old column 4 ends in new column 4, while
        // the 3 in old column 5, the p-y set, ends in new column 3. From old column 6 on, each
        // value moves one column to the left.
        old.SetIntValue(1, 0, 2); // fixed head
        old.SetIntValue(2, 0, 4);
        old.SetIntValue(3, 0, 2);
        old.SetIntValue(4, 0, 1);
        old.SetIntValue(5, 0, 3);
        old.SetFloatValue(6, 0, 1000.0);
        old.SetFloatValue(7, 0, 7.5);
        old.SetFloatValue(8, 0, 0.7);
        old.SetFloatValue(9, 0, 0.6);
        // The batter angle is converted in place from radians to degrees: pi/6 becomes 30. The
        // check allows 1e-12 because the result is rounded.
        T.Pile2DXY->SetFloatValue(2, 0, std::numbers::pi / 6);

        Model->ConvertToVersion8();

        const TGridTable& groups = *T.PileGroup2D;
        ASSERT_EQ(groups.RowCount(), 1);
        EXPECT_EQ(Model->NPILESG, 1);
        EXPECT_EQ(groups.GetIntValue(0, 0), 2);
        EXPECT_EQ(groups.GetIntValue(1, 0), 4);
        EXPECT_EQ(groups.GetIntValue(2, 0), 2);
        EXPECT_EQ(groups.GetIntValue(3, 0), c.PYSet);
        EXPECT_EQ(groups.GetIntValue(4, 0), 1);
        EXPECT_EQ(groups.GetFloatValue(5, 0), 1000.0);
        EXPECT_EQ(groups.GetFloatValue(6, 0), c.Spacing);
        EXPECT_EQ(groups.GetFloatValue(7, 0), c.P);
        EXPECT_EQ(groups.GetFloatValue(8, 0), c.Y);
        EXPECT_EQ(groups.GetFloatValue(9, 0), c.Reduction);
        EXPECT_EQ(groups.GetIntValue(10, 0), 0);
        EXPECT_NEAR(T.Pile2DXY->GetFloatValue(2, 0), 30.0, 1e-12);
    }
}

TEST_F(UpgradeToVersion8, PileLayout3D) {
    // Unlike the plane layout, some old values go to two columns here: the 3 of old column 1 to
    // new columns 0 and 1, the 500 of old column 7 to new columns 6 and 7.
    Model->K2D3D = 3;
    Model->IFA = 0;
    Model->MIXPY = 1;
    Model->ALRF = 0.9;
    TGridTable& old = *T.PileGroups3D;
    old.SetRowCount(1);
    T.Pile3Dxyz->SetRowCount(1);
    old.SetIntValue(1, 0, 3);
    old.SetIntValue(2, 0, 2);
    // The two set numbers change places: load-settlement set 4 goes to column 4, p-y set 5 to
    // column 3, where MIXPY of 1 makes it -5.
    old.SetIntValue(3, 0, 4); // load-settlement set
    old.SetIntValue(4, 0, 5); // p-y set
    old.SetIntValue(5, 0, 1);
    // This value leaves the pile table altogether and becomes column 5 of Pile3Dxyz.
    old.SetFloatValue(6, 0, 48.0);
    old.SetFloatValue(7, 0, 500.0);
    // With IFA 0 these four factors must not be taken over, so new columns 8 to 11 are 1.0 and not
    // 0.5. Column 12 takes ALRF.
    for (int col = 8; col <= 11; ++col)
        old.SetFloatValue(col, 0, 0.5);

    Model->ConvertToVersion8();

    const TGridTable& piles = *T.PileGroup3D;
    ASSERT_EQ(piles.RowCount(), 1);
    EXPECT_EQ(Model->NPILEST, 1);
    const int ints[][2] = {{0, 3}, {1, 3},  {2, 2},  {3, -5}, {4, 4},
                           {5, 1}, {13, 0}, {14, 0}, {15, 0}};
    for (const auto& [col, value] : ints)
        EXPECT_EQ(piles.GetIntValue(col, 0), value) << "column " << col;
    const std::pair<int, double> reals[] = {{6, 500.0}, {7, 500.0}, {8, 1.0}, {9, 1.0},
                                            {10, 1.0},  {11, 1.0},  {12, 0.9}};
    for (const auto& [col, value] : reals)
        EXPECT_EQ(piles.GetFloatValue(col, 0), value) << "column " << col;
    EXPECT_EQ(T.Pile3Dxyz->GetFloatValue(5, 0), 48.0);
}

// One old pile-type section: top, bottom, diameter, area, Izz, Iyy, sets, GJ.
void SetOldSection(TGridTable& sections, int q, std::vector<double> values) {
    // Columns 6 and 7 are set numbers and are stored as integers, the rest as reals. The vector
    // must hold nine values in column order, since its index is not checked.
    for (int col = 0; col < 9; ++col) {
        if (col == 6 || col == 7)
            sections.SetIntValue(col, q, static_cast<int>(values[col]));
        else
            sections.SetFloatValue(col, q, values[col]);
    }
}

// Three old sections in two pile types become two numbered sections. Segments keep what belongs to
// the pile or the depth and refer to a section by number.
TEST_F(UpgradeToVersion8, EqualSectionsOfTwoTypesBecomeOne2D) {
    Model->K2D3D = 2;
    TGridTable& types = *T.PileTypes;
    types.SetRowCount(2);
    // The two types differ by 1 in their code, length and modulus, so a value taken from the wrong
    // type shows up in the checks at the end.
    for (int r = 0; r < 2; ++r) {
        types.SetIntValue(1, r, 50 + r);
        types.SetFloatValue(2, r, 600.0 + r);
        types.SetFloatValue(3, r, 29000000.0 + r);
        types.SetIntValue(4, r, 2);
    }
    TGridTable& first = Nested(types, 0, 0);
    first.SetRowCount(2);
    SetOldSection(first, 0, {0, 120, 24, 452, 16286, 99, 2, 3, 77});
    SetOldSection(first, 1, {120, 600, 18, 254, 5153, 99, 0, 0, 77});
    TGridTable& second = Nested(types, 0, 1);
    second.SetRowCount(1);
    // Equal diameter, area and Izz; in 2-D Iyy and GJ do not count.
    SetOldSection(second, 0, {0, 601, 24, 452, 16286, 1, 0, 0, 1});

    Model->ConvertToVersion8();

    EXPECT_EQ(Model->NPILEPR, 2);
    EXPECT_EQ(Model->NSECTPR, 2);
    const TGridTable& sections = *T.Sections;
    ASSERT_EQ(sections.RowCount(), 2);
    EXPECT_EQ(sections.GetStringValue(2, 0), "Section 1");
    EXPECT_EQ(sections.GetStringValue(2, 1), "Section 2");
    // Each row holds diameter, area, Izz, Iyy and GJ. In 2-D the Iyy of 99 and the GJ of 77 are
    // not taken over: Iyy repeats Izz and GJ is 0.
    const double geometry[2][5] = {{24, 452, 16286, 16286, 0}, {18, 254, 5153, 5153, 0}};
    for (int k = 0; k < 2; ++k) {
        const int cols[] = {3, 12, 13, 14, 16};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(sections.GetFloatValue(cols[i], k), geometry[k][i])
                << "section " << k << " column " << cols[i];
    }
    const TGridTable& segments = Nested(*T.PileType, 0, 0);
    ASSERT_EQ(segments.RowCount(), 2);
    // In a segment, columns 0 and 1 are top and bottom, 2 is the section number, and 3 is the
    // modulus, which in the old tables belonged to the whole pile type.
    EXPECT_EQ(segments.GetFloatValue(0, 1), 120.0);
    EXPECT_EQ(segments.GetFloatValue(1, 1), 600.0);
    EXPECT_EQ(segments.GetIntValue(2, 0), 1);
    EXPECT_EQ(segments.GetIntValue(2, 1), 2);
    EXPECT_EQ(segments.GetFloatValue(3, 0), 29000000.0);
    EXPECT_EQ(segments.GetIntValue(4, 0), 2);
    // The second set number of the old section, 3, is not carried over in 2-D; the column holds 1.
    EXPECT_EQ(segments.GetIntValue(5, 0), 1);
    // The only segment of the second type shares section 1 with the first type but keeps its own
    // modulus, 29000001.
    EXPECT_EQ(Nested(*T.PileType, 0, 1).GetIntValue(2, 0), 1);
    EXPECT_EQ(Nested(*T.PileType, 0, 1).GetFloatValue(3, 0), 29000001.0);
    EXPECT_EQ(T.PileType->GetIntValue(1, 1), 51);
    EXPECT_EQ(T.PileType->GetFloatValue(2, 1), 601.0);
    EXPECT_EQ(T.PileType->GetIntValue(3, 1), 2);
}

// The second segment differs from the first only in Iyy, the third only in GJ. GJ counts in both
// passes; Iyy counts only when K2DFLEX is 1.
TEST_F(UpgradeToVersion8, SectionsIn3D) {
    for (int flex : {0, 1}) {
        SCOPED_TRACE(flex);
        SetUp();
        Model->K2D3D = 3;
        Model->K2DFLEX = flex;
        T.PileTypes->SetRowCount(1);
        TGridTable& old = Nested(*T.PileTypes, 0, 0);
        old.SetRowCount(3);
        SetOldSection(old, 0, {0, 10, 24, 452, 16286, 9000, 2, 3, 77});
        SetOldSection(old, 1, {10, 20, 24, 452, 16286, 8000, 2, 3, 77}); // other Iyy
        SetOldSection(old, 2, {20, 30, 24, 452, 16286, 9000, 2, 3, 78}); // other GJ

        Model->ConvertToVersion8();

        // With K2DFLEX 0 the first two segments are equal once Iyy is replaced by Izz, so they
        // share section 1 and the third gets section 2. With 1 all three differ.
        const TGridTable& segments = Nested(*T.PileType, 0, 0);
        // Without K2DFLEX the Iyy of the file is not used: Iyy is Izz.
        const std::vector<int> expectedSections =
            flex ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 1, 2};
        for (int q = 0; q < 3; ++q)
            EXPECT_EQ(segments.GetIntValue(2, q), expectedSections[q]) << "segment " << q;
        EXPECT_EQ(segments.GetIntValue(4, 0), 2);
        // K2DFLEX also decides about the second set number: with 1 it is the section's own, 3;
        // with 0 it repeats the first, 2.
        EXPECT_EQ(segments.GetIntValue(5, 0), flex ? 3 : 2);
        EXPECT_EQ(T.Sections->GetFloatValue(14, 0), flex ? 9000.0 : 16286.0);
        EXPECT_EQ(T.Sections->GetFloatValue(16, 0), 77.0);
    }
}

TEST_F(UpgradeToVersion8, PrintingDepthsOfPyCurves) {
    Model->KPYOP = 1;
    Model->IGP = 3;
    T.PYDepths->SetRowCount(2);
    T.PYDepths->SetFloatValue(0, 0, 12.0);
    T.PYDepths->SetFloatValue(0, 1, 48.0);
    Model->ConvertToVersion8();
    ASSERT_EQ(T.PYDepth2->RowCount(), 2);
    // The single IGP of the model is copied into the row, and the depth moves from column 0 to
    // column 1. The second row is checked, so filling just the first would not pass.
    EXPECT_EQ(T.PYDepth2->GetIntValue(0, 1), 3);
    EXPECT_EQ(T.PYDepth2->GetFloatValue(1, 1), 48.0);
    EXPECT_EQ(Nested(*T.PYDepth2, 2, 1).RowCount(), 1);
}

// Builds the three old soil tables: layers, unit weights by depth and strength by depth. The
// conversion merges them into one property table per new layer, with row 0 for the top of the
// layer and row 1 for its bottom.
class SoilLayersToVersion8 : public UpgradeToVersion8 {
protected:
    // Layers of (soil type, top, bottom, k).
    void Layers(const std::vector<std::vector<double>>& layers) {
        TGridTable& old = *T.SoilLayers;
        old.SetRowCount(static_cast<int>(layers.size()));
        for (int i = 0; i < old.RowCount(); ++i) {
            old.SetIntValue(0, i, static_cast<int>(layers[i][0]));
            for (int col = 1; col <= 3; ++col)
                old.SetFloatValue(col, i, layers[i][col]);
        }
    }
    // Profile rows of (depth, shear strength, friction, e50, side friction,
    // tip resistance, RQD).
    void Strength(const std::vector<std::vector<double>>& rows) {
        // The profile has no link to the layers other than depth. Each inner vector needs seven
        // values, since the loop reads columns 0 to 6 unchecked.
        TGridTable& s = *T.SoilStrength;
        s.SetRowCount(static_cast<int>(rows.size()));
        for (int i = 0; i < s.RowCount(); ++i)
            for (int col = 0; col < 7; ++col)
                s.SetFloatValue(col, i, rows[i][col]);
    }
    // The layer counts from 0 here, although the messages of the conversion count layers from 1.
    double Property(int layer, int col, int row) const {
        return Nested(*T.NewSoilLayer, 3, layer).GetFloatValue(col, row);
    }
};

// Two layers and four rows in each profile: rows 0 and 1 belong to the first layer, rows 2 and 3
// to the second. Depth 120 occurs twice, so a lookup by depth that takes the first match would
// give layer 2 a strength of 11 at its top instead of 300.
TEST_F(SoilLayersToVersion8, TwoProfileRowsPerLayerAreCopiedRowForRow) {
    Layers({{1, 0, 120, 500}, {9, 120, 300, 80000}});
    SetPoints(*T.SoilWeight, {{0, 0.03}, {120, 0.031}, {120, 0.04}, {300, 0.041}});
    Strength({{0, 10, 1, 0.01, 2, 3, 0},
              {120, 11, 2, 0.02, 4, 5, 0},
              {120, 300, 0, 0, 6, 7, 40},
              {300, 310, 0, 0, 8, 9, 50}});

    Model->ConvertToVersion8();

    EXPECT_EQ(Model->NSOILLY, 2);
    ASSERT_EQ(T.NewSoilLayer->RowCount(), 2);
    EXPECT_EQ(T.NewSoilLayer->GetIntValue(0, 1), 9);
    EXPECT_EQ(T.NewSoilLayer->GetFloatValue(1, 1), 120.0);
    EXPECT_EQ(T.NewSoilLayer->GetFloatValue(2, 1), 300.0);
    // Clay: k in column 3, strength as stored.
    EXPECT_EQ(Property(0, 3, 0), 500.0);
    EXPECT_EQ(Property(0, 3, 1), 500.0);
    EXPECT_EQ(Property(0, 0, 0), 0.03);
    EXPECT_EQ(Property(0, 0, 1), 0.031);
    // Strength and friction keep their columns, e50 moves to 5, side friction and tip resistance
    // to 8 and 9, and RQD stays in 6.
    const int targets[] = {1, 2, 5, 8, 9, 6}; // of strength columns 1 to 6
    const double top[] = {10, 1, 0.01, 2, 3, 0};
    const double bottom[] = {11, 2, 0.02, 4, 5, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Property(0, targets[i], 0), top[i]) << "column " << targets[i];
        EXPECT_EQ(Property(0, targets[i], 1), bottom[i]) << "column " << targets[i];
    }
    // Weak rock: the modulus of the rock mass in column 4, twice the shear
    // strength as compressive strength.
    EXPECT_EQ(Property(1, 4, 0), 80000.0);
    // The layer's k went to column 4 for this soil type, so column 3, where clay has it, stays 0.
    EXPECT_EQ(Property(1, 3, 0), 0.0);
    EXPECT_EQ(Property(1, 1, 0), 600.0);
    EXPECT_EQ(Property(1, 1, 1), 620.0);
    EXPECT_EQ(Property(1, 6, 1), 50.0);
    // SOILTYPE ends with the type of the last layer.
    EXPECT_EQ(Model->SOILTYPE, 9);
}

// Five weight rows for three layers cannot be paired off, so each boundary is looked up by depth.
// At 150 the value lies halfway between 0.05 at 50 and 0.07 at 250, which is 0.06; at 200 it is
// 0.065. Boundaries that fall on a profile depth are compared exactly, the interpolated ones with
// a rounding tolerance.
TEST_F(SoilLayersToVersion8, OtherProfilesAreInterpolatedAtTheBoundaries) {
    Layers({{4, 0, 50, 100}, {4, 50, 150, 200}, {4, 150, 200, 300}});
    // The profile steps at the layer boundary 50: at the node both layers
    // take the first row of that depth.
    SetPoints(*T.SoilWeight, {{0, 0.03}, {25, 0.035}, {50, 0.04}, {50, 0.05}, {250, 0.07}});
    Model->ConvertToVersion8();
    EXPECT_EQ(Property(0, 0, 0), 0.03);
    EXPECT_EQ(Property(0, 0, 1), 0.04);
    EXPECT_EQ(Property(1, 0, 0), 0.04);
    EXPECT_DOUBLE_EQ(Property(1, 0, 1), 0.06);
    EXPECT_DOUBLE_EQ(Property(2, 0, 0), 0.06);
    EXPECT_DOUBLE_EQ(Property(2, 0, 1), 0.065);
}

TEST_F(SoilLayersToVersion8, SoilTypeNamingNoPropertiesIsInvalidData) {
    // The values just outside the valid range of 1 to 14 on either side.
    for (int bad : {0, 15}) {
        SCOPED_TRACE(bad);
        SetUp();
        // The first layer is valid, so the message must name layer 2, counted from 1.
        Layers({{1, 0, 120, 500}, {static_cast<double>(bad), 120, 300, 100}});
        try {
            Model->ConvertToVersion8();
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.Message(), "Soil layer 2 has the soil type " + std::to_string(bad) +
                                           ", which does not exist (1 to 14).");
        }
        // A failed conversion must leave no partial result: neither the load case nor the valid
        // first layer has been added.
        EXPECT_EQ(T.LoadCases->RowCount(), 0);
        EXPECT_EQ(T.NewSoilLayer->RowCount(), 0);
    }
}

// xx is the depth asked for; yy is the other end of the interval and tells on which side of xx it
// lies.
struct TInterpolationCase {
    double xx, yy, expected;
};

// Two rows at depth 20 make a step from 2 to 4. Between depths the value is linear: at 15 it is 1
// + 0.5 * (2 - 1) = 1.5, at 30 it is 4 + 0.5 * (8 - 4) = 6. Outside the profile the end value
// holds.
TEST(Interpol2, ValuesAlongTheProfile) {
    TGridTable& profile = *MainTables().SoilWeight;
    profile.SetRowCount(4);
    const double rows[][2] = {{10, 1}, {20, 2}, {20, 4}, {40, 8}};
    for (int i = 0; i < 4; ++i) {
        profile.SetFloatValue(0, i, rows[i][0]);
        profile.SetFloatValue(1, i, rows[i][1]);
    }
    for (const TInterpolationCase& c : std::vector<TInterpolationCase>{
             {5, 10, 1},  // above the profile
             {10, 20, 1}, // at its top
             {50, 40, 8}, // below it
             {40, 30, 8}, // at its bottom
             {15, 20, 1.5},
             {30, 40, 6},
             {20, 10, 2},  // the interval above the node
             {20, 30, 2},  // the interval below: the first row with the depth
             {20, 20, 0}}) // no interval: nothing applies
        EXPECT_EQ(TGroupData::Interpol2(0, 1, c.xx, c.yy, profile), c.expected)
            << "at " << c.xx << " towards " << c.yy;
    // An empty profile gives 0 instead of an error. This also leaves the table, which comes from
    // MainTables and not from a fixture, without rows.
    profile.SetRowCount(0);
    EXPECT_EQ(TGroupData::Interpol2(0, 1, 10, 20, profile), 0.0);
}

// Each non-empty old set becomes two sets, Y and Z; the piles refer to them
// by their new numbers even when an empty set precedes them.
TEST_F(UpgradeToVersion8, DistributedLoadSets3D) {
    Model->K2D3D = 3;
    Model->IW = 1;
    T.PileGroups3D->SetRowCount(4);
    T.Pile3Dxyz->SetRowCount(4);
    // Old set numbers, with 0 for a pile without load. Pile 2 names set 1, which is empty, so it
    // must get no load row either.
    const int setOfPile[] = {2, 1, 0, 3};
    for (int r = 0; r < 4; ++r)
        T.PileGroups3D->SetIntValue(12, r, setOfPile[r]);
    TGridTable& old = *T.DLSetData;
    old.SetRowCount(3);
    Nested(old, 0, 0).SetRowCount(0);
    TGridTable& set2 = Nested(old, 0, 1);
    set2.SetRowCount(2);
    const double rows[][3] = {{0, 5, 6}, {100, 7, 8}};
    for (int i = 0; i < 2; ++i)
        for (int col = 0; col < 3; ++col)
            set2.SetFloatValue(col, i, rows[i][col]);
    TGridTable& set3 = Nested(old, 0, 2);
    set3.SetRowCount(1);
    // Only the Z load is set. The Y profile is all zeros but still becomes a set of its own, so
    // that Y and Z keep consecutive numbers.
    set3.SetFloatValue(2, 0, 9.0);

    Model->ConvertToVersion8();

    EXPECT_EQ(Model->NDLSETS, 4);
    ASSERT_EQ(T.DistLoadDataSet->RowCount(), 4);
    EXPECT_EQ(Points(Nested(*T.DistLoadDataSet, 0, 0)), (TPoints{{0, 5}, {100, 7}}));
    EXPECT_EQ(Points(Nested(*T.DistLoadDataSet, 0, 1)), (TPoints{{0, 6}, {100, 8}}));
    EXPECT_EQ(Points(Nested(*T.DistLoadDataSet, 0, 3)), (TPoints{{0, 9}}));
    const TGridTable& loads = CaseDistLoads();
    ASSERT_EQ(loads.RowCount(), 2);
    EXPECT_EQ(T.LoadCases->GetIntValue(17, 0), 2);
    // Pile 1 (old set 2) and pile 4 (old set 3).
    const int expected[2][3] = {{1, 1, 2}, {4, 3, 4}};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(loads.GetStringValue(2, row), std::to_string(expected[row][0]));
        EXPECT_EQ(loads.GetIntValue(3, row), expected[row][0]);
        EXPECT_EQ(loads.GetIntValue(4, row), 0);
        EXPECT_EQ(loads.GetIntValue(5, row), expected[row][1]);
        EXPECT_EQ(loads.GetIntValue(7, row), expected[row][2]);
        EXPECT_EQ(loads.GetFloatValue(6, row), 1.0);
        EXPECT_EQ(loads.GetFloatValue(8, row), 1.0);
    }
}

} // namespace
