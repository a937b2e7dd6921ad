#include "exchange/ui/MCDiagramExportCommand.h"

#include "exchange/MCDiagramWorkbook.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookFileName.h"
#include "exchange/ui/WorkbookFileDialog.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/QtText.h"
#include "section/MCDiagramExport.h"
#include "section/MCDiagrams.h"
#include "section/ui/DlgPlotMC.h"
#include "section/ui/SectionDiagramDialog.h"

namespace {

void ExportDiagrams(TMCDiagrams& diagrams, int kode) {
    const TWorkbookProposal proposal = WorkbookProposal(GroupData ? GroupData->FileName : "");
    const QString path =
        AskWorkbookFile(PlotMCDlg(), ToQString(proposal.Folder), ToQString(proposal.Name));
    if (path.isEmpty())
        return;
    try {
        {
            const TBusyCursor busy;
            TMCDiagramWorkbook exporter(diagrams);
            SaveWorkbook(exporter.ExportExcel(kode), FromQString(path));
        }
        ShowInformation(MCExportCompletedMessage(FromQString(path), diagrams.more255));
    } catch (const Exception& error) {
        ShowError("Export to Excel failed.\r" + error.Message() + "\rPlease check and try again");
    }
}

} // namespace

void InstallMCDiagramExport(bool install) {
    SetMCDiagramExport(install ? TMCDiagramExport(ExportDiagrams) : TMCDiagramExport());
}
