#pragma once

#include <QDialog>

class QTableWidget;
class TMainTables;

// Analysis Status: the status of every load case and combination as the
// last run left it in the status columns, with their names.
class TdlgLoadStatus : public QDialog {
    Q_OBJECT
public:
    TdlgLoadStatus(const TMainTables& tables, QWidget* parent);
    QTableWidget* Grid() const { return fGrid; }

private:
    QTableWidget* fGrid;
};
