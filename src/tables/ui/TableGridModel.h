#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class TColumn;
class TGridTable;

// The cells of a table's editor grid: one grid column per visible column of
// the table, in table order, and one grid row per table row. Texts are read
// from the columns when the grid shows them, so only the rows in view cost
// anything. A text the user typed stays in its cell until the table takes it
// or the cells are read again. The cells of control columns stay empty: the
// in-grid controls cover them.
class TTableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TTableGridModel(QObject* parent = nullptr);

    void SetTable(TGridTable* table);
    // Reads the visible columns, their headings and the row count again.
    void Rebuild();
    // Shows every value cell from the table again; typed texts are dropped.
    void RefreshValues();
    // A cell of the table changed (iCol among all columns).
    void CellChanged(int iCol, int iRow);

    TColumn* VisibleColumn(int col) const;
    bool IsControlColumn(int col) const;
    // Whether the cursor may stand in a control column's cells.
    void SetControlCellsSelectable(bool selectable) { fControlCellsSelectable = selectable; }
    // The most heading lines of the visible columns.
    int HeadingRows() const { return fHeadingRows; }
    // Rows of the table in the grid (as of the last Rebuild).
    int Rows() const { return fRows; }

    // The text the user typed in a cell and the table has not taken yet.
    bool HasTypedText(int row, int col) const;
    QString TypedText() const { return fTyped.Text; }
    void SetTypedText(int row, int col, const QString& text);
    void ClearTypedText();

    // The value text of a cell as the column gives it.
    QString ValueText(int row, int col) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct TTyped {
        int Row = -1;
        int Col = -1;
        QString Text;
    };

    TGridTable* fTable = nullptr;
    std::vector<TColumn*> fColumns;
    std::vector<int> fVisibleIndex; // by position among all columns, -1 when hidden
    std::vector<QString> fHeadings;
    std::vector<bool> fControlColumn;
    int fHeadingRows = 0;
    int fRows = 0;
    int fRowGroup = 1;
    bool fControlCellsSelectable = false;
    TTyped fTyped;
};
