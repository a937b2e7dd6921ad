/*
 * Tests the edit and options menus together with the switches behind them: option codes, curve
 * options, the cap type and the change between 2-D and 3-D. Menu states are derived from a model,
 * the settings and, for editing, the selection in a 3-D view, which may be absent. The switches
 * change the model directly and may ask the user first; answers are queued in a recording sink
 * before the call that asks. Layout and curve tests also work on the shared tables.
 */
#include "app/AnalysisModeSwitch.h"
#include "app/CapTypeSwitch.h"
#include "app/EditOptionsMenuRules.h"
#include "app/OptionSwitches.h"
#include "app/ProgramSettings.h"
#include "model/GrpData.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/TableChart.h"
#include "view3d/View3DRecord.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace EditOptionsMenuRules;

// Visible is optional in a state: a rule that leaves it unset does not hide the item, so unset is
// read as shown. Elsewhere the optionals are dereferenced directly, which requires the rule to
// have set them.
bool Visible(const TMenuStates& s, const char* item) {
    return s.At(item).Visible.value_or(true);
}

TEST(EditMenuRules, WithoutAViewOnlyTheDuplicateCheckAndTheDisabledSetsShow) {
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    model.NPILEST = 4;
    // The view is left out of the input, which stands for no 3-D window. Two pile set rows are
    // enough for a check mark, while the node sets have no more than their "ALL" row.
    TEditMenuInput in;
    in.Model = &model;
    in.PileSetRows = 2;
    // Both kinds of cap are tried because the hidden items must be the same for each; the node
    // sets alone depend on it.
    for (int flexcap : {0, 1}) {
        model.FLEXCAP = flexcap;
        const TMenuStates s = EditMenuStates(in);
        EXPECT_TRUE(*s.At("CheckDuplicatePiles").Enabled);
        for (const char* hidden : {"SelectBoxMenu", "SelectPiles", "InsertPile", "CopyMenu",
                                   "PasteMenu", "AddNode", "EditBeam", "MoveAllSelected", "N19"})
            EXPECT_FALSE(Visible(s, hidden)) << hidden;
        EXPECT_TRUE(Visible(s, "PileSets1"));
        EXPECT_FALSE(*s.At("PileSets1").Enabled);
        EXPECT_TRUE(*s.At("PileSets1").Checked);
        EXPECT_EQ(Visible(s, "NodeSets1"), flexcap == 1);
        EXPECT_FALSE(*s.At("NodeSets1").Checked); // only the "ALL" row
    }
}

TEST(EditMenuRules, PileCommandsNeedASelectionModeAPileAndForPasteACopy) {
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    model.FLEXCAP = 1;
    T3DViewRecord view;
    // The input holds pointers to the model and the view, so changes made to the selection in the
    // loop are seen by the next call.
    TEditMenuInput in{&model, &view};
    const struct {
        const char* Name;
        bool Box;
        int Piles;
        bool Copy;
        bool Move;
        bool Paste;
    } cases[] = {
        {"nothing selected", true, 0, true, false, false},
        {"no selection mode", false, 3, true, false, false},
        {"selected", true, 3, false, true, false},
        {"selected and copied", true, 3, true, true, true},
    };
    for (const auto& c : cases) {
        view.Selection.SelectBoxEnabled = c.Box;
        view.Selection.numberselectedpiles = c.Piles;
        view.Selection.copykode = c.Copy;
        const TMenuStates s = EditMenuStates(in);
        // Moving and deleting need selection mode and at least one pile. Pasting also needs a copy
        // made before: in the first two rows Copy is true, yet paste stays off because one of the
        // other conditions fails.
        EXPECT_EQ(*s.At("MoveMenu").Enabled, c.Move) << c.Name;
        EXPECT_EQ(*s.At("DeleteMenu").Enabled, c.Move) << c.Name;
        EXPECT_EQ(*s.At("PasteArrayMenu").Enabled, c.Paste) << c.Name;
        EXPECT_TRUE(Visible(s, "SelectBoxMenu")) << c.Name;
        // These two look at one condition each: pausing follows selection mode, and moving all
        // selected follows the number of piles. With mode off and three piles, the first is
        // disabled and the second enabled.
        EXPECT_EQ(*s.At("PauseSelectMenu").Enabled, c.Box) << c.Name;
        EXPECT_EQ(*s.At("MoveAllSelected").Enabled, c.Piles > 0) << c.Name;

        // The tool buttons are computed by another function from the view alone, and must agree
        // with the menu for the same selection.
        const TToolBarStates b = CopyToolButtonStates(&view);
        EXPECT_EQ(*b.At("CopyPileToolButton").Enabled, c.Move) << c.Name;
        EXPECT_EQ(*b.At("PileLayoutToolButton").Enabled, c.Move) << c.Name;
        EXPECT_EQ(*b.At("PastePileToolButton").Enabled, c.Paste) << c.Name;
    }
    // A null view is valid input and disables the button.
    EXPECT_FALSE(*CopyToolButtonStates(nullptr).At("MovePileToolButton").Enabled);
}

