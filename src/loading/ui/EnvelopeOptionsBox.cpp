#include "loading/ui/EnvelopeOptionsBox.h"

#include "loading/EnvelopeOptions.h"
#include "platform/Exception.h"
#include "tables/Misc.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* SpinButton(Qt::ArrowType arrow) {
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setFixedSize(18, 12);
    return button;
}

} // namespace

TEnvelopeOptionsBox::TEnvelopeOptionsBox(const QString& calculateCaption,
                                         const QString& outputVariablesCaption, QWidget* parent)
    : QWidget(parent), fCalculate(new QCheckBox(calculateCaption)),
      fPrintGroup(new QGroupBox(QStringLiteral("Print Envelopes Options"))),
      fIncrement(new TDataEdit), fSpinUp(SpinButton(Qt::UpArrow)),
      fSpinDown(SpinButton(Qt::DownArrow)),
      fOutputVariables(new QPushButton(outputVariablesCaption)) {
    fCalculate->setObjectName(QStringLiteral("CheckBoxEnvelopes"));
    fCap = PrintBox(QStringLiteral("At Pile Cap"), &TPrintChoices::AtPileCap);
    fCapElements = PrintBox(QStringLiteral("At Pile Cap Elements"),
                            &TPrintChoices::AtPileCapElements);
    fPileHeads = PrintBox(QStringLiteral("At Pile Heads"), &TPrintChoices::AtPileHeads);
    fAlongPiles = PrintBox(QStringLiteral("Along Piles"), &TPrintChoices::AlongPiles);

    fIncrement->setObjectName(QStringLiteral("DataEditPrintIncr"));
    fIncrement->SetIntegerOnly(true);
    fIncrement->SetMinVal(TEnvelopeOptions::MinIncrement);
    fIncrement->SetMaxVal(TEnvelopeOptions::MaxIncrement);
    fIncrement->setFixedWidth(40);
    connect(fIncrement, &TDataEdit::EntryAccepted, this, [this] {
        if (fOptions)
            fOptions->SetPrintIncrement(RoundInt(fIncrement->Number()));
    });
    connect(fSpinUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(fSpinDown, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(fCalculate, &QCheckBox::clicked, this, [this](bool checked) {
        if (fOptions)
            fOptions->SetCalculate(checked);
        Refresh();
    });
    connect(fOutputVariables, &QPushButton::clicked, this,
            &TEnvelopeOptionsBox::OutputVariablesClicked);

    // The two cap boxes share one place: only one of them shows.
    auto* capPlace = new QHBoxLayout;
    capPlace->setContentsMargins(0, 0, 0, 0);
    capPlace->addWidget(fCap);
    capPlace->addWidget(fCapElements);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(fSpinUp);
    spin->addWidget(fSpinDown);
    auto* increment = new QHBoxLayout;
    increment->addWidget(new QLabel(QStringLiteral("Print pile response every")));
    increment->addWidget(fIncrement);
    increment->addLayout(spin);
    increment->addWidget(new QLabel(QStringLiteral("node(s)")));
    increment->addStretch();
    auto* print = new QVBoxLayout(fPrintGroup);
    print->addLayout(capPlace);
    print->addWidget(fPileHeads);
    print->addWidget(fAlongPiles);
    print->addLayout(increment);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fCalculate);
    layout->addWidget(fPrintGroup);
    layout->addWidget(fOutputVariables, 0, Qt::AlignLeft);
}

QCheckBox* TEnvelopeOptionsBox::PrintBox(const QString& caption, bool TPrintChoices::*choice) {
    auto* box = new QCheckBox(caption);
    connect(box, &QCheckBox::clicked, this, [this, choice](bool checked) {
        if (fOptions)
            fOptions->Print().*choice = checked;
        Refresh();
    });
    return box;
}

void TEnvelopeOptionsBox::SetOptions(TEnvelopeOptions* options, bool flexibleCap) {
    fOptions = options;
    fCap->setVisible(!flexibleCap);
    fCapElements->setVisible(flexibleCap);
    Refresh();
}

void TEnvelopeOptionsBox::Refresh() {
    if (!fOptions)
        return;
    const TEnvelopeOptions& o = *fOptions;
    fCalculate->setEnabled(o.Enabled());
    fCalculate->setChecked(o.Calculate());
    const TPrintChoices& print = o.Print();
    for (auto [box, checked] : {std::pair{fCap, print.AtPileCap},
                                {fCapElements, print.AtPileCapElements},
                                {fPileHeads, print.AtPileHeads},
                                {fAlongPiles, print.AlongPiles}}) {
        box->setChecked(checked);
        box->setEnabled(o.PrintEnabled());
    }
    fOutputVariables->setEnabled(o.PrintEnabled());
    fIncrement->SetNumber(o.PrintIncrement());
    for (QWidget* w : {static_cast<QWidget*>(fIncrement), static_cast<QWidget*>(fSpinUp),
                       static_cast<QWidget*>(fSpinDown)})
        w->setEnabled(o.IncrementEnabled());
}

void TEnvelopeOptionsBox::Step(int delta) {
    if (!fOptions)
        return;
    // From what the field shows, when it holds a number.
    try {
        fOptions->SetPrintIncrement(RoundInt(fIncrement->Number()));
    } catch (const Exception&) {
    }
    fOptions->StepIncrement(delta);
    Refresh();
}
