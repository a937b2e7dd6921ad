#pragma once

#include "loads/DispLoad.h"

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;
class TCapAxesPicture;
class TDataEdit;
class TEditorActivation;

// "Specified Displacements/Loads on Pile Cap" of one load case of a rigid
// cap: per degree of freedom a choice between a displacement (or rotation)
// and a force (or moment), each with its field, and the point where they act.
// The load-case window gives the case's record a row, sets casenumber and
// shows it modally (EditDispLoads). It reads the record when it is activated
// and stores it when it is deactivated and when it closes; a field holding an
// invalid entry keeps it open. It frees itself on closing and then emits
// Closed.
class TDlgDispLoad : public QDialog {
    Q_OBJECT
public:
    explicit TDlgDispLoad(QWidget* parent = nullptr);

    int casenumber = 1;
    bool active = false;

    // The options and fields of degree of freedom dof (0 X, 1 Y, 2 RZ, 3 Z,
    // 4 RY, 5 RX): RadioButton(2 dof + 1) and (2 dof + 2), deUV(dof + 1) and
    // deFV(dof + 1).
    QRadioButton* DisplacementOption(int dof) const { return fDispOptions.at(dof); }
    QRadioButton* ForceOption(int dof) const { return fForceOptions.at(dof); }
    TDataEdit* DisplacementField(int dof) const { return fDispFields.at(dof); }
    TDataEdit* ForceField(int dof) const { return fForceFields.at(dof); }
    // CoorX, CoorY, CoorZ.
    TDataEdit* PointField(int axis) const { return fPointFields.at(axis); }
    TCapAxesPicture* Figure() const { return fFigure; }

    void FormActivate();
    void FormDeactivate();
    void Button1Click(); // "Close"
    void Button2Click(); // "Select All Disp./Rot."
    void Button3Click(); // "Select All For./Mom."

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void CreateDof(int dof, class QGridLayout& layout, int row);
    // The record as the options and fields show it; false when a field does
    // not evaluate.
    bool ShownRecord(TDispLoadEditor::TRecord& record) const;
    // The options' kinds.
    TDispLoadEditor::TRecord ShownKinds() const;
    // The fields enabled as their degrees of freedom's options say.
    void ApplyRules();
    void ShowFigures();
    void Store();

    TDispLoadEditor fEditor;
    TEditorActivation* fActivation = nullptr;
    std::array<QRadioButton*, TDispLoadEditor::DofCount> fDispOptions{};
    std::array<QRadioButton*, TDispLoadEditor::DofCount> fForceOptions{};
    std::array<TDataEdit*, TDispLoadEditor::DofCount> fDispFields{};
    std::array<TDataEdit*, TDispLoadEditor::DofCount> fForceFields{};
    std::array<TDataEdit*, 3> fPointFields{};
    TCapAxesPicture* fFigure = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
};

// What the load-case window does for "Edit Displacements/Loads": the window
// over owner, modal, with DispLoadExists True while it exists.
void EditDispLoads(QWidget* owner, int casenumber, bool& DispLoadExists);
