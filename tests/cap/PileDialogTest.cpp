/*
 * Checks the pile dialog's logic without a window: marks, list texts, units, collecting, saving
 * and the commands that open it. Stored values pass through LoadPile to become shown ones,
 * CollectPileValues reads the entries back, and SavePile converts them and hands them to the cap
 * model, here a recorder. One field index runs over three arrays, integers in i and reals in x and
 * y, with their marks in k, f and g. GroupData and the main tables are shared globals that the
 * settings are read from, so SetUp fills them before a test reads any settings.
 */
#include "cap/PileDialog.h"
#include "cap/PileDialogOpeners.h"

#include "model/GrpData.h"
#include "platform/Exception.h"
#include "support/FakeDialogs.h"
#include "support/RecordingCapModel.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// A new current model in English units with kips loading, p-y sets used,
// three p-y sets and two pile property types.
class PileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        GroupData->SetSIUnits(false);
        GroupData->UseKipsLoading = 1;
        GroupData->KLP = 1;
        // The row counts of the set tables become the limits of the lists: three p-y sets allow -3
        // to 3.
        MainTables().LSRData1->SetRowCount(3);
        MainTables().PileType->SetRowCount(2);
    }
    void TearDown() override { GroupData.reset(); }

    // The entries of a dialog that shows values (springs as shown).
    static TPileEntries Entries(const TPileValues& shown) {
        TPileEntries e;
        // The head types come first among the integer fields and are entered as words; the integer
        // fields after them are entered as digits.
        for (int f = 0; f < PileIntegerCount; ++f)
            e.Texts[f] = f <= PileField::HeadTypeyy ? HeadText(shown.i[f])
                                                    : std::to_string(shown.i[f]);
        e.NumberofPiles = shown.i[PileField::NumberofPiles];
        // Reals counts from the first real field, so the field index is shifted by the number of
        // integer fields.
        for (int f = PileIntegerCount; f < PileValueCount; ++f)
            e.Reals[f - PileIntegerCount] = PileValue(shown, f);
        return e;
    }
};

TEST(PileDialogMarks, MoveByTheChangeAndRepaintOnlyFromSilverToChanged) {
    struct TCase {
        int Mark;
        double Value; // loaded value 5
        int After;
        bool Repaint;
    };
    // Marks 0 and 2 follow the comparison with the loaded value 5 in both directions. Mark 1,
    // shown silver for piles that differ, turns to 3 at the first other value and then stays, even
    // when 5 is typed again. Going back to 1 would leave that value out of the save.
    const TCase cases[] = {{0, 6, 2, false}, {0, 5, 0, false}, {2, 5, 0, false},
                           {2, 6, 2, false}, {1, 6, 3, true},  {1, 5, 1, false},
                           {3, 5, 3, false}, {3, 6, 3, false}};
    for (const TCase& c : cases) {
        TPileDialogData data;
        data.Back.x[3] = 5; // P-multiplier
        PileMark(data.Marks, PileField::PMultiplier) = c.Mark;
        EXPECT_EQ(PileFieldChanged(data, PileField::PMultiplier, c.Value), c.Repaint) << c.Mark;
        EXPECT_EQ(data.Marks.f[3], c.After) << c.Mark << " to " << c.Value;
    }
}

TEST(PileDialogMarks, SilverFieldSetAndBackStaysChangedAndTextsBeingTypedMoveNothing) {
    TPileDialogData data;
    data.Back.i[PileField::SoilResistance] = 2;
    // Mark 1 says that the selected piles differ here, although 2 is the value on show.
    data.Marks.k[PileField::SoilResistance] = 1;
    EXPECT_TRUE(PileFieldSilver(data, PileField::SoilResistance));
    EXPECT_TRUE(PileFieldChanged(data, PileField::SoilResistance, 3));
    // This is the loaded value again, yet the mark stays 3 and the field no longer counts as
    // silver.
    PileFieldChanged(data, PileField::SoilResistance, 2);
    EXPECT_EQ(data.Marks.k[PileField::SoilResistance], 3);
    EXPECT_FALSE(PileFieldSilver(data, PileField::SoilResistance));
    // "2" then "*": the expression is not complete, no value, no move.
    EXPECT_FALSE(PileFieldChanged(data, PileField::CenterX, std::nullopt));
    EXPECT_EQ(data.Marks.g[0], 0);
    // A coordinate accepts an expression, so its text can be incomplete while it is being typed;
    // the multiplier has no such state.
    EXPECT_TRUE(PileFieldWaitsForExpression(PileField::CenterX));
    EXPECT_FALSE(PileFieldWaitsForExpression(PileField::PMultiplier));
    // The number of piles compares rounded.
    data.Back.i[PileField::NumberofPiles] = 4;
    // 4.2 rounds to 4, the loaded count, so the field counts as unchanged.
    PileFieldChanged(data, PileField::NumberofPiles, 4.2);
    EXPECT_EQ(data.Marks.k[PileField::NumberofPiles], 0);
}

