/*
 * Checks the editing of nonlinear EI sets: a callback stands in for the user's edits,
 * EditNonlinearEISets runs it, and the tests then look at both main tables. NonLinearEI1 and
 * NonLinearEI4 belong to the tables shared by the whole program, so the fixture empties them and
 * drops GroupData after each test.
 */
#include "app/NonlinearEISets.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

class NonlinearEISets : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override {
        Tables.NonLinearEI1->SetRowCount(0);
        Tables.NonLinearEI4->SetRowCount(0);
        GroupData.reset();
    }
    TMainTables& Tables = MainTables();
};

TEST_F(NonlinearEISets, TheOptionChoosesTheEditedFormAndTheOtherFollows) {
    for (int ksymei : {0, 1}) {
        GroupData->KSYMEI = ksymei;
        TGridTable* shown = nullptr;
        EditNonlinearEISets([&](TGridTable& sets) {
            shown = &sets;
            // The user defines three sets.
            sets.SetRowCount(3);
        });
        TGridTable& edited = ksymei ? *Tables.NonLinearEI4 : *Tables.NonLinearEI1;
        TGridTable& other = ksymei ? *Tables.NonLinearEI1 : *Tables.NonLinearEI4;
        EXPECT_EQ(shown, &edited);
        EXPECT_EQ(GroupData->NEISETS, 3);
        EXPECT_EQ(other.RowCount(), 3) << "the other form is rebuilt from the edited one";
    }
}

TEST_F(NonlinearEISets, KipsAreUndoneBeforeTheOtherFormIsBuilt) {
    GroupData->UseKipsLoading = 1;
    GroupData->KSYMEI = 0;
    TGridTable& sets = *Tables.NonLinearEI1;
    sets.SetRowCount(1);
    TGridTable& branches = *sets.GetDataValue(0, 0);
    branches.SetRowCount(1);
    // With kips loading on, the stored 250000 is divided by 1000 for the callback, which sees 250,
    // and multiplied back before NonLinearEI4 is built. Building it earlier would copy 250 into
    // the other form.
    branches.SetFloatValue(0, 0, 250000.0);

    double shownAxial = 0.0;
    EditNonlinearEISets([&](TGridTable&) { shownAxial = branches.GetFloatValue(0, 0); });

    EXPECT_EQ(shownAxial, 250.0);
    EXPECT_EQ(branches.GetFloatValue(0, 0), 250000.0);
    const TGridTable& rebuilt = *Tables.NonLinearEI4->GetDataValue(0, 0);
    EXPECT_EQ(rebuilt.GetFloatValue(0, 0), 250000.0);
}

} // namespace
