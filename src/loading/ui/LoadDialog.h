#pragma once

#include "loading/LoadCaseEditor.h"
#include "model/DialogFactories.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class ILoadingWindow;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TDataEdit;
class TEditorActivation;
class TMainTables;
class TPrintChoicesBox;

// The Loading for Load Case dialog: the hub of one load case. It edits the
// case's type of loading and printing choices, copies another case into it,
// switches a rigid cap between concentrated loads and specified
// displacements or loads, and opens the editor of every kind of load and
// option the case holds, each group with a marker while the case holds
// that kind. The Loading Definition dialog sets casenumber and casename and
// shows it modally (EditLoadCase). It reads the case when it is activated
// and after each editor it opened, and stores it before such an editor opens
// and when it closes; a numeric field holding an invalid entry refuses both.
//
// The foundation-stiffness and push-over options are the dialogs registered
// as "TdlgFoundStiff" and "TdlgPushOver" (model/DialogFactories.h), with the
// fields loadcase (int) and casename (string); while none is registered,
// their buttons are disabled.
class TDlgLoad : public QDialog {
    Q_OBJECT
public:
    TDlgLoad(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
             QWidget* parent = nullptr);

    int casenumber = 1;
    std::string casename;
    // True from an activation to the following store.
    bool active = false;
    // True while the editor opened from here exists.
    bool OptionsExists = false;
    bool OutputVarExists = false;
    bool FoundStiffExists = false;
    bool PushOverExists = false;
    bool DistLoadExists = false;
    bool DistPlateLoadExists = false;
    bool NodalDispExists = false;
    bool SoilMoveExists = false;
    bool DispLoadExists = false;
    bool ConcLoadExists = false;

    const TLoadCaseEditor& Editor() const { return fEditor; }
    // The 1-based case chosen as the source of a copy, -1 none.
    int casenumbercopy() const { return fEditor.CopySource(); }

    void FormActivate();
    // False, with nothing stored, while a field refuses its entry.
    bool FormDeactivate();
    void ShowLoadCaseValues(int pos);
    void AssignLoadCaseValues(int pos);
    // The conversions of "Specify Displ./Loads at Pile Cap" for case nc.
    void GetEquivLoadCaseValues(int nc);
    bool GetLoadCaseValuesEquiv(int nc);
    void DFCheckClick();
    void CopyClick();

    // The groups of the dialog, with their buttons and markers.
    enum TGroup {
        ConcLoadsAtCap,
        DispLoadsAtCap,
        DispAtNodes,
        ConcLoadsAtNodes,
        PlateLoads,
        BeamLoads,
        BeamConcLoads,
        TypeOfLoading,
        DistLoads,
        SoilMovement,
        PushOver,
        FoundStiff,
        AnalysisOptions,
        PrintResults,
        CopyLoadCase,
        GroupCount
    };
    QGroupBox* Group(TGroup group) const { return fGroups.at(group); }
    // The group's edit button; nullptr for the groups without one.
    QPushButton* EditButton(TGroup group) const { return fButtons.at(group); }
    // The group's marker; nullptr for the groups without one.
    QLabel* Indicator(TGroup group) const { return fIndicators.at(group); }
    QCheckBox* CheckBoxCyclic() const { return fCyclic; }
    TDataEdit* deRCYCL() const { return fCycles; }
    TPrintChoicesBox* PrintBox() const { return fPrint; }
    QPushButton* OutputVariablesButton() const { return fOutputVariables; }
    QCheckBox* DFCheck() const { return fDFCheck; }
    QComboBox* CopyList() const { return fCopyList; }
    QPushButton* CopyButton() const { return fCopy; }

    void done(int result) override;

private:
    QGroupBox* CreateButtonGroup(TGroup group);
    QGroupBox* CreateDispLoadsGroup();
    QGroupBox* CreateTypeGroup();
    QGroupBox* CreatePrintGroup();
    QGroupBox* CreateCopyGroup();
    // Every field accepts its entry; then the values go into the working copy.
    bool ReadFields();
    void ShowValues();
    void ShowCopyList();
    void ShowIndicators();
    void ApplyEnablingRules();
    void ShowCapKind();
    void FitFixed();
    // Stores the case, runs the editor and reads the case again.
    void WithSubDialog(const std::function<void()>& show);
    void EditGroup(TGroup group);
    // A dialog registered by name, for this case.
    void ShowCaseOptions(TDialogSlot& slot, bool& exists);
    void EditAnalysisOptions();
    void EditOutputVariables();

    TMainTables& fTables;
    TGroupData& fModel;
    ILoadingWindow& fWindow;
    TLoadCaseEditor fEditor;
    std::array<QGroupBox*, GroupCount> fGroups{};
    std::array<QPushButton*, GroupCount> fButtons{};
    std::array<QLabel*, GroupCount> fIndicators{};
    QCheckBox* fCyclic = nullptr;
    TDataEdit* fCycles = nullptr;
    TPrintChoicesBox* fPrint = nullptr;
    QPushButton* fOutputVariables = nullptr;
    QCheckBox* fDFCheck = nullptr;
    QComboBox* fCopyList = nullptr;
    QPushButton* fCopy = nullptr;
    QPushButton* fClose = nullptr;
    TEditorActivation* fActivation = nullptr;
    // The dialogs made last, kept until the next is made.
    TDialogSlot fFoundStiffDialog{"TdlgFoundStiff"};
    TDialogSlot fPushOverDialog{"TdlgPushOver"};
};

// The Loading for Load Case dialog of case casenumber (1-based), modal over
// owner; it goes when it closes.
void EditLoadCase(QWidget* owner, TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                  int casenumber, const std::string& casename);
