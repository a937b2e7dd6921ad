#include "exchange/MCDiagramWorkbook.h"

#include "exchange/Workbook.h"
#include "model/GrpData.h"
#include "section/MCDiagrams.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

const char* const kLegend = "Legend";
constexpr int kLegendFirstRow = 2; // the headings; plot n in row n + 2
constexpr int kFirstPointRow = 6;  // of a data sheet: row 4 titles, row 5 "X" and "Y"

enum TLegendColumn { lcNumber = 2, lcPlotName, lcSheetName, lcChartName, lcStatus };

bool Model3D() {
    return GroupData && GroupData->K2D3D == 3;
}

int SectionRows() {
    return MainTables().Sections->RowCount();
}

std::string Padded(const std::string& text, int blanks) {
    const std::string pad(std::size_t(blanks), ' ');
    return pad + text + pad;
}

// Puts back the section and axis the window showed, however the export ends.
class TShownDiagramsKept {
public:
    explicit TShownDiagramsKept(TMCDiagrams& d) : fD(d), fSection(d.isection), fAxis(d.kaxis) {}
    ~TShownDiagramsKept() {
        fD.isection = fSection;
        fD.kaxis = fAxis;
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
    int plots = 0;
    for (int row = 0; row < SectionRows(); ++row)
        plots += (TMCDiagrams::RowHasInteraction(row) ? 4 : 3) * axes;
    return plots;
}

const TDiagramChart& TMCDiagramWorkbook::GetChartPt(int irow) const {
    if (fDiagrams.plotStressStrain)
        return fDiagrams.ChartStressStrain;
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
    TWorksheet& legend = workbook.AddWorksheet(kLegend);
    const int row = kLegendFirstRow;
    legend.SetText(row, lcNumber, "     N    ");
    legend.SetText(row, lcPlotName, Padded("Plot Name", 41));
    legend.SetText(row, lcSheetName, "  Sheet Name  ");
    legend.SetText(row, lcChartName, "  Chart Name  ");
    legend.SetText(row, lcStatus, Padded("Status", 10));
    TCellFormat heading;
    heading.Bold = true;
    heading.VerticalCentre = true;
    legend.SetFormat(row, lcNumber, row, lcStatus, heading);
    legend.FitColumns(lcNumber, lcStatus);
    for (int n = 1; n <= plots; ++n)
        legend.SetText(row + n, lcNumber, std::to_string(n));
}

TWorkbook TMCDiagramWorkbook::ExportExcel(int kode) {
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
        fDiagrams.isection = j;
        fDiagrams.AssignSection(k, fDiagrams.krange);
        return true;
    }
    // A missing report would leave the other axis's curves in the charts,
    // to be written under this axis's name.
    const int results = k == 0 ? fDiagrams.mzkodes : fDiagrams.mykodes;
    return results == 1 && fDiagrams.ReadOutputFile(k, fDiagrams.krange) == 1;
}

void TMCDiagramWorkbook::ExportAll(TWorkbook& workbook) {
    const TShownDiagramsKept kept(fDiagrams);
    const int sections = fDiagrams.plotgener ? SectionRows() : 1;
    const int lastAxis = Model3D() ? 1 : 0;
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
            for (int l = 1; l <= 4; ++l)
                if (l != mdInteraction || interaction)
                    GenerateChart(workbook, ++n, suffix, GetChartPt(l));
        }
}

void TMCDiagramWorkbook::GenerateChart(TWorkbook& workbook, int index, const std::string& ss2,
                                       const TDiagramChart& chart) {
    const std::string plotName = chart.Title + ss2;
    const std::string page = "Page_" + std::to_string(index);
    const std::string plot = "Plot_" + std::to_string(index);
    TWorksheet& legend = *workbook.Worksheet(kLegend);
    const int row = index + kLegendFirstRow;
    legend.SetText(row, lcPlotName, plotName);
    legend.SetText(row, lcSheetName, page);
    legend.SetText(row, lcChartName, plot);
    legend.SetText(row, lcStatus, "In Progress, Data");
    legend.AddInternalLink(row, lcSheetName, page, "A1");

    TWorksheet& data = workbook.AddWorksheet(page);
    data.AddInternalLink(1, 7, kLegend, "A1");
    data.SetText(1, 1, plotName);
    data.SetText(2, 1, "X");
    data.SetText(2, 2, chart.Bottom.Title);
    data.SetText(3, 1, "Y");
    data.SetText(3, 2, chart.Left.Title);
    // The series that hold points, hidden curves included.
    std::vector<const TChartSeries*> written;
    for (const TChartSeries& s : chart.Series)
        if (!s.Points.empty())
            written.push_back(&s);
    std::size_t mostPoints = 0;
    for (std::size_t s = 0; s < written.size(); ++s) {
        const int x = 2 * int(s) + 1;
        data.SetText(4, x, written[s]->Title);
        data.SetText(5, x, "X");
        data.SetText(5, x + 1, "Y");
        const std::vector<TChartPoint>& points = written[s]->Points;
        for (std::size_t p = 0; p < points.size(); ++p) {
            data.SetNumber(kFirstPointRow + int(p), x, points[p].X);
            data.SetNumber(kFirstPointRow + int(p), x + 1, points[p].Y);
        }
        mostPoints = std::max(mostPoints, points.size());
    }
    legend.SetText(row, lcStatus, "In Progress, Chart");

    if (int(written.size()) > TScatterChart::MaxSeries)
        fDiagrams.more255 = true;
    const int m = std::min(int(written.size()), TScatterChart::MaxSeries);
    // A one-point curve still spans two rows, as a chart range wants.
    const int lastRow = kFirstPointRow - 1 + std::max(int(mostPoints), 2);
    TScatterChart& xy = workbook.AddChartSheet(plot);
    auto column = [&](int c) { return TCellRange{page, kFirstPointRow, c, lastRow, c}; };
    for (int s = 0; s < m; ++s)
        xy.AddSeries({written[std::size_t(s)]->Title, column(2 * s + 1), column(2 * s + 2),
                      mostPoints <= 1});
    // A chart without curves keeps its empty axes over the first columns.
    if (m == 0)
        xy.AddSeries({"", column(1), column(2), true});
    xy.Title = plotName;
    xy.XTitle = chart.Bottom.Title;
    xy.YTitle = chart.Left.Title;
    xy.MajorGridlines = true;
    legend.SetText(row, lcStatus, "Complete");
}

std::string MCExportCompletedMessage(const std::string& path, bool more255) {
    std::string message = "Export to Excel Completed\r" + path + "\r";
    if (more255)
        message += "Some plots show only 255 series because Excel limitation \rPlease check \r";
    return message;
}
