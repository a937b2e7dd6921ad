#pragma once

#include "tables/TableEditor.h"

#include <QMdiArea>
#include <QPointer>

// Makes the tables' editor windows (a chart table gets the chart window).
// Modeless windows become child windows of the main window's
// multiple-document area; without one they are separate windows. A table
// embedded in its FormParent needs a FormParent that is a QWidget. The
// program installs the factory as it starts and names the area once the main
// window exists.
class TQtTableFormFactory : public ITableFormFactory {
public:
    QMdiArea* MdiArea() const { return fMdiArea; }
    void SetMdiArea(QMdiArea* area) { fMdiArea = area; }

    std::unique_ptr<ITableForm> CreateTableForm(TGridTable& table, TFormStyle style,
                                                TWinControl* FormParent) override;

private:
    QPointer<QMdiArea> fMdiArea;
};

// The program's factory.
TQtTableFormFactory& QtTableFormFactory();
// Installs the program's factory for the tables.
void InstallTableFormFactory();
