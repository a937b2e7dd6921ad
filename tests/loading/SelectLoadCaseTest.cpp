/*
 * Checks the choice of the load case, combination or envelope whose results are shown. The editor
 * takes its lists from the tables and the model, reads the current kind and number from a window
 * interface, and answers each choice with a call of SelectLoadCombCases. A fake window records
 * these calls and takes over the selection, so a test can compare the labels shown with the exact
 * numbers sent, and later steps start from the last selection.
 */
#include "loading/SelectLoadCase.h"

#include "loading/LoadCaseListFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The main window's selection, with every selection it is asked for.
class TFakeSelectionWindow : public IResultSelectionWindow {
public:
    explicit TFakeSelectionWindow(const TGroupData& model) : fModel(model) {}
    const TGroupData* Model() const override { return &fModel; }
    int CurrentCaseComb() const override { return Kind; }
    void SetCurrentCaseComb(int value) override { Kind = value; }
    int CurrentLoadCaseComb() const override { return Number; }
    bool SomeResults() const override { return Results; }
    // Taking over the kind and number matters as much as recording them: the editor asks for the
    // current number when it changes the kind.
    void SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes, int pushkode,
                             int pushstep) override {
        Calls.push_back({combcase, loadcase, status, envelopes, pushkode, pushstep});
        Kind = combcase;
        Number = loadcase;
    }

    // Starts at 0, which is neither cases (1) nor combinations (2); the first showing has to turn
    // it into 1.
    int Kind = 0;
    int Number = 0;
    bool Results = false;
    std::vector<std::vector<int>> Calls;

private:
    const TGroupData& fModel;
};

// Four cases (status 1, TLoadCaseModel) and three combinations "K1" ... "K3"
// with the statuses 0, 2 and 5.
class SelectLoadCase : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture.MakeCases(4);
        // The count in the model and the rows of the table are set separately and have to agree
        // here.
        Fixture.Model->NLCOMBS = 3;
        Fixture.Combs.SetRowCount(3);
        const int statuses[] = {0, 2, 5};
        for (int m = 0; m < 3; ++m) {
            Fixture.Combs.SetStringValue(CombCol::Name, m, "K" + std::to_string(m + 1));
            Fixture.Combs.SetIntValue(CombCol::Status, m, statuses[m]);
        }
    }

    TLoadCaseModel Fixture;
    // Must come after Fixture, whose model it refers to, and before Editor, which gets a reference
    // to it.
    TFakeSelectionWindow Window{*Fixture.Model};
    TSelectLoadCaseEditor Editor{Fixture.Cases, Fixture.Combs, Window};
};

// The codes 0, 1, 2 and 9 have texts of their own. Others, negative ones included, read as an
// error.
TEST(AnalysisStatus, EveryCodeHasItsText) {
    const std::pair<int, const char*> cases[] = {
        {0, "Not Analyzed"},
        {1, "Analyzed and Results"},
        {2, "Results but not at 100% of load"},
        {9, "Analysis not performed"},
        {3, "Error on Analysis"},
        {5, "Error on Analysis"},
        {-1, "Error on Analysis"},
    };
    for (const auto& [status, text] : cases)
        EXPECT_EQ(AnalysisStatusText(status), text) << status;
}

TEST_F(SelectLoadCase, TheFirstShowingSelectsTheCurrentCase) {
    Window.Number = 3;
    Editor.Activate();
    EXPECT_EQ(Editor.Kind(), 1);
    EXPECT_EQ(Window.Kind, 1);
    EXPECT_EQ(Editor.NumberLabel(), "Case Number :");
    EXPECT_EQ(Editor.NameLabel(), "Case Name :");
    EXPECT_EQ(Editor.Items(), (std::vector<std::string>{"1/4", "2/4", "3/4", "4/4"}));
    // The window counts from 1 and the list from 0, so number 3 is item 2.
    EXPECT_EQ(Editor.ItemIndex(), 2);
    EXPECT_EQ(Editor.Name(), "C3");
    EXPECT_EQ(Editor.StatusText(), "Analyzed and Results");
    // The first three numbers are the kind, the number and the status: cases, case 3, status 1.
    // The rest are envelopes, push-over code and step, all 0 here.
    EXPECT_EQ(Window.Calls, (std::vector<std::vector<int>>{{1, 3, 1, 0, 0, 0}}));
    // Shown again with the same kind, nothing is selected anew.
    Editor.Activate();
    EXPECT_EQ(Window.Calls.size(), 1u);
    // Without results there are no envelopes.
    EXPECT_FALSE(Editor.EnvelopesEnabled());
}

