#include "app/ui/MainForm.h"

#include "app/ui/Application.h"
#include "tables/ui/TableFormFactory.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), fMdiArea(new QMdiArea(this)) {
    setWindowTitle(ApplicationTitle());
    // As in a desktop's document area, a child window larger than the area
    // (a table of many columns) is scrolled to, not squeezed, and never
    // widens the main window.
    fMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(fMdiArea);
    menuBar();
    statusBar();
    resize(1024, 720);
    // Modeless table editors open as child windows of the document area.
    QtTableFormFactory().SetMdiArea(fMdiArea);
}
