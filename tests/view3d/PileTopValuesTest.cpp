// The values of the pile top results window: the cap's response moved to a
// point, the matrix cells, the pile-head fields and the axial demand curve.

#include "model/GrpData.h"
#include "results/ResultState.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/AxialDemandCurve.h"
#include "view3d/CapMatrixCells.h"
#include "view3d/CapPointTransfer.h"
#include "view3d/PileHeadValues.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// All twelve values differ, so a swapped component or axis shows up in the expected values.
TResultState CapState() {
    TResultState r;
    r.SDisx = 0.5, r.SDisy = 0.25, r.SDisz = -0.125;
    r.SRotx = 0.01, r.SRoty = 0.02, r.SRotz = 0.04;
    r.Forcex = 10, r.Forcey = 20, r.Forcez = 30;
    r.Momentx = 100, r.Momenty = 200, r.Momentz = 300;
    return r;
}

} // namespace

TEST(CapPointTransfer, MovesTheMovementAndTheLoadToThePoint) {
    const TResultState r = CapState();
    // The movement gains rotation x offset and the moment gains force x offset, while rotations
    // and forces stay as they are. For the offset (0, 2, 0), displacement x becomes 0.5 - 2 * 0.04
    // = 0.42 and moment x becomes 100 - 2 * 30 = 40. The y components do not change, since the
    // offset lies along y.
    const TTopValues at = CapValuesAtPoint(r, {0, 2, 0});
    const TTopValues expected = {r.SDisx - 2 * r.SRotz, r.SDisy, r.SDisz + 2 * r.SRotx,
                                 r.SRotx, r.SRoty, r.SRotz, r.Forcex, r.Forcey, r.Forcez,
                                 r.Momentx - 2 * r.Forcez, r.Momenty, r.Momentz + 2 * r.Forcex};
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_DOUBLE_EQ(at[i], expected[i]) << i;
    // One foot up in inches.
    const TTopValues up = CapValuesAtPoint(r, {0, 0, 12});
    // With the offset along z the signs change places: x gains 12 * 0.02, giving 0.74, and y loses
    // 12 * 0.01, giving 0.13. The moments follow the same pattern: 100 + 12 * 20 = 340 and 200 -
    // 12 * 10 = 80.
    EXPECT_DOUBLE_EQ(up[0], r.SDisx + 12 * r.SRoty);
    EXPECT_DOUBLE_EQ(up[1], r.SDisy - 12 * r.SRotx);
    EXPECT_DOUBLE_EQ(up[2], r.SDisz);
    EXPECT_DOUBLE_EQ(up[9], r.Momentx + 12 * r.Forcey);
    EXPECT_DOUBLE_EQ(up[10], r.Momenty - 12 * r.Forcex);
    EXPECT_DOUBLE_EQ(up[11], r.Momentz);
    const TTopValues origin = CapValuesAtPoint(r, {0, 0, 0});
    const TTopValues stored = {r.SDisx,   r.SDisy,   r.SDisz,   r.SRotx,   r.SRoty,
                               r.SRotz,   r.Forcex,  r.Forcey,  r.Forcez,  r.Momentx,
                               r.Momenty, r.Momentz};
    // At the origin the added terms are all zero, so the values can be compared exactly. This also
    // pins the order of the array: displacements, rotations, forces, moments, each as x, y, z.
    EXPECT_EQ(origin, stored);
}

TEST(CapPointTransfer, TheCrossProduct) {
    double x = 0, y = 0, z = 0;
    // The first three arguments are one vector, the next three the other, and the last three
    // receive first x second, here (-3, 6, -3). Swapping the two vectors would flip each sign.
    V1V2V3(1, 2, 3, 4, 5, 6, x, y, z);
    EXPECT_EQ(x, 2 * 6 - 5 * 3);
    EXPECT_EQ(y, 3 * 4 - 6 * 1);
    EXPECT_EQ(z, 1 * 5 - 4 * 2);
}

