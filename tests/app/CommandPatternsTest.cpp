/*
 * Tests the command table, the captions shown to the user and the shared patterns that commands
 * are built from: showing a graph, editing a table, switching an option, opening a dialog. The
 * patterns act through a host, and a recording host writes its calls to a log. Callbacks and fake
 * dialogs write to the same log, so one comparison of strings checks both which steps ran and
 * their order. Dialogs are found by name in a global registry, so a test that registers a factory
 * by hand has to undo it.
 */
#include "app/CommandCaption.h"
#include "app/CommandPatterns.h"
#include "app/Commands.h"
#include "plots/GraphPlot.h"
#include "support/FakeDialogs.h"
#include "support/FakePlotForms.h"
#include "support/RecordingMessageSink.h"
#include "tables/Table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// A main window that records, in order, what the patterns ask of it.
class TRecordingHost : public ICommandHost {
public:
    // Setters and actions are logged, while the const queries are not, so a pattern may read the
    // host freely without changing the expected logs. The public fields let a test prepare a state
    // without leaving a log entry.
    explicit TRecordingHost(TLog& log) : fLog(log) {}

    bool DrawGraph = false;
    bool Changed = false;
    bool EditorStarts = true;
    std::string Caption = "Special Plots";

    void SetDrawGraph(bool value) override {
        DrawGraph = value;
        fLog.push_back(value ? "DrawGraph 1" : "DrawGraph 0");
    }
    bool DataChanged() const override { return Changed; }
    void SetDataChanged(bool value) override {
        Changed = value;
        fLog.push_back(value ? "Changed 1" : "Changed 0");
    }
    void EnableAllButtons() override { fLog.push_back("EnableAllButtons"); }
    void Refresh3DView() override { fLog.push_back("Refresh3DView"); }
    bool StartTextEditor(const std::string& fileName) override {
        fLog.push_back("Editor " + fileName);
        // The attempt is logged before the result is returned, so a failed start shows up in the
        // log too.
        return EditorStarts;
    }
    std::string RunningCommandCaption() const override { return Caption; }
    std::string TextEditorName() const override { return "/usr/bin/no-editor"; }

private:
    TLog& fLog;
};

// Log is declared before Host because Host keeps a reference to it. Messages is not passed to the
// patterns; the tests read from it what was reported to the user.
class CommandPatterns : public ::testing::Test {
protected:
    TLog Log;
    TRecordingHost Host{Log};
    TRecordingMessageSink Messages;
};

// A second Bind replaces the handler instead of adding one, so "a" is never logged. The sender
// reaches the handler unchanged and may differ from the command's name, as when a tool button runs
// a menu command. Binding nullptr unbinds, and Run then returns false as it did before the first
// Bind.
TEST(CommandTable, RunsTheHandlerBoundLastWithItsSender) {
    TCommandTable commands;
    TLog calls;
    EXPECT_FALSE(commands.Run("FileNew", "FileNew"));
    commands.Bind("FileNew", [&](const std::string& sender) { calls.push_back("a " + sender); });
    commands.Bind("FileNew", [&](const std::string& sender) { calls.push_back("b " + sender); });
    EXPECT_TRUE(commands.IsBound("FileNew"));
    EXPECT_TRUE(commands.Run("FileNew", "NewFileToolButton"));
    EXPECT_EQ(calls, TLog{"b NewFileToolButton"});
    commands.Bind("FileNew", nullptr);
    EXPECT_FALSE(commands.IsBound("FileNew"));
    EXPECT_FALSE(commands.Run("FileNew", "FileNew"));
}

// The handler removes itself from the table while it is still executing. Run therefore has to keep
// the callable alive until the call returns, whatever happens to the stored entry.
TEST(CommandTable, AHandlerMayRebindItsOwnCommand) {
    TCommandTable commands;
    int runs = 0;
    commands.Bind("Once", [&](const std::string&) {
        ++runs;
        commands.Bind("Once", nullptr);
    });
    EXPECT_TRUE(commands.Run("Once", "Once"));
    EXPECT_FALSE(commands.Run("Once", "Once"));
    EXPECT_EQ(runs, 1);
}

