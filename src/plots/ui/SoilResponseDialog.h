#pragma once

#include "tables/ui/SpinButtons.h"
#include "plots/SoilResponseOptions.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Soil Response": whether the analysis writes the soil response file, its
// number of increments and the displacements of the lateral response. Made
// once and shown modally by its command; loads the model's options as it
// shows and stores them however it closes, and before "Set" opens the table
// of user-defined displacements. The axial discretisation and the binary
// option are not shown: their values pass through.
class TDlgSoilResponse : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSoilResponse(QWidget* parent = nullptr);

    const TSoilResponseOptions& Options() const { return fOptions; }

    void FormActivate();
    void FormDeactivate();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A discretisation: "Default" or "User-Defined", and "Set" for its table.
    struct TDiscretization {
        QGroupBox* Group = nullptr;
        QRadioButton* Default = nullptr;
        QRadioButton* UserDefined = nullptr;
        QPushButton* Set = nullptr;
    };
    QGroupBox* CreateIncrementsGroup();
    // GroupBox2 when lateral, else GroupBox3.
    QGroupBox* CreateDiscretizationGroup(bool lateral);
    void ShowDiscretization(const TDiscretization& controls, bool userDefined);
    void EditNumberNodesChange(const QString& text);
    void StepNumberNodes(int delta);
    // Stores the options, then opens the editor of the table modally.
    void EditDisplacements(bool lateral);
    void ShowValues();

    TSoilResponseOptions fOptions;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* EditNumberNodes = nullptr;
    TSpinButtons UpDownNumberNodes{};
    TDiscretization fLateral;
    TDiscretization fAxial;
};

// Registers the dialog under "TDlgSoilResponse", made over the dialogs'
// parent; it has no fields.
void RegisterSoilResponseDialog();
