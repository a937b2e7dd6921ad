#pragma once

#include "loading/FoundStiffEditor.h"
#include "tables/ui/SpinButtons.h"

#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TDataEdit;
class TEditorActivation;
class TFactorListBox;
class TGroupData;

// The foundation-stiffness options of one load case: the method of
// estimation (nonlinear soil response or equivalent elastic springs), the
// switch that turns the computation on, the options of each method and the
// list of factors. The Loading for Load Case dialog sets loadcase and
// casename and shows it modally. It reads the case when activated and
// stores it when deactivated and when closed; an invalid entry or factor
// refuses both, with nothing stored.
class TdlgFoundStiff : public QDialog {
    Q_OBJECT
public:
    TdlgFoundStiff(TGridTable& LoadCases, const TGroupData& Model, QWidget* parent = nullptr);

    int loadcase = 1;
    std::string casename;

    const TFoundStiffEditor& Editor() const { return fEditor; }

    void FormActivate();
    // False, with nothing stored, while a field or a factor is refused.
    bool FormDeactivate();
    void ZeroValues();
    void InsertButtonClick();
    void Button2Click();

    QRadioButton* NonlinearRadio() const { return fNonlinear; }
    QRadioButton* ElasticRadio() const { return fElastic; }
    QCheckBox* GenerateBox() const { return fGenerate; }
    QCheckBox* ElasticSwitchBox() const { return fElasticSwitch; }
    QCheckBox* ComputeStiffnessBox() const { return fComputeStiffness; }
    QCheckBox* DiagonalBox() const { return fDiagonal; }
    QGroupBox* NonlinearPanel() const { return fNonlinearPanel; }
    QGroupBox* ElasticPanel() const { return fElasticPanel; }
    QCheckBox* AxialForceBox() const { return fAxialForce; }
    QRadioButton* AppliedLoadRadio() const { return fAppliedLoad; }
    QRadioButton* TargetDeflectionRadio() const { return fTargetDeflection; }
    QCheckBox* ScaleOnlyBox() const { return fScaleOnly; }
    // Target k: 1 Ux, 2 Uy, 3 Uz, 4 rotation x, 5 rotation y, 6 rotation z.
    QRadioButton* TargetRadio(int target) const { return fTargetRadios.at(target - 1); }
    TDataEdit* TargetField(int target) const { return fTargetFields.at(target - 1); }
    TDataEdit* ToleranceField() const { return fTolerance; }
    TDataEdit* IterationsField() const { return fIterations; }
    const TSpinButtons& ToleranceSpin() const { return fToleranceSpin; }
    TFactorListBox* FactorList() const { return fFactors; }

    void done(int result) override;

private:
    QGroupBox* CreateMethodGroup();
    QGroupBox* CreateNonlinearPanel();
    QGroupBox* CreateElasticPanel();
    QGroupBox* CreateTargetGroup();
    void SetSwitch(bool on);
    // Every field accepts its entry; then the values go into the working copy.
    bool ReadFields();
    void ShowValues();
    void ApplyEnablingRules();
    void ShowFactorCaption();

    TGridTable& fLoadCases;
    const TGroupData& fModel;
    TFoundStiffEditor fEditor;
    QRadioButton* fNonlinear = nullptr;
    QRadioButton* fElastic = nullptr;
    QCheckBox* fGenerate = nullptr;
    QLabel* fGenerateNote = nullptr;
    QCheckBox* fElasticSwitch = nullptr;
    QGroupBox* fNonlinearPanel = nullptr;
    QCheckBox* fComputeStiffness = nullptr;
    QCheckBox* fDiagonal = nullptr;
    QGroupBox* fElasticPanel = nullptr;
    QCheckBox* fAxialForce = nullptr;
    QRadioButton* fAppliedLoad = nullptr;
    QRadioButton* fTargetDeflection = nullptr;
    QCheckBox* fScaleOnly = nullptr;
    QGroupBox* fTargetGroup = nullptr;
    std::array<QRadioButton*, TFoundStiffEditor::TargetCount> fTargetRadios{};
    std::array<TDataEdit*, TFoundStiffEditor::TargetCount> fTargetFields{};
    std::array<QLabel*, TFoundStiffEditor::TargetCount> fTargetLabels{};
    TDataEdit* fTolerance = nullptr;
    TDataEdit* fIterations = nullptr;
    TSpinButtons fToleranceSpin{};
    TSpinButtons fIterationsSpin{};
    TFactorListBox* fFactors = nullptr;
    TEditorActivation* fActivation = nullptr;
};
