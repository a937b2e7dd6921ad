#pragma once

#include "loading/PrintingCode.h"

#include <QGroupBox>

class QCheckBox;
class QToolButton;
class TDataEdit;

// Where results are printed, as the load-case, combination and envelope
// dialogs show it: "At Pile Cap" (or, in the same place, "At Pile Cap
// Elements" for a flexible cap), "At Pile Heads", "Along Piles", and every
// how many nodes along the piles, with spin buttons. The box shows what its
// owner holds and tells it what the user chose.
class TPrintChoicesBox : public QGroupBox {
    Q_OBJECT
public:
    // The increment is entered within minIncrement..maxIncrement.
    TPrintChoicesBox(const QString& title, int minIncrement, int maxIncrement,
                     QWidget* parent = nullptr);

    // One of the two cap boxes shows; the other keeps its choice.
    void SetFlexibleCap(bool flexibleCap);
    void ShowChoices(const TPrintChoices& choices, int increment);
    void SetChoicesEnabled(bool enabled);
    // The increment field and its spin buttons.
    void SetIncrementEnabled(bool enabled);

    // A control of the owner's under the increment, inside the box.
    void AddBelow(QWidget* widget);

    QCheckBox* CapBox() const { return fCap; }
    QCheckBox* CapElementsBox() const { return fCapElements; }
    QCheckBox* PileHeadsBox() const { return fPileHeads; }
    QCheckBox* AlongPilesBox() const { return fAlongPiles; }
    TDataEdit* IncrementField() const { return fIncrement; }
    QToolButton* SpinUp() const { return fSpinUp; }
    QToolButton* SpinDown() const { return fSpinDown; }

signals:
    // A box was clicked: the four choices as the boxes now show them.
    void ChoicesClicked(const TPrintChoices& choices);
    // An increment was entered, or the spin buttons stepped from the one
    // shown (the owner keeps it within its limits).
    void IncrementChanged(int increment);

private:
    QCheckBox* PrintBox(const QString& caption);
    void Step(int delta);

    QCheckBox* fCap;
    QCheckBox* fCapElements;
    QCheckBox* fPileHeads;
    QCheckBox* fAlongPiles;
    TDataEdit* fIncrement;
    QToolButton* fSpinUp;
    QToolButton* fSpinDown;
    int fShownIncrement = 1;
};

// Ties the box to an editor that holds the choices (`Print`, `PrintIncrement`,
// `SetPrintIncrement`, `PrintIncrementEnabled`): a click stores them and
// enables the increment, an entered increment is kept within the editor's
// limits and shown again.
template <class TEditor>
void BindPrintChoices(TPrintChoicesBox* box, TEditor& editor) {
    QObject::connect(box, &TPrintChoicesBox::ChoicesClicked, box,
                     [box, &editor](const TPrintChoices& choices) {
                         editor.Print = choices;
                         box->SetIncrementEnabled(editor.PrintIncrementEnabled());
                     });
    QObject::connect(box, &TPrintChoicesBox::IncrementChanged, box, [box, &editor](int increment) {
        editor.SetPrintIncrement(increment);
        box->ShowChoices(editor.Print, editor.PrintIncrement);
    });
}
