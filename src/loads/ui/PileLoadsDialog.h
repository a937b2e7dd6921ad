#pragma once

#include "loads/PileLoads.h"

#include <QDialog>
#include <string>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TLoadGridBox;
class TPileLoadPicture;
class TEditorActivation;

// The window of the loads along piles of one load case: the grid of rows
// with its row and clipboard buttons, the button of the model's sets and
// "Close"; for distributed loads also the axial-component box and "Pile
// Sets". The load-case window sets casenumber and casename and shows it
// modally. It reads the case each time it is activated and writes it back
// when it is deactivated (the focus moves to another window of the program
// that is not modal) and when it closes; a numeric field holding an invalid
// entry keeps it open, and showing. It frees itself on closing and then
// emits Closed.
class TPileLoadsDialog : public QDialog {
    Q_OBJECT
public:
    TPileLoadsDialog(TPileLoadKind kind, QWidget* parent);
    ~TPileLoadsDialog() override;

    int loadcase = 1; // the 1-based case; only casenumber is read
    int casenumber = 1;
    std::string casename;
    // True from the showing of the case's values to the write-back.
    bool active = false;

    const TPileLoadsEditor& Editor() const { return fEditor; }
    TLoadGridBox* GridBox() const { return fGridBox; }

    // ---- The window's events ----
    void FormActivate();
    void FormDeactivate();
    void Button1Click(); // "Close"
    void SetLateralClick();
    void PileSetsButtonClick();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes as the title bar does.
    void reject() override;

private:
    void FormCreate();
    QGroupBox* CreateAxialGroup();
    QGroupBox* CreateSetsGroup();
    QGroupBox* CreatePileSetsGroup();
    // The focused editor's value into its cell, then the rows into the case.
    void StoreCase();

    TPileLoadsEditor fEditor;
    TEditorActivation* fActivation = nullptr;

    TLoadGridBox* fGridBox = nullptr;
    TPileLoadPicture* Image1 = nullptr;
    QGroupBox* fAxialGroup = nullptr;
    QCheckBox* CheckBoxAxial = nullptr;
    QPushButton* SetLateral = nullptr;
    QGroupBox* fPileSetsGroup = nullptr;
    QPushButton* PileSetsButton = nullptr;
    QPushButton* Button1 = nullptr;
};

// The distributed lateral loads on the piles of one case.
class TdlgDistLoad : public TPileLoadsDialog {
    Q_OBJECT
public:
    explicit TdlgDistLoad(QWidget* parent = nullptr)
        : TPileLoadsDialog(TPileLoadKind::DistributedLoads, parent) {}
};

// The lateral soil movements imposed on the piles of one case.
class TdlgSoilMove : public TPileLoadsDialog {
    Q_OBJECT
public:
    explicit TdlgSoilMove(QWidget* parent = nullptr)
        : TPileLoadsDialog(TPileLoadKind::SoilMovements, parent) {}
};

// What the load-case window does for its distributed-load and soil-movement
// buttons: while exists is False it creates the window, owned by owner, and
// sets exists; it gives the window the case's number and name and shows it
// modally. The window clears exists when it closes. Returns the case's count
// of rows afterwards, by which the load-case window shows its marker.
int EditDistLoads(QWidget* owner, int casenumber, const std::string& casename,
                  bool& DistLoadExists);
int EditSoilMoves(QWidget* owner, int casenumber, const std::string& casename,
                  bool& SoilMoveExists);