TEST(CapPointTransfer, AnExpressionBeingTypedIsNotFinished) {
    // What counts is how the text ends: an empty text or a trailing operator is unfinished, while
    // the leading minus of "-2" does no harm. "sqrt2" counts as finished because it ends in a
    // digit.
    const std::pair<const char*, bool> cases[] = {
        {"", false},   {"2*", false},  {"2+", false},   {"2-", false}, {"2/", false},
        {"2^", false}, {"2=", false},  {"2%", false},   {"2&", false}, {"2|", false},
        {"2", true},   {"2*3", true},  {"(2+1)", true}, {"-2", true},  {"sqrt2", true}};
    for (const auto& [text, finished] : cases)
        EXPECT_EQ(CheckLastChar(text), finished) << text;
}

TEST(CapMatrixCells, ValuesAreFixedInTheMiddleRangeAndScientificOutside) {
    // The fixed form with three decimals holds for magnitudes strictly between 0.001 and 100000;
    // both limits themselves, and zero, come out in scientific form. The range goes by the
    // absolute value, so -0.0015 is fixed and rounds to -0.002.
    const std::pair<double, const char*> cases[] = {
        {99999.5, "99999.500"},   {2500000, "2.500E+06"},  {0, "0.000E+00"},
        {123.4567, "123.457"},    {0.001, "1.000E-03"},    {100000, "1.000E+05"},
        {-0.0015, "-0.002"},      {-3.2e-7, "-3.200E-07"}, {0.0011, "0.001"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CapMatrixValueText(value), text) << value;
}

TEST(CapMatrixCells, TheLoadFactorsAreNumberedFromOne) {
    TResultState r;
    r.nfactors = 2;
    r.factorstiff[0] = 0.5;
    r.factorstiff[1] = 1;
    EXPECT_EQ(LoadFactorItems(r), (std::vector<std::string>{"0.5 (1)", "1 (2)"}));
    // The count bounds the list, not the array: the two factors are still stored, yet no item may
    // appear.
    r.nfactors = 0;
    EXPECT_TRUE(LoadFactorItems(r).empty());
}

TEST(CapMatrixCells, TheUnitsOfEachEntry) {
    TResultState r;
    r.nfactors = 1;
    // The two flags mark the flexibility and the stiffness matrix as present; without its flag a
    // matrix gives blank cells.
    r.itypeflexi = 1;
    r.itypestiff = 1;
    TCapMatrixChoice c;
    // Factor is an index from 0, although the list of factors shows numbers from 1.
    c.Factor = 0;
    c.Units = true;
    c.TwoD = true;
    c.SI = true;
    auto cells = CapMatrixCells(r, c);
    // Three components in 2-D plus one heading row and one heading column make 4 by 4; the full
    // matrix gives 7 by 7.
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_EQ(cells[0].size(), 4u);
    // Rows stand for the load and columns for the movement. Row 1 is a force and column 3 the
    // rotation, hence rad/kN; row 3 is the moment and column 1 a displacement, hence m/m-kN.
    EXPECT_EQ(cells[1][3], "rad/kN");
    EXPECT_EQ(cells[3][3], "rad/m-kN");
    EXPECT_EQ(cells[2][1], "m/kN");
    EXPECT_EQ(cells[3][1], "m/m-kN");
    EXPECT_EQ(cells[0][2], "2");
    EXPECT_EQ(cells[3][0], "3");
    EXPECT_EQ(cells[0][0], "");
    c.Kind = TCapMatrixKind::Stiffness;
    cells = CapMatrixCells(r, c);
    // Stiffness is load over movement with the same rows and columns. A moment over a
    // displacement, kN-m/m, is shown shortened to kN.
    EXPECT_EQ(cells[1][1], "kN/m");
    EXPECT_EQ(cells[2][3], "kN/rad");
    EXPECT_EQ(cells[3][2], "kN");
    EXPECT_EQ(cells[3][3], "kN-m/rad");
    c.TwoD = false;
    c.SI = false;
    c.Kips = true;
    cells = CapMatrixCells(r, c);
    ASSERT_EQ(cells.size(), 7u);
    // In 3-D, rows and columns 1 to 3 are displacements or forces and 4 to 6 rotations or moments,
    // so the units change between 3 and 4.
    EXPECT_EQ(cells[3][3], "kip/in");
    EXPECT_EQ(cells[3][4], "kip/rad");
    EXPECT_EQ(cells[4][3], "kip");
    EXPECT_EQ(cells[6][6], "kip-in/rad");
    c.Kind = TCapMatrixKind::Flexibility;
    c.Kips = false;
    cells = CapMatrixCells(r, c);
    EXPECT_EQ(cells[1][1], "in/lb");
    EXPECT_EQ(cells[1][6], "rad/lb");
    EXPECT_EQ(cells[5][2], "in/in-lb");
    EXPECT_EQ(cells[4][4], "rad/in-lb");
}

// A matrix that was not read, or a factor outside the list, shows nothing:
// the arrays are never read beyond what the results hold.
TEST(CapMatrixCells, NothingWithoutTheMatrixOrItsFactor) {
    TResultState r;
    r.nfactors = 2;
    r.itypeflexi = 1;
    // The indices are factor, row and column from 0. Entry [1][0][2] therefore belongs to the
    // second factor and shows in cell [1][3], one further each way because of the headings.
    r.CapFlexibility[1][0][2] = 2500000;
    TCapMatrixChoice c;
    c.Factor = 1;
    EXPECT_EQ(CapMatrixCells(r, c)[1][3], "2.500E+06");
    EXPECT_EQ(CapMatrixCells(r, c)[2][2], "0.000E+00");
    // Looks at the heading cells too, so a table that shows its numbers but no values does not
    // pass as empty.
    const auto empty = [&](const TCapMatrixChoice& choice) {
        for (const auto& row : CapMatrixCells(r, choice))
            for (const std::string& cell : row)
                if (!cell.empty())
                    return false;
        return true;
    };
    c.Kind = TCapMatrixKind::Stiffness;
    EXPECT_TRUE(empty(c));
    c.Kind = TCapMatrixKind::Flexibility;
    // With two factors only 0 and 1 are valid; 2 is the first index past the list.
    for (int factor : {-1, 2, 10, 50}) {
        c.Factor = factor;
        EXPECT_TRUE(empty(c)) << factor;
    }
    // A count of 40 lets factor 12 pass a check against nfactors alone, so a further bound has to
    // blank the cells.
    r.nfactors = 40;
    c.Factor = 12;
    EXPECT_TRUE(empty(c));
}

namespace {

// Gives each test fresh group data and empty tables. The tables come from MainTables() and outlive
// a test, so rows left by one test would be read by the next unless SetUp clears them.
class PileTopTables : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        for (TGridTable* table : std::initializer_list<TGridTable*>{T.PileGroup2D, T.PileGroup3D, T.Pile2DXY, T.Pile3Dxyzt,
                                  T.PileDispl, T.PileForces, T.PileDispGlobal,
                                  T.PIleForcesGlobal, T.LDSetData1})
            table->SetRowCount(0);
    }
    void TearDown() override {
        // The switch back goes through GroupData, so it has to come before the reset.
        if (GroupData->SIUnits())
            GroupData->SetSIUnits(false);
        GroupData.reset();
    }
    // Row `row` of a head table: base + column.
    static void FillRow(TGridTable& table, int row, double base) {
        // Rows are only ever added: filling row 1 of an empty table also creates row 0, which
        // stays unfilled. With base 20, column 3 of the filled row holds 23.
        table.SetRowCount(std::max(table.RowCount(), row + 1));
        for (int c = 0; c < table.ColCount(); ++c)
            table.SetFloatValue(c, row, base + c);
    }
    // Sets are numbered from 1, so set 2 lives in row 1. Each row of the set table holds a curve
    // table of its own in column 0, and the row has to exist before that table can be fetched. A
    // point is given as displacement, then load.
    void SetCurve(int set, const std::vector<std::pair<double, double>>& points) {
        TGridTable& sets = *T.LDSetData1;
        sets.SetRowCount(std::max(sets.RowCount(), set));
        TGridTable& curve = *sets.GetDataValue(0, set - 1);
        curve.SetRowCount(static_cast<int>(points.size()));
        for (int p = 0; p < curve.RowCount(); ++p) {
            curve.SetFloatValue(0, p, points[static_cast<std::size_t>(p)].first);
            curve.SetFloatValue(1, p, points[static_cast<std::size_t>(p)].second);
        }
    }

    TMainTables& T = MainTables();
};

} // namespace

