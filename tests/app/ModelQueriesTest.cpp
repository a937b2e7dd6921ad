/*
 * Checks the read-only questions asked of the current model, which combine counts held in the
 * global GroupData with rows of the shared main tables. Each test sets counts and tables to
 * disagree on purpose, so that the result shows which of them limits the answer. Out-of-range
 * piles and cases give zero or false instead of reading past a table. Some queries number piles
 * and cases from 1 and others from 0, so the index base must be checked for each function.
 */
#include "app/ModelQueries.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The queries take no model argument, so every test needs the global GroupData in place before it
// fills the tables, and it is released afterwards.
class ModelQueries : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    TMainTables& Tables = MainTables();
};

// Pile-head X coordinates, one row each.
void SetHeads(TGridTable& heads, std::initializer_list<double> x) {
    // The rows must exist before they are filled. Cell access takes the column first and then the
    // row, here column 0.
    heads.SetRowCount(static_cast<int>(x.size()));
    int row = 0;
    for (double value : x)
        heads.SetFloatValue(0, row++, value);
}

// GetNumberPile follows the shorter of the layout and coordinate tables: 10 of 12 and 10 in 3-D, 3
// of 3 and 4 in 2-D. The other two counts keep the full 12 or 3.
TEST_F(ModelQueries, PileCountsFollowTheAnalysisMode) {
    Tables.PileGroup3D->SetRowCount(12);
    Tables.Pile3Dxyzt->SetRowCount(10);
    Tables.PileGroup2D->SetRowCount(3);
    Tables.Pile2DXY->SetRowCount(4);
    GroupData->NPILEST = 12;
    GroupData->NPILESG = 3;

    GroupData->K2D3D = 3;
    EXPECT_EQ(GetNumberPiles(), 12);
    EXPECT_EQ(GetNumberPile(), 10);
    EXPECT_EQ(GetNpiles(), 12);
    EXPECT_EQ(GetNdof(), 6);

    GroupData->K2D3D = 2;
    EXPECT_EQ(GetNumberPiles(), 3);
    EXPECT_EQ(GetNumberPile(), 3);
    EXPECT_EQ(GetNpiles(), 3);
    EXPECT_EQ(GetNdof(), 3);

    // Without a model these queries answer 0, so callers may ask before one is loaded.
    GroupData.reset();
    EXPECT_EQ(GetNumberPile(), 0);
    EXPECT_EQ(GetNpiles(), 0);
}

// The lowest head is the smallest X. Only the first three heads have a layout row, so the result
// is -1 and not -5; with no pile left it is 0.
TEST_F(ModelQueries, CapBottomIsTheLowestHeadOfThePilesBothTablesHold) {
    GroupData->K2D3D = 3;
    Tables.PileGroup3D->SetRowCount(3);
    SetHeads(*Tables.Pile3Dxyzt, {2.0, -1.0, 0.0, -5.0}); // the fourth has no layout row
    EXPECT_EQ(GetCapBottom(), -1.0);
    Tables.PileGroup3D->SetRowCount(0);
    EXPECT_EQ(GetCapBottom(), 0.0);
    GroupData.reset();
    EXPECT_EQ(GetCapBottom(), 0.0);
}

