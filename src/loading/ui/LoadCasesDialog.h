#pragma once

#include "loading/LoadCaseList.h"

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TEditorActivation;
class TEnvelopeOptionsBox;
class TMainTables;
class TRowControlGrid;

// The Loading Definition dialog: the list of load cases (edit button, load
// type, name, scale factor and run flag per case), adding, inserting and
// deleting cases, the envelopes of the load cases and the way to the load
// combinations. It works on a TLoadCaseList: the list is rebuilt from the
// model when the dialog opens and whenever a dialog it opened closes, and is
// committed before such a dialog opens and when it closes.
class TdlgLoadCases : public QDialog {
    Q_OBJECT
public:
    TdlgLoadCases(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                  QWidget* parent = nullptr);

    // The dialogs that a case's edit button and "Load Combinations" open; while
    // one is not set, its buttons are disabled.
    using TCaseEditor = std::function<void(int casenumber, const std::string& casename)>;
    void SetCaseEditor(TCaseEditor editor) { fCaseEditor = std::move(editor); }
    void SetCombinationsEditor(std::function<void()> editor) {
        fCombinationsEditor = std::move(editor);
    }

    // Rebuilds the list from the model; commits it (and recomputes the
    // equivalent loads of the results shown).
    void FormActivate();
    void FormDeactivate();

    TLoadCaseList& List() { return fList; }
    TRowControlGrid* LoadCasesGrid() const { return fGrid; }
    QGroupBox* GroupBoxLoadCases() const { return fGroupBox; }
    QPushButton* AddButton() const { return fAddButton; }
    QPushButton* InsertButton() const { return fInsertButton; }
    QPushButton* DeleteButton() const { return fDeleteButton; }
    QCheckBox* ConfirmDelCheckBox() const { return fConfirmDelete; }
    TEnvelopeOptionsBox* Envelopes() const { return fEnvelopes; }
    QPushButton* LoadCombButton() const { return fLoadCombButton; }
    QLabel* Image1() const { return fCombinationsPicture; }

    // Grid columns.
    enum { EditColumn, TypeColumn, NameColumn, ScaleColumn, RunColumn };

    void done(int result) override;

private:
    void ShowList();
    void ShowRow(int k);
    void ShowButtons();
    void ButtonClick(int k);
    void Button1Click();
    void LoadCombButtonClick();
    // Commits, runs the child dialog and rebuilds.
    void WithChildDialog(const std::function<void()>& show);

    TLoadCaseList fList;
    ILoadingWindow& fWindow;
    TGroupData& fModel;
    TMainTables& fTables;
    TCaseEditor fCaseEditor;
    std::function<void()> fCombinationsEditor;
    bool fFitted = false;

    QGroupBox* fGroupBox;
    TRowControlGrid* fGrid;
    QPushButton* fAddButton;
    QPushButton* fInsertButton;
    QPushButton* fDeleteButton;
    QCheckBox* fConfirmDelete;
    TEnvelopeOptionsBox* fEnvelopes;
    QPushButton* fLoadCombButton;
    QLabel* fCombinationsPicture;
    QPushButton* fOKButton;
    TEditorActivation* fActivation;
};