TEST_F(PileTopTables, ThreeDHeadsFillEveryField) {
    FillRow(*T.PileDispl, 1, 10);
    FillRow(*T.PileForces, 1, 20);
    FillRow(*T.PileDispGlobal, 1, 30);
    FillRow(*T.PIleForcesGlobal, 1, 40);
    // The third argument picks the global tables and the fourth the 2-D layout. The four bases
    // tell the sources apart: field 8 is 22 from the local forces and 42 from the global ones.
    const TTopFields local = PileHeadValues(T, 1, false, false);
    const TTopFields global = PileHeadValues(T, 1, true, false);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(local[i], 10.0 + i);
        EXPECT_EQ(local[6 + i], 20.0 + i);
        EXPECT_EQ(global[i], 30.0 + i);
        EXPECT_EQ(global[6 + i], 40.0 + i);
    }
    // A row the tables do not hold.
    for (const auto& field : PileHeadValues(T, 2, false, false))
        EXPECT_FALSE(field);
}

// The 2-D tables hold axial, lateral and rotation in columns 0 to 2: the
// rotation is the z rotation, never the z displacement.
TEST_F(PileTopTables, TwoDHeadsFillTheirThreeComponents) {
    FillRow(*T.PileDispl, 0, 10);
    FillRow(*T.PileForces, 0, 20);
    const TTopFields v = PileHeadValues(T, 0, false, true);
    EXPECT_EQ(v[0], 10.0);
    EXPECT_EQ(v[1], 11.0);
    // Column 2 lands in field 5, after the gap left by the components a 2-D pile lacks; in the
    // force half it lands in 6 + 5 = 11.
    EXPECT_EQ(v[5], 12.0);
    EXPECT_EQ(v[6], 20.0);
    EXPECT_EQ(v[7], 21.0);
    EXPECT_EQ(v[11], 22.0);
    // Components without a 2-D counterpart stay unset, so that they can be told from a computed
    // zero.
    for (int empty : {2, 3, 4, 8, 9, 10})
        EXPECT_FALSE(v[static_cast<std::size_t>(empty)]) << empty;
}

