#pragma once

#include <string>
#include <vector>

// The kind of editor that covers the cells of one column of a load grid.
enum class TCellEditor {
    RowNumber, // the row's number; no editor
    RowButton, // the row's number, under a push button captioned with the
               // column's first item followed by the number
    Choice,    // a drop-down list; the cell holds the chosen item's index ("0", "1" ...)
    Text,      // a text field; the cell holds the text as typed
    Integer,   // a numeric entry field taking whole numbers
    Real,      // a numeric entry field
    Check,     // a check box; the cell holds "0" or "1"
    Button,    // a push button captioned with the cell's text
};

// Columns of these kinds hold the row numbers, kept 1 to Rows() in order.
bool HoldsRowNumber(TCellEditor editor);
// Cells of these kinds hold whole numbers.
bool HoldsInteger(TCellEditor editor);
// Values of these kinds are numbers on the clipboard; the others are texts.
bool HoldsNumber(TCellEditor editor);

// One column of a load grid, as data: the caption of its heading (a second
// line after "\n", such as the units), its editor, its width in pixels and the
// text a new row gets. A column of width 0 is not shown: its values are kept
// as they were read, it is neither copied to the clipboard nor pasted, and a
// pasted row holds its new-row text.
struct TLoadGridColumn {
    std::string Heading;
    TCellEditor Editor = TCellEditor::Integer;
    int Width = 45;
    std::string NewRowText = "0";
    std::vector<std::string> Items; // of a drop-down list, in the order of their codes
};

// The column's values are the row's values of the clipboard and of a paste.
bool OnClipboard(const TLoadGridColumn& column);

// The working copy of an editor of records (loads, sections, sets): the records of one table as the texts of
// a grid's cells, numbers in the user's number format. Rows are counted from
// 1 (row r shows record r - 1) and columns from 0; a column of row numbers
// keeps them 1 to Rows() in order whatever moves. The focus row is the row
// that Insert and Delete act on, 0 while there is none. Positions outside the
// grid raise the list-index error.
class TLoadGrid {
public:
    TLoadGrid() = default;
    TLoadGrid(std::vector<TLoadGridColumn> columns, int rowLimit);

    // New columns leave the grid without rows.
    void SetColumns(std::vector<TLoadGridColumn> columns);
    const std::vector<TLoadGridColumn>& Columns() const { return fColumns; }
    const TLoadGridColumn& Column(int col) const;
    int ColCount() const { return static_cast<int>(fColumns.size()); }
    // Most rows that Add, Insert and a paste leave; 0 for no limit. Rows read
    // from the model are never cut to it.
    int RowLimit() const { return fRowLimit; }
    void SetRowLimit(int rowLimit) { fRowLimit = rowLimit; }
    // Most rows a paste leaves, where it takes fewer than RowLimit; 0 for
    // RowLimit.
    int PasteLimit() const { return fPasteLimit > 0 ? fPasteLimit : fRowLimit; }
    void SetPasteLimit(int pasteLimit) { fPasteLimit = pasteLimit; }
    // Values a clipboard line is read for at most: a longer line is refused
    // only when this exceeds the values of a row.
    int LineValueLimit() const { return fLineValueLimit; }
    void SetLineValueLimit(int limit) { fLineValueLimit = limit; }
    // Add and Insert give a copy of the row before the new one (Add the last
    // row, Insert the row above the focus row) where there is one, instead of
    // the new-row texts.
    void SetNewRowCopiesPrevious(bool copies) { fNewRowCopiesPrevious = copies; }

    int Rows() const { return static_cast<int>(fCells.size()); }
    // Rows appended hold the new-row texts; the focus row stays within the rows.
    void SetRows(int rows);
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    // The texts of the row's clipboard columns (OnClipboard), in order.
    std::vector<std::string> RowValues(int row) const;

    int FocusRow() const { return fFocusRow; }
    // Clamped to 0 .. Rows().
    void SetFocusRow(int row);

    // What the row commands may do now.
    bool CanAdd() const { return !AtLimit(); }
    bool CanInsert() const { return Rows() > 0 && !AtLimit(); }
    bool CanDelete() const { return Rows() > 0; }
    bool CanCopy() const { return Rows() > 0; }

    // Appends a row of new-row texts, which becomes the focus row; false at
    // the row limit.
    bool AddRow();
    // A row of new-row texts before the focus row, which stays where it is and
    // so is the new row; false without rows or focus, or at the row limit.
    bool InsertRow();
    // Deletes the focus row; the focus row then stays within the rows. False
    // without rows or focus.
    bool DeleteRow();
    // All rows replaced by these, one row per entry, each holding the values
    // of RowValues' columns (the other columns their new-row texts); the focus
    // row becomes 1 (0 when none).
    void ReplaceRows(const std::vector<std::vector<std::string>>& rows);

    // caption alone without rows, else caption + " (" + rows + ")".
    std::string GroupCaption(const std::string& caption) const;

private:
    bool AtLimit() const { return fRowLimit > 0 && Rows() >= fRowLimit; }
    std::vector<std::string> NewRow() const;
    // The new row that Add or Insert puts at index (from 0).
    std::vector<std::string> NewRowAt(size_t index) const;
    void Renumber();
    void CheckPosition(int col, int row) const;

    std::vector<TLoadGridColumn> fColumns;
    std::vector<std::vector<std::string>> fCells; // [row - 1][col]
    int fRowLimit = 0;
    int fPasteLimit = 0;
    int fLineValueLimit = 15;
    bool fNewRowCopiesPrevious = false;
    int fFocusRow = 0;
};