TEST(PileDialogTexts, ListsHeadsAndExpressionEnds) {
    // The three lists differ in where they start: at 1, at minus the count, and at 0. With a count
    // of 0 the first is empty and the third still offers "0".
    EXPECT_EQ(GenerateCombo(2), (Texts{"1", "2"}));
    EXPECT_EQ(GenerateCombo1(2), (Texts{"-2", "-1", "0", "1", "2"}));
    EXPECT_EQ(GenerateCombo2(0), (Texts{"0"}));
    EXPECT_EQ(GenerateCombo(0), Texts{});
    // Empty text or a trailing operator means that more is to come. A sign in front, as in "-1",
    // does not matter, since the check looks at the end.
    for (const char* text : {"", "2*", "2+", "3-", "4/", "2^", "1=", "1%", "1&", "1|"})
        EXPECT_FALSE(CheckLastChar(text)) << text;
    for (const char* text : {"2", "2*3", "-1", "(2)", "1e3"})
        EXPECT_TRUE(CheckLastChar(text)) << text;
    EXPECT_EQ(HeadCode("Fixed"), 2);
    EXPECT_EQ(HeadCode("Pinned"), 1);
    EXPECT_EQ(HeadCode("Elastically Restrained"), 3);
    // Text that is neither Fixed nor Pinned gives 3, so an unknown word is not refused. HeadText
    // treats an unknown code such as 0 in the same way.
    EXPECT_EQ(HeadCode("hinged"), 3);
    EXPECT_EQ(HeadText(0), "Elastically Restrained");
    EXPECT_EQ(ListInteger(" -3 "), -3);
    EXPECT_EQ(ListInteger("+2"), 2);
    // The last one has only digits but does not fit an int, so it gives no value instead of a
    // wrapped one.
    for (const char* text : {"", "-", "1.5", "2a", "99999999999"})
        EXPECT_FALSE(ListInteger(text)) << text;
}

TEST(PileDialogTexts, LayoutCaptionByModeAndSelection) {
    // In mode 0 the second argument is the count of piles. At most five numbers are listed, and
    // the dots appear from the sixth on.
    EXPECT_EQ(PileLayoutCaption(0, 7, {1, 2, 3, 4, 5, 6, 7}),
              "Pile Layout - 7 Piles  ( 1, 2, 3, 4, 5,..... ) ");
    EXPECT_EQ(PileLayoutCaption(0, 5, {1, 2, 3, 4, 9}),
              "Pile Layout - 5 Piles  ( 1, 2, 3, 4, 9 ) ");
    // A single selected pile is named by its number, 6, and not by the count, 1.
    EXPECT_EQ(PileLayoutCaption(0, 1, {6}), "Pile Layout - Pile Number 6");
    EXPECT_EQ(PileLayoutCaption(1, 4, {}), "Pile Layout - Pile Number 4");
    // In modes 1 and 2 the second argument is the pile number itself, and the selection plays no
    // part.
    EXPECT_EQ(PileLayoutCaption(2, 3, {1, 2}), "Pile Layout - Pile Number 3");
}

TEST(PileDialogTexts, PlacedAtThreeQuartersOfTheMainWindowAndInsideIt) {
    const TScreenRect main{100, 50, 1000, 800};
    // The dialog is centred at three quarters of the width and half the height: left is 100 + 750
    // - 100 = 750 and top is 50 + 400 - 50 = 400.
    const TScreenRect r = PileDialogPlacement(main, 200, 100);
    EXPECT_EQ(r.Left, 100 + 750 - 100);
    EXPECT_EQ(r.Top, 50 + 400 - 50);
    // Centred, the left edge would be 100 + 750 - 300 = 550 and the right edge 1150, past the main
    // window's 1100, so the dialog moves left to 500. It is also taller than the main window: its
    // bottom edge is kept inside, which puts the top at -50.
    const TScreenRect big = PileDialogPlacement(main, 600, 900);
    EXPECT_EQ(big.Left, 100 + 1000 - 600);
    EXPECT_EQ(big.Top, 50 + 800 - 900);
}

