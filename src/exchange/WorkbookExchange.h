#pragma once

#include "model/ExcelExchange.h"

// The exchange of the Data menu's workbook commands: the layout and the
// loading workbooks of the global model and the main window's tables.
class TWorkbookExchange : public IExcelExchange {
public:
    std::optional<std::string> GroupLayoutToExcel(const std::string& fileName) override;
    std::optional<std::string> LoadingToExcel(const std::string& fileName) override;
    bool GroupLayoutFromExcel(const std::string& fileName) override;
    bool LoadingFromExcel(const std::string& fileName) override;
};

// The one exchange the program installs at start-up.
TWorkbookExchange& WorkbookExchange();
