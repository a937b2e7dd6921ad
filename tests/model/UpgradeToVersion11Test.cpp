#include "ModelFileSupport.h"
#include "UpgradeTestFixture.h"
#include "support/TempDir.h"

#include <string>

namespace {

// The nested nonlinear definition of a section.
constexpr int kDefinition = 45;
constexpr int kBars = 74;
constexpr int kStrands = 75;
constexpr int kStrandModulus = 78;

class UpgradeToVersion11 : public UpgradeTest {
protected:
    TGridTable& Definition(int row) const { return Nested(*T.Sections, kDefinition, row); }

    // A model of version 10 with soil movements at two depths in Y and Z,
    // three load cases and piles.
    void SoilMovement(int k2d3d) {
        Model->K2D3D = k2d3d;
        Model->MSOIL = 1;
        Model->NPILESG = 4;
        Model->NPILEST = 6;
        TGridTable& move = *T.SoilMove;
        move.SetRowCount(2);
        const double rows[2][3] = {{0, 0.5, 0.25}, {20, 0, 0}};
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                move.SetFloatValue(col, row, rows[row][col]);
        T.LoadCases->SetRowCount(3);
        Model->NLCASES = 3;
    }
};

TEST_F(UpgradeToVersion11, NewSectionColumns) {
    TGridTable& s = *T.Sections;
    s.SetRowCount(1);
    s.SetFloatValue(3, 0, 2);
    s.SetFloatValue(21, 0, 3);
    const int capacities[] = {17, 35, 18, 36};
    for (int i = 0; i < 4; ++i)
        s.SetFloatValue(capacities[i], 0, 100.0 * (i + 1));
    Definition(0).SetIntValue(67, 0, 0);
    Definition(0).SetFloatValue(53, 0, 150);

    Model->ConvertToVersion11();

    EXPECT_DOUBLE_EQ(s.GetFloatValue(49, 0), 6.28);
    EXPECT_DOUBLE_EQ(s.GetFloatValue(50, 0), 9.42);
    const int moved[] = {52, 53, 54, 55}; // moment, moment bottom, shear, shear bottom
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.GetFloatValue(moved[i], 0), 100.0 * (i + 1)) << "column " << moved[i];
    EXPECT_EQ(Definition(0).GetIntValue(67, 0), 1);
    EXPECT_EQ(Definition(0).GetFloatValue(76, 0), 150);
}

// The section tables hold lbs/in^2 whatever the loading units: a kips model
// gets the same 28500 ksi as the reader gives a record that lacks it.
TEST_F(UpgradeToVersion11, StrandModulusOfTheUnits) {
    struct TCase {
        bool SI;
        int Kips;
        double Modulus;
    };
    for (const TCase& c :
         {TCase{true, 1, 1.96e8}, TCase{false, 1, 28500000}, TCase{false, 0, 28500000}}) {
        SCOPED_TRACE(c.Modulus);
        SetUp();
        Model->SetSIUnits(c.SI);
        Model->UseKipsLoading = c.Kips;
        T.Sections->SetRowCount(1);
        Model->ConvertToVersion11();
        EXPECT_EQ(Definition(0).GetFloatValue(kStrandModulus, 0), c.Modulus);
    }
}

