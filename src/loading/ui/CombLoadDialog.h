#pragma once

#include "loading/LoadCombList.h"

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TEditorActivation;
class TEnvelopeOptionsBox;
class TMainTables;
class TRowControlGrid;

// The Load Combinations dialog: the list of combinations (edit button, name
// and run flag per combination), adding, inserting and deleting them, the
// envelopes of the combinations, and the load-factor files that the
// combinations are written to and generated from. It works on a
// TLoadCombList, rebuilt from the model when the dialog is activated and
// after every dialog it opened, committed before such a dialog opens, before
// a file is written and when it closes. The Loading Definition dialog opens
// it (EditLoadCombinations).
class TdlgCombLoad : public QDialog {
    Q_OBJECT
public:
    TdlgCombLoad(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                 QWidget* parent = nullptr);

    // True while the dialog opened from here exists.
    bool LoadCombExists = false;
    bool OutputVarExists = false;

    // Asks for a file name with the dialog's default extension and filter;
    // an empty name is a cancel. Tests answer in place of the file dialogs.
    using TFileQuestion =
        std::function<QString(QWidget* parent, const QString& suffix, const QString& filter)>;
    void SetSaveFileQuestion(TFileQuestion question) { fAskSaveFile = std::move(question); }
    void SetOpenFileQuestion(TFileQuestion question) { fAskOpenFile = std::move(question); }

    void FormActivate();
    void FormDeactivate();
    void CombButtonClick(int combnumber);
    void BtnReadClick();
    void BtnWriteClick();
    void BtnBrowseClick();
    void BtnEditClick();

    TLoadCombList& List() { return fList; }
    TRowControlGrid* LoadCombGrid() const { return fGrid; }
    QGroupBox* GroupBoxLoadComb() const { return fGroupBox; }
    QPushButton* AddButton() const { return fAddButton; }
    QPushButton* InsertButton() const { return fInsertButton; }
    QPushButton* DeleteButton() const { return fDeleteButton; }
    QCheckBox* ConfirmDelCheckBox() const { return fConfirmDelete; }
    TEnvelopeOptionsBox* Envelopes() const { return fEnvelopes; }
    QRadioButton* RadioButton1() const { return fLRFD; }
    QRadioButton* RadioButton2() const { return fByCase; }
    QLineEdit* TopComments() const { return fTopComments; }
    QLineEdit* FileNameEdit() const { return fFileName; }
    QPushButton* BtnBrowse() const { return fBrowse; }
    QPushButton* BtnEdit() const { return fEdit; }
    QPushButton* BtnRead() const { return fRead; }
    QPushButton* BtnWrite() const { return fWrite; }
    QGroupBox* ReadGroup() const { return fReadGroup; }
    QGroupBox* WriteGroup() const { return fWriteGroup; }

    // Grid columns.
    enum { EditColumn, NameColumn, RunColumn };

    void done(int result) override;

private:
    QGroupBox* CreateFileGroup();
    void ShowList();
    void ShowButtons();
    void Button1Click();
    void FileKindClick();
    void FileNameChange();
    TLoadFactorFileKind FileKind() const;
    // Commits, runs the child dialog and rebuilds.
    void WithChildDialog(const std::function<void()>& show);

    TMainTables& fTables;
    TGroupData& fModel;
    ILoadingWindow& fWindow;
    TLoadCombList fList;
    TFileQuestion fAskSaveFile;
    TFileQuestion fAskOpenFile;
    bool fFitted = false;

    QGroupBox* fGroupBox;
    TRowControlGrid* fGrid;
    QPushButton* fAddButton;
    QPushButton* fInsertButton;
    QPushButton* fDeleteButton;
    QCheckBox* fConfirmDelete;
    TEnvelopeOptionsBox* fEnvelopes;
    QRadioButton* fLRFD = nullptr;
    QRadioButton* fByCase = nullptr;
    QLineEdit* fTopComments = nullptr;
    QLineEdit* fFileName = nullptr;
    QPushButton* fBrowse = nullptr;
    QPushButton* fEdit = nullptr;
    QPushButton* fRead = nullptr;
    QPushButton* fWrite = nullptr;
    QGroupBox* fReadGroup = nullptr;
    QGroupBox* fWriteGroup = nullptr;
    QPushButton* fOKButton;
    TEditorActivation* fActivation;
};

// The Load Combinations dialog, modal over owner; it goes when it closes.
void EditLoadCombinations(QWidget* owner, TMainTables& Tables, TGroupData& Model,
                          ILoadingWindow& Window);
