/*
 * Checks the conversion between a 2-D layout of sub-groups and a 3-D layout of single piles, in
 * both directions. The fixture's helpers fill the main tables, Convert2Dto3D or Convert3Dto2D runs
 * on them, and the tests read the resulting layout and the pile counts in GroupData. A layout
 * table and its heads table belong together row by row, so the helpers size both at once. The main
 * tables outlive a test while GroupData is created anew, so leftover rows have to be expected.
 */
#include "app/PileLayoutConversion.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

class PileLayoutConversion : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    // One 2-D sub-group: number of piles, spacing and head Y.
    void AddSubGroup(int piles, double spacing, double y) {
        // The row goes after whatever the table already holds, so the row count must be set to 0
        // before the first sub-group of a test.
        const int row = Subs.RowCount();
        Subs.SetRowCount(row + 1);
        Heads2D.SetRowCount(row + 1);
        Subs.SetIntValue(1, row, piles);
        Subs.SetFloatValue(6, row, spacing);
        Heads2D.SetFloatValue(1, row, y);
    }

    // Pile property 1 with one segment per section (section k+1 in segment
    // k) of the given Young moduli; no sub-groups yet.
    void OnePropertyOfSections(std::initializer_list<double> moduli) {
        TGridTable& types = *MainTables().PileType;
        types.SetRowCount(1);
        TGridTable& segments = *types.GetDataValue(0, 0);
        segments.SetRowCount(static_cast<int>(moduli.size()));
        int row = 0;
        for (double modulus : moduli) {
            // Section numbers count from 1 and rows from 0: the first segment names section 1,
            // which is row 0 of the Sections table.
            segments.SetIntValue(2, row, row + 1);
            segments.SetFloatValue(3, row, modulus);
            ++row;
        }
        Subs.SetRowCount(0);
    }

    // 3-D piles at heads (Y, Z).
    void SetPiles(std::initializer_list<std::pair<double, double>> heads) {
        const int count = static_cast<int>(heads.size());
        Piles.SetRowCount(count);
        Heads3D.SetRowCount(count);
        int row = 0;
        for (const auto& [y, z] : heads) {
            Heads3D.SetFloatValue(1, row, y);
            Heads3D.SetFloatValue(2, row, z);
            ++row;
        }
    }

    std::vector<double> Column(const TGridTable& table, int column) const {
        std::vector<double> values;
        for (int row = 0; row < table.RowCount(); ++row)
            values.push_back(table.GetFloatValue(column, row));
        return values;
    }

    TGridTable& Subs = *MainTables().PileGroup2D;
    TGridTable& Heads2D = *MainTables().Pile2DXY;
    TGridTable& Piles = *MainTables().PileGroup3D;
    TGridTable& Heads3D = *MainTables().Pile3Dxyzt;
};

TEST_F(PileLayoutConversion, SubGroupPilesAreLaidAlongZCentredOnTheHead) {
    Subs.SetRowCount(0);
    AddSubGroup(3, 10.0, 1.0);
    AddSubGroup(4, 3.0, 5.0);
    AddSubGroup(0, 2.0, 9.0);
    // The piles spread evenly about Z = 0: three at 10 give -10, 0 and 10, and four at 3 start at
    // -(4 - 1) * 3 / 2 = -4.5. The third sub-group has no piles and adds no rows, so the total is
    // 3 + 4 + 0 = 7.
    Convert2Dto3D();
    ASSERT_EQ(Piles.RowCount(), 7);
    EXPECT_EQ(Column(Heads3D, 2), (std::vector<double>{-10, 0, 10, -4.5, -1.5, 1.5, 4.5}));
    EXPECT_EQ(Column(Heads3D, 1), (std::vector<double>{1, 1, 1, 5, 5, 5, 5}));
    EXPECT_EQ(GroupData->NPILEST, 7);
}

