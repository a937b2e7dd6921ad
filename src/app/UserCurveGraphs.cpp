#include "app/UserCurveGraphs.h"

#include "plots/ResultGraphs.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <vector>

namespace {

// A curve table and the number or depth its curve carries.
struct TCurveSource {
    const TGridTable* Curve;
    double Value;
};

// The graph's curves from the curve tables, in order; a graph without any
// holds one curve of one point, as an emptied graph does.
bool FillGraph(TGraphPlot& graph, const std::vector<TCurveSource>& curves, int xCol, int yCol) {
    if (curves.empty()) {
        graph.SetLineCount(1);
        graph.SetCount(1);
        return false;
    }
    bool drawn = false;
    graph.SetLineCount(static_cast<int>(curves.size()));
    for (int i = 0; i < graph.LineCount(); ++i) {
        const TGridTable& curve = *curves[i].Curve;
        const int points = curve.ColCount() > std::max(xCol, yCol) ? curve.RowCount() : 0;
        TLine& line = graph.Lines(i);
        line.SetValue(curves[i].Value);
        line.SetCount(std::max(points, 1));
        for (int p = 0; p < points; ++p) {
            line.Data(p).x = curve.GetFloatValue(xCol, p);
            line.Data(p).y = curve.GetFloatValue(yCol, p);
        }
        drawn = drawn || points > 1;
    }
    return drawn;
}

// The nested curve of column col of every row of a set table.
std::vector<TCurveSource> SetCurves(const TGridTable& sets, int col) {
    std::vector<TCurveSource> curves;
    if (sets.ColCount() <= col)
        return curves;
    for (int r = 0; r < sets.RowCount(); ++r)
        if (const TGridTable* curve = sets.GetDataValue(col, r))
            curves.push_back({curve, static_cast<double>(curves.size() + 1)});
    return curves;
}

// Every depth's curve of every p-y set, its depth as the curve's value.
std::vector<TCurveSource> PYCurves(const TGridTable& sets) {
    std::vector<TCurveSource> curves;
    for (const TCurveSource& set : SetCurves(sets, 0)) {
        const TGridTable& depths = *set.Curve;
        if (depths.ColCount() < 2)
            continue;
        for (int r = 0; r < depths.RowCount(); ++r)
            if (const TGridTable* curve = depths.GetDataValue(1, r))
                curves.push_back({curve, depths.GetFloatValue(0, r)});
    }
    return curves;
}

} // namespace

bool UserDefinedCurves(TResultGraphs& graphs, const TMainTables& tables) {
    // Columns: displacement or rotation 0, load or torque 1; deflection 0,
    // resistance 1.
    const bool ls = FillGraph(graphs.LSPlot1, SetCurves(*tables.LDSetData1, 0), 1, 0);
    const bool tr = FillGraph(graphs.TRPlot1, SetCurves(*tables.TRSetData1, 0), 1, 0);
    const bool py = FillGraph(graphs.PYPlot1, PYCurves(*tables.LSRData1), 0, 1);
    return ls || tr || py;
}