// The bar and strand coordinates of version 10 go into the tables of bars
// and strands with the kind, area and diameter of the section.
TEST_F(UpgradeToVersion11, BarsAndStrandsOfANonlinearSection) {
    T.Sections->SetRowCount(2);
    T.Sections->SetIntValue(44, 0, 1);
    TGridTable& d = Definition(0);
    d.SetIntValue(26, 0, 3);
    d.SetIntValue(22, 0, 4);
    d.SetFloatValue(27, 0, 0.79);
    d.SetFloatValue(28, 0, 1.0);
    SetPoints(Nested(d, 43, 0), {{1, 2}, {3, 4}, {5, 6}});
    d.SetIntValue(48, 0, 2);
    d.SetIntValue(45, 0, 2);
    d.SetFloatValue(49, 0, 0.15);
    d.SetFloatValue(50, 0, 0.5);
    SetPoints(Nested(d, 54, 0), {{7, 8}}); // fewer points than strands
    // An elastic section keeps its tables even with a bar count.
    Definition(1).SetIntValue(26, 0, 2);

    Model->ConvertToVersion11();

    const TGridTable& bars = Nested(d, kBars, 0);
    ASSERT_EQ(bars.RowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bars.GetIntValue(0, i), 4);
        EXPECT_EQ(bars.GetFloatValue(1, i), 0.79);
        EXPECT_EQ(bars.GetFloatValue(2, i), 2.0 * i + 1);
        EXPECT_EQ(bars.GetFloatValue(3, i), 2.0 * i + 2);
        EXPECT_EQ(bars.GetFloatValue(4, i), 1.0);
    }
    const TGridTable& strands = Nested(d, kStrands, 0);
    ASSERT_EQ(strands.RowCount(), 2);
    EXPECT_EQ(strands.GetIntValue(0, 1), 2);
    EXPECT_EQ(strands.GetFloatValue(1, 1), 0.15);
    EXPECT_EQ(strands.GetFloatValue(2, 0), 7);
    EXPECT_EQ(strands.GetFloatValue(3, 0), 8);
    EXPECT_EQ(strands.GetFloatValue(2, 1), 0);
    EXPECT_EQ(strands.GetFloatValue(4, 1), 0.5);
    EXPECT_EQ(Nested(Definition(1), kBars, 0).RowCount(), 1);
}

TEST_F(UpgradeToVersion11, UserMomentCurvatureSets) {
    struct TCase {
        int Sets;
        double Curvature; // of the single point of the first set
        int NEISETS;
    };
    for (const TCase& c : {TCase{1, 0.0, 0}, TCase{1, 1.0, 1}, TCase{2, 0.0, 2}}) {
        SCOPED_TRACE(std::to_string(c.Sets) + " " + std::to_string(c.Curvature));
        SetUp();
        T.NonLinearEI1->SetRowCount(c.Sets);
        TGridTable& set = Nested(*T.NonLinearEI1, 0, 0);
        set.SetRowCount(1);
        SetPoints(Nested(set, 1, 0), {{0, c.Curvature}});
        Model->ConvertToVersion11();
        EXPECT_EQ(Model->NEISETS, c.NEISETS);
        // The two-sided form is derived: a single point is mirrored.
        ASSERT_EQ(T.NonLinearEI4->RowCount(), c.Sets);
        const TGridTable& twoSided = Nested(Nested(*T.NonLinearEI4, 0, 0), 1, 0);
        EXPECT_EQ(Points(twoSided), (TPoints{{0, -c.Curvature}}));
    }
}

TEST_F(UpgradeToVersion11, GeneratedCurvesGetTheirTwoSidedForm) {
    Model->K2D3D = 2;
    T.NonLinearEI2->SetRowCount(1);
    TGridTable& set = Nested(*T.NonLinearEI2, 0, 0);
    set.SetRowCount(1);
    set.SetFloatValue(1, 0, 15);
    SetPoints(Nested(set, 2, 0), {{0, 0}, {15, 0.003}});
    Model->ConvertToVersion11();
    ASSERT_EQ(T.NonLinearEI3->RowCount(), 1);
    const TGridTable& twoSided = Nested(*T.NonLinearEI3, 0, 0);
    EXPECT_EQ(twoSided.GetFloatValue(1, 0), -15);
    EXPECT_EQ(Points(Nested(twoSided, 3, 0)), (TPoints{{-15, -0.003}, {0, 0}, {15, 0.003}}));
}

