/*
 * Keeps a table of cell texts in which each row has one text per column. The methods that add,
 * remove or replace rows change fCells first, then call Renumber, and settle the focus row last,
 * because its range depends on the new row count. Only AddRow and InsertRow test the row limit
 * here; SetRows and ReplaceRows take the rows they are given.
 */
#include "tables/LoadGrid.h"

#include "platform/Exception.h"

#include <algorithm>

bool HoldsRowNumber(TCellEditor editor) {
    return editor == TCellEditor::RowNumber || editor == TCellEditor::RowButton;
}

bool OnClipboard(const TLoadGridColumn& column) {
    return !HoldsRowNumber(column.Editor) && column.Width > 0;
}

bool HoldsInteger(TCellEditor editor) {
    return editor == TCellEditor::Choice || editor == TCellEditor::Integer ||
           editor == TCellEditor::Check;
}

bool HoldsNumber(TCellEditor editor) {
    return HoldsInteger(editor) || editor == TCellEditor::Real;
}

TLoadGrid::TLoadGrid(std::vector<TLoadGridColumn> columns, int rowLimit)
    : fColumns(std::move(columns)), fRowLimit(rowLimit) {}

void TLoadGrid::SetColumns(std::vector<TLoadGridColumn> columns) {
    fColumns = std::move(columns);
    // Old rows have one text per old column, and CheckPosition tests a column only against
    // fColumns, so rows left here could be indexed past their end.
    fCells.clear();
    fFocusRow = 0;
}

const TLoadGridColumn& TLoadGrid::Column(int col) const {
    if (col < 0 || col >= ColCount())
        throw EListError("List index out of bounds (" + std::to_string(col) + ")");
    return fColumns[col];
}

void TLoadGrid::CheckPosition(int col, int row) const {
    if (col < 0 || col >= ColCount() || row < 1 || row > Rows())
        throw EListError("Grid index out of range (" + std::to_string(col) + ", " +
                         std::to_string(row) + ")");
}

std::vector<std::string> TLoadGrid::NewRow() const {
    std::vector<std::string> row;
    for (const TLoadGridColumn& column : fColumns)
        row.push_back(column.NewRowText);
    return row;
}

std::vector<std::string> TLoadGrid::NewRowAt(size_t index) const {
    // The index is the place the new row will take, so index - 1 is the row above it. Adding to 3
    // rows copies fCells[2]; inserting at row 1 has nothing above and falls back to the new-row
    // texts.
    if (fNewRowCopiesPrevious && index > 0 && index <= fCells.size())
        return fCells[index - 1];
    return NewRow();
}

void TLoadGrid::Renumber() {
    for (int col = 0; col < ColCount(); ++col)
        if (HoldsRowNumber(fColumns[col].Editor))
            for (int row = 1; row <= Rows(); ++row)
                fCells[row - 1][col] = std::to_string(row);
}

void TLoadGrid::SetRows(int rows) {
    // A negative count would turn into a huge unsigned size, hence the floor of 0.
    fCells.resize(std::max(rows, 0), NewRow());
    Renumber();
    SetFocusRow(fFocusRow);
}

const std::string& TLoadGrid::Cell(int col, int row) const {
    CheckPosition(col, row);
    return fCells[row - 1][col];
}

void TLoadGrid::SetCell(int col, int row, std::string text) {
    CheckPosition(col, row);
    // A text for a row-number column is dropped without an error; Renumber supplies those cells.
    if (!HoldsRowNumber(fColumns[col].Editor))
        fCells[row - 1][col] = std::move(text);
}

std::vector<std::string> TLoadGrid::RowValues(int row) const {
    CheckPosition(0, row);
    std::vector<std::string> values;
    for (int col = 0; col < ColCount(); ++col)
        if (OnClipboard(fColumns[col]))
            values.push_back(fCells[row - 1][col]);
    return values;
}

void TLoadGrid::SetFocusRow(int row) {
    fFocusRow = std::clamp(row, 0, Rows());
}

bool TLoadGrid::AddRow() {
    if (!CanAdd())
        return false;
    fCells.push_back(NewRowAt(fCells.size()));
    Renumber();
    fFocusRow = Rows();
    return true;
}

bool TLoadGrid::InsertRow() {
    if (!CanInsert() || fFocusRow < 1)
        return false;
    // With focus 2 on rows A, B, C the new row goes to index 1, giving A, new, B, C. The unchanged
    // focus 2 then names the new row.
    fCells.insert(fCells.begin() + (fFocusRow - 1), NewRowAt(fFocusRow - 1));
    Renumber();
    return true;
}

bool TLoadGrid::DeleteRow() {
    if (!CanDelete() || fFocusRow < 1)
        return false;
    fCells.erase(fCells.begin() + (fFocusRow - 1));
    Renumber();
    // Deleting row 3 of 3 moves the focus to 2; deleting the only row makes it 0.
    SetFocusRow(fFocusRow);
    return true;
}

void TLoadGrid::ReplaceRows(const std::vector<std::vector<std::string>>& rows) {
    fCells.clear();
    for (const std::vector<std::string>& values : rows) {
        std::vector<std::string> cells = NewRow();
        auto value = values.begin();
        // Values are used up only by clipboard columns. For a row-number column, a shown one, a
        // hidden one and another shown one, the values 7 and 9 land in columns 1 and 3. Surplus
        // values are ignored, and columns left without one keep their new-row text.
        for (int col = 0; col < ColCount() && value != values.end(); ++col)
            if (OnClipboard(fColumns[col]))
                cells[col] = *value++;
        fCells.push_back(std::move(cells));
    }
    Renumber();
    fFocusRow = Rows() > 0 ? 1 : 0;
}

std::string TLoadGrid::GroupCaption(const std::string& caption) const {
    if (Rows() == 0)
        return caption;
    return caption + " (" + std::to_string(Rows()) + ")";
}
