/*
 * Moves records between a table and a text grid, guided by a list of TRecordCell. A value travels
 * as a TValue in stored units: Read and Text take it to the grid, Parse and Write bring it back.
 * The cell's kind fixes which type the variant holds, so values of one column can be compared
 * directly.
 */
#include "loads/RecordCells.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "tables/Table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace {

using TValue = std::variant<std::string, int, double>;

char Decimal() {
    return UserNumberFormat().DecimalSeparator;
}

// Only Load values are converted, and only when a model exists. Stored must remain the reverse of
// this.
double Shown(TRecordCell::TKind kind, double stored) {
    return kind == TRecordCell::Load && GroupData ? GroupData->AdjustLoad(stored) : stored;
}

double Stored(TRecordCell::TKind kind, double shown) {
    return kind == TRecordCell::Load && GroupData ? GroupData->ReAdjustLoad(shown) : shown;
}

TValue Read(const TGridTable& table, const TRecordCell& cell, int row) {
    switch (cell.Kind) {
    case TRecordCell::Text:
        return table.GetStringValue(cell.TableCol, row);
    case TRecordCell::Integer:
        return table.GetIntValue(cell.TableCol, row);
    default:
        return table.GetFloatValue(cell.TableCol, row);
    }
}

// Also used by StoreRecords to recognise untouched cells, so it must give the same text for the
// same value and units.
std::string Text(const TRecordCell& cell, const TValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    const double shown = Shown(cell.Kind, std::get<double>(value));
    return std::isfinite(shown) ? FloatToTextGeneral(shown, 17, Decimal()) : "0";
}

// The value a cell's text stands for; the column's default (0) where it is
// empty or does not read.
TValue Parse(const TRecordCell& cell, const std::string& text) {
    switch (cell.Kind) {
    case TRecordCell::Text:
        return text;
    case TRecordCell::Integer: {
        int number = 0;
        return TryTextToInt(text, number) ? number : 0;
    }
    default: {
        double number = 0;
        return !text.empty() && TryTextToFloat(text, number, Decimal()) ? Stored(cell.Kind, number)
                                                                         : 0.0;
    }
    }
}

void Write(TGridTable& table, const TRecordCell& cell, int row, const TValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        table.SetStringValue(cell.TableCol, row, *text);
    else if (const auto* number = std::get_if<int>(&value))
        table.SetIntValue(cell.TableCol, row, *number);
    else
        table.SetFloatValue(cell.TableCol, row, std::get<double>(value));
}

} // namespace

void ShowRecords(TLoadGrid& grid, const TGridTable& table, int count,
                 const std::vector<TRecordCell>& cells) {
    // A count of 5 over 3 rows shows 3; a negative count shows none.
    grid.SetRows(std::clamp(count, 0, table.RowCount()));
    for (int row = 1; row <= grid.Rows(); ++row)
        for (const TRecordCell& cell : cells)
            grid.SetCell(cell.GridCol, row, Text(cell, Read(table, cell, row - 1)));
    grid.SetFocusRow(1);
}

bool StoreRecords(const TLoadGrid& grid, TGridTable& table, const std::vector<TRecordCell>& cells) {
    const int n = grid.Rows();
    // Holds all new values until the comparison is done, because resizing the table could drop
    // rows still to be compared.
    std::vector<std::vector<TValue>> written(n);
    bool changed = table.RowCount() != n;
    for (int r = 0; r < n; ++r)
        for (const TRecordCell& cell : cells) {
            const std::string& text = grid.Cell(cell.GridCol, r + 1);
            const bool held = r < table.RowCount();
            if (held) {
                const TValue stored = Read(table, cell, r);
                // Unchanged text keeps the stored number itself, so converting to kips and back
                // cannot shift its last digits, and a non-finite value shown as 0 is not replaced.
                if (text == Text(cell, stored)) {
                    written[r].push_back(stored);
                    continue;
                }
            }
            written[r].push_back(Parse(cell, text));
            // Testing held first keeps Read off rows the table lacks. Retyping 1 as 1.0 in a real
            // column parses to the same value and is no change.
            changed = changed || !held || written[r].back() != Read(table, cell, r);
        }
    table.SetRowCount(n);
    for (int r = 0; r < n; ++r)
        for (size_t c = 0; c < cells.size(); ++c)
            Write(table, cells[c], r, written[r][c]);
    return changed;
}
