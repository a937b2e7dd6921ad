/*
 * Checks that the CheckPiles functions return 1 when the listed piles hold different values in a
 * column and 0 when they agree. Pile numbers count from 1, table rows from 0, so pile 3 is row 2,
 * the row with the differing value.
 */
#include "model/PileDifferences.h"

#include "support/FileModel.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PileDifferences, SelectedPilesDifferOnlyWhereAValueDiffers) {
    auto model = NewFileModel();
    TMainTables& t = MainTables();
    t.PileGroup3D->SetRowCount(3);
    t.Pile3Dxyzt->SetRowCount(3);
    t.PileGroup3D->SetIntValue(2, 0, 1);
    t.PileGroup3D->SetIntValue(2, 1, 1);
    t.PileGroup3D->SetIntValue(2, 2, 2);
    t.PileGroup3D->SetFloatValue(6, 0, 5.0);
    t.PileGroup3D->SetFloatValue(6, 1, 5.0);
    t.PileGroup3D->SetFloatValue(6, 2, 5.0);
    t.Pile3Dxyzt->SetFloatValue(1, 0, 0.0);
    t.Pile3Dxyzt->SetFloatValue(1, 1, 1e-12);
    const std::vector<int> firstTwo{1, 2}, all{1, 2, 3}, withMissing{1, 2, 9};
    EXPECT_EQ(CheckPiles1(t, false, firstTwo, 2), 0);
    EXPECT_EQ(CheckPiles1(t, false, all, 2), 1);
    // Pile 9 has no row among the three and is passed over instead of counting as a difference.
    EXPECT_EQ(CheckPiles1(t, false, withMissing, 2), 0);
    EXPECT_EQ(CheckPiles2(t, false, all, 6), 0);
    // Compared exactly.
    EXPECT_EQ(CheckPiles3(t, false, firstTwo, 1), 1);
}

} // namespace
