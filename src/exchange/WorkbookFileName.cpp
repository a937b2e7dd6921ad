/*
 * Splits the model's path into folder and stem to propose an export file: "jobs/a.dat" gives the
 * folder "jobs" and the name "a.xlsx".
 */
#include "exchange/WorkbookFileName.h"

#include <filesystem>

TWorkbookProposal WorkbookProposal(const std::string& modelFileName) {
    const std::filesystem::path model(modelFileName);
    TWorkbookProposal proposal;
    // With an error code current_path does not throw; if it fails, the folder is left empty.
    std::error_code error;
    proposal.Folder = model.has_parent_path() ? model.parent_path().string()
                                              : std::filesystem::current_path(error).string();
    const std::string stem = model.stem().string();
    proposal.Name = (stem.empty() ? std::string("Diagrams") : stem) + ".xlsx";
    return proposal;
}
