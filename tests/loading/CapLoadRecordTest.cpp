/*
 * Checks the conversion of a load case's concentrated loads into a one-row record and back. The
 * tests fill the tables nested in LoadCases, run a conversion on a 1-based case number and read
 * the same tables again. GetEquivLoadCaseValues reduces the loads to their resultant;
 * GetLoadCaseValuesEquiv turns the record's forces into a single load. Load rows and records hold
 * the six components in the same order, so values compare index by index.
 */
#include "loading/CapLoadRecord.h"

#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fx, Fy, Mz, Fz, My, Mx, then X, Y, Z.
using TLoadRow = std::array<double, 9>;
// Per component X, Y, RZ, Z, RY, RX: kind and force; then the point.
struct TRecord {
    // 1 marks a component as a force; 0 marks a specified displacement, and its entry in Forces
    // then has no effect.
    std::array<int, 6> Kinds{};
    std::array<double, 6> Displacements{};
    std::array<double, 6> Forces{};
    std::array<double, 3> Point{};
};

class CapLoadRecord : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        Cases.SetRowCount(2);
    }

    void SetLoads(int nc, const std::vector<TLoadRow>& rows) {
        TGridTable& loads = CaseTable(nc, CaseCol::ConcLoadNumber, CaseCol::ConcLoads,
                                      static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            for (int column = 0; column < 9; ++column)
                loads.SetFloatValue(column, row, rows[row][column]);
    }
    std::vector<TLoadRow> Loads(int nc) const {
        const TGridTable& loads = *Cases.GetDataValue(CaseCol::ConcLoads, nc - 1);
        std::vector<TLoadRow> rows(loads.RowCount());
        for (int row = 0; row < loads.RowCount(); ++row)
            for (int column = 0; column < 9; ++column)
                rows[row][column] = loads.GetFloatValue(column, row);
        return rows;
    }
    TGridTable& RecordTable(int nc) { return *Cases.GetDataValue(CaseCol::DispLoads, nc - 1); }
    void SetRecord(int nc, const TRecord& r) {
        TGridTable& record = RecordTable(nc);
        record.SetRowCount(1);
        for (int c = 0; c < 6; ++c) {
            record.SetIntValue(c, 0, r.Kinds[c]);
            // Displacement and force alternate from column 6 on: RZ (c = 2) has them in columns 10
            // and 11, and RX (c = 5) in 16 and 17, just before the point in 18 to 20.
            record.SetFloatValue(6 + 2 * c, 0, r.Displacements[c]);
            record.SetFloatValue(7 + 2 * c, 0, r.Forces[c]);
        }
        for (int d = 0; d < 3; ++d)
            record.SetFloatValue(18 + d, 0, r.Point[d]);
    }
    // Reads row 0, so the record table must have a row before this is called.
    TRecord Record(int nc) {
        const TGridTable& record = RecordTable(nc);
        TRecord r;
        for (int c = 0; c < 6; ++c) {
            r.Kinds[c] = record.GetIntValue(c, 0);
            r.Displacements[c] = record.GetFloatValue(6 + 2 * c, 0);
            r.Forces[c] = record.GetFloatValue(7 + 2 * c, 0);
        }
        for (int d = 0; d < 3; ++d)
            r.Point[d] = record.GetFloatValue(18 + d, 0);
        return r;
    }

    std::unique_ptr<TGroupData> Model;
    TGridTable& Cases = *MainTables().LoadCases;
};

struct TResultantCase {
    std::string Name;
    bool SIUnits;
    std::vector<TLoadRow> Loads;
    std::array<double, 6> Forces;
    std::array<double, 3> Point;
};

class CapLoadRecordResultant : public CapLoadRecord,
                                   public ::testing::WithParamInterface<TResultantCase> {};

