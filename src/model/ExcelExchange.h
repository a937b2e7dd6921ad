#pragma once

#include <optional>
#include <string>

// The exchange of the model's pile layout and loading with Excel workbooks,
// as the Data menu's import and export commands see it. The exchange
// subsystem installs its implementation; until then there is none and the
// commands stop before the exchange step.
class IExcelExchange {
public:
    virtual ~IExcelExchange() = default;
    // Writes the pile layout (the loading) of the global model into a new
    // workbook file. The lines that the completion message adds for what the
    // workbook could not carry (empty: none); nothing when it was not
    // written, the exchange having told the user why.
    virtual std::optional<std::string> GroupLayoutToExcel(const std::string& fileName) = 0;
    virtual std::optional<std::string> LoadingToExcel(const std::string& fileName) = 0;
    // Replaces the pile layout (the loading) of the global model with the
    // contents of the workbook. False, with the reason shown and the model as
    // it was, when the workbook could not be read.
    virtual bool GroupLayoutFromExcel(const std::string& fileName) = 0;
    virtual bool LoadingFromExcel(const std::string& fileName) = 0;
};

// The exchange in use; nullptr while none is installed.
IExcelExchange* ExcelExchange();
// Installs an exchange (nullptr removes it) and returns the previous one.
// Not owned.
IExcelExchange* SetExcelExchange(IExcelExchange* exchange);
