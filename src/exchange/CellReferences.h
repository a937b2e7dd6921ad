#pragma once

#include <string>
#include <string_view>

// Cells of a worksheet as the spreadsheet names them: rows and columns count
// from 1, column 1 is "A", 27 "AA", the last of a sheet (16384) "XFD".

inline constexpr int MaxWorksheetRows = 1048576;
inline constexpr int MaxWorksheetColumns = 16384;

// The column letters of a 1-based column; raises EWorkbookError outside a sheet.
std::string GetExcelCol(int index);
// "B3" for row 3, column 2.
std::string CellName(int row, int column);
// "$B$3".
std::string AbsoluteCellName(int row, int column);
// Reads "B3" or "$B$3"; false for anything else (or outside a sheet).
bool ParseCellName(std::string_view name, int& row, int& column);
// A sheet name as a formula writes it: quoted ('My sheet') when it holds
// anything other than letters, digits, "_" and ".", an apostrophe doubled.
std::string SheetReference(const std::string& sheet);
