#pragma once

#include "cap/NamedSetList.h"
#include "cap/ui/DefineSetDialog.h"
#include "model/ui/QtDialogWindow.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TEditorActivation;
class TLoadGridView;
class TModelessHome;
class TSetViewBoxes;

// "Pile Sets Definition" (plate, node, beam): the named sets of one kind,
// one line per set with the button that opens its members, its name and its
// number of members (TNamedSetList). Modeless, owned by the 3D view. It fills
// itself at its first activation and writes the names and counts back at
// every deactivation and as it closes; it closes only with names the input
// file can store. While the set window of one set is open it is hidden.
class TDlgDefineSets : public QDialog {
    Q_OBJECT
public:
    explicit TDlgDefineSets(QWidget* parent = nullptr);
    ~TDlgDefineSets() override;

    // The set type, from the opener: before the first activation it says
    // which sets are shown; later another type writes the list back and
    // shows the sets of that type.
    int settype = 0;
    void SetSetType(int type);
    // The set whose members are edited, and its name.
    int SetNumber = 0;
    std::string SetName;
    // The set window exists.
    bool DefineSetExists = false;

    const TNamedSetList& List() const { return fList; }
    TLoadGridView* Grid() const { return SetsGrid; }
    TDlgDefineSet* SetWindow() const { return fSetWindow; }
    // Shows the window without waiting, also from within a modal dialog.
    void ShowModeless();

    // ---- The window's events ----
    void FormActivate();
    void FormDeactivate();
    void AddButtonClick();
    void InsertButtonClick();
    void DeleteButtonClick();
    void OKButtonClick(); // "Close"
    // The Edit Set button of set k: the set window for set k.
    void CombButtonClick(int k);
    // The set window has closed.
    void DefineSetUpdate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void FormCreate();
    // The grid from the list, with its editors, the buttons and the caption.
    void ShowSets();
    void ShowButtons();
    void ShowSetNumber();

    TNamedSetList fList;
    TEditorActivation* fActivation = nullptr;
    TModelessHome* fHome = nullptr;
    QPointer<TDlgDefineSet> fSetWindow;
    QGroupBox* GroupBoxSets = nullptr;
    TLoadGridView* SetsGrid = nullptr;
    QPushButton* AddButton1 = nullptr;
    QPushButton* InsertButton1 = nullptr;
    QPushButton* DeleteButton1 = nullptr;
    QCheckBox* ConfirmDelCheckBox = nullptr;
    QPushButton* OKButton = nullptr;
    TSetViewBoxes* fBoxes = nullptr;
};

// The window as the 3D view sees it (model/DialogFactories.h), with the
// fields settype and DefineSetExists; it counts as closed also once freed.
class TDefineSetsWindow : public TQtDialogWindow {
public:
    explicit TDefineSetsWindow(TDlgDefineSets* dialog);

    void SetField(const std::string& name, const TDialogValue& value) override;
    TDialogValue Field(const std::string& name) const override;
    void Show() override;
    bool Closed() const override { return TQtDialogWindow::Closed() || !Dialog(); }

private:
    TDlgDefineSets& Sets() const;
};

// Registers the window under "TDlgDefineSets", made over the dialogs' parent.
void RegisterDefineSetsDialog();
