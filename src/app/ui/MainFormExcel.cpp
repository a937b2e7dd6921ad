// The Data menu's imports and exports of the pile layout and the loading
// with Excel workbooks, through the exchange.
#include "app/ui/FileDialogs.h"
#include "app/ui/MainForm.h"
#include "model/ExcelExchange.h"
#include "model/GrpData.h"
#include "platform/Messages.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/QtText.h"

void TMainForm::BindExcelCommands() {
    BindCommand("ImportGroupLayoutfromExcelFile1", &TMainForm::ImportGroupLayoutfromExcelFile1Click);
    BindCommand("ImportLoadingfromExcelFile1", &TMainForm::ImportLoadingfromExcelFile1Click);
    BindCommand("ExportGroupLayouttoExcelFile1", &TMainForm::ExportGroupLayouttoExcelFile1Click);
    BindCommand("ExportLoadingtoExcelFile1", &TMainForm::ExportLoadingtoExcelFile1Click);
}

void TMainForm::ImportGroupLayoutfromExcelFile1Click() {
    // The question and the exchange member are all that differs between the two imports;
    // ImportFromExcel does the rest. The \r separates the two lines of the message.
    ImportFromExcel("Current group layout will be overwritten\rDo you want to continue?",
                    &IExcelExchange::GroupLayoutFromExcel);
}

void TMainForm::ImportLoadingfromExcelFile1Click() {
    ImportFromExcel("Current loading will be overwritten\rDo you want to continue?",
                    &IExcelExchange::LoadingFromExcel);
}

void TMainForm::ExportGroupLayouttoExcelFile1Click() {
    // An export passes a title for the save dialog where an import passes a question, as it does
    // not replace the current model.
    ExportToExcel("Export Group Layout to Excel File", &IExcelExchange::GroupLayoutToExcel);
}

void TMainForm::ExportLoadingtoExcelFile1Click() {
    ExportToExcel("Export Loading to Excel File", &IExcelExchange::LoadingToExcel);
}

namespace {

// The exchange, or nullptr after saying that there is none.
IExcelExchange* InstalledExchange() {
    IExcelExchange* exchange = ExcelExchange();
    // The message is given here so that both callers can simply return on nullptr.
    if (!exchange)
        ShowInformation("Workbook import and export is not available in this version");
    return exchange;
}

} // namespace

void TMainForm::ImportFromExcel(const char* question,
                                bool (IExcelExchange::*import)(const std::string&)) {
    // The steps run from cheap to final: the exchange is looked up before a file is asked for, and
    // the overwrite question comes only once a file is chosen. Cancelling the file dialog or
    // answering anything but Yes leaves the model untouched.
    IExcelExchange* exchange = InstalledExchange();
    if (!exchange)
        return;
    const QString name = fFileDialogs->AskOpenWorkbook(this, DialogFolder());
    if (name.isEmpty())
        return;
    if (AskUser(question, TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return;
    // An import that failed has said why and left the model as it was.
    bool imported = false;
    {
        // The inner block ends the busy cursor as soon as the import returns, before the 3D view
        // is refreshed or opened.
        const TBusyCursor busy;
        imported = (exchange->*import)(FromQString(name));
    }
    if (!imported)
        return;
    // A view that is already open is kept and refreshed. Otherwise one is opened, with true as its
    // argument when KCAPRECT is 0 in the model as it stands after the import.
    if (V3DExists)
        Refresh3DView();
    else
        Open3DView(GroupData->KCAPRECT == 0);
}

void TMainForm::ExportToExcel(const char* title,
                              std::optional<std::string> (IExcelExchange::*export_)(const std::string&)) {
    IExcelExchange* exchange = InstalledExchange();
    if (!exchange)
        return;
    // The workbook is written to a file of the user's choice.
    const QString name = fFileDialogs->AskSaveWorkbook(this, title, DialogFolder());
    if (name.isEmpty())
        return;
    // Converted once, as both the export and the closing message use it.
    const std::string path = FromQString(name);
    std::optional<std::string> remarks;
    {
        // The busy cursor must be gone before the message below, which is why remarks is declared
        // outside the block.
        const TBusyCursor busy;
        remarks = (exchange->*export_)(path);
    }
    // An empty optional means there is no completion to report, so nothing is shown. An empty text
    // inside it still counts as a completed export.
    if (remarks)
        ShowInformation("Export to Excel Completed\r" + path + "\r" + *remarks);
}
