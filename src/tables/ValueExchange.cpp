/*
 * Carries numbers between plain text and the visible columns of a grid table. On the way in,
 * ReadValueRows splits the text into lines, has ReadLineValues parse each one and keeps those with
 * the wanted number of values; ImportValueRows then writes these rows through the column setters.
 * Before the first write it takes a TRowsSnapshot, from which a refused value is rolled back.
 * ExportValueRows goes the other way, and both directions take their columns from VisibleColumns,
 * so value k belongs to the same column in each.
 */
#include "tables/ValueExchange.h"

#include "platform/TextFile.h"
#include "tables/FloatColumn.h"
#include "tables/IntColumn.h"
#include "tables/StringColumn.h"
#include "tables/Table.h"

#include <algorithm>
#include <variant>

namespace {

// The 1-based position of c in s, 0 when absent.
int PositionOf(std::string_view s, char c) {
    const size_t at = s.find(c);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool IsRealColumn(const TColumn& column) {
    return dynamic_cast<const TFloatColumn*>(&column) != nullptr;
}

// Choice cells count as integers here, so the snapshot keeps and restores them through GetIntValue
// and SetIntValue rather than by their text.
bool IsIntegerColumn(const TColumn& column) {
    return column.IsChoiceColumn() || dynamic_cast<const TIntColumn*>(&column) != nullptr;
}

bool IsTextColumn(const TColumn& column) {
    return dynamic_cast<const TStringColumn*>(&column) != nullptr;
}

std::vector<TColumn*> VisibleColumns(const TGridTable& table) {
    std::vector<TColumn*> columns;
    for (int i = 0; i < table.ColCount(); ++i)
        if (table.Columns(i).Visible())
            columns.push_back(&table.Columns(i));
    return columns;
}

// A value read goes in as the user would type it; a real value exactly.
void WriteValue(TColumn& column, int row, double value) {
    if (IsRealColumn(column))
        column.SetFloatValue(row, value);
    else
        column.SetStringValue(row,
                              FloatToTextGeneral(value, 17, UserNumberFormat().DecimalSeparator));
}

// The values of the first rows of a table, exactly, to put back after a
// refused import. Real, integer, choice and text cells are kept; nested
// tables are not touched by an import.
class TRowsSnapshot {
public:
    TRowsSnapshot(TGridTable& table, int rows) : fTable(table), fRows(rows) {
        // Hidden columns are taken too, although an import writes only to visible ones. Values lie
        // column after column, and a cell of another kind still gets an empty entry, because
        // Restore finds a cell by position: with 3 rows, column 2 row 1 is entry 2 * 3 + 1 = 7.
        for (int c = 0; c < table.ColCount(); ++c) {
            const TColumn& column = table.Columns(c);
            for (int r = 0; r < rows; ++r) {
                if (IsRealColumn(column))
                    fValues.emplace_back(column.GetFloatValue(r));
                else if (IsIntegerColumn(column))
                    fValues.emplace_back(column.GetIntValue(r));
                else if (IsTextColumn(column))
                    fValues.emplace_back(column.GetStringValue(r));
                else
                    fValues.emplace_back(std::monostate());
            }
        }
    }

    // Row by row, so that the links of depth pairs end as they were.
    void Restore() {
        const int columns = fTable.ColCount();
        for (int r = 0; r < fRows; ++r)
            for (int c = 0; c < columns; ++c)
                Restore(fTable.Columns(c), r, fValues[static_cast<size_t>(c * fRows + r)]);
    }

private:
    using TValue = std::variant<std::monostate, double, int, std::string>;

    // An empty entry matches no branch, so that cell is left alone.
    static void Restore(TColumn& column, int row, const TValue& value) {
        if (const double* real = std::get_if<double>(&value))
            column.SetFloatValue(row, *real);
        else if (const int* integer = std::get_if<int>(&value))
            column.SetIntValue(row, *integer);
        else if (const std::string* text = std::get_if<std::string>(&value))
            column.SetStringValue(row, *text);
    }

    TGridTable& fTable;
    int fRows;
    std::vector<TValue> fValues;
};

// Deletes whole row groups from the end and stops before the count would fall below rows. With
// groups of 2, 6 rows and rows = 3, one group goes and 4 rows stay, since removing another would
// leave 2.
void DeleteRowsFrom(TGridTable& table, int rows) {
    while (table.RowCount() > rows && table.RowCount() - table.RowGroup() >= rows)
        table.DeleteRowGroup(table.RowCount() - 1);
}

} // namespace

// Positions 0, 5, 3, 0 give 3: a zero is passed over instead of winning as the smallest.
int FirstSeparator(int a, int b, int c, int d) {
    int first = 0;
    for (int position : {a, b, c, d})
        if (position > 0 && (first == 0 || position < first))
            first = position;
    return first;
}

std::vector<double> ReadLineValues(std::string_view line, const TNumberFormat& format) {
    std::vector<double> values;
    std::string_view s = line;
    double value = 0;
    // Each pass drops one leading blank or takes one value together with the separator after it.
    // With ";" as list separator, "1; 2" gives 1 and 2, while "1;;2" stops after 1 because the
    // text before the second ";" is empty.
    while (true) {
        if (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
            s.remove_prefix(1);
            continue;
        }
        const int p = FirstSeparator(PositionOf(s, ' '), PositionOf(s, '\t'),
                                     PositionOf(s, format.ListSeparator), PositionOf(s, '\r'));
        // No separator is left, so the whole rest must be a number; an empty rest, as after
        // "1;2;", adds nothing.
        if (p == 0) {
            if (!s.empty() && TryTextToFloat(s, value, format.DecimalSeparator))
                values.push_back(value);
            break;
        }
        if (!TryTextToFloat(s.substr(0, static_cast<size_t>(p - 1)), value,
                            format.DecimalSeparator))
            break;
        values.push_back(value);
        s.remove_prefix(static_cast<size_t>(p));
        if (static_cast<int>(values.size()) == kMaxLineValues)
            break;
    }
    return values;
}

std::vector<std::vector<double>> ReadValueRows(std::string_view text, int count, int maxRows,
                                               const TNumberFormat& format) {
    std::vector<std::vector<double>> rows;
    for (const std::string& line : SplitLines(text)) {
        // The limit counts accepted rows, so skipped lines don't use it up.
        if (maxRows > 0 && static_cast<int>(rows.size()) >= maxRows)
            break;
        std::vector<double> values = ReadLineValues(line, format);
        // Only the leading numbers count: "1 2 abc" passes for count 2. A count above
        // kMaxLineValues matches no line.
        if (static_cast<int>(values.size()) == count)
            rows.push_back(std::move(values));
    }
    return rows;
}

void ImportValueRows(TGridTable& table, const std::vector<std::vector<double>>& rows) {
    if (rows.empty())
        return;
    const std::vector<TColumn*> columns = VisibleColumns(table);
    const int count = static_cast<int>(rows.size());
    const int previousRows = table.RowCount();
    // A write to the last row read also sets the top of the row after it
    // (depth pairs), so that row is kept as well.
    TRowsSnapshot snapshot(table, std::min(count + 1, previousRows));
    try {
        for (int i = 0; i < count; ++i) {
            // Rows are filled in ascending order, so one new group is enough to reach row i; when
            // a group has several rows, the next passes find theirs already there.
            if (i >= table.RowCount())
                table.AddRowGroup();
            // Surplus values are ignored, and columns beyond the last value keep what they hold.
            const size_t values = std::min(columns.size(), rows[static_cast<size_t>(i)].size());
            for (size_t k = 0; k < values; ++k)
                WriteValue(*columns[k], i, rows[static_cast<size_t>(i)][k]);
        }
    } catch (...) {
        // The added rows go first, so that the snapshot is put back into a table of its former
        // length.
        DeleteRowsFrom(table, previousRows);
        snapshot.Restore();
        throw;
    }
    // Surplus rows are deleted only after every write has succeeded, because the snapshot doesn't
    // hold them: importing 3 rows into 10 saves just rows 0 to 3.
    DeleteRowsFrom(table, count);
    while (table.RowCount() < table.MinRows())
        table.AddRowGroup();
}

std::string ExportValueRows(const TGridTable& table, const TNumberFormat& format) {
    const std::vector<TColumn*> columns = VisibleColumns(table);
    std::string text;
    for (int r = 0; r < table.RowCount(); ++r) {
        for (size_t k = 0; k < columns.size(); ++k) {
            if (k > 0)
                text += format.ListSeparator;
            // Seventeen significant digits are enough to tell any two doubles apart, so a real
            // value survives the trip through text.
            const TColumn& column = *columns[k];
            text += IsRealColumn(column)
                        ? FloatToTextGeneral(column.GetFloatValue(r), 17, format.DecimalSeparator)
                        : column.GetStringValue(r);
        }
        text += "\r\n";
    }
    return text;
}