// A single load keeps its point and gains no moment. Several loads are moved to the origin: forces
// add up, and each load adds X*Fy - Y*Fx to Mz, Z*Fx - X*Fz to My and Y*Fz - Z*Fy to Mx. In SI, a
// force of 10 in Y at X = 3 gives Mz = 30; otherwise the arm counts in inches, 3 * 12 * 10 = 360.
TEST_P(CapLoadRecordResultant, RecordHoldsTheResultantAsSixForces) {
    const TResultantCase& c = GetParam();
    SetLoads(2, c.Loads);
    // A record that specified displacements before.
    SetRecord(2, {{0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}, {9, 9, 9, 9, 9, 9}, {7, 7, 7}});
    GetEquivLoadCaseValues(Cases, 2, c.SIUnits);
    const TRecord r = Record(2);
    EXPECT_EQ(r.Kinds, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.Displacements, (std::array<double, 6>{}));
    // The forces are compared within a few units in the last place, since moments come from
    // products and sums; the cleared displacements and the point must match exactly.
    for (int d = 0; d < 6; ++d)
        EXPECT_DOUBLE_EQ(r.Forces[d], c.Forces[d]) << "component " << d;
    EXPECT_EQ(r.Point, c.Point);
    // The loads stay.
    EXPECT_EQ(Loads(2), c.Loads);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, CapLoadRecordResultant,
    ::testing::Values(TResultantCase{"OneLoadAtItsOwnPoint",
                                     false,
                                     {{0, 10, 0, 0, 0, 0, 5, 0, 0}},
                                     {0, 10, 0, 0, 0, 0},
                                     {5, 0, 0}},
                      TResultantCase{"TwoLoadsSI",
                                     true,
                                     {{0, 10, 0, 0, 0, 0, 3, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 2, 0}},
                                     {0, 10, 30, 4, 0, 8},
                                     {0, 0, 0}},
                      TResultantCase{"TwoLoadsEnglishArmsInInches",
                                     false,
                                     {{0, 10, 0, 0, 0, 0, 3, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 2, 0}},
                                     {0, 10, 360, 4, 0, 96},
                                     {0, 0, 0}},
                      TResultantCase{"MomentsAndAllArms",
                                     true,
                                     {{1, 2, 3, 4, 5, 6, 1, 2, 3}, {-1, 0, 0, 0, 0, 1, 0, 0, 0}},
                                     // Mz 3 + 1*2 - 2*1, My 5 + 3*1 - 1*4, Mx 6 + 2*4 - 3*2 + 1
                                     {0, 2, 3, 4, 4, 9},
                                     {0, 0, 0}},
                      TResultantCase{"None", false, {}, {0, 0, 0, 0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(CapLoadRecord, ACaseWithoutLoadsOrRecordRowGetsAZeroRecord) {
    // Count 0: the row of zeros a new case keeps is no load.
    SetLoads(1, {{0, 0, 0, 0, 0, 0, 4, 4, 4}});
    // SetLoads has just stored a count of 1, so the count is reset after it. If the row were still
    // taken as a load, the record's point would be (4, 4, 4) instead of zero.
    Cases.SetIntValue(CaseCol::ConcLoadNumber, 0, 0);
    RecordTable(1).SetRowCount(0);
    GetEquivLoadCaseValues(Cases, 1, false);
    ASSERT_EQ(RecordTable(1).RowCount(), 1);
    const TRecord r = Record(1);
    EXPECT_EQ(r.Kinds, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(r.Forces, (std::array<double, 6>{}));
    EXPECT_EQ(r.Point, (std::array<double, 3>{}));
}

TEST_F(CapLoadRecord, TheRecordsForcesBecomeOneLoadAtItsPoint) {
    // A displacement in X, a force of 7 in Y: the displacement is not carried.
    SetRecord(1, {{0, 1, 0, 0, 0, 0}, {0.5, 0, 0, 0, 0, 0}, {3, 7, 0, 0, 0, 0}, {1, 2, 3}});
    // Two loads stand here beforehand, so the single row expected below also shows that the old
    // rows are replaced and not added to.
    SetLoads(1, {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2, 2}});
    EXPECT_TRUE(GetLoadCaseValuesEquiv(Cases, 1));
    // X is of kind 0, so its force of 3 is left out as well as its displacement; only the 7 in Y
    // arrives.
    EXPECT_EQ(Loads(1), (std::vector<TLoadRow>{{0, 7, 0, 0, 0, 0, 1, 2, 3}}));
}

TEST_F(CapLoadRecord, ARecordOfDisplacementsOnlyChangesNothing) {
    // The forces of 9 belong to components of kind 0, so there is nothing to carry over and the
    // result is false, as it is for a record table without rows.
    SetRecord(1, {{0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}, {9, 9, 9, 9, 9, 9}, {1, 2, 3}});
    SetLoads(1, {});
    EXPECT_FALSE(GetLoadCaseValuesEquiv(Cases, 1));
    EXPECT_TRUE(Loads(1).empty());
    RecordTable(1).SetRowCount(0);
    EXPECT_FALSE(GetLoadCaseValuesEquiv(Cases, 1));
}

TEST_F(CapLoadRecord, SeveralLoadsThereAndBackBecomeTheirResultantAtTheOrigin) {
    SetLoads(1, {{0, 10, 0, 0, 0, 0, 3, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 2, 0}});
    GetEquivLoadCaseValues(Cases, 1, true);
    EXPECT_TRUE(GetLoadCaseValuesEquiv(Cases, 1));
    // The way back does not restore the two rows: their points are gone, and their arms remain as
    // the moments 10 * 3 = 30 and 4 * 2 = 8.
    EXPECT_EQ(Loads(1), (std::vector<TLoadRow>{{0, 10, 30, 4, 0, 8, 0, 0, 0}}));
}

TEST_F(CapLoadRecord, CasesThatDoNotExistAreLeftAlone) {
    GetEquivLoadCaseValues(Cases, 0, false);
    GetEquivLoadCaseValues(Cases, 3, false);
    EXPECT_FALSE(GetLoadCaseValuesEquiv(Cases, 3));
    // Cases 0 and 3 lie just outside the two rows; asking for them must not make the table grow,
    // as CaseTable would.
    EXPECT_EQ(Cases.RowCount(), 2);
}

} // namespace