TEST_F(PileLayoutConversion, EachPileTakesItsSubGroupsProperties) {
    Subs.SetRowCount(0);
    AddSubGroup(2, 4.0, 0.0);
    Subs.SetIntValue(0, 0, 2); // fixed
    Subs.SetIntValue(2, 0, 3);
    Subs.SetIntValue(3, 0, -2);
    Subs.SetIntValue(4, 0, 4);
    Subs.SetFloatValue(5, 0, 1.5e6);
    Subs.SetFloatValue(7, 0, 0.7);
    Subs.SetFloatValue(8, 0, 0.8);
    Subs.SetFloatValue(9, 0, 0.9);
    Subs.SetIntValue(10, 0, 6);
    Heads2D.SetFloatValue(0, 0, -1.0);
    Heads2D.SetFloatValue(2, 0, 15.0); // batter
    Heads2D.SetFloatValue(3, 0, 2.5);  // ground
    // This row stands for an earlier layout. Its torque set and status must not survive, so
    // columns 5 and 15 are expected to be 0 afterwards.
    Piles.SetRowCount(1);
    Piles.SetIntValue(5, 0, 9);  // an old torque set
    Piles.SetIntValue(15, 0, 1); // an old status

    Convert2Dto3D();

    ASSERT_EQ(Piles.RowCount(), 2);
    for (int pile = 0; pile < 2; ++pile) {
        SCOPED_TRACE(pile);
        // Each pair is a column and its value. One sub-group value can fill two pile columns: the
        // 2 for fixed goes to columns 0 and 1, the 6 to 13 and 14, and among the reals 1.5e6 goes
        // to 6 and 7, 0.7 to 8 and 10, and 0.8 to 9 and 11.
        const int ints[][2] = {{0, 2}, {1, 2},  {2, 3},  {3, -2}, {4, 4},
                               {5, 0}, {13, 6}, {14, 6}, {15, 0}};
        for (const auto& [column, value] : ints)
            EXPECT_EQ(Piles.GetIntValue(column, pile), value) << column;
        const double reals[][2] = {{6, 1.5e6}, {7, 1.5e6}, {8, 0.7}, {10, 0.7},
                                   {9, 0.8},   {11, 0.8},  {12, 0.9}};
        for (const auto& [column, value] : reals)
            EXPECT_EQ(Piles.GetFloatValue(static_cast<int>(column), pile), value) << column;
        // The batter of 15 becomes the angle 90 - 15 = 75. Column 2 is left out because it differs
        // between the piles: at a spacing of 4 they stand at -2 and 2.
        const double heads[][2] = {{0, -1.0}, {3, 0.0}, {4, 75.0}, {5, 0.0}, {6, 2.5}};
        for (const auto& [column, value] : heads)
            EXPECT_EQ(Heads3D.GetFloatValue(static_cast<int>(column), pile), value) << column;
    }
}

TEST_F(PileLayoutConversion, SectionsGetTorsionAndASubGroupWithoutSpacingTwoDiameters) {
    TGridTable& sections = *MainTables().Sections;
    sections.SetRowCount(2);
    sections.SetFloatValue(3, 0, 24.0); // diameter, inches
    sections.SetFloatValue(13, 0, 100.0);
    sections.SetFloatValue(3, 1, 36.0);
    sections.SetFloatValue(13, 1, 200.0);
    sections.SetIntValue(20, 1, 1); // tapered
    sections.SetFloatValue(31, 1, 50.0);
    OnePropertyOfSections({1000.0, 2000.0});
    // A spacing of 0 means that none was entered, so it has to come from the diameters of the
    // sections that property 1 uses.
    AddSubGroup(2, 0.0, 0.0);
    Subs.SetIntValue(2, 0, 1);

    Convert2Dto3D();

    // The polar moment is twice the bending inertia, 2 * 100 = 200, and GJ is 0.8 times modulus
    // times inertia. The modulus comes from the segment that names the section, so the section
    // table alone is not enough.
    EXPECT_EQ(sections.GetFloatValue(15, 0), 200.0);
    EXPECT_EQ(sections.GetFloatValue(16, 0), 0.8 * 1000.0 * 100.0);
    EXPECT_EQ(sections.GetFloatValue(15, 1), 400.0);
    // A tapered section has a second inertia in column 31, and the same rules apply to it: 2 * 50
    // = 100 in column 33 and 0.8 * 2000 * 50 = 80000 in column 34.
    EXPECT_EQ(sections.GetFloatValue(33, 1), 100.0);
    EXPECT_EQ(sections.GetFloatValue(34, 1), 0.8 * 2000.0 * 50.0);
    // Twice 36 in is 6 ft.
    EXPECT_EQ(Column(Heads3D, 2), (std::vector<double>{-3.0, 3.0}));
}

