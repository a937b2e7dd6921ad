/*
 * Checks the editing of one case's push-over factors and of the flags for loads held constant.
 * Activate reads the case into the editor, the tests change its fields, and Store writes them
 * back, after which the helpers read the case table itself. The factors lie in a table inside the
 * case's cell, while their number, the on/off code and the flags are columns of the case row.
 */
#include "loading/PushOverEditor.h"

#include "loading/CaseLoadTables.h"
#include "loading/LoadCaseListFixture.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using P = TPushOverEditor;

// Three cases "C1" ... "C3" (TLoadCaseModel); case 2 is edited.
class PushOverEditor : public ::testing::Test {
protected:
    void SetUp() override { Fixture.MakeCases(3); }

    // Declared first because the two members below refer to its tables. The editor is built before
    // SetUp makes the cases, so it has to read them in Activate and not in its constructor.
    TLoadCaseModel Fixture;
    TGridTable& Cases = Fixture.Cases;
    TPushOverEditor Editor{Fixture.Cases};

    bool Changed() const { return Fixture.Services.DataChanged(); }
    // Row 1 is case 2, the one that the editor opens.
    int Int(int column) const { return Cases.GetIntValue(column, 1); }
    // Relies on the constant columns being consecutive, from ConstantUx to ConstantSM; StoreCase
    // writes them by the same offset.
    std::vector<int> Flags() const {
        std::vector<int> flags;
        for (int column = CaseCol::ConstantUx; column <= CaseCol::ConstantSM; ++column)
            flags.push_back(Int(column));
        return flags;
    }
    // Goes by the rows the table really has and not by PushOverNumber: after a store without
    // push-over the number is 0 while the zeroed rows remain.
    std::vector<double> Rows() const {
        const TGridTable& table = *Cases.GetDataValue(CaseCol::PushOverFactors, 1);
        std::vector<double> rows;
        for (int i = 0; i < table.RowCount(); ++i)
            rows.push_back(table.GetFloatValue(0, i));
        return rows;
    }
    // The on/off code follows from the factors, 0 for none and 1 otherwise, but the flags are
    // written as given. This allows a case with flags and no factors.
    void StoreCase(const std::vector<double>& factors, const std::vector<int>& flags) {
        TGridTable& table = CaseTable(2, CaseCol::PushOverNumber, CaseCol::PushOverFactors,
                                      static_cast<int>(factors.size()));
        for (int i = 0; i < static_cast<int>(factors.size()); ++i)
            table.SetFloatValue(0, i, factors[static_cast<size_t>(i)]);
        for (int k = 0; k < static_cast<int>(flags.size()); ++k)
            Cases.SetIntValue(CaseCol::ConstantUx + k, 1, flags[static_cast<size_t>(k)]);
        Cases.SetIntValue(CaseCol::PushOverKode, 1, factors.empty() ? 0 : 1);
        // Cleared last, so that Changed() speaks of the editor's work and not of this preparation.
        Fixture.Services.SetDataChanged(false);
    }
};

TEST_F(PushOverEditor, ACaseWithoutPushOverOpensWithTwentyFiveZerosAndNoFlags) {
    // Flags stored without factors are not shown and are cleared on closing.
    StoreCase({}, {1, 1, 0, 0, 0, 0, 1, 1});
    Editor.Activate(2);
    EXPECT_FALSE(Editor.Perform());
    EXPECT_FALSE(Editor.OptionsEnabled());
    EXPECT_EQ(Editor.Factors.Points(), 25);
    EXPECT_EQ(Editor.Factors.Text(25), "0");
    for (bool flag : Editor.Constant)
        EXPECT_FALSE(flag);

    Editor.Store();
    EXPECT_EQ(Int(CaseCol::PushOverKode), 0);
    EXPECT_EQ(Int(CaseCol::PushOverNumber), 0);
    EXPECT_EQ(Rows(), std::vector<double>(25, 0.0));
    // Two sets of values meet here: the case was stored with four flags on, the editor showed
    // none, and storing writes what was shown. That is why a change is reported.
    EXPECT_EQ(Flags(), std::vector<int>(8, 0));
    EXPECT_TRUE(Changed());
}

