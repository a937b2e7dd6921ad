#pragma once

#include <span>

// The result graphs of the main window that the graph export offers, in the
// order it lists them: the graph's component name and the name of the menu
// item that opens it. A graph is offered while its item is enabled.
struct TExportGraphRow {
    const char* Graph;
    const char* MenuItem;
};

// The 34 rows of a 3-D model (K2D3D 3), else the 19 rows of a 2-D model.
std::span<const TExportGraphRow> ExportGraphRows(int K2D3D);
