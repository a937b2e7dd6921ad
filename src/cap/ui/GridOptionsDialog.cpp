/*
 * Shows the 3D view's grid increments and snap flag and writes changed increments back to it.
 * FormActivate loads the controls from ViewGrid, and each edit runs CheckChanges, which reads them
 * into fOptions.Shown and compares them with the view to set the Update button. Update and closing
 * both go through Store, which checks the entries before anything reaches UpdateGridData.
 */
#include "cap/ui/GridOptionsDialog.h"

#include "cap/ViewPlacement.h"
#include "cap/ui/EntryField.h"
#include "model/GrpData.h"
#include "model/ui/FieldlessDialogWindow.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TdlgGridOptions::TdlgGridOptions(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

void TdlgGridOptions::FormCreate() {
    setObjectName(QStringLiteral("dlgGridOptions"));
    setWindowTitle(QStringLiteral("Grid Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial")));
    auto* GroupRefer = new QGroupBox(QStringLiteral("Grid Increment"));
    GroupRefer->setObjectName(QStringLiteral("GroupRefer"));
    auto* grid = new QGridLayout(GroupRefer);
    const char* axes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        QLabel* label = nullptr;
        Refer[k] = NewEntryField(QStringLiteral("Refer") + QString::fromLatin1(axes[k]),
                                 QString::fromLatin1(axes[k]), "L2", false, label);
        grid->addWidget(label, 0, k);
        grid->addWidget(Refer[k], 1, k);
        connect(Refer[k], &QLineEdit::textChanged, this, &TdlgGridOptions::CheckChanges);
    }
    SnaptoGrid = new QCheckBox(QStringLiteral("Snap to Grid"));
    SnaptoGrid->setObjectName(QStringLiteral("SnaptoGrid"));
    // Disabled for the user, so the box changes only when FormActivate sets it from the view.
    SnaptoGrid->setEnabled(false);
    UpdateButton = NewDialogButton("UpdateButton", QStringLiteral("Update"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GroupRefer);
    outer->addWidget(SnaptoGrid);
    outer->addWidget(UpdateButton);
    connect(SnaptoGrid, &QCheckBox::toggled, this, &TdlgGridOptions::CheckChanges);
    connect(UpdateButton, &QPushButton::clicked, this, &TdlgGridOptions::UpdateButtonClick);
    auto* activation = new TWindowActivation(this);
    connect(activation, &TWindowActivation::Activated, this, &TdlgGridOptions::FormActivate);
    FitToContents(*this);
    PlaceOnMainWindow(*this, 0.5, 0.25);
}

void TdlgGridOptions::FormActivate() {
    const TGridValues view = ViewGrid();
    // Without group data the fields fall back to units 1, the same as for a group that is not in
    // SI.
    const int units = GroupData && GroupData->SIUnits() ? 2 : 1;
    const double values[] = {view.X, view.Y, view.Z};
    for (int k = 0; k < 3; ++k) {
        Refer[k]->SetUnits(units);
        Refer[k]->SetNumber(values[k]);
    }
    SnaptoGrid->setChecked(view.Snap);
    // Qt signals a text or check change only when the content differs, so a reload of equal values
    // would otherwise leave the button state unsettled.
    CheckChanges();
}

bool TdlgGridOptions::ReadFields(TGridValues& values) const {
    // The text as typed, without the field's own check and message.
    double* out[] = {&values.X, &values.Y, &values.Z};
    // Stops at the first entry that fails: if Y cannot be read, X is already written while Z and
    // Snap keep their defaults.
    for (int k = 0; k < 3; ++k) {
        try {
            *out[k] = Refer[k]->Number();
        } catch (const std::exception&) {
            return false;
        }
        if (!std::isfinite(*out[k]))
            return false;
    }
    values.Snap = SnaptoGrid->isChecked();
    return true;
}

void TdlgGridOptions::CheckChanges() {
    // An entry being typed that does not read yet differs from the view's.
    TGridValues shown;
    const bool readable = ReadFields(shown);
    fOptions.Shown = shown;
    // An unreadable entry enables the button without a comparison, so a click can still bring it
    // before CloseQuery in Store.
    UpdateButton->setEnabled(!readable || fOptions.UpdateEnabled(ViewGrid()));
}

void TdlgGridOptions::Store() {
    // The first field that refuses ends the whole store, so the view never receives part of the
    // entries.
    for (TDataEdit* field : Refer)
        if (!field->CloseQuery())
            return;
    TGridValues shown;
    if (!ReadFields(shown))
        return;
    fOptions.Shown = shown;
    fOptions.Check();
    UpdateGridData(fOptions.Stored(ViewGrid()));
}

void TdlgGridOptions::UpdateButtonClick() {
    Store();
    // Reloads from the view after the store, so an entry that was not stored gives way to the
    // view's value.
    FormActivate();
}

void TdlgGridOptions::closeEvent(QCloseEvent* event) {
    Store();
    QDialog::closeEvent(event);
}

void RegisterGridOptionsDialog() {
    RegisterDialogFactory("TdlgGridOptions", [] {
        return std::make_unique<TFieldlessDialogWindow>(new TdlgGridOptions(DialogParent()),
                                                        "TdlgGridOptions");
    });
}
