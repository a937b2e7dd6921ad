#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QToolButton;
class TDataEdit;
class TEnvelopeOptions;
class TPrintChoicesBox;

// The envelope block of the list dialogs of load cases and of combinations:
// whether the envelopes are computed, where they are printed ("At Pile Cap",
// or "At Pile Cap Elements" for a flexible cap, in the same place), every how
// many nodes along the piles (with spin buttons) and the button that opens
// their output variables. It shows and edits a TEnvelopeOptions.
class TEnvelopeOptionsBox : public QWidget {
    Q_OBJECT
public:
    TEnvelopeOptionsBox(const QString& calculateCaption, const QString& outputVariablesCaption,
                        QWidget* parent = nullptr);

    // The options shown and edited (not owned); the cap box of the cap kind.
    void SetOptions(TEnvelopeOptions* options, bool flexibleCap);
    // Shows the options' state.
    void Refresh();

    QCheckBox* CalculateBox() const { return fCalculate; }
    QCheckBox* CapBox() const;
    QCheckBox* CapElementsBox() const;
    QCheckBox* PileHeadsBox() const;
    QCheckBox* AlongPilesBox() const;
    TDataEdit* IncrementField() const;
    QToolButton* SpinUp() const;
    QToolButton* SpinDown() const;
    QPushButton* OutputVariablesButton() const { return fOutputVariables; }

signals:
    void OutputVariablesClicked();

private:
    TEnvelopeOptions* fOptions = nullptr;
    QCheckBox* fCalculate;
    TPrintChoicesBox* fPrint;
    QPushButton* fOutputVariables;
};
