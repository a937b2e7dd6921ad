#pragma once

#include "plots/ReductionFactorOptions.h"

#include <QDialog>
#include <array>
#include <utility>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;
class TDataEdit;

// "Reduction Factors for Lateral Loads": ignored, specified by the user or
// generated automatically; the direction of the pile cap movement from the
// analysis or from a reference movement; the average pile diameter for the
// spacing ratio. Made once and shown modally by its command; loads the
// model's options as it shows. "Close" stores them once both movements
// read; closing by the title bar stores nothing.
class TDlgfactors : public QDialog {
    Q_OBJECT
public:
    explicit TDlgfactors(QWidget* parent = nullptr);

    const TReductionFactorOptions& Options() const { return fOptions; }

    void FormActivate();
    // Stores and closes; a movement that does not read is reported by its
    // field, which keeps the focus, and nothing is stored.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateOptionsGroup();
    QWidget* CreateMovementPanel();
    // The option buttons with the treatment each chooses.
    std::array<std::pair<QRadioButton*, TReductionFactorOptions::TTreatment>, 3>
    TreatmentRadios() const;
    void ShowValues();

    TReductionFactorOptions fOptions;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    TDataEdit* DataEdit1 = nullptr;
    TDataEdit* DataEdit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

// Registers the dialog under "TDlgfactors", made over the dialogs' parent;
// it has no fields.
void RegisterReductionFactorsDialog();