// Entered torsion properties (an H-pile's, say) stay; only missing ones are
// derived from the bending ones.
TEST_F(PileLayoutConversion, EnteredTorsionPropertiesStay) {
    TGridTable& sections = *MainTables().Sections;
    // The table is shared between tests, so its old rows are dropped before two are made. A
    // torsion value left in them would count as entered.
    sections.SetRowCount(0);
    sections.SetRowCount(2);
    for (int row : {0, 1})
        sections.SetFloatValue(13, row, 100.0);
    sections.SetFloatValue(15, 0, 12.5); // polar moment entered
    sections.SetFloatValue(16, 1, 7.0);  // GJ entered
    OnePropertyOfSections({1000.0, 1000.0});
    AddSubGroup(1, 5.0, 0.0);
    Subs.SetIntValue(2, 0, 1);

    Convert2Dto3D();

    // Each row has one value entered and the other missing. Row 0 keeps 12.5 and gets GJ = 0.8 *
    // 1000 * 100 = 80000, which does not depend on the entered polar moment; row 1 gets 2 * 100 =
    // 200 and keeps 7.
    EXPECT_EQ(sections.GetFloatValue(15, 0), 12.5);
    EXPECT_EQ(sections.GetFloatValue(16, 0), 0.8 * 1000.0 * 100.0);
    EXPECT_EQ(sections.GetFloatValue(15, 1), 200.0);
    EXPECT_EQ(sections.GetFloatValue(16, 1), 7.0);
}

TEST_F(PileLayoutConversion, MorePilesThanTheLayoutHoldsAreRefused) {
    Subs.SetRowCount(0);
    for (int i = 0; i < 26; ++i)
        AddSubGroup(100, 1.0, i);
    // The sub-groups ask for 26 * 100 = 2600 piles. The three rows set here must still be there
    // after the exception, so the total has to be checked before the table is resized.
    Piles.SetRowCount(3);
    EXPECT_THROW(Convert2Dto3D(), ELayoutConversionError);
    EXPECT_EQ(Piles.RowCount(), 3);
}

TEST_F(PileLayoutConversion, PilesOfOneRowFormASubGroup) {
    SetPiles({{0, -3}, {0, 3}, {5, -3}, {5, 3}});
    // More rows than the two that result, so the conversion has to shrink the table as well as
    // fill it.
    Subs.SetRowCount(4);
    Convert3Dto2D();
    ASSERT_EQ(Subs.RowCount(), 2);
    ASSERT_EQ(Heads2D.RowCount(), 2);
    EXPECT_EQ(Subs.GetIntValue(1, 0), 2);
    EXPECT_EQ(Subs.GetIntValue(1, 1), 2);
    EXPECT_EQ(Column(Subs, 6), (std::vector<double>{6.0, 6.0}));
    EXPECT_EQ(Column(Heads2D, 1), (std::vector<double>{0.0, 5.0}));
    EXPECT_EQ(Piles.RowCount(), 4); // the 3-D layout stays
    EXPECT_EQ(GroupData->NPILESG, 2);
}

