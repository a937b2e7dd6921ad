/*
 * Joins the calculate switch, the print choices and the output-variables button in one column and
 * keeps them in step with an options object held elsewhere. Each edit by the user is written into
 * that object, and Refresh then reads the whole state back, so what may be enabled is decided by
 * the options and not by the widgets. Until SetOptions has supplied an object, edits are dropped
 * and Refresh leaves the widgets as they are.
 */
#include "loading/ui/EnvelopeOptionsBox.h"

#include "loading/EnvelopeOptions.h"
#include "loading/ui/PrintChoicesBox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

TEnvelopeOptionsBox::TEnvelopeOptionsBox(const QString& calculateCaption,
                                         const QString& outputVariablesCaption, QWidget* parent)
    : QWidget(parent), fCalculate(new QCheckBox(calculateCaption)),
      fPrint(new TPrintChoicesBox(QStringLiteral("Print Envelopes Options"),
                                  TEnvelopeOptions::MinIncrement, TEnvelopeOptions::MaxIncrement)),
      fOutputVariables(new QPushButton(outputVariablesCaption)) {
    fCalculate->setObjectName(QStringLiteral("CheckBoxEnvelopes"));
    connect(fPrint, &TPrintChoicesBox::ChoicesClicked, this, [this](const TPrintChoices& choices) {
        if (fOptions)
            fOptions->Print() = choices;
        Refresh();
    });
    connect(fPrint, &TPrintChoicesBox::IncrementChanged, this, [this](int increment) {
        if (fOptions)
            fOptions->SetPrintIncrement(increment);
        Refresh();
    });
    // clicked comes only from the user; the setChecked in Refresh does not raise it, so showing
    // the state never writes it back.
    connect(fCalculate, &QCheckBox::clicked, this, [this](bool checked) {
        if (fOptions)
            fOptions->SetCalculate(checked);
        Refresh();
    });
    connect(fOutputVariables, &QPushButton::clicked, this,
            &TEnvelopeOptionsBox::OutputVariablesClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fCalculate);
    layout->addWidget(fPrint);
    layout->addWidget(fOutputVariables, 0, Qt::AlignLeft);
}

QCheckBox* TEnvelopeOptionsBox::CapBox() const {
    return fPrint->CapBox();
}
QCheckBox* TEnvelopeOptionsBox::CapElementsBox() const {
    return fPrint->CapElementsBox();
}
QCheckBox* TEnvelopeOptionsBox::PileHeadsBox() const {
    return fPrint->PileHeadsBox();
}
QCheckBox* TEnvelopeOptionsBox::AlongPilesBox() const {
    return fPrint->AlongPilesBox();
}
TDataEdit* TEnvelopeOptionsBox::IncrementField() const {
    return fPrint->IncrementField();
}
QToolButton* TEnvelopeOptionsBox::SpinUp() const {
    return fPrint->SpinUp();
}
QToolButton* TEnvelopeOptionsBox::SpinDown() const {
    return fPrint->SpinDown();
}

void TEnvelopeOptionsBox::SetOptions(TEnvelopeOptions* options, bool flexibleCap) {
    // Only the pointer is kept, so the options must outlive their use here or be replaced by
    // another call.
    fOptions = options;
    fPrint->SetFlexibleCap(flexibleCap);
    Refresh();
}

void TEnvelopeOptionsBox::Refresh() {
    if (!fOptions)
        return;
    const TEnvelopeOptions& o = *fOptions;
    fCalculate->setEnabled(o.Enabled());
    fCalculate->setChecked(o.Calculate());
    fPrint->ShowChoices(o.Print(), o.PrintIncrement());
    fPrint->SetChoicesEnabled(o.PrintEnabled());
    // The button shares the condition of the print choices, while the increment below has one of
    // its own.
    fOutputVariables->setEnabled(o.PrintEnabled());
    fPrint->SetIncrementEnabled(o.IncrementEnabled());
}