// The lookup takes two steps, both numbered from 1: pile 1 is layout row 0, which names property
// 2, which is row 1 of PileType with 80 increments and length 45.5. A property that does not
// exist, or a pile beyond the layout rows, gives 0.
TEST_F(ModelQueries, PilePropertiesComeFromThePileTypeRowOfEachPile) {
    GroupData->K2D3D = 2;
    GroupData->NPILESG = 4; // one more than the layout holds
    TGridTable& layout = *Tables.PileGroup2D;
    layout.SetRowCount(3);
    layout.SetIntValue(2, 0, 2);
    layout.SetIntValue(2, 1, 1);
    layout.SetIntValue(2, 2, 7); // no such property
    TGridTable& types = *Tables.PileType;
    types.SetRowCount(2);
    types.SetIntValue(1, 0, 50);
    types.SetFloatValue(2, 0, 30.0);
    types.SetIntValue(1, 1, 80);
    types.SetFloatValue(2, 1, 45.5);

    EXPECT_EQ(GetPileProp(1), 2);
    EXPECT_EQ(GetPileNincr(1), 80);
    EXPECT_EQ(GetNincr(2), 50);
    EXPECT_EQ(GetPileLength(1), 45.5);
    EXPECT_EQ(GetPileLength(2), 30.0);
    EXPECT_EQ(GetNincr(3), 0);
    EXPECT_EQ(GetPileLength(3), 0.0);
    EXPECT_EQ(GetPileProp(4), 0);
    EXPECT_EQ(GetPileProp(0), 0);
    EXPECT_EQ(GetMaxNincr(), 80);

    // The pile count limits the maximum, so rows still in the tables do not matter once it is 0.
    GroupData->NPILESG = 0;
    EXPECT_EQ(GetMaxNincr(), 0);
}

// The display flag must be set in every case. With KAX 0 the pile does not matter, not even -1;
// otherwise the pile, counted from 0, must have a layout row with 0 in column 4, so pile 0 shows
// and pile 1, with curve 3, does not.
TEST_F(ModelQueries, AxialDisplacementsShowWithCurrentResultsForPilesWithoutUserCurves) {
    GroupData->K2D3D = 3;
    TGridTable& layout = *Tables.PileGroup3D;
    layout.SetRowCount(2);
    layout.SetIntValue(4, 0, 0);
    layout.SetIntValue(4, 1, 3);
    struct TCase {
        bool ShowAxialLD;
        int KAX;
        int Pile;
        bool Shown;
    };
    const TCase cases[] = {
        {false, 0, 0, false}, {true, 0, 1, true},   {true, 0, -1, true}, {true, 1, 0, true},
        {true, 1, 1, false},  {true, 1, -1, false}, {true, 1, 5, false},
    };
    for (const TCase& c : cases) {
        GroupData->KAX = c.KAX;
        EXPECT_EQ(GetShowAxialDisp(c.ShowAxialLD, c.Pile), c.Shown)
            << c.ShowAxialLD << " KAX " << c.KAX << " pile " << c.Pile;
    }
}

// A 0 in column 19 marks an elastic section, here rows 0 and 2. New rows could look elastic too,
// so the model's own count decides whether the table is read.
TEST_F(ModelQueries, SectionsCountAsElasticOnlyWhenTheModelHasSections) {
    TGridTable& sections = *Tables.Sections;
    sections.SetRowCount(3);
    sections.SetIntValue(19, 0, 0);
    sections.SetIntValue(19, 1, 1);
    sections.SetIntValue(19, 2, 0);
    GroupData->NSECTPR = 0;
    EXPECT_EQ(GetNElastSectPr(), 0);
    GroupData->NSECTPR = 3;
    EXPECT_EQ(GetNElastSectPr(), 2);
}

class LoadCaseQueries : public ModelQueries {
protected:
    // Cases of the model: foundation-stiffness count, push-over code and
    // count each; the table holds one more case than the model counts.
    void SetCases(std::initializer_list<std::vector<int>> rows) {
        TGridTable& cases = *Tables.LoadCases;
        cases.SetRowCount(static_cast<int>(rows.size()) + 1);
        GroupData->NLCASES = static_cast<int>(rows.size());
        int row = 0;
        for (const std::vector<int>& values : rows) {
            cases.SetIntValue(CaseCol::FoundStiffNumber, row, values[0]);
            cases.SetIntValue(CaseCol::PushOverKode, row, values[1]);
            cases.SetIntValue(CaseCol::PushOverNumber, row, values[2]);
            ++row;
        }
        // This extra row has a positive value in every column, so a loop that runs past NLCASES
        // changes the totals: the stiffness count in the next test would be 2 instead of 1.
        const int beyond = row;
        cases.SetIntValue(CaseCol::FoundStiffNumber, beyond, 5);
        cases.SetIntValue(CaseCol::PushOverKode, beyond, 1);
        cases.SetIntValue(CaseCol::PushOverNumber, beyond, 9);
    }
};

