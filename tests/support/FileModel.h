#pragma once

#include "model/GrpData.h"

#include <memory>
#include <string>

// A new model as the program makes one, with every table of the main window
// at its MinRows rows of column defaults and one "ALL" row in each set table,
// whatever earlier tests left in the tables.
std::unique_ptr<TGroupData> NewFileModel();
// The same with its file name set.
std::unique_ptr<TGroupData> NewFileModel(const std::string& fileName);

// Every table of the main window raised to its MinRows rows; set to 0 rows.
void RaiseTablesToMinRowsForTest();
void EmptyTablesForTest();
