#pragma once

#include "loads/CapConcLoads.h"

#include <QDialog>
#include <string>

class QPushButton;
class TEditorActivation;
class TLoadGridBox;

// "Concentrated Loads at Pile Cap" of one load case: the grid of loads, each
// row with its "Edit Load n" button, the row and clipboard buttons, "Equiv.
// Load" and "Close". The load-case window sets casenumber and casename and
// shows it modally (EditCapLoads). It reads the case when it is activated
// and writes it back when it is deactivated, before the single-load window
// opens, and when it closes; a numeric field holding an invalid entry keeps it
// open. It frees itself on closing and then emits Closed.
class TDlgLoadCap : public QDialog {
    Q_OBJECT
public:
    explicit TDlgLoadCap(QWidget* parent = nullptr);
    ~TDlgLoadCap() override;

    int casenumber = 1;
    std::string casename;
    int loadnumber = 0;      // the load last opened in the single-load window
    bool LoadExists = false; // while the single-load window exists
    bool active = false;

    const TCapLoadsEditor& Editor() const { return fEditor; }
    TLoadGridBox* GridBox() const { return fGridBox; }

    void FormActivate();
    void FormDeactivate();
    void CloseButtonClick();
    // "Edit Load n": the grid written back, the load in the single-load
    // window, then its row shown again.
    void ButtonClick(int n);
    // "Equiv. Load": the grid written back, the equivalent load shown.
    void EqLoadButtonClick();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void StoreCase();

    TCapLoadsEditor fEditor;
    TEditorActivation* fActivation = nullptr;
    TLoadGridBox* fGridBox = nullptr;
    QPushButton* EqLoadButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

// What the load-case window does for "Edit Conc. Loads at Pile Cap": the
// window over owner, modal, with ConcLoadExists True while it exists. Returns
// the case's count of loads afterwards.
int EditCapLoads(QWidget* owner, int casenumber, const std::string& casename,
                 bool& ConcLoadExists);
