#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;
class TDataEdit;

// "Divide Plate(s)" / "Divide Beam(s)": the number of pieces the selected
// plates (along Y and Z) or beams (along X) are divided into. OK divides
// through the main window's operations, then redraws the 3D view and closes;
// each opening starts from 1 and 1.
class TdlgDividePlate : public QDialog {
    Q_OBJECT
public:
    // The main window's DivideElements (ny, nz) and DivideBeams (n).
    struct TDivide {
        std::function<void(int ny, int nz)> Elements;
        std::function<void(int n)> Beams;
    };

    TdlgDividePlate(TDivide divide, QWidget* parent = nullptr);

    // Beam mode; set before the dialog shows.
    bool kodebeam = false;

    TDataEdit* TargetY() const { return fTargetY; }
    TDataEdit* TargetZ() const { return fTargetZ; }
    QToolButton* SpinUpY() const { return fUpY; }
    QToolButton* SpinDownY() const { return fDownY; }
    QPushButton* OKButton() const { return fOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void SpinButtonUpDownClick(TDataEdit* field, bool UpClick);
    void OKButtonClick();

    TDivide fDivide;
    TDataEdit* fTargetY;
    TDataEdit* fTargetZ;
    QLabel* fLabelY;
    QLabel* fLabel3;
    QToolButton* fUpY = nullptr;
    QToolButton* fDownY = nullptr;
    QWidget* fSpinZ = nullptr;
    QPushButton* fOK;
};

// Registers the dialog's factory as "TdlgDividePlate" (field kodebeam) with
// the operations it calls; an empty TDivide removes it.
void RegisterDividePlateDialog(TdlgDividePlate::TDivide divide);
