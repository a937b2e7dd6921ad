/*
 * Shows a read-only grid with one row for each load case and, below them, one for each load
 * combination. The constructor copies the texts out of the tables through AddRows, so a status
 * that changes later does not appear in an open window.
 */
#include "run/ui/DlgLoadStatus.h"

#include "model/LoadTableColumns.h"
#include "platform/ui/QtText.h"
#include "run/RunStatusFile.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Appends to the rows already there, while the number in the first column restarts with each
// table: after three load cases the first combination lands in grid row 3, counted from 0, as
// "Load Combination 1". The grid owns the items it is given.
void AddRows(QTableWidget& grid, const TGridTable& table, int nameColumn, const QString& kind) {
    for (int row = 0; row < table.RowCount(); ++row) {
        const int r = grid.rowCount();
        grid.insertRow(r);
        grid.setItem(r, 0, new QTableWidgetItem(kind + QStringLiteral(" %1").arg(row + 1)));
        grid.setItem(r, 1, new QTableWidgetItem(ToQString(table.GetStringValue(nameColumn, row))));
        grid.setItem(r, 2, new QTableWidgetItem(ToQString(
                               RunStatusText(table.GetIntValue(CaseCol::Status, row)))));
    }
}

} // namespace

TdlgLoadStatus::TdlgLoadStatus(const TMainTables& tables, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgLoadStatus"));
    setWindowTitle(QStringLiteral("Analysis Status"));
    // The window deletes itself when closed, so it must be created with new, and a plain pointer
    // to it is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    fGrid = new QTableWidget(0, 3, this);
    fGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Item"), QStringLiteral("Name"), QStringLiteral("Status")});
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->verticalHeader()->hide();
    fGrid->horizontalHeader()->setStretchLastSection(true);
    AddRows(*fGrid, *tables.LoadCases, CaseCol::Name, QStringLiteral("Load Case"));
    AddRows(*fGrid, *tables.LoadComb, CombCol::Name, QStringLiteral("Load Combination"));
    fGrid->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fGrid);
    layout->addWidget(buttons);
    resize(520, 320);
}
