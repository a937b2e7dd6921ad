#pragma once

#include <QTableWidget>
#include <functional>
#include <set>
#include <vector>

class TLoadGrid;

// The grid of an editor of records (loads, sections, sets): the cells of a TLoadGrid, each covered by the
// editor of its column (a drop-down list, a text field, a numeric entry field,
// a check box or a button), under heading buttons with the columns' captions.
// It holds no values of its own: ShowRows loads every editor from its cell,
// and an editor writes its value into its cell when it is entered or left (a
// drop-down list or check box when it changes), and then only a value that
// differs from the cell's. Using an editor or selecting a cell makes its row
// the focus row.
//
// Editors exist for every row, or, for long lists, only for the rows in view
// (SetEditorsInViewOnly). Each carries its cell in the property "Tag":
// the row index from 0 for lists, text fields and row buttons, row index × 100 + the
// field's index among the numeric columns for numeric fields, and row index
// × 100 + the column for check boxes and buttons.
class TLoadGridView : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 25;

    explicit TLoadGridView(TLoadGrid& grid, QWidget* parent = nullptr);

    // Columns, widths and heading captions from the grid's columns; a column
    // of width 0 is hidden and has no editors. The view is as wide as its
    // columns plus room for the scroll bar, so that only vertical scrolling
    // occurs, and shows the heading (one row of RowHeight per line of the
    // longest caption) and visibleRows rows.
    void ShowColumns(int visibleRows);
    // The rows of the grid, every editor made or freed to match them and
    // loaded from its cell.
    void ShowRows();
    // Scrolls so that the last row is in view at the bottom.
    void ScrollToLastRow();
    // The editor that has the focus writes its value into its cell; a
    // numeric field whose entry does not evaluate writes nothing.
    void CommitFocusedEditor();

    // The editor over a cell (row from 1); nullptr for the row numbers, and
    // for a row out of view while editors are made only for those in view.
    QWidget* Editor(int col, int row) const;

    // Editors only for the rows in view (and the one that has the focus),
    // made and freed as the view scrolls: a list of thousands of rows opens
    // at once. Set before the rows are shown.
    void SetEditorsInViewOnly(bool inViewOnly) { fInViewOnly = inViewOnly; }
    // Whether the editor over a cell takes input (row from 1); every editor
    // does while none is set.
    void SetEditorEnabled(std::function<bool(int col, int row)> enabled) {
        fEditorEnabled = std::move(enabled);
    }

signals:
    // An editor or a selected cell made row the focus row.
    void FocusRowChanged(int row);
    // An editor wrote a new value into the cell.
    void CellEdited(int col, int row);
    // The button over the cell was clicked.
    void ButtonClicked(int col, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The editors of one row made where missing, and loaded when load is set.
    void ShowRowEditors(int row, bool load);
    // Editors for the rows in view; those of the other rows freed.
    void ShowEditorsInView(bool load);
    QWidget* CreateEditor(int col, int row);
    void LoadEditor(QWidget* editor, int col, int row);
    // The editor's value into its cell when it differs.
    void CommitEditor(QWidget* editor);
    void UseRow(int row);
    int Tag(int col, int row) const;

    TLoadGrid& fGrid;
    QStringList fHeadings; // of the columns shown
    bool fShowingRows = false;
    bool fInViewOnly = false;
    std::function<bool(int col, int row)> fEditorEnabled;
    // The rows that have editors while only those in view have them.
    std::set<int> fEditorRows;
    // The cell of each editor.
    struct TCellPos {
        int Col;
        int Row;
    };
    static TCellPos CellOf(const QWidget* editor);
};
