#pragma once

#include "cap/PileDialog.h"
#include "cap/PileDialogOpeners.h"
#include "model/ui/QtDialogWindow.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataEdit;
class TPaintBox;

// "Adding a new Pile" / "Editing an Existing Pile": adds piles, edits one
// pile stepping through the piles, or edits every pile selected in the 3D
// view at once (TPileDialogData's kodeinsert). A modeless tool window that
// stays on top. It writes nothing itself: "OK", "Save and Add New Pile",
// "Next" and "Previous" hand the values to the cap model's pile editing
// (SavePile); losing the focus saves nothing. Fields in which the selected
// piles differ are silver; only fields the user changes are written.
class TdlgNewPile : public QDialog {
    Q_OBJECT
public:
    explicit TdlgNewPile(QWidget* parent = nullptr);

    // The public fields the openers set.
    TPileDialogData Data;

    // The loads of the openers and of the stepping buttons.
    void ShowEditPile(int ARow);
    void EditSelectedPile();

    // ---- The window's events ----
    // Every activation: captions, enabled fields, lists, the 2-D or 3-D
    // fields, the pile numbers.
    void FormActivate();
    void OKButtonClick();
    void CancelButtonClick();
    void AddNewPileClick();
    void NextClick();     // BitBtn1
    void PreviousClick(); // BitBtn2
    void GoButtonClick();
    // The spin button of ComboPileNumber: the next or previous item, not
    // loaded.
    void SpinClick(int step);
    // Collects and hands over the values; false, with a message and nothing
    // written, when a value cannot be stored.
    bool AddorChangeDataPile();
    // Every control painted from its mark.
    void CheckValues();

    // The value a field's control shows now, as its change event compares it.
    std::optional<double> CurrentValue(int field) const;

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void AddField(int field, QWidget* group, int row);
    void ShowValues(const TPileValues& shown);
    void FieldChange(int field);
    void EnableSpring(int head);
    void MoveToPile(int number, bool save);
    void ShowLayoutPile();
    void ShowLayoutCaption();
    bool TwoD() const;
    void FillList(QComboBox& list, const std::vector<std::string>& items);

    std::array<QComboBox*, PileValueCount> fLists{};
    std::array<TDataEdit*, PileValueCount> fEdits{};
    std::array<QLabel*, PileValueCount> fLabels{};
    std::vector<QLabel*> fNotes3D;
    std::vector<QLabel*> fNotes2D;
    TPaintBox* fAnglePicture3D = nullptr;
    TPaintBox* fAnglePicture2D = nullptr;
    QGroupBox* GroupLayout = nullptr;
    QGroupBox* GroupSelect = nullptr;
    QGroupBox* GroupGoTo = nullptr;
    QComboBox* ComboPileNumber = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* AddNewPile = nullptr;
    QPushButton* GoButton = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* BitBtn2 = nullptr;
    bool fLoading = false;
    bool fPlaced = false;
};

// The dialog as its openers see it (model/DialogFactories.h, IPileDialog):
// the fields of TPileDialogData by name; it counts as closed once freed.
class TNewPileWindow : public TQtDialogWindow, public IPileDialog {
public:
    explicit TNewPileWindow(TdlgNewPile* dialog);

    void SetField(const std::string& name, const TDialogValue& value) override;
    TDialogValue Field(const std::string& name) const override;
    bool Closed() const override { return TQtDialogWindow::Closed() || !Dialog(); }
    void ShowEditPile(int ARow) override;
    void EditSelectedPile() override;

private:
    TdlgNewPile& Pile() const;
};

// Registers the dialog under "TdlgNewPile", made over the dialogs' parent.
void RegisterNewPileDialog();