// A command run from inside another does not count as the user's choice: Inner, started by Outer,
// still reads "Outer OuterToolButton". Run directly, it reads its own name. Both values are empty
// again once the outermost command has returned.
TEST(CommandTable, KnowsWhatTheUserChoseWhileItsCommandRuns) {
    TCommandTable commands;
    TLog seen;
    commands.Bind("Inner", [&](const std::string&) {
        seen.push_back(commands.RunningCommand() + " " + commands.RunningSender());
    });
    commands.Bind("Outer", [&](const std::string& sender) { commands.Run("Inner", sender); });
    EXPECT_TRUE(commands.Run("Outer", "OuterToolButton"));
    EXPECT_TRUE(commands.Run("Inner", "Inner"));
    EXPECT_EQ(seen, (TLog{"Outer OuterToolButton", "Inner Inner"}));
    EXPECT_TRUE(commands.RunningCommand().empty());
    EXPECT_TRUE(commands.RunningSender().empty());
}

// The user's own words for the command: the item or button chosen, without
// access keys or dots; a button with a twin speaks as its item.
TEST(CommandCaption, NamesTheCommandAsTheUserChoseIt) {
    // The sender is tried as well as the command: an unknown command with a known button still
    // gives "Special Plots", and an empty sender falls back on the command. When neither is known,
    // the command's own name is the caption, so the text is not empty.
    const struct {
        const char* Command;
        const char* Sender;
        const char* Caption;
    } cases[] = {
        {"SpecialPlots", "SpecialPlots", "Special Plots"},
        {"SpecialPlots", "SpecialPlotsToolButton", "Special Plots"},
        {"PushOverPlots", "PushOverPlotsToolButton", "Incremental/PushOver Results Plots"},
        {"NoSuchCommand", "SpecialPlotsToolButton", "Special Plots"},
        {"ViewSide", "ViewSide", "Pile Side"},
        {"ExportGraphstoExcel1", "", "Export Graphs to Excel"},
        {"NoSuchCommand", "NoSuchSender", "NoSuchCommand"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandCaption(c.Command, c.Sender), c.Caption) << c.Command << " " << c.Sender;
    // The caption is placed at the start of the sentence, and an empty one is replaced by "This
    // command".
    EXPECT_EQ(CommandUnavailableText("Special Plots"), "Special Plots is not available in this version.");
    EXPECT_EQ(CommandUnavailableText(""), "This command is not available in this version.");
}

TEST_F(CommandPatterns, PlotSetsTheFlagThenShowsTheGraph) {
    // The factory is not handed to ShowResultGraph; it has to be alive while the graph is shown,
    // and its log tells what happened to the forms.
    TFakePlotFormFactory forms;
    TGraphPlot graph("XMPlot", 18, "Moment vs Distance");
    // Without options the flag is set but the toolbars are not refreshed, so "EnableAllButtons"
    // comes from the second call alone. The form is created at the first showing and reused at the
    // second.
    ShowResultGraph(Host, graph);
    ShowResultGraph(Host, graph, {.SetsPlotFlag = true, .RefreshesToolbars = true});
    EXPECT_EQ(Log, (TLog{"DrawGraph 1", "DrawGraph 1", "EnableAllButtons"}));
    EXPECT_EQ(forms.Log, (TLog{"Create XMPlot", "Show XMPlot", "Show XMPlot"}));

    // The stiffness plots leave the flag as it is.
    Log.clear();
    ShowResultGraph(Host, graph, {.SetsPlotFlag = false, .RefreshesToolbars = true});
    EXPECT_EQ(Log, TLog{"EnableAllButtons"});
}

// Both calls reach the editor, but a message follows only where StartTextEditor returned false.
// Its text joins two lines with a carriage return and names both the editor, as given by the host,
// and the file.
TEST_F(CommandPatterns, TextFileInTheEditorReportsOnlyAFailedStart) {
    ViewTextFile(Host, "Abc_3.tvr");
    EXPECT_TRUE(Messages.Texts().empty());
    Host.EditorStarts = false;
    ViewTextFile(Host, "Abc.tv12o");
    EXPECT_EQ(Log, (TLog{"Editor Abc_3.tvr", "Editor Abc.tv12o"}));
    EXPECT_EQ(Messages.Texts(), TLog{"An error occurred in running the Word Processor\r"
                                     "\"/usr/bin/no-editor\" could not be started for Abc.tv12o."});
}

TEST_F(CommandPatterns, TableEditorStepsInOrder) {
    TGridTable table;
    TTableSteps steps;
    steps.ClearsPlotFlag = true;
    steps.Before = [&] { Log.push_back("Before"); };
    steps.After = [&] { Log.push_back("After"); };
    steps.Refreshes3DView = true;
    // Set directly on the field, so that "DrawGraph 0" in the log can only come from the pattern.
    Host.DrawGraph = true;
    EditTable(Host, table, steps);
    EXPECT_EQ(Log, (TLog{"DrawGraph 0", "Before", "After", "Refresh3DView"}));

    // A modeless editor takes no step after it opens.
    Log.clear();
    // After and Refreshes3DView are still set from the first call, which shows that Modal = false
    // suppresses both. The code in Before still runs, as it comes before the editor opens.
    steps.Modal = false;
    steps.ClearsPlotFlag = false;
    EditTable(Host, table, steps);
    EXPECT_EQ(Log, TLog{"Before"});
}

// The variants differ for codes other than 0 and 1: UnlessOne turns 2 and -1 into 1, while IfZero
// turns them into 0. Exchanging one for the other would thus change what happens to a model
// holding such a code.
TEST_F(CommandPatterns, OptionSwitchVariantsAgreeOnZeroAndOne) {
    struct TCase {
        int Code;
        TSwitchVariant Variant;
        int Switched;
    };
    const TCase cases[] = {
        {0, TSwitchVariant::UnlessOne, 1}, {1, TSwitchVariant::UnlessOne, 0},
        {2, TSwitchVariant::UnlessOne, 1}, {-1, TSwitchVariant::UnlessOne, 1},
        {0, TSwitchVariant::IfZero, 1},    {1, TSwitchVariant::IfZero, 0},
        {2, TSwitchVariant::IfZero, 0},    {-1, TSwitchVariant::IfZero, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SwitchedCode(c.Code, c.Variant), c.Switched)
            << c.Code << " " << static_cast<int>(c.Variant);
}

// The follow-up comes before the change mark in the log. In the second part code enters as 1, left
// by the first switch, and IfZero takes it to 0 with no mark and no follow-up.
TEST_F(CommandPatterns, OptionSwitchFollowsUpThenMarksTheModel) {
    int code = 0;
    TOptionSteps steps;
    steps.FollowUp = [&] { Log.push_back("Columns"); };
    SwitchModelOption(Host, code, steps);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Log, (TLog{"Columns", "Changed 1"}));

    Log.clear();
    steps = TOptionSteps();
    steps.Variant = TSwitchVariant::IfZero;
    steps.MarksChanged = false;
    SwitchModelOption(Host, code, steps);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Log.empty());
}

