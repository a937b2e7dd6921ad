#pragma once

#include "exchange/ReportLines.h"

#include <string>
#include <string_view>
#include <vector>

// The fields of a single-pile report's lines, by their columns or as the
// leading items of a line.

// The count characters of text from the 1-based position first on, fewer
// where the text ends (as the text routines of report layouts count).
std::string_view Columns(std::string_view text, int first, int count);
// Columns with the blanks around them removed, as UTF-8.
std::string TrimmedText(std::string_view bytes);
// A real number in a report's field (blanks around it passed over), "." as
// decimal separator whatever the user's locale; raises EConvertError naming
// the field.
double FieldToFloat(std::string_view field);
int FieldToInt(std::string_view field);
// The leading blank-separated items of a line that the reader takes as
// numbers: raises EConvertError when the line has fewer than count items.
std::vector<std::string_view> LeadingItems(std::string_view line, int count);

// Where a table's two numbers stand in its rows: 1-based first columns and widths.
struct TRowFields {
    int First1, Width1, First2, Width2;
};

// Reads a table's rows up to a line of length zero, appending the two
// numbers of each; a line of blanks holds no row and does not end the table.
// Raises EReportPartMissing with `cut` when the file ends first.
void ReadNumberRows(TReportLines& lines, const TRowFields& fields, std::vector<double>& first,
                    std::vector<double>& second, const char* cut);
