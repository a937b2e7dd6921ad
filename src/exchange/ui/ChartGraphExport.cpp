/*
 * Connects the chart windows' export to the workbook writer: InstallChartGraphExport registers
 * ExportChart, or an empty function to remove it, and ExportChart passes SaveGraphWorkbook a
 * callback that builds the workbook.
 */
#include "exchange/ui/ChartGraphExport.h"

#include "exchange/GraphWorkbook.h"
#include "exchange/ui/GraphWorkbookSave.h"
#include "model/ui/QtDialogWindow.h"
#include "plots/ChartWorkbookExport.h"

#include <QApplication>
#include <QWidget>

namespace {

void ExportChart(const std::string&, const IGraphData& chart, bool markers) {
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : DialogParent();
    SaveGraphWorkbook(parent, [&](bool& more255) {
        // Each export starts with its own flag cleared.
        TGraphWorkbook exporter(markers);
        const IGraphData* graphs[] = {&chart};
        TWorkbook workbook = exporter.ExportExcel(graphs);
        // Copied out after the export, because the exporter ends with this callback while the flag
        // is needed beyond it.
        more255 = exporter.more255;
        return workbook;
    });
}

} // namespace

void InstallChartGraphExport(bool install) {
    RegisterChartWorkbookExport(install ? TChartWorkbookExport(ExportChart)
                                        : TChartWorkbookExport());
}