TEST_F(PileLayoutConversion, PilesWithinTheToleranceJoinTheFirstPilesSubGroup) {
    GroupData->TOLFD = 0.01;
    // With a tolerance of 0.01 around the first pile's Y of 2.0, the piles at 2.005 and 1.995 join
    // it, although the pile at 7.0 stands between them in the table. The one at 2.02 is 0.02 away
    // and opens a third sub-group.
    SetPiles({{2.0, 1.0}, {7.0, 0.0}, {2.005, 4.0}, {1.995, -1.0}, {2.02, 9.0}});
    Convert3Dto2D();
    ASSERT_EQ(Subs.RowCount(), 3);
    EXPECT_EQ(Subs.GetIntValue(1, 0), 3);
    // The spacing is the extent in Z over the number of gaps: from -1 to 4 with two gaps is 2.5,
    // even though the piles at -1, 1 and 4 are not evenly spaced. A single pile has no gap and
    // gets 0.
    EXPECT_EQ(Subs.GetFloatValue(6, 0), (4.0 - -1.0) / 2);
    EXPECT_EQ(Subs.GetIntValue(1, 1), 1);
    EXPECT_EQ(Subs.GetFloatValue(6, 1), 0.0);
    EXPECT_EQ(Column(Heads2D, 1), (std::vector<double>{2.0, 7.0, 2.02}));
}

// Every pile is in exactly one sub-group, also where the tolerance would let
// a pile near two first piles join both.
TEST_F(PileLayoutConversion, NoPileIsCountedTwice) {
    GroupData->TOLFD = 1.0;
    // The pile at 0.6 is within 1.0 of both others, which are 1.2 apart and so start two
    // sub-groups. Counted in both, it would make the sum below 4 instead of 3.
    SetPiles({{0.0, 0.0}, {1.2, 0.0}, {0.6, 0.0}});
    Convert3Dto2D();
    ASSERT_EQ(Subs.RowCount(), 2);
    EXPECT_EQ(Subs.GetIntValue(1, 0) + Subs.GetIntValue(1, 1), 3);
}

TEST_F(PileLayoutConversion, ASubGroupTakesItsFirstPilesProperties) {
    SetPiles({{0, 0}, {0, 2}});
    Piles.SetIntValue(0, 0, 3);
    Piles.SetIntValue(1, 0, 1);
    Piles.SetIntValue(2, 0, 4);
    Piles.SetIntValue(3, 0, 5);
    Piles.SetIntValue(4, 0, 6);
    Piles.SetIntValue(13, 0, 7);
    Piles.SetFloatValue(6, 0, 11.0);
    Piles.SetFloatValue(8, 0, 0.5);
    Piles.SetFloatValue(9, 0, 0.6);
    Piles.SetFloatValue(12, 0, 0.4);
    Heads3D.SetFloatValue(0, 0, -2.0);
    Heads3D.SetFloatValue(4, 0, 80.0);
    Heads3D.SetFloatValue(6, 0, 1.5);
    Piles.SetIntValue(2, 1, 9); // the second pile's own property is not taken

    Convert3Dto2D();

    ASSERT_EQ(Subs.RowCount(), 1);
    // Column 1 is the number of piles and column 6 of the reals the spacing, 2 between Z = 0 and Z
    // = 2. The other values come from pile 0.
    const int ints[][2] = {{0, 3}, {1, 2}, {2, 4}, {3, 5}, {4, 6}, {10, 7}};
    for (const auto& [column, value] : ints)
        EXPECT_EQ(Subs.GetIntValue(column, 0), value) << column;
    const double reals[][2] = {{5, 11.0}, {6, 2.0}, {7, 0.5}, {8, 0.6}, {9, 0.4}};
    for (const auto& [column, value] : reals)
        EXPECT_EQ(Subs.GetFloatValue(static_cast<int>(column), 0), value) << column;
    EXPECT_EQ(Heads2D.GetFloatValue(0, 0), -2.0);
    // The angle of 80 turns back into a batter of 90 - 80 = 10.
    EXPECT_EQ(Heads2D.GetFloatValue(2, 0), 10.0);
    EXPECT_EQ(Heads2D.GetFloatValue(3, 0), 1.5);
}

TEST_F(PileLayoutConversion, NothingWithoutPiles) {
    Subs.SetRowCount(0);
    // An empty source leaves the target as it was instead of emptying it: the five piles stay
    // here, and the three sub-groups stay in the other direction.
    Piles.SetRowCount(5);
    Convert2Dto3D();
    EXPECT_EQ(Piles.RowCount(), 5);
    Piles.SetRowCount(0);
    Subs.SetRowCount(3);
    Convert3Dto2D();
    EXPECT_EQ(Subs.RowCount(), 3);
}

} // namespace
