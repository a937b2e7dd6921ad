/*
 * Asks for the target file first and leaves at once on an empty path, so nothing is built for a
 * cancelled save. Building and writing share one try block, and an Exception from either ends in
 * the same error message.
 */
#include "exchange/ui/GraphWorkbookSave.h"

#include "exchange/GraphSheets.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookFileName.h"
#include "exchange/ui/WorkbookFileDialog.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/QtText.h"

void SaveGraphWorkbook(QWidget* parent, const TBuildGraphWorkbook& build) {
    const TWorkbookProposal proposal = WorkbookProposal(GroupData ? GroupData->FileName : "");
    const QString path = AskWorkbookFile(parent, ToQString(proposal.Folder), ToQString(proposal.Name));
    if (path.isEmpty())
        return;
    try {
        bool more255 = false;
        {
            // The inner block ends the busy cursor before the completion message opens. more255 is
            // declared outside it because that message still needs the flag.
            const TBusyCursor busy;
            const TWorkbook workbook = build(more255);
            SaveWorkbook(workbook, FromQString(path));
        }
        ShowInformation(GraphExportCompletedMessage(FromQString(path), more255));
    } catch (const Exception& error) {
        ShowError("Export to Excel failed.\r" + error.Message() + "\rPlease check and try again");
    }
}