TEST(PileDialogFields, ByTheirNames) {
    TPileDialogData data;
    // Mark names count from 1 and the arrays from 0, so "k5" is k[4] and "g7" is g[6].
    SetPileDialogField(data, "k5", 1);
    SetPileDialogField(data, "g7", 3);
    SetPileDialogField(data, "PileHeadBack", 2);
    SetPileDialogField(data, "DistanceBack", 4.5);
    SetPileDialogField(data, "SoilResistanceEnabled", true);
    SetPileDialogField(data, "PileTypeNumber", 4);
    EXPECT_EQ(data.Marks.k[4], 1);
    EXPECT_EQ(data.Marks.g[6], 3);
    EXPECT_EQ(data.Back.i[0], 2);
    EXPECT_EQ(data.Back.y[6], 4.5);
    EXPECT_TRUE(data.Settings.SoilResistanceEnabled);
    EXPECT_EQ(std::get<int>(PileDialogField(data, "PileTypeNumber")), 4);
    EXPECT_EQ(std::get<double>(PileDialogField(data, "DistanceBack")), 4.5);
    EXPECT_EQ(std::get<int>(PileDialogField(data, "f1")), 0);
    // The names must match exactly: k runs from 1 to 9, f from 1 to 8 and g from 1 to 7. Anything
    // else throws, so a misspelt field is noticed instead of being dropped.
    for (const char* name : {"k0", "k10", "f9", "g8", "x1", "Pile", "k-1"})
        EXPECT_THROW(SetPileDialogField(data, name, 1), EAssertionFailed) << name;
}

TEST_F(PileDialogTest, KipsShowAStoredSpringOf2000000As2000AndBack) {
    TPileValues stored;
    stored.x[0] = 2'000'000;
    stored.x[1] = 500;
    const TPileValues shown = ShownPileValues(stored);
    EXPECT_EQ(shown.x[0], 2000);
    EXPECT_EQ(shown.x[1], 0.5);
    // Converting to the shown units and back must give the same values, or opening and saving a
    // pile would alter its springs.
    EXPECT_EQ(StoredPileValues(shown), stored);
    EXPECT_EQ(PileFieldUnits(PileField::RotationalSpring), "F1-L");
    // The switch is read from the current model at each call, so the same stored value now shows
    // without the division by 1000.
    GroupData->UseKipsLoading = 0;
    EXPECT_EQ(ShownPileValues(stored).x[0], 2'000'000);
    EXPECT_EQ(PileFieldUnits(PileField::RotationalSpringyy), "F-L");
    EXPECT_EQ(PileFieldUnits(PileField::Distance), "L2");
}

TEST_F(PileDialogTest, SettingsFromTheModelAndTheSetTables) {
    GroupData->KAX = 1;
    // IFA 4 enables the p-y multipliers; the end of the test shows that 3 does not.
    GroupData->IFA = 4;
    MainTables().RedLatDepthSet->SetRowCount(2);
    const TPileDialogSettings s = ReadPileDialogSettings();
    EXPECT_TRUE(s.SoilResistanceEnabled);
    EXPECT_TRUE(s.AxialLoadEnabled);
    EXPECT_TRUE(s.PYMultiplierEnabled);
    EXPECT_FALSE(s.TorqueRotationEnabled);
    EXPECT_FALSE(s.RedFactorDepthEnabled);
    EXPECT_EQ(s.SoilResistanceNumber, 3);
    EXPECT_EQ(s.PileTypeNumber, 2);
    // The count comes from the table even though the reduction factors are switched off.
    EXPECT_EQ(s.RedFactDepthZNumber, 2);
    EXPECT_EQ(PileListItems(PileField::SoilResistance, s).front(), "-3");
    GroupData->IFA = 3;
    EXPECT_FALSE(ReadPileDialogSettings().PYMultiplierEnabled);
}

