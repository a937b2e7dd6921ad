#pragma once

#include <string>

// Where a workbook export is proposed: the model's folder (the current
// folder for a model without one) and the model's name with ".xlsx" in place
// of its extension.
struct TWorkbookProposal {
    std::string Folder;
    std::string Name;
};

TWorkbookProposal WorkbookProposal(const std::string& modelFileName);
