#pragma once

#include "loads/NodalDisps.h"

#include <QDialog>
#include <string>

class QPushButton;
class TEditorActivation;
class TLoadGridBox;

// "Displacements at Nodes" of one load case of a flexible cap: the grid of
// node records, each degree of freedom a check box that enables its value,
// the row and clipboard buttons, "Node Sets" and "Close". It reads the case
// when it is activated and writes it back when it is deactivated (the
// named-sets window among others) and when it closes; a numeric field
// holding an invalid entry keeps it open. It frees itself on closing.
class TdlgNodalDisp : public QDialog {
    Q_OBJECT
public:
    explicit TdlgNodalDisp(QWidget* parent = nullptr);
    ~TdlgNodalDisp() override;

    int loadcase = 1;
    int casenumber = 1;
    std::string casename;
    bool active = false;

    const TNodalDispEditor& Editor() const { return fEditor; }
    TLoadGridBox* GridBox() const { return fGridBox; }

    void FormActivate();
    void FormDeactivate();
    void SetsButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void StoreCase();
    void CheckClick(int col, int row);

    TNodalDispEditor fEditor;
    TEditorActivation* fActivation = nullptr;
    TLoadGridBox* fGridBox = nullptr;
    QPushButton* SetsButton = nullptr;
};

// What the load-case window does for "Edit Displacements at Nodes": the
// window over owner, modal, with NodalDispExists True while it exists.
// Returns the case's count of records afterwards.
int EditNodalDispWindow(QWidget* owner, int casenumber, const std::string& casename,
                        bool& NodalDispExists);
