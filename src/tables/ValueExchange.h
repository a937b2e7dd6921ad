#pragma once

#include "platform/Numbers.h"

#include <string>
#include <string_view>
#include <vector>

class TGridTable;

// The rows of numbers that the chart editor reads from value files and the
// clipboard and writes to the clipboard: one line per row, the values of a
// line separated by blanks, tabs or the list separator, numbers with the
// given decimal separator. A table's rows are exchanged through its visible
// columns, so that copying a table and pasting it back gives the same table.

// The most values read from one line.
inline constexpr int kMaxLineValues = 15;

// The smallest of four 1-based positions that is not 0 (absent); 0 when all are.
int FirstSeparator(int a, int b, int c, int d);

// The values at the start of one line, at most kMaxLineValues. Leading blanks
// and tabs are skipped; the first text that is no number ends the line with
// the values before it, so consecutive list separators end it too.
std::vector<double> ReadLineValues(std::string_view line, const TNumberFormat& format);

// The lines of text that hold exactly count values, in order, at most maxRows
// of them (0: no limit); other lines, such as a heading line, are skipped.
// Lines end with CR LF, LF or CR; a last line without a line break counts.
std::vector<std::vector<double>> ReadValueRows(std::string_view text, int count, int maxRows,
                                               const TNumberFormat& format);

// Puts rows of values, one per table row from row 0, into the table's visible
// columns (value k into visible column k), through the columns' setters, so
// each column checks its values as for a typed entry; rows are added as
// needed, the rows after the last one read are deleted, and a table left with
// fewer than MinRows rows gets default rows up to MinRows. All or nothing: a
// value refused by its column leaves the table as it was and the column's
// error passes on. Nothing happens for no rows.
void ImportValueRows(TGridTable& table, const std::vector<std::vector<double>>& rows);

// The table's visible columns, one line per row ended by CR LF, the cells of
// a line joined by the list separator. Real values are written in full
// precision, so that reading them back gives the same values; other cells as
// their cell texts.
std::string ExportValueRows(const TGridTable& table, const TNumberFormat& format);