TEST_F(PileTopTables, HeadCoordinatesAsStored) {
    T.Pile2DXY->SetRowCount(1);
    T.Pile2DXY->SetFloatValue(0, 0, 1.5);
    T.Pile2DXY->SetFloatValue(1, 0, -2.5);
    // The 2-D table has no z, so the third coordinate is filled with 0.
    EXPECT_EQ(PileHeadCoordinates(T, 0, true), (std::array<double, 3>{1.5, -2.5, 0}));
    T.Pile3Dxyzt->SetRowCount(2);
    T.Pile3Dxyzt->SetFloatValue(0, 1, 3);
    T.Pile3Dxyzt->SetFloatValue(1, 1, 4);
    T.Pile3Dxyzt->SetFloatValue(2, 1, 5);
    EXPECT_EQ(PileHeadCoordinates(T, 1, false), (std::array<double, 3>{3, 4, 5}));
    // Two rows exist, so 2 is the first row outside. A bad row gives no value at all, not the
    // origin, which would be a valid position.
    EXPECT_FALSE(PileHeadCoordinates(T, 2, false));
    EXPECT_FALSE(PileHeadCoordinates(T, -1, true));
}

TEST_F(PileTopTables, UserCurvesInKipsScaledByThePilesFactor) {
    // 3 selects the 3-D pile table and 2 the 2-D one. KAX turns on the user curves and RFAL the
    // pile's load factor.
    GroupData->K2D3D = 3;
    GroupData->UseKipsLoading = 1;
    GroupData->KAX = 1;
    GroupData->RFAL = 1;
    T.PileGroup3D->SetRowCount(1);
    // Column 4 holds the number of the user set, counted from 1, and column 12 the load factor of
    // this pile.
    T.PileGroup3D->SetIntValue(4, 0, 2);
    T.PileGroup3D->SetFloatValue(12, 0, 0.8);
    // Set 1 has different points, so a set number taken as an index from 0 could not pass.
    SetCurve(1, {{0, 0}, {1, 1000}, {2, 2000}});
    SetCurve(2, {{0, 0}, {0.5, 50000}, {1.5, 100000}});
    const TResultState r;
    const TAxialDemandCurve curve = AxialDemandCurve(*GroupData, T, r, 0);
    EXPECT_TRUE(curve.Exists);
    // The curve comes back as load first, then displacement, the reverse of the stored columns.
    // The second point is 50000 / 1000 * 0.8 = 40 at 0.5 and the third 80 at 1.5.
    const std::vector<std::pair<double, double>> expected = {
        {0, 0}, {50000 / 1000.0 * 0.8, 0.5}, {100000 / 1000.0 * 0.8, 1.5}};
    ASSERT_EQ(curve.Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(curve.Points[i].first, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(curve.Points[i].second, expected[i].second) << i;
    }
    // Without RFAL the loads are unscaled; in pounds not divided.
    GroupData->RFAL = 0;
    EXPECT_DOUBLE_EQ(AxialDemandCurve(*GroupData, T, r, 0).Points[1].first, 50.0);
    GroupData->UseKipsLoading = 0;
    EXPECT_DOUBLE_EQ(AxialDemandCurve(*GroupData, T, r, 0).Points[1].first, 50000.0);
    // A set beyond the rows of the curve table.
    T.PileGroup3D->SetIntValue(4, 0, 3);
    // Only two sets are stored, so set 3 has no row. Exists is what tells a caller to show the
    // message instead of a chart.
    const TAxialDemandCurve none = AxialDemandCurve(*GroupData, T, r, 0);
    EXPECT_FALSE(none.Exists);
    EXPECT_TRUE(none.Points.empty());
    EXPECT_EQ(NoAxialDemandText(1), "No axial load-displacement curve for pile 1");
}

TEST_F(PileTopTables, GeneratedCurvesWithoutUserCurves) {
    GroupData->K2D3D = 2;
    GroupData->KAX = 0;
    GroupData->RFAL = 1;
    T.PileGroup2D->SetRowCount(2);
    T.PileGroup2D->SetIntValue(4, 1, 1); // a user set, not used with KAX 0
    // The 2-D table keeps the factor in column 9 and the generated set's number in column 12, the
    // column that holds the factor in the 3-D table.
    T.PileGroup2D->SetFloatValue(9, 1, 0.8);
    T.PileGroup2D->SetIntValue(12, 1, 2);
    TResultState r;
    // Set number 2 refers to index 1. Only that entry is filled, so reading index 0 or 2 by
    // mistake would not give these points.
    r.GeneratedLD.resize(2);
    for (int p = 0; p < kGeneratedLDPoints; ++p)
        r.GeneratedLD[1][static_cast<std::size_t>(p)] = {100.0 * p, 0.01 * p};
    const TAxialDemandCurve curve = AxialDemandCurve(*GroupData, T, r, 1);
    EXPECT_TRUE(curve.Exists);
    ASSERT_EQ(curve.Points.size(), 19u);
    for (std::size_t p = 0; p < 19; ++p) {
        // Generated points are already stored as load, then displacement, and only the load is
        // scaled: point 3 is 300 * 0.8 = 240 at 0.03.
        EXPECT_DOUBLE_EQ(curve.Points[p].first, 100.0 * p * 0.8);
        EXPECT_DOUBLE_EQ(curve.Points[p].second, 0.01 * p);
    }
    // With two generated sets the valid numbers are 1 and 2, so 0 and 3 are the nearest ones
    // outside on either side.
    for (int set : {0, 3, -1}) {
        T.PileGroup2D->SetIntValue(12, 1, set);
        EXPECT_FALSE(AxialDemandCurve(*GroupData, T, r, 1).Exists) << set;
    }
    // A row the pile table does not hold.
    EXPECT_FALSE(AxialDemandCurve(*GroupData, T, r, 2).Exists);
    EXPECT_FALSE(AxialDemandCurve(*GroupData, T, r, -1).Exists);
}

TEST_F(PileTopTables, TheChartsTitlesFollowTheUnits) {
    using T2 = std::pair<std::string, std::string>;
    EXPECT_EQ(AxialDemandTitles(*GroupData), (T2{"Axial Force (lb)", "Displacement(in)"}));
    GroupData->UseKipsLoading = 1;
    EXPECT_EQ(AxialDemandTitles(*GroupData), (T2{"Axial Force (kips)", "Displacement(in)"}));
    // UseKipsLoading is still 1 here, which shows that SI units take precedence over kips.
    GroupData->SetSIUnits(true);
    EXPECT_EQ(AxialDemandTitles(*GroupData), (T2{"Axial Force (kN)", "Displacement(m)"}));
}