TEST(OptionsMenuRules, TwoDModelsHaveNoCapTypeAndNoTorqueCurves) {
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    TProgramSettings settings;
    settings.LimitActivePlots = true;
    // KTM stays 1 throughout. In 2-D the item is still unchecked and disabled, and the check mark
    // returns as soon as K2D3D is 3, so the menu masks the option without clearing it.
    model.KTM = 1;
    model.K2D3D = 2;
    TMenuStates s = OptionsMenuStates(model, settings);
    EXPECT_FALSE(*s.At("PileCapType").Visible);
    EXPECT_FALSE(*s.At("OptionsTorqueSet").Enabled);
    EXPECT_FALSE(*s.At("OptionsTorqueSet").Checked);
    EXPECT_TRUE(*s.At("OptionsLimitActivePlots").Checked);
    model.K2D3D = 3;
    model.FLEXCAP = 1;
    s = OptionsMenuStates(model, settings);
    EXPECT_TRUE(*s.At("PileCapType").Visible);
    EXPECT_TRUE(*s.At("OptionsTorqueSet").Checked);
    EXPECT_EQ(*s.At("ShiftPilesandSoilElevations1").Caption,
              "Shift Piles, Soil Elevations, Loading and FEM Nodes...");
    EXPECT_TRUE(*s.At("ModifyFlexibleCap").Enabled);
}

TEST(OptionSwitches, EveryItemSwitchesItsCodeBetweenZeroAndOne) {
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    for (const TOptionSwitch& option : OptionSwitches()) {
        // Code is a pointer to a member, so this reference is the model's own field and one loop
        // can serve all options in the table.
        int& code = model.*option.Code;
        code = 0;
        // Two switches from 0 must lead to 1 and back to 0 whichever variant the option uses, as
        // both agree on these two codes.
        code = SwitchedCode(code, option.Variant);
        EXPECT_EQ(code, 1) << option.Item;
        code = SwitchedCode(code, option.Variant);
        EXPECT_EQ(code, 0) << option.Item;
    }
}

TEST(OptionSwitches, CurveOptionsGiveSoilDataAndCloseTheirEditorWhenOff) {
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    for (const TCurveOption& option : CurveOptions()) {
        // Reset for each option, so that the 1 expected below comes from this option's switch and
        // not from the one before.
        model.KDATA = 0;
        // A code other than 0 and 1: the first switch must take 5 to 1, the second 1 to 0.
        model.*option.Code = 5;
        SwitchCurveOption(model, option);
        EXPECT_EQ(model.*option.Code, 1) << option.Item;
        EXPECT_EQ(model.KDATA, 1);
        SwitchCurveOption(model, option);
        EXPECT_EQ(model.*option.Code, 0) << option.Item;
        EXPECT_FALSE(option.Table()->FormVisible());
    }
}

