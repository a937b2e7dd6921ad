#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: a multiple-document area for the table editors, plot
// windows and the 3D view, with the menu bar and the status bar.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    QMdiArea* MdiArea() const { return fMdiArea; }

private:
    QMdiArea* fMdiArea;
};