// The plot flag is cleared before the dialog is asked for, so "DrawGraph 0" is logged even though
// nothing opens. A missing factory then ends the command with a null result and one message: After
// and the refresh of the 3-D view are skipped, and the slot stays empty.
TEST_F(CommandPatterns, DialogOnFirstUseStopsWithoutAFactory) {
    TDialogSlot slot("TdlgSectDef");
    TDialogSteps steps;
    steps.After = [&](IDialogWindow&) { Log.push_back("After"); };
    steps.Refreshes3DView = true;
    EXPECT_EQ(ShowDialogOnFirstUse(Host, slot, steps), nullptr);
    EXPECT_EQ(Log, TLog{"DrawGraph 0"});
    EXPECT_FALSE(slot.Exists());
    ASSERT_EQ(Messages.Records().size(), 1u);
    EXPECT_EQ(Messages.Records()[0].Kind, TMessageKind::Information);
    EXPECT_EQ(Messages.Texts()[0], "Special Plots is not available in this version.");
}

TEST_F(CommandPatterns, ADialogOnFirstUseIsMadeAgainAfterItClosed) {
    // Factory and slot are linked by nothing but the name they share, so both strings must match.
    TFakeDialogFactory factory("TdlgPlateLoads", Log);
    TDialogSlot slot("TdlgPlateLoads");
    TDialogSteps steps;
    steps.ClearsPlotFlag = false;
    // Fields are set in the listed order, after creation and before the dialog is shown. The
    // stored type matters: 3 is held as an int, and std::get<int> in After would throw for a field
    // of another type.
    steps.Fields = {{"springstype", true}, {"loadtype", 3}};
    steps.After = [&](IDialogWindow& dialog) {
        Log.push_back("After loadtype " + std::to_string(std::get<int>(dialog.Field("loadtype"))));
    };
    steps.Refreshes3DView = true;
    // After runs while the dialog still exists and can read its fields. The returned pointer is
    // only compared with null, since the modal dialog is gone by then and must not be used through
    // it.
    IDialogWindow* first = ShowDialogOnFirstUse(Host, slot, steps);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Log, (TLog{"Create", "Set springstype", "Set loadtype", "ShowModal",
                         "After loadtype 3", "Refresh3DView"}));
    // Closed: the flag reads False and the next command makes a new dialog.
    EXPECT_FALSE(slot.Exists());
    ShowDialogOnFirstUse(Host, slot, steps);
    EXPECT_EQ(factory.Made, 2);
}

