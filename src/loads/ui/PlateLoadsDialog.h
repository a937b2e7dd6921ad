#pragma once

#include "loads/PlateLoads.h"

#include <QDialog>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class TEditorActivation;
class TLoadGridBox;

// The loads and springs on the plates, nodes or beams of a flexible cap, in
// the mode loadtype (loads/PlateLoads.h): the grid, the row and clipboard
// buttons, the sets button and "Close". The opener sets loadtype,
// casenumber and casename, or springstype for the model-wide springs, before
// showing it. It reads the records when it is activated and writes them back
// when it is deactivated (the named-sets window among others) and when it
// closes; a numeric field holding an invalid entry keeps it open. It frees
// itself on closing.
class TdlgPlateLoads : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPlateLoads(QWidget* parent = nullptr);
    ~TdlgPlateLoads() override;

    int loadtype = 0;
    bool springstype = false;
    int loadcase = 1;
    int casenumber = 1;
    std::string casename;
    bool active = false;

    // The editor of the last activation; nullptr before it.
    const TPlateLoadsEditor* Editor() const { return fEditor.get(); }
    TLoadGridBox* GridBox() const { return fGridBox; }

    void FormActivate();
    void FormDeactivate();
    void SetsButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void StoreValues();

    std::unique_ptr<TPlateLoadsEditor> fEditor;
    TEditorActivation* fActivation = nullptr;
    TLoadGridBox* fGridBox = nullptr;
    QWidget* fGridPlace = nullptr;
    QPushButton* SetsButton = nullptr;
    QLabel* fNote = nullptr;
    QLabel* fNoteText = nullptr;
};

// What the load-case window does for a flexible-cap loads button: the
// case's records of loadtype in the window over owner, modal, with
// DistPlateLoadExists True while it exists. Returns the case's count of
// records afterwards.
int EditPlateLoadsWindow(QWidget* owner, int casenumber, const std::string& casename,
                         int loadtype, bool& DistPlateLoadExists);

// Registers (or with install false removes) the "TdlgPlateLoads" factory
// through which the main window opens the model-wide springs (fields
// springstype, loadtype, casenumber, loadcase, casename).
void InstallPlateLoadsDialog(bool install);
