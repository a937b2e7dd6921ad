#pragma once

#include <QTableView>
#include <functional>

class QLineEdit;
class TTableGridModel;
class TGatedSelectionModel;

// The editor grid of a table window: a string grid whose current cell always
// shows its cell editor, with the row-group numbers in the fixed column and
// the table's top-left text in the corner. Every move of the current cell,
// by keyboard, mouse or program, first asks OnSelectCell, which may refuse
// it (a refused entry, a control column). Rows are addressed as table rows and
// columns as visible columns (0-based, without the fixed column).
class TTableGrid : public QTableView {
    Q_OBJECT
public:
    // Asked before the current cell moves to (row, col); false keeps it.
    using TSelectCellEvent = std::function<bool(int row, int col)>;

    explicit TTableGrid(QWidget* parent = nullptr);

    TTableGridModel& Model() const { return *fModel; }
    void SetOnSelectCell(TSelectCellEvent event) { fOnSelectCell = std::move(event); }
    // Enter was pressed in the grid.
    void SetOnEnter(std::function<void()> event) { fOnEnter = std::move(event); }

    // The current cell; -1 when there is none.
    int CurrentRow() const;
    int CurrentCol() const;
    // Moves the current cell as the user does (asking OnSelectCell); true when it moved.
    bool SelectCell(int row, int col);
    // Puts the current cell there without asking (after the cells were rebuilt).
    void PlaceCursor(int row, int col);
    // The cell editor of the current cell, nullptr when the cell takes no text.
    QLineEdit* CellEditor() const;

    // The first row scrolled into view, and scrolling to a first row.
    int TopRow() const;
    void SetTopRow(int row);

    QString TopLeftText() const { return fTopLeft; }
    void SetTopLeftText(const QString& text);

    // Moves the cursor as a navigation key does.
    void MoveCursorBy(CursorAction action);
    // True for the grid itself and its cell editor (not the in-grid controls).
    bool IsGridFocus(const QWidget* widget) const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TCellDelegate;
    void EnterPressed();

    TTableGridModel* fModel;
    TGatedSelectionModel* fSelection;
    TSelectCellEvent fOnSelectCell;
    std::function<void()> fOnEnter;
    QString fTopLeft;
};
