#include "loads/PileLoads.h"

#include "model/GrpData.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

const std::string& Units(const TGridTable& table) {
    return dynamic_cast<const TFloatColumn&>(table.Columns(1)).UnitsString();
}

// One set of distributed lateral loads whose first point carries 2000 per
// unit length, in an English model that shows its forces in kips.
class DistLoadSets : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->UseKipsLoading = 1;
        Sets().SetRowCount(1);
        TGridTable& points = Points(0);
        points.SetRowCount(2);
        points.SetFloatValue(0, 1, 10);
        points.SetFloatValue(1, 0, 2000);
        points.SetFloatValue(1, 1, 500);
    }
    void TearDown() override { GroupData.reset(); }
    static TGridTable& Sets() { return *MainTables().DistLoadDataSet; }
    static TGridTable& Points(int set) { return *Sets().GetDataValue(0, set); }
};

// The editor shows kips under the kips label, a set added in it too; on
// return the values are stored in pounds again, whether or not the user
// changed anything.
TEST_F(DistLoadSets, TheEditorShowsKipsAndTheTableKeepsPounds) {
    EditDistLoadSets([](TGridTable& sets) {
        EXPECT_EQ(Points(0).GetFloatValue(1, 0), 2);
        EXPECT_EQ(Points(0).GetFloatValue(1, 1), 0.5);
        EXPECT_EQ(Units(Points(0)), "F1/L");
        EXPECT_EQ(Units(*MainTables().DistLoad1D), "F1/L");
        sets.SetRowCount(2);
        EXPECT_EQ(Units(Points(1)), "F1/L");
        Points(1).SetFloatValue(1, 0, 3);
    });
    EXPECT_EQ(Points(0).GetFloatValue(1, 0), 2000);
    EXPECT_EQ(Points(0).GetFloatValue(0, 1), 10);
    EXPECT_EQ(Points(1).GetFloatValue(1, 0), 3000);
    for (const TGridTable* table :
         std::initializer_list<const TGridTable*>{&Points(0), &Points(1), MainTables().DistLoad1D})
        EXPECT_EQ(Units(*table), "F/L");
    EXPECT_EQ(GroupData->NDLSETS, 2);

    // Cancelled: nothing moves.
    EditDistLoadSets([](TGridTable&) {});
    EXPECT_EQ(Points(0).GetFloatValue(1, 0), 2000);
    EXPECT_EQ(Points(1).GetFloatValue(1, 0), 3000);
}

TEST_F(DistLoadSets, WithoutKipsTheEditorShowsTheStoredValues) {
    GroupData->UseKipsLoading = 0;
    EditDistLoadSets([](TGridTable&) {
        EXPECT_EQ(Points(0).GetFloatValue(1, 0), 2000);
        EXPECT_EQ(Units(Points(0)), "F/L");
    });
    EXPECT_EQ(Points(0).GetFloatValue(1, 0), 2000);
    EXPECT_EQ(GroupData->NDLSETS, 1);
}

} // namespace