// While the dialog is open, the command shows the existing one again, so "Create" appears once and
// "Show" twice. The plot flag is cleared on both calls. Closing empties the slot, and the next
// command makes a second dialog.
TEST_F(CommandPatterns, AModelessDialogOnFirstUseIsKeptWhileOpen) {
    TFakeDialogFactory factory("TDlgEditorOptions", Log);
    TDialogSlot slot("TDlgEditorOptions");
    TDialogSteps steps;
    steps.Modal = false;
    ShowDialogOnFirstUse(Host, slot, steps);
    EXPECT_TRUE(slot.Exists());
    ShowDialogOnFirstUse(Host, slot, steps);
    EXPECT_EQ(factory.Made, 1);
    EXPECT_EQ(Log, (TLog{"DrawGraph 0", "Create", "Show", "DrawGraph 0", "Show"}));
    factory.Last->CloseNow();
    EXPECT_FALSE(slot.Exists());
    ShowDialogOnFirstUse(Host, slot, steps);
    EXPECT_EQ(factory.Made, 2);
}

TEST_F(CommandPatterns, MakingADefaultsDialogLeavesTheModelUnchanged) {
    // Making this dialog marks the model changed, as filling its fields would.
    TDialogSlot slot("TDlgOptions");
    // Registered by hand because this factory has to touch the host. The former one is kept so
    // that it can be put back for later tests.
    const TDialogFactory previous = RegisterDialogFactory("TDlgOptions", [&] {
        Host.SetDataChanged(true);
        return std::make_unique<TFakeDialog>(Log);
    });
    TDialogSteps steps;
    steps.KeepsChangedFlag = true;
    steps.Fields = {{"defvalues", true}};
    ShowDialogOnFirstUse(Host, slot, steps);
    RegisterDialogFactory("TDlgOptions", previous);
    EXPECT_FALSE(Host.Changed);
    // The flag is put back right after creation, before the fields are set: "Changed 1" comes from
    // the factory and "Changed 0" from the pattern, which returns to the false that held at the
    // start.
    EXPECT_EQ(Log, (TLog{"DrawGraph 0", "Changed 1", "Changed 0", "Set defvalues", "ShowModal"}));
}