TEST_F(PileDialogTest, CollectingRefusesByNameWhatTheListsCannotHold) {
    TPileDialogData data;
    // The settings must be read first, since the checks take their limits and enabled lists from
    // them.
    data.Settings = ReadPileDialogSettings();
    TPileValues shown;
    shown.i[PileField::SoilResistance] = -3;
    TPileEntries e = Entries(shown);
    std::string problem;
    ASSERT_TRUE(CollectPileValues(data, e, false, problem));

    // With three p-y sets, 4 is a whole number but outside the list; the "-" further down is no
    // number at all and gets the other message.
    e.Texts[PileField::SoilResistance] = "4";
    EXPECT_FALSE(CollectPileValues(data, e, false, problem));
    EXPECT_EQ(problem, "Soil Resistance (p-y) Curve Set must be one of the list, -3 to 3\r"
                       "Please check and try again");
    e.Texts[PileField::SoilResistance] = "-";
    EXPECT_FALSE(CollectPileValues(data, e, false, problem));
    EXPECT_NE(problem.find("Soil Resistance (p-y) Curve Set must be a whole number"),
              std::string::npos);

    // A list the user cannot reach (axial sets not used) keeps what it holds.
    e = Entries(shown);
    // KAX is not set in this fixture, so the axial list is disabled and 7 passes unchecked.
    // Refusing it would block the save over a field the user cannot correct.
    e.Texts[PileField::AxialLoad] = "7";
    const auto values = CollectPileValues(data, e, false, problem);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->i[PileField::AxialLoad], 7);

    // The number of piles counts in 2-D only.
    e = Entries(shown);
    e.NumberofPiles = 2.5;
    // The third argument says whether the model is 2-D. The same 2.5 passes without it and is
    // refused with it, because a count of piles must be whole.
    EXPECT_TRUE(CollectPileValues(data, e, false, problem));
    EXPECT_FALSE(CollectPileValues(data, e, true, problem));
    EXPECT_EQ(problem.substr(0, 15), "Number of Piles");
    e.NumberofPiles = 3;
    EXPECT_EQ(CollectPileValues(data, e, true, problem)->i[PileField::NumberofPiles], 3);

    // A head typed to another text is elastically restrained.
    e.Texts[PileField::HeadTypeyy] = "Spring";
    EXPECT_EQ(CollectPileValues(data, e, true, problem)->i[PileField::HeadTypeyy], 3);
}

TEST_F(PileDialogTest, SavingHandsTheStoredValuesByTheModeThenRedraws) {
    // SavePile takes no model argument, so the recorder has to exist before the first save to
    // receive the calls.
    TRecordingCapModel model;
    TPileDialogData data;
    TPileValues shown;
    shown.x[0] = 2000;
    shown.y[0] = -1.5;
    data.Marks.g[0] = 2;
    // Kips loading multiplies the spring by 1000 on the way to the model, and the coordinate -1.5
    // goes through as it is.
    TPileValues stored = shown;
    stored.x[0] = 2'000'000;

    data.kodeinsert = PileDialogMode::Add;
    SavePile(data, shown);
    data.kodeinsert = PileDialogMode::OnePile;
    data.pilenumber = 4;
    SavePile(data, shown);
    data.kodeinsert = PileDialogMode::Selected;
    SavePile(data, shown);

    ASSERT_EQ(model.PileCalls.size(), 3u);
    EXPECT_EQ(model.PileCalls[0].Call, "AddDataPile");
    EXPECT_EQ(model.PileCalls[0].Pile.Values, stored);
    // Changing one pile passes its number and the marks, because the marks decide which values are
    // written. Adding needs neither, since every value is new.
    EXPECT_EQ(model.PileCalls[1].Call, "ChangeDataPile");
    EXPECT_EQ(model.PileCalls[1].Index, 4);
    EXPECT_EQ(model.PileCalls[1].Pile, (TPileEdit{stored, data.Marks}));
    EXPECT_EQ(model.PileCalls[2].Call, "ChangeDataPiles");
    EXPECT_EQ(model.PileCalls[2].Pile.Marks.g[0], 2);
    EXPECT_EQ(model.PileRedraws, 3);
}

TEST_F(PileDialogTest, LoadingShowsTheHeadsAsTheListsShowThemAndKeepsTheMarks) {
    TPileDialogData data;
    TPileEdit stored;
    // 7 is no known head code; it is shown as 3, elastically restrained.
    stored.Values.i[PileField::HeadType] = 7;
    stored.Values.x[1] = 3000;
    stored.Marks.k[4] = 1;
    const TPileValues shown = LoadPile(data, stored);
    EXPECT_EQ(shown.i[PileField::HeadType], 3);
    // Back keeps the shown value, 3000 / 1000 = 3, so that typed values are compared with it in
    // the same units.
    EXPECT_EQ(data.Back.x[1], 3);
    EXPECT_EQ(data.Marks.k[4], 1);
    EXPECT_EQ(data.Settings.SoilResistanceNumber, 3);
}

// The pile dialog as the openers see it: its fields and the loads they ask
// for, in the log.
class TFakePileDialog : public TFakeDialog, public IPileDialog {
public:
    using TFakeDialog::TFakeDialog;
    void ShowEditPile(int ARow) override { Loads.push_back("ShowEditPile " + std::to_string(ARow)); }
    void EditSelectedPile() override { Loads.push_back("EditSelectedPile"); }
    // The load calls in order, kept apart from Log, which the base dialog writes.
    std::vector<std::string> Loads;
};

