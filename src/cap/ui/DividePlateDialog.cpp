/*
 * Asks for the number of pieces in one or two directions and passes it to the callbacks in
 * TDivide. kodebeam chooses between beams, with one count, and plates, with two; it has to be set
 * before the dialog is shown, because showEvent lays out the form for it. OKButtonClick checks the
 * counts, calls the matching callback, has the view redrawn and accepts. Callers reach kodebeam by
 * name through TDividePlateWindow, which the registered factory creates.
 */
#include "cap/ui/DividePlateDialog.h"

#include "cap/ViewSelection.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/SpinButtons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

TDataEdit* CountField(const char* name) {
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->SetIntegerOnly(true);
    // The field admits the whole int range, so a zero or negative count gets as far as
    // OKButtonClick, which answers it with its own message.
    field->SetMinVal(std::numeric_limits<int>::min());
    field->SetMaxVal(std::numeric_limits<int>::max());
    // One piece means no division, the least count that OK accepts.
    field->SetNumber(1);
    return field;
}

// The field's count to the nearest integer; 0 for a text that is no number.
int Count(const TDataEdit& field) {
    try {
        return static_cast<int>(std::lround(field.Number()));
    } catch (const Exception&) {
        // Zero lies below the least count, so OK refuses it, and a spin click in either direction
        // turns it into 1.
        return 0;
    }
}

class TDividePlateWindow : public TQtDialogWindow {
public:
    explicit TDividePlateWindow(TdlgDividePlate* dialog) : TQtDialogWindow(dialog) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        // Name and kind are tested together, so a value of the wrong kind gives the same exception
        // as an unknown name and std::get cannot fail below.
        if (name != "kodebeam" || !std::holds_alternative<bool>(value))
            throw EAssertionFailed("TdlgDividePlate has no field " + name + " of that kind");
        Typed().kodebeam = std::get<bool>(value);
    }
    TDialogValue Field(const std::string& name) const override {
        if (name != "kodebeam")
            throw EAssertionFailed("TdlgDividePlate has no field " + name);
        return Typed().kodebeam;
    }

private:
    TdlgDividePlate& Typed() const {
        // Null once the dialog has been freed; both field methods then throw through this one
        // check.
        auto* dialog = static_cast<TdlgDividePlate*>(Dialog());
        if (!dialog)
            throw EAssertionFailed("The divide dialog no longer exists");
        return *dialog;
    }
};

} // namespace

