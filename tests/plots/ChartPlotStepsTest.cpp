/*
 * Checks the order in which a chart plot runs its steps, how a pending request is consumed, and
 * how an export or a label writer is reached through a registered callback. A recording
 * implementation of the step interface notes each call, so a test compares its log with the
 * expected sequence. RequestPlot marks the request and enables the plot, RunPlot or RunChartExport
 * then carries it out, and the pending flags live in a TChartPending that the test holds. The
 * export and label writers are registered globally, so each test that replaces one puts the
 * previous one back at its end.
 */
#include "plots/ChartPlot.h"
#include "plots/ChartPlotSteps.h"
#include "plots/ChartTracking.h"
#include "plots/ChartWorkbookExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the steps in the order they run.
class TRecordingSteps : public IChartPlotSteps {
public:
    std::vector<std::string> Log;
    // Kept apart from Log, so the expected sequences hold the plotting steps alone and the enabled
    // state is checked by itself.
    bool Enabled = false;
    void ReadResults() override { Log.push_back("read"); }
    void AssignResults() override { Log.push_back("assign"); }
    void ConvertPlot() override { Log.push_back("convert"); }
    void DrawPlot() override { Log.push_back("draw"); }
    void PrepareHolder() override { Log.push_back("prepare"); }
    void RegenerateHolder() override { Log.push_back("regenerate"); }
    void EnablePlot(bool enabled) override { Enabled = enabled; }
};

// Registers an export for the test's lifetime.
class TExportHook {
public:
    // Registering returns the export that was in place, which is kept for the destructor. The
    // lambda holds the log by reference, so the log must be declared before the hook and outlive
    // it.
    explicit TExportHook(std::vector<std::string>& log)
        : fPrevious(RegisterChartWorkbookExport(
              [&log](const std::string& window, const IGraphData& chart, bool markers) {
                  // The marker flag shows as a suffix, so one string proves the window name, the
                  // chart passed and the flag together.
                  log.push_back("export " + window + " " + chart.Caption() +
                                (markers ? " markers" : ""));
              })) {}
    ~TExportHook() { RegisterChartWorkbookExport(fPrevious); }

private:
    TChartWorkbookExport fPrevious;
};

TEST(ChartPlotSteps, PlotReadsAndAssignsOnlyWhenPendingThenClearsEverything) {
    struct TCase {
        bool Read, Assign;
        std::vector<std::string> Log;
    };
    // These four steps run for every request; the cases differ in what comes before them. With a
    // read pending the full log is read, convert, draw, prepare, regenerate.
    const std::vector<std::string> tail{"convert", "draw", "prepare", "regenerate"};
    for (const TCase& c :
         {TCase{false, false, {}}, TCase{true, false, {"read"}}, TCase{false, true, {"assign"}},
          TCase{true, true, {"read", "assign"}}}) {
        TRecordingSteps steps;
        TChartPending pending;
        RequestPlot(pending, steps);
        EXPECT_TRUE(steps.Enabled);
        // The two flags are set after RequestPlot, so the values of the case are the ones RunPlot
        // sees.
        pending.ReadPending = c.Read;
        pending.AssignPending = c.Assign;
        RunPlot(pending, steps);
        std::vector<std::string> expected = c.Log;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(steps.Log, expected);
        // All three flags must be down after the run, or the next run would repeat work already
        // done.
        EXPECT_FALSE(pending.PlotPending || pending.ReadPending || pending.AssignPending);
        EXPECT_FALSE(steps.Enabled);
    }
}

TEST(ChartPlotSteps, AReconversionLeavesThePendingRequestAlone) {
    TRecordingSteps steps;
    TChartPending pending;
    RequestPlot(pending, steps);
    pending.ReadPending = true;
    // Reconvert gets the steps but not the pending flags. It also leaves out the prepare step that
    // a full plot runs.
    Reconvert(steps);
    EXPECT_EQ(steps.Log, (std::vector<std::string>{"convert", "draw", "regenerate"}));
    EXPECT_TRUE(pending.PlotPending);
    EXPECT_TRUE(pending.ReadPending);
    EXPECT_TRUE(steps.Enabled);
}

TEST(ChartPlotSteps, ExportPlotsAPendingRequestOnceThenExports) {
    std::vector<std::string> exported;
    const TExportHook hook(exported);
    TChartPlot chart;
    chart.SetCaption("Pile Head");
    TRecordingSteps steps;
    TChartPending pending;
    RequestPlot(pending, steps);
    EXPECT_TRUE(RunChartExport(pending, steps, "TDlgPlotSpc", chart, true));
    // Neither a read nor an assignment was pending, so the plot made before the export logs just
    // its four fixed steps.
    EXPECT_EQ(steps.Log.size(), 4u);
    EXPECT_EQ(exported, (std::vector<std::string>{"export TDlgPlotSpc Pile Head markers"}));
    // Nothing pending: the export alone.
    EXPECT_TRUE(RunChartExport(pending, steps, "TDlgPlotPush", chart, false));
    // The first export used up the request, so the count stays at four while a second export entry
    // is added.
    EXPECT_EQ(steps.Log.size(), 4u);
    EXPECT_EQ(exported.back(), "export TDlgPlotPush Pile Head");
}

TEST(ChartPlotSteps, WithoutARegisteredExportNothingRuns) {
    // An empty function takes the place of the registered export, and the returned one is put back
    // in the last line of the test.
    const TChartWorkbookExport previous = RegisterChartWorkbookExport({});
    TChartPlot chart;
    TRecordingSteps steps;
    TChartPending pending;
    RequestPlot(pending, steps);
    EXPECT_FALSE(RunChartExport(pending, steps, "TDlgPlotSpc", chart, true));
    EXPECT_TRUE(steps.Log.empty());
    // The refused export must leave the request standing, so that a later plot still carries it
    // out.
    EXPECT_TRUE(pending.PlotPending);
    RegisterChartWorkbookExport(previous);
}

TEST(ChartTracking, TheHolderReportsToTheRegisteredWindowOnly) {
    std::vector<std::string> written;
    const TLabelPointWriter previous = SetLabelPointWriter(
        TChartWindow::PushOver,
        [&](double x, double y) { written.push_back(std::to_string(x) + "," + std::to_string(y)); });
    WriteLabelPoint(TChartWindow::Special, 1, 2); // none registered: nothing
    WriteLabelPoint(TChartWindow::PushOver, 3, 4);
    ASSERT_EQ(written.size(), 1u);
    // std::to_string writes a double with six decimals, hence 3.000000 for 3.
    EXPECT_EQ(written[0], "3.000000,4.000000");
    SetLabelPointWriter(TChartWindow::PushOver, previous);
}

} // namespace
