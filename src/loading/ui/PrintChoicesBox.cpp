/*
 * Shows the print choices and the node increment of a load case, and reports what the user does
 * with them. Values come in through ShowChoices() and go out as the signals ChoicesClicked and
 * IncrementChanged. The spin buttons do not change the number in the field themselves: the new
 * number appears once the receiver passes it back through ShowChoices().
 */
#include "loading/ui/PrintChoicesBox.h"

#include "platform/Exception.h"
#include "tables/Misc.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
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

TPrintChoicesBox::TPrintChoicesBox(const QString& title, int minIncrement, int maxIncrement,
                                   QWidget* parent)
    : QGroupBox(title, parent), fIncrement(new TDataEdit), fSpinUp(SpinButton(Qt::UpArrow)),
      fSpinDown(SpinButton(Qt::DownArrow)) {
    fCap = PrintBox(QStringLiteral("At Pile Cap"));
    fCapElements = PrintBox(QStringLiteral("At Pile Cap Elements"));
    fPileHeads = PrintBox(QStringLiteral("At Pile Heads"));
    fAlongPiles = PrintBox(QStringLiteral("Along Piles"));

    fIncrement->setObjectName(QStringLiteral("DataEditPrintIncr"));
    // Whole numbers within the caller's limits; the number is still rounded to int before it is
    // emitted, as Number() is not used as an int directly.
    fIncrement->SetIntegerOnly(true);
    fIncrement->SetMinVal(minIncrement);
    fIncrement->SetMaxVal(maxIncrement);
    fIncrement->setFixedWidth(40);
    connect(fIncrement, &TDataEdit::EntryAccepted, this,
            [this] { emit IncrementChanged(RoundInt(fIncrement->Number())); });
    connect(fSpinUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(fSpinDown, &QToolButton::clicked, this, [this] { Step(-1); });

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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(capPlace);
    layout->addWidget(fPileHeads);
    layout->addWidget(fAlongPiles);
    layout->addLayout(increment);
}

// Makes one box whose click emits the state of all four, including the cap box that is hidden at
// the time. The members are read at the click, when the constructor has long set them. Using
// clicked keeps ShowChoices() from emitting, because setChecked() does not trigger it.
QCheckBox* TPrintChoicesBox::PrintBox(const QString& caption) {
    auto* box = new QCheckBox(caption);
    connect(box, &QCheckBox::clicked, this, [this] {
        TPrintChoices choices;
        choices.AtPileCap = fCap->isChecked();
        choices.AtPileCapElements = fCapElements->isChecked();
        choices.AtPileHeads = fPileHeads->isChecked();
        choices.AlongPiles = fAlongPiles->isChecked();
        emit ChoicesClicked(choices);
    });
    return box;
}

// The cast relies on the constructor having installed a QVBoxLayout.
void TPrintChoicesBox::AddBelow(QWidget* widget) {
    static_cast<QVBoxLayout*>(layout())->addWidget(widget, 0, Qt::AlignLeft);
}

// Exactly one of the two cap boxes is left unhidden; the hidden one keeps its check mark.
void TPrintChoicesBox::SetFlexibleCap(bool flexibleCap) {
    fCap->setVisible(!flexibleCap);
    fCapElements->setVisible(flexibleCap);
}

void TPrintChoicesBox::ShowChoices(const TPrintChoices& choices, int increment) {
    fCap->setChecked(choices.AtPileCap);
    fCapElements->setChecked(choices.AtPileCapElements);
    fPileHeads->setChecked(choices.AtPileHeads);
    fAlongPiles->setChecked(choices.AlongPiles);
    // Remembered as the starting point for Step() when the field's text cannot be read.
    fShownIncrement = increment;
    fIncrement->SetNumber(increment);
}

void TPrintChoicesBox::SetChoicesEnabled(bool enabled) {
    for (QCheckBox* box : {fCap, fCapElements, fPileHeads, fAlongPiles})
        box->setEnabled(enabled);
}

void TPrintChoicesBox::SetIncrementEnabled(bool enabled) {
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(fIncrement), static_cast<QWidget*>(fSpinUp),
                       static_cast<QWidget*>(fSpinDown)})
        w->setEnabled(enabled);
}

// Only announces the new increment. The sum goes out without being held to the field's limits, so
// a step down from 1 emits 0.
void TPrintChoicesBox::Step(int delta) {
    // From what the field shows, when it holds a number.
    int current = fShownIncrement;
    // An exception from reading the field leaves the last shown increment in use. With 5 shown and
    // 8 typed, a step up emits 9; if the text is unreadable, it emits 6.
    try {
        current = RoundInt(fIncrement->Number());
    } catch (const Exception&) {
    }
    emit IncrementChanged(current + delta);
}