TdlgDividePlate::TdlgDividePlate(TDivide divide, QWidget* parent)
    : QDialog(parent), fDivide(std::move(divide)), fTargetY(CountField("TargetY")),
      fTargetZ(CountField("TargetZ")), fLabelY(new QLabel), fLabel3(new QLabel),
      fOK(new QPushButton(QStringLiteral("OK"))) {
    setObjectName(QStringLiteral("dlgDividePlate"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    fOK->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    fTargetY->SetCaption(QStringLiteral("Y direction"));
    fTargetZ->SetCaption(QStringLiteral("Z direction"));
    fTargetY->SetEditLabel(fLabelY);
    fTargetZ->SetEditLabel(fLabel3);

    // Only the sign of the step counts: a click changes the number by one, whatever the size of
    // delta.
    TSpinButtons spinY = NewSpinButtons(this, "SpinButtonTargetY", [this](int delta) {
        SpinButtonUpDownClick(fTargetY, delta > 0);
    });
    TSpinButtons spinZ = NewSpinButtons(this, "SpinButtonTargetZ", [this](int delta) {
        SpinButtonUpDownClick(fTargetZ, delta > 0);
    });
    fUpY = spinY.Up;
    fDownY = spinY.Down;
    // A layout cannot be hidden, so the Z buttons get a widget of their own that FormActivate can
    // hide. The Y buttons stay visible and go into the grid as a bare layout. The margins are set
    // to zero because a layout on a widget would otherwise add its own.
    fSpinZ = new QWidget;
    fSpinZ->setLayout(spinZ.Layout);
    spinZ.Layout->setContentsMargins(0, 0, 0, 0);

    auto* group = new QGroupBox(QStringLiteral("Number of divisions"));
    group->setObjectName(QStringLiteral("GroupNumber"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(fLabelY, 0, 0);
    grid->addWidget(fTargetY, 0, 1);
    grid->addLayout(spinY.Layout, 0, 2);
    grid->addWidget(fLabel3, 1, 0);
    grid->addWidget(fTargetZ, 1, 1);
    grid->addWidget(fSpinZ, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // Ties the dialog's size to its contents, so it shrinks when the Z row is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(fOK, &QPushButton::clicked, this, &TdlgDividePlate::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgDividePlate::showEvent(QShowEvent* event) {
    // Comes before the placement, because the rows shown decide the size of the window to be
    // placed.
    FormActivate();
    QDialog::showEvent(event);
    PlaceOverMainWindow(*this);
}

// Beams use the first field alone, renamed to the X direction; label, field and spin buttons of
// the second row disappear together.
void TdlgDividePlate::FormActivate() {
    setWindowTitle(kodebeam ? QStringLiteral("Divide Beam(s)") : QStringLiteral("Divide Plate(s)"));
    fTargetY->SetCaption(kodebeam ? QStringLiteral("X direction") : QStringLiteral("Y direction"));
    for (QWidget* z : {static_cast<QWidget*>(fLabel3), static_cast<QWidget*>(fTargetZ), fSpinZ})
        z->setVisible(!kodebeam);
    FitToContents(*this);
}

// Counting up stops at the largest int instead of overflowing. Counting down never goes below 1: 5
// gives 4, 1 stays 1 and a typed -3 becomes 1.
void TdlgDividePlate::SpinButtonUpDownClick(TDataEdit* field, bool UpClick) {
    const int value = Count(*field);
    if (UpClick)
        field->SetNumber(value < std::numeric_limits<int>::max() ? value + 1 : value);
    else
        field->SetNumber(value >= 2 ? value - 1 : 1);
}

void TdlgDividePlate::OKButtonClick() {
    const TMessageOwner owner(this);
    // For beams the hidden Z field is left out, since a bad text there would block OK without the
    // user seeing why. Y is asked first, and Z only once Y has passed.
    if (!fTargetY->CloseQuery() || (!kodebeam && !fTargetZ->CloseQuery()))
        return;
    const int ny = Count(*fTargetY);
    // Beams have no second count; 1 lets them pass the common check below.
    const int nz = kodebeam ? 1 : Count(*fTargetZ);
    // A division needs at least one piece each way.
    if (ny < 1 || nz < 1) {
        // The focus then goes to the first field at fault: with Y = 0 and Z = 0 that is Y.
        ShowInformation("The number of divisions must be 1 or more");
        (ny < 1 ? fTargetY : fTargetZ)->setFocus();
        return;
    }
    // An empty callback is passed over; the redraw and the acceptance follow all the same.
    if (kodebeam) {
        if (fDivide.Beams)
            fDivide.Beams(ny);
    } else if (fDivide.Elements) {
        fDivide.Elements(ny, nz);
    }
    // Redrawn after the callback has returned, so the view can show the new pieces.
    if (TViewSelection* selection = ViewSelection())
        selection->View().RedrawComplete();
    accept();
}

void RegisterDividePlateDialog(TdlgDividePlate::TDivide divide) {
    // With neither callback there is nothing to divide, and an empty factory is registered under
    // the name. One callback is enough for the dialog to be offered.
    if (!divide.Elements && !divide.Beams) {
        RegisterDialogFactory("TdlgDividePlate", {});
        return;
    }
    // The callbacks are captured by value, as the factory is used after this function has
    // returned, and each dialog gets its own copy.
    RegisterDialogFactory("TdlgDividePlate", [divide]() -> std::unique_ptr<IDialogWindow> {
        return std::make_unique<TDividePlateWindow>(new TdlgDividePlate(divide, DialogParent()));
    });
}
