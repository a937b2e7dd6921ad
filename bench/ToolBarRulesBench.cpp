#include "app/MainToolBarButtons.h"
#include "app/ResultSelection.h"
#include "app/ToolBarRules.h"
#include "app/ToolBarSources.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "plots/ResultGraphs.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>

// The toolbar's state for a flexible-cap model of 2,500 piles and 200 load
// cases with results along every pile, the 3D view in front: the record
// filled from the model, the graphs and the selection, then every group's
// rules. It must take well under a millisecond. The baseline only looks up
// each button of the toolbar by its name once, the least any refresh of
// every button does.

namespace {

constexpr int kPiles = 2500;
constexpr int kCases = 200;
constexpr int kStations = 20;

struct TLargeModel {
    TResultGraphs Graphs;
    T3DViewRecord View;

    TLargeModel() {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        GroupData->FLEXCAP = 1;
        GroupData->NPILEST = kPiles;
        GroupData->NLCASES = kCases;
        TGridTable& cases = *MainTables().LoadCases;
        cases.SetRowCount(kCases);
        for (int row = 0; row < kCases; ++row) {
            cases.SetIntValue(CaseCol::Status, row, 1);
            cases.SetIntValue(CaseCol::PushOverKode, row, row % 2);
        }
        MainTables().PileGroup3D->SetRowCount(kPiles);
        View.FormActive = true;
        View.Selection.numberselectedpiles = kPiles;
        for (TGraphPlot* graph :
             {&Graphs.DepDefPlot, &Graphs.XMPlot, &Graphs.ShearPlot, &Graphs.SoilPlot,
              &Graphs.DepDefPlotY, &Graphs.DepDefPlotZ, &Graphs.XMPlotY, &Graphs.XMPlotZ,
              &Graphs.ShearPlotY, &Graphs.ShearPlotZ, &Graphs.SoilPlotY, &Graphs.SoilPlotZ}) {
            graph->SetLineCount(kPiles);
            graph->SetCount(kStations);
        }
    }
    ~TLargeModel() { GroupData.reset(); }
};

TLargeModel& Model() {
    static TLargeModel model;
    return model;
}

void BM_ToolBarRules(benchmark::State& state) {
    TLargeModel& model = Model();
    for (auto _ : state) {
        TToolBarInput in;
        in.Model = ToolBarModelOf(GroupData.get());
        in.Results.ShowResults = true;
        in.GraphsWithData = GraphsWithData(model.Graphs);
        in.CurrentCaseComb = 1;
        in.CurrentLoadCaseComb = kCases - 1;
        in.CurrentCaseIncr = CurrentCaseIncr(true, in.CurrentCaseComb, in.CurrentLoadCaseComb,
                                             *MainTables().LoadCases);
        in.V3DExists = true;
        in.View = &model.View;
        in.Shown.fill(true);
        TToolBarStates states = ToolBarRules::EnableAllButtons(in);
        benchmark::DoNotOptimize(states);
    }
}
BENCHMARK(BM_ToolBarRules)->Unit(benchmark::kMicrosecond);

void BM_NameEachButton(benchmark::State& state) {
    for (auto _ : state) {
        for (const TToolButtonDef& row : MainToolBarButtons())
            benchmark::DoNotOptimize(FindToolButton(row.Name));
    }
}
BENCHMARK(BM_NameEachButton)->Unit(benchmark::kMicrosecond);

} // namespace