TEST_F(LoadCaseQueries, StiffnessAndPushOverCountsCoverTheModelsCases) {
    SetCases({{3, 0, 10}, {0, 0, 0}, {-2, 1, 8}});
    EXPECT_EQ(GetNLCasesStiff(), 1);
    EXPECT_EQ(GetNLCasesIncr(), 2);
    EXPECT_TRUE(FindPushCase());

    // Cases 0 to 5, 1-based: the one-case questions read any row the table
    // holds, the row beyond the count too.
    const int expectedStiff[] = {0, 3, 0, 0, 5, 0};
    const int expectedIncr[] = {0, 10, 0, 8, 9, 0};
    // Case n is row n - 1, so 0 and 5 fall outside the four rows and give 0. The negative count of
    // case 3 is also reported as 0, and case 1 reports its 10 although its push-over code is 0.
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(GetCaseStiffNumber(n), expectedStiff[n]) << n;
        EXPECT_EQ(GetCaseStiff(n), expectedStiff[n] > 0 ? 1 : 0) << n;
        EXPECT_EQ(GetCaseIncrNumber(n), expectedIncr[n]) << n;
        EXPECT_EQ(GetCaseIncr(n), expectedIncr[n] > 0 ? 1 : 0) << n;
    }

    SetCases({{0, 0, 10}});
    EXPECT_FALSE(FindPushCase()); // the push-over case beyond the count is not one
}

// Cases count from 0 here, unlike in GetCaseStiffNumber. Case 0 has a count of 10 and a stored
// factor of 0.5, yet its push-over code is 0, so both are withheld.
TEST_F(LoadCaseQueries, PushOverFactorsOnlyOfCasesThatRunOne) {
    SetCases({{0, 0, 10}, {0, 1, 3}});
    TGridTable& factors = *Tables.LoadCases->GetDataValue(CaseCol::PushOverFactors, 0);
    factors.SetFloatValue(0, 1, 0.5);
    TGridTable& pushed = *Tables.LoadCases->GetDataValue(CaseCol::PushOverFactors, 1);
    pushed.SetFloatValue(0, 2, 0.75);

    EXPECT_FALSE(GetCasePush(0));
    EXPECT_EQ(GetNumberPush(0), 0);
    EXPECT_EQ(GetFactorsPush(0, 1), 0.0);
    EXPECT_TRUE(GetCasePush(1));
    EXPECT_EQ(GetNumberPush(1), 3);
    EXPECT_EQ(GetFactorsPush(1, 2), 0.75);
    // The index one past the last factor row gives 0 instead of a read outside the table.
    EXPECT_EQ(GetFactorsPush(1, pushed.RowCount()), 0.0);
    EXPECT_FALSE(GetCasePush(-1));
    EXPECT_FALSE(GetCasePush(50));
}

// The whole text must be an integer, with blanks around it allowed. "12a" and "1.5" fail, and so
// does 99999999999, which is above the int limit of 2147483647.
TEST(IsNumber, TellsNumbersFromSetNames) {
    struct TCase {
        const char* Text;
        bool Number;
        int Value;
    };
    const TCase cases[] = {{"12", true, 12},   {"-3", true, -3},          {" 7 ", true, 7},
                           {"P1", false, 99},  {"", false, 99},           {"1.5", false, 99},
                           {"12a", false, 99}, {"99999999999", false, 99}};
    for (const TCase& c : cases) {
        // Set anew for each case: a text that is no number must leave the caller's value
        // untouched, which shows as 99.
        int value = 99;
        EXPECT_EQ(IsNumber(c.Text, value), c.Number) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

} // namespace