TEST_F(PushOverEditor, CheckingTheBoxFillsTheArithmeticSeriesAndStoresIt) {
    Editor.Activate(2);
    // The series divides 1 into as many equal steps as there are points. With 25 points, factor i
    // is i / 25: 1 / 25 = 0.04 and 12 / 25 = 0.48, which is row 11 below.
    Editor.SetPerform(true);
    EXPECT_EQ(Editor.Factors.Text(1), "0.04");
    EXPECT_EQ(Editor.Factors.Text(2), "0.08");
    EXPECT_EQ(Editor.Factors.Text(25), "1");
    Editor.Constant[P::ConstUy] = true;
    Editor.Constant[P::ConstSoilMove] = true;
    Editor.Store();
    EXPECT_EQ(Int(CaseCol::PushOverKode), 1);
    EXPECT_EQ(Int(CaseCol::PushOverNumber), 25);
    ASSERT_EQ(Rows().size(), 25u);
    EXPECT_DOUBLE_EQ(Rows()[11], 0.48);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 1}));

    // A second editor knows nothing but the table, so it proves that the values were stored and
    // not just kept in the first one.
    TPushOverEditor again(Cases);
    again.Activate(2);
    EXPECT_TRUE(again.Perform());
    EXPECT_TRUE(again.Constant[P::ConstSoilMove]);
    EXPECT_EQ(again.Factors.Text(12), "0.48");
}

TEST_F(PushOverEditor, UncheckingClearsTheFactorsAndEveryFlag) {
    StoreCase({0.5, 1, 1.5, 2}, {1, 0, 1, 1, 1, 1, 0, 1});
    Editor.Activate(2);
    EXPECT_EQ(Editor.Factors.Points(), 4);
    EXPECT_TRUE(Editor.Constant[P::ConstSoilMove]);
    // "Soil Movement" alone unchecked.
    Editor.Constant[P::ConstSoilMove] = false;
    Editor.Store();
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1, 1, 1, 1, 0, 0}));

    Editor.SetPerform(false);
    Editor.Store();
    EXPECT_EQ(Int(CaseCol::PushOverKode), 0);
    EXPECT_EQ(Int(CaseCol::PushOverNumber), 0);
    // The table keeps its four rows and only their values go to zero.
    EXPECT_EQ(Rows(), std::vector<double>(4, 0.0));
    EXPECT_EQ(Flags(), std::vector<int>(8, 0));
}

TEST_F(PushOverEditor, ABadFactorStoresNothing) {
    StoreCase({0.5, 1}, {1, 0, 0, 0, 0, 0, 0, 0});
    Editor.Activate(2);
    Editor.Constant[P::ConstUx] = false;
    // Store has to convert every factor before it writes anything. Were the flags written first,
    // ConstantUx would already be 0 when the text of factor 1 throws.
    Editor.Factors.SetText(1, "1..2");
    EXPECT_THROW(Editor.Store(), EConvertError);
    EXPECT_EQ(Int(CaseCol::ConstantUx), 1);
    EXPECT_EQ(Rows(), (std::vector<double>{0.5, 1}));
    EXPECT_FALSE(Changed());
    // What was read, stored again, is no change.
    Editor.Activate(2);
    // Activating again has replaced the bad text and the cleared flag by the stored values, so
    // this store finds no difference.
    Editor.Store();
    EXPECT_FALSE(Changed());
}

// Three constants are hidden in two dimensions: Uz and the rotations about Y and X. With 3 nothing
// is hidden.
TEST(PushOverConstants, ATwoDimensionalModelHidesTheThirdDimension) {
    for (int k = 0; k < P::ConstantCount; ++k) {
        EXPECT_TRUE(P::ConstantShown(k, 3));
        const bool hidden = k == P::ConstUz || k == P::ConstRotY || k == P::ConstRotX;
        EXPECT_EQ(P::ConstantShown(k, 2), !hidden) << k;
    }
}

} // namespace
