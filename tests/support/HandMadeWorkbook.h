#pragma once

#include <string>
#include <vector>

// Workbooks made by hand, part by part, in the forms other producers write:
// a sheet's XML as given, the package's parts listed with absolute targets.
struct THandMadeSheet {
    std::string Name; // as the workbook part holds it (entities allowed)
    // The worksheet's <sheetData> content; for a chart sheet nothing (its
    // part names a drawing the archive does not hold).
    std::string Rows;
    bool Chart = false;
    std::string State = ""; // "hidden", or empty
};

// The bytes of an .xlsx file of those sheets with the shared strings given
// as the <si> items of its string table.
std::string HandMadeWorkbook(const std::vector<THandMadeSheet>& sheets,
                             const std::string& sharedStrings = "");

// A cell of an inline string, and of a number written as given.
std::string InlineStringCell(const std::string& ref, const std::string& text);
std::string NumberCell(const std::string& ref, const std::string& number);