// Puts a factory for the fake dialog under the name the openers use, and counts in Made how many
// dialogs they create.
class PileDialogOpenersTest : public PileDialogTest {
protected:
    void SetUp() override {
        PileDialogTest::SetUp();
        fPrevious = RegisterDialogFactory("TdlgNewPile", [this] {
            ++Made;
            auto dialog = std::make_unique<TFakePileDialog>(Log);
            // Last does not own the dialog: ownership goes to the caller with the return, so Last
            // is of use only while that dialog exists.
            Last = dialog.get();
            return dialog;
        });
    }
    void TearDown() override {
        // The factory captures this fixture, so it must be replaced before the fixture goes, or a
        // later test would call into a destroyed object.
        RegisterDialogFactory("TdlgNewPile", fPrevious);
        PileDialogTest::TearDown();
    }
    int Field(const char* name) const { return std::get<int>(Last->Fields.at(name)); }

    TDialogSlot Slot{"TdlgNewPile"};
    std::vector<std::string> Log;
    TFakePileDialog* Last = nullptr;
    int Made = 0;

private:
    TDialogFactory fPrevious;
};

TEST_F(PileDialogOpenersTest, AddPileProposesTheNextRowAndSetsTheSettings) {
    MainTables().PileGroup3D->SetRowCount(4);
    // While KodeNpile is false the proposed number equals the row count, 4. Once it is true the
    // rows are real piles and the next is 4 + 1 = 5.
    GroupData->KodeNpile = false;
    InsertPileClick(Slot);
    EXPECT_EQ(Field("kodeinsert"), PileDialogMode::Add);
    EXPECT_EQ(Field("pilenumber"), 4);
    EXPECT_EQ(Field("SoilResistanceNumber"), 3);
    EXPECT_TRUE(std::get<bool>(Last->Fields.at("SoilResistanceEnabled")));
    EXPECT_EQ(Log.back(), "Show");
    GroupData->KodeNpile = true;
    InsertPileClick(Slot);
    // The second click reuses the open dialog and only sets its fields anew.
    EXPECT_EQ(Made, 1);
    EXPECT_EQ(Field("pilenumber"), 5);
    EXPECT_TRUE(Last->Loads.empty());
}

TEST_F(PileDialogOpenersTest, PileLayoutWithoutSelectionEditsOnePileAndKeepsAnOpenDialogsPile) {
    MainTables().PileGroup3D->SetRowCount(4);
    MainTables().Pile3Dxyzt->SetRowCount(4);
    PilePropertiesClick(Slot);
    EXPECT_EQ(Field("kodeinsert"), PileDialogMode::OnePile);
    EXPECT_EQ(Field("pilenumber"), 1);
    // Stands for a user who has moved on to pile 3. The request for pile 1 then reloads 3, so the
    // dialog does not jump away from the pile being edited.
    Last->Fields["pilenumber"] = 3;
    EditPile(Slot, 1);
    EXPECT_EQ(Made, 1);
    EXPECT_EQ(Last->Loads, (Texts{"ShowEditPile 1", "ShowEditPile 3"}));
    // An add mode's next pile, 5, is no pile yet.
    Last->Fields["pilenumber"] = 5;
    EditPile(Slot, 1);
    // 5 lies past the four rows, so the number is brought back to the last pile.
    EXPECT_EQ(Field("pilenumber"), 4);
    // Drops the load of pile 4, so the log is back at two entries for the check after the pick.
    Last->Loads.pop_back();
    // A picked pile reruns nothing outside selected-piles mode.
    PileDialogPilePicked(Slot);
    EXPECT_EQ(Last->Loads.size(), 2u);

    EditSelectedPile(Slot);
    EXPECT_EQ(Field("kodeinsert"), PileDialogMode::Selected);
    EXPECT_EQ(Field("pilenumber"), 0); // no 3D view: nothing selected
    PileDialogPilePicked(Slot);
    EXPECT_EQ(Last->Loads.back(), "EditSelectedPile");
    // Two loads were left; the command and the pick each added one EditSelectedPile.
    EXPECT_EQ(Last->Loads.size(), 4u);
    Last->CloseNow();
    // With the dialog closed, a pick must not open a new one.
    PileDialogPilePicked(Slot);
    EXPECT_EQ(Made, 1);
}

TEST_F(PileDialogOpenersTest, StopWhileNoDialogIsRegistered) {
    // An empty factory stands for a dialog that is not registered. The openers must return without
    // doing anything, and TearDown puts the earlier factory back.
    RegisterDialogFactory("TdlgNewPile", {});
    InsertPileClick(Slot);
    PilePropertiesClick(Slot);
    PileDialogPilePicked(Slot);
    EXPECT_TRUE(Log.empty());
}

} // namespace