TEST(CapTypeSwitch, ACapOfTheChosenTypeStaysAndLosingCapDataNeedsYes) {
    TRecordingMessageSink messages;
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    model.FLEXCAP = 0;
    // With all three counts at zero there is no cap data to lose, so the change to a flexible cap
    // below goes through without a question.
    model.NNODESC = model.NPLATES = model.NPLATEPR = 0;
    // False means that nothing changed, here because the cap is already of this type. The same
    // result follows a No further down.
    EXPECT_FALSE(SetCapType(model, 0));
    EXPECT_EQ(model.FLEXCAP, 0);
    EXPECT_TRUE(SetCapType(model, 1));
    EXPECT_EQ(model.FLEXCAP, 1);
    EXPECT_TRUE(messages.Texts().empty());

    // Four cap nodes are now at stake, so going back to a rigid cap asks first. No keeps FLEXCAP
    // at 1, and Yes sets it to 0.
    model.NNODESC = 4;
    messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(SetCapType(model, 0));
    EXPECT_EQ(model.FLEXCAP, 1);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // rfind with position 0 can match only at the start, so this compares the beginning of the
    // message and leaves the rest open.
    EXPECT_EQ(messages.Texts()[0].rfind("Current model has some flexible cap data.", 0), 0u);
    messages.QueueAnswer(TMessageAnswer::Yes);
    EXPECT_TRUE(SetCapType(model, 0));
    EXPECT_EQ(model.FLEXCAP, 0);
    EXPECT_EQ(model.NNODESC, 4); // the tables stay
}

TEST(AnalysisModeSwitch, OnlyAModelWithPilesIsAsked) {
    TRecordingMessageSink messages;
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    // Without piles there is nothing to convert: the answer is Empty at once and no message is
    // shown.
    model.KodeNpile = false;
    EXPECT_EQ(AskModeConversion(model, 2), TModeAnswer::Empty);
    EXPECT_TRUE(messages.Texts().empty());
    model.KodeNpile = true;
    // No and Cancel are different outcomes: No goes on with an empty layout, while Cancel is
    // passed on as such.
    const struct {
        TMessageAnswer Answer;
        TModeAnswer Expected;
    } cases[] = {{TMessageAnswer::Yes, TModeAnswer::Convert},
                 {TMessageAnswer::No, TModeAnswer::Empty},
                 {TMessageAnswer::Cancel, TModeAnswer::Cancel}};
    for (const auto& c : cases) {
        messages.QueueAnswer(c.Answer);
        EXPECT_EQ(AskModeConversion(model, 3), c.Expected);
    }
    // The argument is the mode to change to, so asking for 3 gives a text that speaks of the
    // current 2D model.
    EXPECT_EQ(messages.Texts().back().rfind("Do you want to convert your current 2D", 0), 0u);
}

TEST(AnalysisModeSwitch, EmptiedLayoutsHaveNoPiles) {
    const auto owned = TGroupData::Create();
    TGroupData& model = *owned;
    TMainTables& t = MainTables();
    t.PileGroup3D->SetRowCount(3);
    // A marker value: the 3-D table still has one row afterwards, and only the missing 7 shows
    // that it is a new row and not the old first one.
    t.PileGroup3D->SetIntValue(0, 0, 7);
    t.PileGroup2D->SetRowCount(2);
    model.KodeNpile = true;
    model.NPILEST = 3;
    model.NPILESG = 2;
    EmptyLayout3D(model);
    EXPECT_EQ(t.PileGroup3D->RowCount(), 1);
    EXPECT_EQ(t.Pile3Dxyzt->RowCount(), 1);
    EXPECT_NE(t.PileGroup3D->GetIntValue(0, 0), 7); // a new row of defaults
    EXPECT_FALSE(model.KodeNpile);
    EXPECT_EQ(model.NPILEST, 0);
    // The 2-D table goes down to no rows at all, unlike the 3-D tables, which keep one. Code that
    // reads row 0 after emptying has to allow for this.
    EmptyLayout2D(model);
    EXPECT_EQ(t.PileGroup2D->RowCount(), 0);
    EXPECT_EQ(model.NPILESG, 0);
}

} // namespace