// Differs from a dialog on first use in that the closed modal dialog stays in its slot and is
// shown again, so the log has one "Create" and two "ShowModal". The plot flag is not touched
// either.
TEST_F(CommandPatterns, AStartUpDialogIsMadeOnceAndKept) {
    TFakeDialogFactory factory("TDlgTemplate", Log);
    TDialogSlot slot("TDlgTemplate");
    bool pressedOK = true;
    const auto after = [&](IDialogWindow& dialog) {
        pressedOK = std::get<bool>(dialog.Field("newmodel"));
    };
    ShowStartUpDialog(Host, slot, {{"newmodel", false}}, after);
    // The field is set again on the kept dialog. The first call leaves pressedOK false, so its
    // final true proves that the second value arrived.
    ShowStartUpDialog(Host, slot, {{"newmodel", true}}, after);
    EXPECT_EQ(factory.Made, 1);
    EXPECT_TRUE(pressedOK);
    EXPECT_EQ(Log, (TLog{"Create", "Set newmodel", "ShowModal", "Set newmodel", "ShowModal"}));

    EXPECT_TRUE(Messages.Texts().empty());

    // No factory is registered under this name, so the call returns null, skips the callback and
    // reports the caption of the running command.
    TDialogSlot none("TDlgPlotSpc");
    Host.Caption = "PushOver Plots";
    bool ranAfter = false;
    EXPECT_EQ(ShowStartUpDialog(Host, none, {}, [&](IDialogWindow&) { ranAfter = true; }), nullptr);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(Messages.Texts(), TLog{"PushOver Plots is not available in this version."});
}

TEST_F(CommandPatterns, ViewAndToolbarSwitches) {
    // The flag argument decides whether the plot flag is cleared: "DrawGraph 0" is logged for the
    // first window and not for the second.
    Open3DToolWindow(Host, true, [&] { Log.push_back("DeformedShapeWindow"); });
    Open3DToolWindow(Host, false, [&] { Log.push_back("ContourPlotWindow"); });
    bool piles = true;
    Switch3DDisplayOption([&] { piles = !piles; }, [&] { Log.push_back("Check PilesOption"); });
    bool loading = false;
    // The flag is switched before the redraw callback runs. As loading is already true by then,
    // the entry is "Redraw loads"; the reverse order would give "Redraw".
    Switch3DDisplayFlag(
        loading, [&] { Log.push_back("EquivConcLoadCaseComb"); },
        [&] { Log.push_back(loading ? "Redraw loads" : "Redraw"); });
    bool plots = true;
    // The callback receives the new value, not the old one: plots goes from true to false, hence
    // "Plots 0".
    SwitchToolbar(plots, [&](bool value) { Log.push_back(value ? "Plots 1" : "Plots 0"); });
    EXPECT_FALSE(piles);
    EXPECT_FALSE(plots);
    EXPECT_EQ(Log, (TLog{"DrawGraph 0", "DeformedShapeWindow", "ContourPlotWindow",
                         "Check PilesOption", "EquivConcLoadCaseComb", "Redraw loads",
                         "Plots 0"}));
}

// Registering returns the factory that was replaced, or an empty function if there was none, which
// is what lets a caller restore it later. The replaced one stays callable: CreateDialog logs
// "second", then calling previous logs "first". Registering nullptr removes the name, leaving the
// registry as the test found it.
TEST(DialogFactories, RegisteringReplacesAndReturnsThePrevious) {
    TLog log;
    EXPECT_FALSE(DialogFactoryRegistered("TDlgCapSize"));
    EXPECT_EQ(CreateDialog("TDlgCapSize"), nullptr);
    const TDialogFactory first = [&] {
        log.push_back("first");
        return std::make_unique<TFakeDialog>(log);
    };
    EXPECT_FALSE(RegisterDialogFactory("TDlgCapSize", first));
    const TDialogFactory previous = RegisterDialogFactory("TDlgCapSize", [&] {
        log.push_back("second");
        return std::make_unique<TFakeDialog>(log);
    });
    ASSERT_TRUE(previous);
    EXPECT_NE(CreateDialog("TDlgCapSize"), nullptr);
    previous();
    EXPECT_EQ(log, (TLog{"second", "first"}));
    RegisterDialogFactory("TDlgCapSize", nullptr);
    EXPECT_FALSE(DialogFactoryRegistered("TDlgCapSize"));

    TDialogSlots slots;
    // Asking twice for a name gives the same slot, so a dialog kept there is found again. A slot
    // that was merely looked up does not count as an existing dialog, nor does a name never asked
    // for.
    EXPECT_EQ(&slots["TDlgCapSize"], &slots["TDlgCapSize"]);
    EXPECT_FALSE(slots.Exists("TDlgCapSize"));
    EXPECT_FALSE(slots.Exists("TdlgSectDef"));
}

} // namespace
