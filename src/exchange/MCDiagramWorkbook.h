#pragma once

#include <string>

class TMCDiagrams;
class TWorkbook;
struct TDiagramChart;

// The moment-curvature diagrams written into a workbook: a sheet "Legend"
// listing the plots with links to their sheets, and for plot n a data sheet
// "Page_n" with the chart's series and a chart sheet "Plot_n" drawing them.
class TMCDiagramWorkbook {
public:
    explicit TMCDiagramWorkbook(TMCDiagrams& diagrams) : fDiagrams(diagrams) {}

    // The workbook of kode 0, the diagram shown, or 1, every diagram of every
    // section and axis the window can show (the diagrams are reloaded for each
    // and left as the window showed them). In stress-strain mode both give the
    // one law shown. Sets the diagrams' more255 when a chart was capped.
    TWorkbook ExportExcel(int kode);
    // Plot index of chart, named by its title and the suffix ss2: its Legend
    // row, data sheet and chart sheet. The workbook holds the Legend sheet.
    void GenerateChart(TWorkbook& workbook, int index, const std::string& ss2,
                       const TDiagramChart& chart);
    // The number of plots "All Charts" announces in the Legend.
    int GetNPlots() const;
    // 0 the chart of the diagram shown, 1 to 4 moment-curvature, stiffness-
    // curvature, stiffness-moment, interaction; the stress-strain chart for
    // every irow in stress-strain mode.
    const TDiagramChart& GetChartPt(int irow) const;

private:
    void WriteLegendHeadings(TWorkbook& workbook, int plots) const;
    void ExportAll(TWorkbook& workbook);
    // Loads the diagrams of an axis of section j (general mode); false when
    // section mode has no report of the axis.
    bool LoadAxis(int j, int k);

    TMCDiagrams& fDiagrams;
};

// The message that ends an export saved in path.
std::string MCExportCompletedMessage(const std::string& path, bool more255);
