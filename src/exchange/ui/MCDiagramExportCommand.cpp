/*
 * Hands the diagram window a command that exports its diagrams through SaveGraphWorkbook, or an
 * empty command to take it away.
 */
#include "exchange/ui/MCDiagramExportCommand.h"

#include "exchange/MCDiagramWorkbook.h"
#include "exchange/Workbook.h"
#include "exchange/ui/GraphWorkbookSave.h"
#include "section/MCDiagramExport.h"
#include "section/MCDiagrams.h"
#include "section/ui/DlgPlotMC.h"
#include "section/ui/SectionDiagramDialog.h"

namespace {

void ExportDiagrams(TMCDiagrams& diagrams, int kode) {
    SaveGraphWorkbook(PlotMCDlg(), [&](bool& more255) {
        TMCDiagramWorkbook exporter(diagrams);
        TWorkbook workbook = exporter.ExportExcel(kode);
        // Read after ExportExcel has run, so that the closing message reports the flag as the
        // export left it.
        more255 = diagrams.more255;
        return workbook;
    });
}

} // namespace

void InstallMCDiagramExport(bool install) {
    SetMCDiagramExport(install ? TMCDiagramExport(ExportDiagrams) : TMCDiagramExport());
}
