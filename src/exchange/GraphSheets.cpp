/*
 * Builds the sheets of a graph workbook: a legend first, then a data sheet and a chart sheet for a
 * plot. WriteGraphLegend has to run before WriteGraphSheets, which looks the legend up by name and
 * fills the plot's row in it. The data sheet is written before the chart, because the chart refers
 * to cell ranges on that sheet and needs the longest curve's point count to size them. The row
 * constants and the two-columns-a-curve rule are shared by both steps and must change together.
 */
#include "exchange/GraphSheets.h"

#include "exchange/Workbook.h"

#include <algorithm>

namespace {

const char* const kLegend = "Legend";
// The offset ties the headings, the numbers and the plot rows together: plot 1 goes to row 3, just
// under the headings.
constexpr int kLegendFirstRow = 2; // the headings; plot n in row n + 2
constexpr int kFirstPointRow = 6;  // of a data sheet: row 4 names, row 5 "X" and "Y"

enum TLegendColumn { lcNumber = 2, lcPlotName, lcSheetName, lcChartName, lcStatus };

std::string Padded(const std::string& text, int blanks) {
    const std::string pad(std::size_t(blanks), ' ');
    return pad + text + pad;
}

// Writes the curves' names and points; returns the most points of a curve.
int WriteDataSheet(TWorksheet& data, const TGraphSheetsContent& content) {
    data.AddInternalLink(1, 7, kLegend, "A1");
    data.SetText(1, 1, content.PlotName);
    data.SetText(2, 1, "X");
    data.SetText(2, 2, content.XTitle);
    data.SetText(3, 1, "Y");
    data.SetText(3, 2, content.YTitle);
    std::size_t mostPoints = 0;
    for (std::size_t c = 0; c < content.Curves.size(); ++c) {
        const TGraphSheetCurve& curve = content.Curves[c];
        // Curve c takes columns 2c + 1 and 2c + 2, so curve 0 has 1 and 2, and curve 1 has 3 and
        // 4. AddChart computes the same columns.
        const int x = 2 * int(c) + 1;
        data.SetText(4, x, curve.Name);
        data.SetText(5, x, "X");
        data.SetText(5, x + 1, "Y");
        // A point that is not finite leaves its cells empty, which breaks
        // the chart's line there.
        for (std::size_t p = 0; p < curve.Points.size(); ++p) {
            data.SetNumber(kFirstPointRow + int(p), x, curve.Points[p].x);
            data.SetNumber(kFirstPointRow + int(p), x + 1, curve.Points[p].y);
        }
        mostPoints = std::max(mostPoints, curve.Points.size());
    }
    return int(mostPoints);
}

// The series share one row range, sized by the longest curve: 10 points give rows 6 to 15, and
// shorter curves end in empty cells. Curves beyond MaxSeries stay on the data sheet without a
// series.
void AddChart(TScatterChart& xy, const std::string& page, const TGraphSheetsContent& content,
              int mostPoints) {
    const int m = std::min(int(content.Curves.size()), TScatterChart::MaxSeries);
    // A one-point curve still spans two rows, as a chart range wants.
    const int lastRow = kFirstPointRow - 1 + std::max(mostPoints, 2);
    auto column = [&](int c) { return TCellRange{page, kFirstPointRow, c, lastRow, c}; };
    for (int s = 0; s < m; ++s)
        xy.AddSeries({content.Curves[std::size_t(s)].Name, column(2 * s + 1), column(2 * s + 2),
                      content.Markers});
    // A chart without curves keeps its empty axes over the first columns.
    if (m == 0)
        xy.AddSeries({"", column(1), column(2), content.Markers});
    xy.Title = content.ChartTitle;
    xy.XTitle = content.XTitle;
    xy.YTitle = content.YTitle;
    xy.MajorGridlines = true;
    xy.ReverseY = content.ReverseY;
}

} // namespace

void WriteGraphLegend(TWorkbook& workbook, int plots, int plotNameBlanks) {
    TWorksheet& legend = workbook.AddWorksheet(kLegend);
    const int row = kLegendFirstRow;
    legend.SetText(row, lcNumber, "     N    ");
    legend.SetText(row, lcPlotName, Padded("Plot Name", plotNameBlanks));
    legend.SetText(row, lcSheetName, "  Sheet Name  ");
    legend.SetText(row, lcChartName, "  Chart Name  ");
    legend.SetText(row, lcStatus, Padded("Status", 10));
    TCellFormat heading;
    heading.Bold = true;
    heading.VerticalCentre = true;
    legend.SetFormat(row, lcNumber, row, lcStatus, heading);
    // The columns are fitted while the sheet holds just the headings, so the blanks around them
    // decide the widths and later plot names do not.
    legend.FitColumns(lcNumber, lcStatus);
    for (int n = 1; n <= plots; ++n)
        legend.SetText(row + n, lcNumber, std::to_string(n));
}

bool WriteGraphSheets(TWorkbook& workbook, int index, const TGraphSheetsContent& content) {
    const std::string page = "Page_" + std::to_string(index);
    const std::string plot = "Plot_" + std::to_string(index);
    // The pointer is used unchecked, so the legend must exist. The reference is used again after
    // two sheets are added, so adding sheets must not move this one.
    TWorksheet& legend = *workbook.Worksheet(kLegend);
    const int row = index + kLegendFirstRow;
    legend.SetText(row, lcPlotName, content.PlotName);
    legend.SetText(row, lcSheetName, page);
    legend.SetText(row, lcChartName, plot);
    // The status moves on as the sheets are made, so a plot that stops halfway keeps the step it
    // had reached.
    legend.SetText(row, lcStatus, "In Progress, Data");
    legend.AddInternalLink(row, lcSheetName, page, "A1");

    const int mostPoints = WriteDataSheet(workbook.AddWorksheet(page), content);
    legend.SetText(row, lcStatus, "In Progress, Chart");
    AddChart(workbook.AddChartSheet(plot), page, content, mostPoints);
    legend.SetText(row, lcStatus, "Complete");
    return int(content.Curves.size()) > TScatterChart::MaxSeries;
}

// Lines are separated by a bare carriage return, as in kOnly255Series.
std::string GraphExportCompletedMessage(const std::string& path, bool more255) {
    std::string message = "Export to Excel Completed\r" + path + "\r";
    if (more255)
        message += kOnly255Series;
    return message;
}
