/*
 * Feeds a Qt view from a table's visible columns, caching the column mapping, headings, control
 * flags and row count while value texts are fetched on demand. SetTable and Rebuild fill these
 * caches together, and data, flags and headerData read them, so a change in visibility or row
 * count shows only after another Rebuild. Edits arrive through setData and wait as one pending
 * text, which data shows in place of the column's value; nothing here writes to the table.
 */
#include "tables/ui/TableGridModel.h"

#include "platform/ui/QtText.h"
#include "tables/Table.h"

#include <QStringList>

TTableGridModel::TTableGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void TTableGridModel::SetTable(TGridTable* table) {
    fTable = table;
    Rebuild();
}

void TTableGridModel::Rebuild() {
    // The reset brackets the whole refill, so views drop their old indexes and ask for the new
    // sizes once everything is consistent. Clearing comes before the null test, so a null table
    // leaves an empty grid.
    beginResetModel();
    fColumns.clear();
    fVisibleIndex.clear();
    fHeadings.clear();
    fControlColumn.clear();
    fHeadingRows = 0;
    fRows = 0;
    fTyped = TTyped();
    if (fTable) {
        fHeadingRows = fTable->HeadingRows();
        fRows = fTable->RowCount();
        fRowGroup = fTable->RowGroup();
        for (int i = 0; i < fTable->ColCount(); ++i) {
            TColumn& column = fTable->Columns(i);
            if (!column.Visible()) {
                // A hidden column still takes an entry, which keeps the vector indexed by table
                // column: visible, hidden, visible gives 0, -1, 1.
                fVisibleIndex.push_back(-1);
                continue;
            }
            fVisibleIndex.push_back(static_cast<int>(fColumns.size()));
            fColumns.push_back(&column);
            fControlColumn.push_back(column.HasControl());
            // Headings are aligned at the top: a column with fewer lines
            // leaves its lower heading cells empty.
            QStringList lines;
            // Each heading gets fHeadingRows lines, so with 3 rows a column with one line ends in
            // two line breaks.
            for (int line = 0; line < fHeadingRows; ++line)
                lines << (line < column.DisplayHeadingCount()
                              ? ToQString(column.GetDisplayHeadings(line))
                              : QString());
            fHeadings.push_back(lines.join(QLatin1Char('\n')));
        }
    }
    endResetModel();
}

void TTableGridModel::RefreshValues() {
    fTyped = TTyped();
    // Without rows or columns there is no valid corner index to signal.
    if (fRows > 0 && !fColumns.empty())
        emit dataChanged(index(0, 0), index(fRows - 1, columnCount() - 1), {Qt::DisplayRole});
}

void TTableGridModel::CellChanged(int iCol, int iRow) {
    if (iCol < 0 || iCol >= static_cast<int>(fVisibleIndex.size()) || iRow < 0 || iRow >= fRows)
        return;
    const int col = fVisibleIndex[iCol];
    if (col < 0)
        return;
    const QModelIndex cell = index(iRow, col);
    // Only the view is told; a text typed in this cell is kept and still wins in data.
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

TColumn* TTableGridModel::VisibleColumn(int col) const {
    return col >= 0 && col < columnCount() ? fColumns[col] : nullptr;
}

bool TTableGridModel::IsControlColumn(int col) const {
    return col >= 0 && col < columnCount() && fControlColumn[col];
}

bool TTableGridModel::HasTypedText(int row, int col) const {
    // The row test keeps the empty state (-1, -1) from matching an invalid cell.
    return fTyped.Row == row && fTyped.Col == col && row >= 0;
}

void TTableGridModel::SetTypedText(int row, int col, const QString& text) {
    // One text is held for the whole grid, so typing in a second cell replaces the first.
    fTyped = TTyped{row, col, text};
}

void TTableGridModel::ClearTypedText() {
    fTyped = TTyped();
}

QString TTableGridModel::ValueText(int row, int col) const {
    TColumn* column = VisibleColumn(col);
    // The table may have fewer rows than the grid until the grid is rebuilt.
    if (!column || fControlColumn[col] || row < 0 || row >= column->Count())
        return QString();
    // A value that cannot be read shows as blank, since an exception must not travel up through
    // Qt's event handling.
    try {
        return ToQString(column->GetStringValue(row));
    } catch (...) {
        return QString();
    }
}

int TTableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fRows;
}

int TTableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fColumns.size());
}

QVariant TTableGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (HasTypedText(index.row(), index.column()))
            return fTyped.Text;
        return ValueText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

bool TTableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    SetTypedText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags TTableGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (IsControlColumn(index.column()))
        return fControlCellsSelectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TTableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(orientation == Qt::Horizontal
                                       ? Qt::AlignLeft | Qt::AlignTop
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    // For rows, integer division gives a group one number: with fRowGroup 3, sections 0 to 2 show
    // 1 and sections 3 to 5 show 2.
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? fHeadings[section] : QString();
    // The row header numbers the row groups.
    return QString::number(section / fRowGroup + 1);
}
