#pragma once

#include "tables/LoadGrid.h"

#include <string>
#include <string_view>
#include <vector>

// The clipboard text of the load grids: one line per row, ended by CR LF, its
// values (the cells after the row numbers) joined by the separator, which is
// "," but ";" where the decimal separator is "," so that the values keep their
// decimal commas. No heading line is written. Numbers are in the user's
// number format.

// Values a clipboard line yields at most.
constexpr int kMaxLineValues = 15;

char ClipboardSeparator(char decimalSeparator);

// The smallest of four string positions (1-based) that is not 0; 0 when all
// are 0.
int MinZero(int i, int j, int k, int l);

// The values of one clipboard line, read in order up to kMaxLineValues.
// Leading blanks and tabs of a value are skipped; a value ends at a blank, a
// tab, the separator, a CR or the end of the line. Value i is a number when
// skodes[i] is 'F' (read with the decimal separator and written back in the
// general number format, so "1.50" gives "1.5"), else the text as it stands
// (kinds beyond skodes are texts). A value that should be a number and is
// not, an empty one included, ends the reading without being counted.
std::vector<std::string> Get2Values(std::string_view ss, std::string_view skodes, char separator,
                                    char decimalSeparator, int maxValues = kMaxLineValues);

// The lines of clipboard text, each with its CR: lines end in CR LF, a bare
// CR or a bare LF, and a last line without a line break is read as well.
std::vector<std::string> ClipboardLines(std::string_view text);

// The value kinds of a grid's clipboard lines ('F' numbers, 'S' texts), one
// per column after the row numbers.
std::string PasteValueKinds(const TLoadGrid& grid);

// Every row of the grid as clipboard text.
std::string GridClipboardText(const TLoadGrid& grid, char decimalSeparator);

// The rows that clipboard text gives the grid, at most its paste limit (each
// line read for up to its line-value limit): the
// lines that hold exactly one value per column, with whole numbers where the
// cells hold them (and an item's code in a drop-down column); other lines
// are skipped.
std::vector<std::vector<std::string>> PastedRows(const TLoadGrid& grid, std::string_view text,
                                                 char decimalSeparator);