TEST_F(SelectLoadCase, CombinationsShowTheirStatusAndSwitchingSelectsTheLastWhenBeyond) {
    Window.Number = 4;
    Editor.Activate();
    // The current number 4 has no combination, as there are three. It is brought down to the last
    // one, item 2, instead of leaving the list without a choice.
    Editor.ChooseCombs();
    EXPECT_EQ(Editor.NumberLabel(), "Comb. Number :");
    EXPECT_EQ(Editor.ItemIndex(), 2);
    EXPECT_EQ(Editor.Name(), "K3");
    EXPECT_EQ(Editor.StatusText(), "Error on Analysis");
    EXPECT_EQ(Window.Calls.back(), (std::vector<int>{2, 3, 5, 0, 0, 0}));
    Editor.ChooseItem(1);
    EXPECT_EQ(Editor.StatusText(), "Results but not at 100% of load");
    EXPECT_EQ(Window.Calls.back(), (std::vector<int>{2, 2, 2, 0, 0, 0}));
    // The spin buttons stop at the ends and select also when not moving.
    Editor.StepItem(-1);
    // Already at item 0, this step moves nothing but still sends its selection.
    Editor.StepItem(-1);
    EXPECT_EQ(Editor.ItemIndex(), 0);
    EXPECT_EQ(Editor.StatusText(), "Not Analyzed");
    EXPECT_EQ(Window.Calls.back(), (std::vector<int>{2, 1, 0, 0, 0, 0}));
    const size_t calls = Window.Calls.size();
    Editor.StepItem(1);
    Editor.StepItem(1);
    Editor.StepItem(1);
    EXPECT_EQ(Editor.ItemIndex(), 2);
    // From item 0 the three steps lead to 1, 2 and again 2: two moves, three calls.
    EXPECT_EQ(Window.Calls.size(), calls + 3);
}

TEST_F(SelectLoadCase, TheCombinationEnvelopesListTwoEntries) {
    // Envelopes need both this code and existing results. It is set for the combinations alone, so
    // the cases stay without envelopes later on.
    Fixture.Model->KodeCOMBSEnv = 1;
    Window.Results = true;
    Window.Kind = 2;
    Window.Number = 1;
    Editor.Activate();
    EXPECT_TRUE(Editor.EnvelopesEnabled());
    Editor.SetEnvelopesChecked(true);
    EXPECT_EQ(Editor.NumberLabel(), "Comb. Env. Number :");
    EXPECT_EQ(Editor.NameLabel(), "Comb. Env. Name :");
    EXPECT_EQ(Editor.Items(), (std::vector<std::string>{"1/2", "2/2"}));
    EXPECT_EQ(Editor.Name(), "Minimum Envelope");
    Editor.ChooseItem(1);
    EXPECT_EQ(Editor.Name(), "Maximum Envelope");
    EXPECT_EQ(Editor.StatusText(), "Calculated and Results");
    // The third number is the envelope's own status 1. Combination 2, which has the same number,
    // is stored with status 2, so the status was not taken from its row.
    EXPECT_EQ(Window.Calls.back(), (std::vector<int>{2, 2, 1, 1, 0, 0}));
    // The cases have no envelopes requested: their mode lists the cases.
    Editor.ChooseCases();
    EXPECT_FALSE(Editor.EnvelopesEnabled());
    EXPECT_FALSE(Editor.EnvelopeMode());
    EXPECT_EQ(Editor.NumberLabel(), "Case Number :");
    EXPECT_EQ(Window.Calls.back(), (std::vector<int>{1, 2, 1, 0, 0, 0}));
    EXPECT_EQ(Editor.Name(), "C2");
}

TEST_F(SelectLoadCase, AKindWithoutEntriesSelectsNothing) {
    // The table still has its three rows; the empty list shows that the model's count decides.
    Fixture.Model->NLCOMBS = 0;
    Window.Kind = 2;
    Window.Number = 2;
    Editor.Activate();
    EXPECT_FALSE(Editor.CombsEnabled());
    EXPECT_TRUE(Editor.CasesEnabled());
    EXPECT_TRUE(Editor.Items().empty());
    EXPECT_EQ(Editor.ItemIndex(), -1);
    EXPECT_TRUE(Editor.Name().empty());
    // With no item chosen the index is -1. Both calls must leave it alone and send nothing, or the
    // window would be asked for an entry that does not exist.
    Editor.StepItem(1);
    Editor.ChooseItem(0);
    EXPECT_TRUE(Window.Calls.empty());
}

} // namespace
