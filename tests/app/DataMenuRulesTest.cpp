/*
 * Tests how the data menu follows the model: which items are enabled by options and existing sets,
 * and which are shown, checked or renamed for a rigid or a flexible cap. Each check sets fields of
 * a model, derives the states with DataMenuStates and looks items up by name. States are computed
 * afresh from the model, so they must be asked for again after a change.
 */
#include "app/DataMenuRules.h"
#include "model/GrpData.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// One change to a new model and the state expected of one item; Name appears in the message when a
// case fails.
struct TCase {
    const char* Name;
    std::function<void(TGroupData&)> Set;
    const char* Item;
    bool Enabled;
};

TEST(DataMenuRules, ItemsFollowTheOptionsAndTheSetsThatExist) {
    const TCase cases[] = {
        {"axial curves off", [](TGroupData& m) { m.KAX = 0; }, "DataLoadDis", false},
        {"axial curves on", [](TGroupData& m) { m.KAX = 1; }, "DataLoadDis", true},
        {"mixed p-y", [](TGroupData& m) { m.MIXPY = 1; }, "ImportpycurvesGeneratedbyKorvan1",
         true},
        {"2-D layout", [](TGroupData& m) { m.K2D3D = 2; }, "DataPile2dxy", true},
        {"2-D, no 3-D heads", [](TGroupData& m) { m.K2D3D = 2; }, "DataPile3Dxyz", false},
        {"3-D layout", [](TGroupData& m) { m.K2D3D = 3; }, "DataPileGroups3D", true},
        {"soil data", [](TGroupData& m) { m.KDATA = 1; }, "DataSoilStrength", true},
        {"movements exist", [](TGroupData& m) { m.NSMSETS = 1; }, "LateralSoilMovements", true},
        {"no load sets", [](TGroupData& m) { m.NDLSETS = 0; }, "DataDistLoads", false},
        // The option alone does not enable the EI sets: only sets do.
        {"EI option without sets",
         [](TGroupData& m) {
             m.KNLEI = 1;
             m.NEISETS = 0;
         },
         "SetofNonlinearEI", false},
        {"EI sets", [](TGroupData& m) { m.NEISETS = 2; }, "SetofNonlinearEI", true},
        {"EI import with the option", [](TGroupData& m) { m.KNLEI = 1; },
         "ImportNonlinearEIGeneratedbyKorvan1", true},
    };
    for (const TCase& c : cases) {
        // A new model per case, so that an option set by one case cannot enable the item of the
        // next.
        auto model = TGroupData::Create();
        c.Set(*model);
        const TMenuStates states = DataMenuStates(*model);
        EXPECT_EQ(states.At(c.Item).Enabled, c.Enabled) << c.Name;
    }
}

TEST(DataMenuRules, TheKindOfCapShowsItsItemsAndCaption) {
    auto created = TGroupData::Create();
    TGroupData& model = *created;
    // The rigid cap comes first. The model is then turned into a flexible one in place, so
    // differences between the two sets of states come from FLEXCAP and NSPRPLATE.
    model.FLEXCAP = 0;
    model.KCAP = 1;
    TMenuStates rigid = DataMenuStates(model);
    EXPECT_EQ(rigid.At("OptionsPileCap").Visible, true);
    EXPECT_EQ(rigid.At("OptionsPileCap").Checked, true);
    EXPECT_EQ(rigid.At("PlateDataCap").Visible, false);
    EXPECT_EQ(rigid.At("RigidConstraint1").Visible, false);
    // The ampersand marks the access key and is part of the caption, so it has to be in the
    // expected text.
    EXPECT_EQ(rigid.At("PileSections").Caption, "Pile Cross &Sections");

    model.FLEXCAP = 1;
    model.NSPRPLATE = 3;
    TMenuStates flexible = DataMenuStates(model);
    EXPECT_EQ(flexible.At("OptionsPileCap").Visible, false);
    for (const char* item : {"NodeDataCap", "BeamRotation1", "SpringsAll", "RigidConstraint1"})
        EXPECT_EQ(flexible.At(item).Visible, true) << item;
    // Three plate springs check their own item, while the one for nodes stays unchecked, so the
    // marks follow separate counts.
    EXPECT_EQ(flexible.At("SpringsPlates1").Checked, true);
    EXPECT_EQ(flexible.At("SpringsNodes1").Checked, false);
    EXPECT_EQ(flexible.At("PileSections").Caption, "Pile/Beam Cross &Sections");
    // The hidden twins of the submenus' items are left alone.
    EXPECT_THROW(flexible.At("CapPlateConn"), std::out_of_range);
}

} // namespace
