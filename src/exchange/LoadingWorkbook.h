#pragma once

#include "exchange/ModelWorkbook.h"

#include <optional>
#include <string>
#include <vector>

class TGroupData;
class TMainTables;

// The loading workbook: the load cases with their analysis options, every
// loading table of each case (concentrated loads, specified displacements,
// foundation-stiffness and push-over options, distributed loads and soil
// movements along piles and, for a flexible cap, the loads on its nodes,
// plates and beams), the load combinations and their load factors
// (LoadingSheets.h), in the frame of the model workbooks (ModelWorkbook.h).
// The user edits it and reads it back. Messages go through the message layer.

struct TLoadingWorkbook {
    TModelWorkbook Book;
    // The cases (1-based) whose foundation-stiffness table fits neither of
    // its layouts (11 rows in use) and so has no row on the Stiffness sheet.
    std::vector<int> UnexportedStiffness;
};

// The workbook that LoadingToExcel writes, built in memory. The model's
// Version takes the program's tag; nothing else of the model changes.
TLoadingWorkbook LoadingWorkbook(TGroupData& model, TMainTables& tables);

// What the completion message of an export adds for the cases whose
// foundation stiffness could not be exported; empty when there are none.
std::string UnexportedStiffnessNote(const std::vector<int>& cases);

// Writes the loading of the model into a new workbook at fileName. The lines
// the completion message adds (UnexportedStiffnessNote), or nothing, with the
// reason shown, when the workbook could not be written.
std::optional<std::string> LoadingToExcel(TGroupData& model, TMainTables& tables,
                                          const std::string& fileName);

// Replaces the loading of the model (cases, combinations, NLCASES, NLCOMBS)
// with the workbook's. Every sheet is counted, converted and checked before
// anything is stored; a refusal names the sheet and cell, is shown and leaves
// the model as it was. On success the model's Version and (3-D) FLEXCAP
// follow the workbook, the model is marked changed and the completion
// message is shown.
bool LoadingFromExcel(TGroupData& model, TMainTables& tables, const std::string& fileName);
