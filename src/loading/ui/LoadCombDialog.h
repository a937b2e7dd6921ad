#pragma once

#include "loading/LoadCombEditor.h"

#include <QDialog>
#include <functional>
#include <string>

class ILoadingWindow;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class TDataEdit;
class TEditorActivation;
class TMainTables;
class TPrintChoicesBox;
class TRowControlGrid;

// The Load Combination dialog: the load cases of one combination with their
// factors, static or cyclic p-y curves, the resistance factors and the
// printing choices of its results; it copies another combination into this
// one and opens the combination's Control Options and Output Variables. The
// Load Combinations dialog sets combnumber and combname and shows it
// modally. It reads the combination when it is activated and after each
// dialog it opened, and stores it before such a dialog opens and when it
// closes; a numeric field holding an invalid entry refuses both.
class TDlgLoadComb : public QDialog {
    Q_OBJECT
public:
    TDlgLoadComb(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                 QWidget* parent = nullptr);

    int combnumber = 1;
    std::string combname;
    // True while the dialog opened from here exists.
    bool OptionsExists = false;
    bool OutputVarExists = false;

    const TLoadCombEditor& Editor() const { return fEditor; }
    // The 1-based combination chosen as the source of a copy, -1 none.
    int combnumbercopy() const { return fEditor.CopySource(); }

    void FormActivate();
    // False, with nothing stored, while a field refuses its entry.
    bool FormDeactivate();
    void CopyButtonClick();

    TRowControlGrid* LoadCombGrid() const { return fGrid; }
    QGroupBox* FactorsGroup() const { return fFactorsGroup; }
    QPushButton* AddButton() const { return fAddButton; }
    QPushButton* InsertButton() const { return fInsertButton; }
    QPushButton* DeleteButton() const { return fDeleteButton; }
    QCheckBox* ConfirmDelCheckBox() const { return fConfirmDelete; }
    QCheckBox* CheckBoxCyclic() const { return fCyclic; }
    TDataEdit* deRCYCL() const { return fCycles; }
    TDataEdit* BendingMoment() const { return fMomentFactor; }
    TDataEdit* ShearCapacity() const { return fShearFactor; }
    TPrintChoicesBox* PrintBox() const { return fPrint; }
    QPushButton* OutputVariablesButton() const { return fOutputVariables; }
    QPushButton* EditOptionsButton() const { return fEditOptions; }
    QComboBox* SelectComboBox() const { return fCopyList; }
    QPushButton* CopyButton() const { return fCopy; }

    // Grid columns.
    enum { NumberColumn, CaseColumn, FactorColumn };

    void done(int result) override;

private:
    QGroupBox* CreateFactorsGroup();
    QGroupBox* CreateTypeGroup();
    QGroupBox* CreateResistanceGroup();
    QGroupBox* CreateCopyGroup();
    bool ReadFields();
    void ShowValues();
    void ShowRows();
    void ShowCopyList();
    void WithSubDialog(const std::function<void()>& show);
    void EditAnalysisOptions();
    void EditOutputVariables();

    TMainTables& fTables;
    TGroupData& fModel;
    ILoadingWindow& fWindow;
    TLoadCombEditor fEditor;
    bool fFitted = false;

    QGroupBox* fFactorsGroup = nullptr;
    TRowControlGrid* fGrid = nullptr;
    QPushButton* fAddButton = nullptr;
    QPushButton* fInsertButton = nullptr;
    QPushButton* fDeleteButton = nullptr;
    QCheckBox* fConfirmDelete = nullptr;
    QCheckBox* fCyclic = nullptr;
    TDataEdit* fCycles = nullptr;
    TDataEdit* fMomentFactor = nullptr;
    TDataEdit* fShearFactor = nullptr;
    TPrintChoicesBox* fPrint = nullptr;
    QPushButton* fOutputVariables = nullptr;
    QPushButton* fEditOptions = nullptr;
    QComboBox* fCopyList = nullptr;
    QPushButton* fCopy = nullptr;
    QPushButton* fClose = nullptr;
    TEditorActivation* fActivation = nullptr;
};
