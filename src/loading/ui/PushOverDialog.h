#pragma once

#include "loading/PushOverEditor.h"

#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class TEditorActivation;
class TFactorListBox;
class TGroupData;

// The incremental (push-over) options of one load case: whether the case is
// analysed as a sequence of load levels, the loading factors (applied to all
// its loading) and the loads or displacements kept constant. The Loading
// for Load Case dialog sets loadcase and casename and shows it modally. It
// reads the case when activated and stores it when deactivated and when
// closed; an invalid entry or factor refuses both, with nothing stored.
class TdlgPushOver : public QDialog {
    Q_OBJECT
public:
    TdlgPushOver(TGridTable& LoadCases, const TGroupData& Model, QWidget* parent = nullptr);

    int loadcase = 1;
    std::string casename;

    const TPushOverEditor& Editor() const { return fEditor; }

    void FormActivate();
    // False, with nothing stored, while a field or a factor is refused.
    bool FormDeactivate();
    void ZeroValues();
    void InsertButtonClick();
    void Button2Click();

    QCheckBox* PerformBox() const { return fPerform; }
    QGroupBox* ConstantGroup() const { return fConstantGroup; }
    QCheckBox* ConstantBox(int constant) const { return fConstants.at(constant); }
    TFactorListBox* FactorList() const { return fFactors; }

    void done(int result) override;

private:
    QGroupBox* CreateConstantGroup();
    void ShowValues();
    void ApplyEnablingRules();

    const TGroupData& fModel;
    TPushOverEditor fEditor;
    QCheckBox* fPerform = nullptr;
    QGroupBox* fConstantGroup = nullptr;
    std::array<QCheckBox*, TPushOverEditor::ConstantCount> fConstants{};
    TFactorListBox* fFactors = nullptr;
    TEditorActivation* fActivation = nullptr;
};
