#pragma once

#include "model/ui/QtDialogWindow.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDataEdit;
class TElementEditing;
class TWindowActivation;

// One field of an element dialog: a number field (a node number when
// NodeField, then with its "Get Selected" button in add mode) or, when
// List, the drop-down of the numbers 1 to the count the dialog offers.
struct TElementFieldForm {
    const char* Name;
    const char* Caption;
    const char* Group;
    // Units string of a length ("L2"), "" for plain numbers.
    const char* Units = "";
    bool NodeField = false;
    bool List = false;
};

// What differs between "New Node", "New Plate" and "New Beam" in their
// look: the fields in the order of the working copy, and the boxes.
struct TElementForm {
    const char* ObjectName;
    const char* Title;
    const char* NumberLabel;
    std::vector<TElementFieldForm> Fields;
    // "Show FEM Nodes" (CheckBox1) besides "Show Node Numbers" (CheckBox2).
    bool ShowNodesBox = false;
    // "Edit/View Cross Sections" beside the list.
    bool SectionsButton = false;
};

// The window of the element dialog pattern over a working copy
// (cap/ElementEditing.h): modeless and on top, it shows the copy at every
// activation and forwards the user's entries and buttons. "OK" and "Cancel"
// hide it, the close box frees it; either way it has closed.
class TElementDialog : public QDialog {
    Q_OBJECT
public:
    TElementDialog(TElementEditing& editing, const TElementForm& form, QWidget* parent);
    ~TElementDialog() override;

    TElementEditing& Editing() const { return fEditing; }
    // The caption and controls of the mode, the window sized to show them
    // and its caption.
    void ShowControls();

    // ---- The window's events ----
    void FormActivate();
    void OKButtonClick();
    void CancelButtonClick();
    void AddNewPileClick();
    void ComboPileNumberChange(int item);
    void SpinButtonHighlightPileUpDownClick(bool up);
    void GetSelectedClick(int field);
    void CheckBox1Click(bool checked);
    void CheckBox2Click(bool checked);
    // The view's switch of the nodes or of their numbers, and a redraw.
    static void ShowNodes(bool numbers, bool show);
    // "Edit/View Cross Sections".
    void SectionsButtonClick();

signals:
    // The window has closed, by a button or its close box.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // The count of numbers the list offers (plate property sets, sections).
    virtual int ListCount() const { return 0; }
    // The 3D view's callback for picks of the kind.
    virtual std::function<void(int)>* PickCallback() const = 0;

private:
    void FormCreate(const TElementForm& form);
    QWidget* NewField(int index, const TElementFieldForm& field);
    void ShowValues();
    void FillList(int field);
    void FieldChange(int field);
    void NumberChange();
    void Finish();
    void InstallPick(bool install);
    void Pick(int row);

    TElementEditing& fEditing;
    TWindowActivation* fActivation = nullptr;
    bool fShowing = false;
    bool fFinished = false;
    QLabel* NumberLabel = nullptr;
    QLineEdit* EditHighlightPile = nullptr;
    QComboBox* ComboPileNumber = nullptr;
    QToolButton* SpinUp = nullptr;
    QToolButton* SpinDown = nullptr;
    std::vector<TDataEdit*> fEdits;
    std::vector<QComboBox*> fLists;
    std::vector<QPushButton*> fGetSelected;
    QPushButton* SectionsButton = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* AddNewPile = nullptr;
};

// The dialog as the main window's commands see it (model/DialogFactories.h),
// with the fields kodeinsert and the row and number fields of its kind
// (nodenumber and nodeindex, elemnumber and elemindex). It counts as closed
// once the window has closed.
class TElementDialogWindow : public TQtDialogWindow {
public:
    TElementDialogWindow(TElementDialog* dialog, std::string rowField, std::string numberField);

    void SetField(const std::string& name, const TDialogValue& value) override;
    TDialogValue Field(const std::string& name) const override;
    void Show() override;
    bool Closed() const override { return fClosed || !Dialog(); }

private:
    TElementEditing& Editing() const;

    std::string fRowField;
    std::string fNumberField;
    bool fClosed = false;
};

// Registers "TdlgNewNode", "TdlgNewPlate" and "TdlgNewBeam", made over the
// dialogs' parent.
void RegisterElementDialogs();