TEST_F(UpgradeToVersion11, SoilMovementBecomesSetsOfEveryLoadCase3D) {
    SoilMovement(3);
    Model->ConvertToVersion11();

    ASSERT_EQ(T.SoilMoveDataSet->RowCount(), 2);
    EXPECT_EQ(Model->NSMSETS, 2);
    EXPECT_EQ(Model->MSOIL, 0);
    EXPECT_EQ(Points(Nested(*T.SoilMoveDataSet, 0, 0)), (TPoints{{0, 0.5}, {20, 0}}));
    EXPECT_EQ(Points(Nested(*T.SoilMoveDataSet, 0, 1)), (TPoints{{0, 0.25}, {20, 0}}));
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(T.LoadCases->GetIntValue(45, r), 1);
        const TGridTable& moves = Nested(*T.LoadCases, 46, r);
        ASSERT_EQ(moves.RowCount(), 1);
        EXPECT_EQ(moves.GetIntValue(0, 0), r + 1);
        EXPECT_EQ(moves.GetIntValue(1, 0), 0);
        EXPECT_EQ(moves.GetStringValue(2, 0), "1");
        EXPECT_EQ(moves.GetIntValue(3, 0), 6);
        EXPECT_EQ(moves.GetIntValue(4, 0), 1);
        EXPECT_EQ(moves.GetIntValue(5, 0), 1);
        EXPECT_EQ(moves.GetFloatValue(6, 0), 1.0);
        EXPECT_EQ(moves.GetIntValue(7, 0), 2);
        EXPECT_EQ(moves.GetFloatValue(8, 0), 1.0);
    }
}

TEST_F(UpgradeToVersion11, SoilMovementIn2DIsOneSet) {
    SoilMovement(2);
    Model->ConvertToVersion11();
    ASSERT_EQ(T.SoilMoveDataSet->RowCount(), 1);
    EXPECT_EQ(Model->NSMSETS, 1);
    const TGridTable& moves = Nested(*T.LoadCases, 46, 2);
    EXPECT_EQ(moves.GetIntValue(3, 0), 4);
    EXPECT_EQ(moves.GetIntValue(5, 0), 1);
    EXPECT_EQ(moves.GetIntValue(7, 0), 0);
}

TEST_F(UpgradeToVersion11, EmptySoilMovementMakesNoSet) {
    SoilMovement(3);
    T.SoilMove->SetRowCount(0);
    T.SoilMoveDataSet->SetRowCount(1);
    Model->ConvertToVersion11();
    EXPECT_EQ(T.SoilMoveDataSet->RowCount(), 0);
    EXPECT_EQ(Model->NSMSETS, 0);
    EXPECT_EQ(Model->MSOIL, 0);
    EXPECT_EQ(T.LoadCases->GetIntValue(45, 0), 0);
    EXPECT_EQ(Nested(*T.LoadCases, 46, 0).GetIntValue(0, 0), 0);
}

// A current model never holds the old soil-movement switch: a value other
// than 1 would be saved and read back as 0.
TEST_F(UpgradeToVersion11, SoilMovementSwitchIsClearedWhateverItHolds) {
    Model->MSOIL = 2;
    Model->ConvertToVersion11();
    EXPECT_EQ(Model->MSOIL, 0);
}

// An embedded cap with springs kept its soil model and parameters with
// KCAP 2 up to version 10; the current form of that is KCAP 3.
TEST_F(UpgradeToVersion11, CapSoilValuesAreKept) {
    struct TCase {
        int KCAP;
        int CAPSoil;
        double CAPK50;
        int Expected;
    };
    for (const TCase& c : {TCase{2, 2, 30, 3}, TCase{2, 1, 0, 3}, TCase{2, 0, 5, 3},
                           TCase{2, 0, 0, 2}, TCase{1, 2, 30, 1}}) {
        SCOPED_TRACE(std::to_string(c.KCAP) + " " + std::to_string(c.CAPSoil));
        SetUp();
        Model->KCAP = c.KCAP;
        Model->CAPAnalysis = 1;
        Model->CAPSoil = c.CAPSoil;
        Model->CAPK50 = c.CAPK50;
        Model->CAPNsprs = 12;
        Model->ConvertToVersion11();
        EXPECT_EQ(Model->KCAP, c.Expected);
        EXPECT_EQ(Model->CAPSoil, c.CAPSoil);
        EXPECT_EQ(Model->CAPK50, c.CAPK50);
        EXPECT_EQ(Model->CAPNsprs, 12);
    }
    // The current file carries them.
    TTempDir dir;
    Model->FileName = dir.File("Cap.tv12d");
    Model->KCAP = 2;
    Model->CAPSoil = 2;
    Model->ConvertToVersion11();
    Model->Save();
    const auto read = ReadModelFile(Model->FileName);
    EXPECT_EQ(read->KCAP, 3);
    EXPECT_EQ(read->CAPSoil, 2);
    EXPECT_EQ(read->CAPK50, 30);
}

} // namespace
