/*
 * Turns the moment-curvature diagrams into an Excel workbook, either the one chart shown or the
 * whole set. ExportExcel writes the legend first, then passes charts to GenerateChart, which
 * copies their points and writes the graph sheets. For the whole set, ExportAll reloads the shared
 * TMCDiagrams object for each section and axis, so the charts of one load must be written before
 * the next load. A guard object puts the shown section and axis back afterwards.
 */
#include "exchange/MCDiagramWorkbook.h"

#include "exchange/GraphSheets.h"
#include "exchange/Workbook.h"
#include "model/GrpData.h"
#include "section/MCDiagrams.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

// Without a loaded model this answers false, so one axis is assumed.
bool Model3D() {
    return GroupData && GroupData->K2D3D == 3;
}

int SectionRows() {
    return MainTables().Sections->RowCount();
}

// Puts back the section and axis the window showed, however the export ends.
class TShownDiagramsKept {
public:
    explicit TShownDiagramsKept(TMCDiagrams& d) : fD(d), fSection(d.isection), fAxis(d.kaxis) {}
    // The indices are restored before the reload, which takes the axis from them. The reload
    // follows the same two routes as LoadAxis: computed sections or the output file.
    ~TShownDiagramsKept() {
        fD.isection = fSection;
        fD.kaxis = fAxis;
        // Destructors are noexcept by default, so an exception escaping here would end the
        // program.
        try {
            if (fD.plotgener)
                fD.AssignSection(fD.kaxis, fD.krange);
            else
                fD.ReadOutputFile(fD.kaxis, fD.krange);
            fD.KeepCurveLists();
        } catch (...) {
            // The reload reports its own failures; a destructor raises none.
        }
    }
    TShownDiagramsKept(const TShownDiagramsKept&) = delete;
    TShownDiagramsKept& operator=(const TShownDiagramsKept&) = delete;

private:
    TMCDiagrams& fD;
    int fSection, fAxis;
};

} // namespace

int TMCDiagramWorkbook::GetNPlots() const {
    if (fDiagrams.plotStressStrain)
        return 1;
    const int axes = Model3D() ? 2 : 1;
    if (!fDiagrams.plotgener)
        return 4 * axes;
    // In a 3D model with three sections, one of them having an interaction diagram, this gives (4
    // + 3 + 3) * 2 = 20. The interaction test matches the one in ExportAll; change both together.
    int plots = 0;
    for (int row = 0; row < SectionRows(); ++row)
        plots += (TMCDiagrams::RowHasInteraction(row) ? 4 : 3) * axes;
    return plots;
}

const TDiagramChart& TMCDiagramWorkbook::GetChartPt(int irow) const {
    if (fDiagrams.plotStressStrain)
        return fDiagrams.ChartStressStrain;
    // A number that matches no case falls back to the moment-curvature chart. The reference points
    // into fDiagrams, so it has to be used before another axis is loaded.
    switch (irow == 0 ? fDiagrams.ShownDiagram : irow) {
    case mdStiffnessCurvature:
        return fDiagrams.ChartStiffCurv;
    case mdStiffnessMoment:
        return fDiagrams.ChartStiffMoment;
    case mdInteraction:
        return fDiagrams.ChartAxialMoment;
    default:
        return fDiagrams.ChartMomentCurv;
    }
}

void TMCDiagramWorkbook::WriteLegendHeadings(TWorkbook& workbook, int plots) const {
    WriteGraphLegend(workbook, plots, 41);
}

TWorkbook TMCDiagramWorkbook::ExportExcel(int kode) {
    // Cleared once per export, because GenerateChart can only set it: one capped chart is enough
    // to keep it true.
    fDiagrams.more255 = false;
    TWorkbook workbook;
    const bool all = kode == 1 && !fDiagrams.plotStressStrain;
    WriteLegendHeadings(workbook, all ? GetNPlots() : 1);
    if (all)
        ExportAll(workbook);
    else
        GenerateChart(workbook, 1, "", GetChartPt(0));
    return workbook;
}

bool TMCDiagramWorkbook::LoadAxis(int j, int k) {
    fDiagrams.kaxis = k;
    if (fDiagrams.plotgener) {
        // The section is set before AssignSection runs, as that call is given just the axis and
        // range.
        fDiagrams.isection = j;
        fDiagrams.AssignSection(k, fDiagrams.krange);
        return true;
    }
    // A missing report would leave the other axis's curves in the charts,
    // to be written under this axis's name.
    const int results = k == 0 ? fDiagrams.mzkodes : fDiagrams.mykodes;
    // The file is read only if the axis has results, and a failed read counts as no report. The
    // section number j plays no part in this mode.
    return results == 1 && fDiagrams.ReadOutputFile(k, fDiagrams.krange) == 1;
}

void TMCDiagramWorkbook::ExportAll(TWorkbook& workbook) {
    // Declared before the loop so that its destructor runs on every way out, including an
    // exception halfway through.
    const TShownDiagramsKept kept(fDiagrams);
    const int sections = fDiagrams.plotgener ? SectionRows() : 1;
    const int lastAxis = Model3D() ? 1 : 0;
    // Counts charts written, not loop steps, so a skipped axis leaves no gap: if the Z report is
    // missing, the Y charts take numbers 1 to 4.
    int n = 0;
    for (int j = 1; j <= sections; ++j)
        for (int k = 0; k <= lastAxis; ++k) {
            std::string suffix = fDiagrams.plotgener ? ", Section " + std::to_string(j) : "";
            suffix += k == 0 ? ", Z axis" : ", Y axis";
            if (!LoadAxis(j, k))
                continue;
            // The window offers the interaction diagram of every section it
            // computed itself.
            const bool interaction = !fDiagrams.plotgener || TMCDiagrams::RowHasInteraction(j - 1);
            // Starts at 1, since 0 would make GetChartPt return the shown diagram each time.
            for (int l = 1; l <= 4; ++l)
                if (l != mdInteraction || interaction)
                    GenerateChart(workbook, ++n, suffix, GetChartPt(l));
        }
}

void TMCDiagramWorkbook::GenerateChart(TWorkbook& workbook, int index, const std::string& ss2,
                                       const TDiagramChart& chart) {
    TGraphSheetsContent content;
    content.PlotName = chart.Title + ss2;
    content.ChartTitle = content.PlotName;
    content.XTitle = chart.Bottom.Title;
    content.YTitle = chart.Left.Title;
    // The series that hold points, hidden curves included.
    std::vector<std::vector<TFloatPoint>> points;
    points.reserve(chart.Series.size()); // the curves' spans stay valid
    std::size_t mostPoints = 0;
    for (const TChartSeries& s : chart.Series) {
        if (s.Points.empty())
            continue;
        std::vector<TFloatPoint>& copy = points.emplace_back();
        for (const TChartPoint& p : s.Points)
            copy.push_back({p.X, p.Y});
        // Added after the copy is filled: the curve refers to these points, and growing the vector
        // later could move them.
        content.Curves.push_back({s.Title, copy});
        mostPoints = std::max(mostPoints, s.Points.size());
    }
    // Lines only, unless no curve has a second point to join.
    content.Markers = mostPoints <= 1;
    if (WriteGraphSheets(workbook, index, content))
        fDiagrams.more255 = true;
}

std::string MCExportCompletedMessage(const std::string& path, bool more255) {
    return GraphExportCompletedMessage(path, more255);
}
