/*
 * Asks for a reference and a target point, or for an increment, and places, moves or shifts
 * objects of the 3D view by them. Commands choose the mode by setting flags through
 * TPasteOptionsWindow::SetField, which restyles the window with ShowMode. Every activation loads
 * the view's reference point into fOptions, the working copy, and shows it. The radio buttons and
 * OK read the fields back with ReadFields before fOptions changes its coordinate mode or applies
 * the operation.
 */
#include "cap/ui/PasteOptionsDialog.h"

#include "cap/ViewPlacement.h"
#include "cap/ui/EntryField.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgPasteOptions::TDlgPasteOptions(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

// Creates the three fields itself and hands them back through fields and labels. Each is named by
// prefix and axis, so "Refer" and "X" give "ReferX".
QGroupBox* TDlgPasteOptions::PointGroup(const char* name, const QString& caption,
                                        std::array<TDataEdit*, 3>& fields,
                                        std::array<QLabel*, 3>& labels, const char* prefix) {
    auto* group = new QGroupBox(caption);
    group->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(group);
    const char* axes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        fields[k] = NewEntryField(QString::fromLatin1(prefix) + QString::fromLatin1(axes[k]),
                                  QString::fromLatin1(axes[k]), "L2", false, labels[k]);
        grid->addWidget(labels[k], 0, k);
        grid->addWidget(fields[k], 1, k);
    }
    return group;
}

void TDlgPasteOptions::FormCreate() {
    setObjectName(QStringLiteral("DlgPasteOptions"));
    setWindowTitle(QStringLiteral("Move Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    AbsoluteButton = new QRadioButton(QStringLiteral("Absolute Coordinates"));
    AbsoluteButton->setObjectName(QStringLiteral("AbsoluteButton"));
    RelativeButton = new QRadioButton(QStringLiteral("Relative Coordinates"));
    RelativeButton->setObjectName(QStringLiteral("RelativeButton"));
    AbsoluteButton->setChecked(true);
    GroupRefer = PointGroup("GroupRefer", QStringLiteral("Reference Point"), Refer, ReferLabels,
                            "Refer");
    GroupTarget = PointGroup("GroupTarget", QStringLiteral("Target Point"), Target, TargetLabels,
                             "Target");
    GroupNumber = new QGroupBox(QStringLiteral("Number of copies"));
    GroupNumber->setObjectName(QStringLiteral("GroupNumber"));
    QLabel* rowLabel = nullptr;
    RowX = NewEntryField(QStringLiteral("RowX"), QStringLiteral("N"), nullptr, true, rowLabel);
    // ShowFields does not write this count, so a typed number outlasts later activations.
    RowX->SetNumber(1);
    auto* number = new QHBoxLayout(GroupNumber);
    number->addWidget(rowLabel);
    number->addWidget(RowX);

    auto box = [](const char* name, const char* caption) {
        auto* check = new QCheckBox(QString::fromLatin1(caption));
        check->setObjectName(QString::fromLatin1(name));
        // Each box starts checked and is not set again by activation, so a box the user clears
        // stays cleared.
        check->setChecked(true);
        return check;
    };
    CheckBox2 = box("CheckBox2", "Shift All Piles");
    CheckBox1 = box("CheckBox1", "Shift Soil Layering");
    CheckBox3 = box("CheckBox3", "Shift Loading on Pile Cap");
    CheckBox4 = box("CheckBox4", "Shift All FEM Nodes");
    OKButton = NewDialogButton("OKButton", QStringLiteral("OK"));
    CancelButton = NewDialogButton("CancelButton", QStringLiteral("Cancel"));

    auto* styles = new QHBoxLayout;
    styles->addWidget(AbsoluteButton);
    styles->addWidget(RelativeButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(styles);
    outer->addWidget(GroupRefer);
    outer->addWidget(GroupTarget);
    outer->addWidget(GroupNumber);
    for (QCheckBox* check : {CheckBox2, CheckBox1, CheckBox3, CheckBox4})
        outer->addWidget(check);
    outer->addLayout(buttons);

    connect(AbsoluteButton, &QRadioButton::clicked, this, &TDlgPasteOptions::AbsoluteButtonClick);
    connect(RelativeButton, &QRadioButton::clicked, this, &TDlgPasteOptions::RelativeButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TDlgPasteOptions::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TDlgPasteOptions::CancelButtonClick);
    auto* activation = new TWindowActivation(this);
    connect(activation, &TWindowActivation::Activated, this, &TDlgPasteOptions::FormActivate);
    ShowMode();
    PlaceOnMainWindow(*this, 0.75, 0.25);
}

// Missing group data counts as not SI. RowX is a plain count and gets no unit.
void TDlgPasteOptions::SetUnits() {
    const int units = GroupData && GroupData->SIUnits() ? 2 : 1;
    for (auto* fields : {&Refer, &Target})
        for (TDataEdit* field : *fields)
            field->SetUnits(units);
}

// Refreshes TwoD and FlexCap first, so that fOptions answers for the current group when asked for
// the caption and the visible controls. Only the look changes; typed values stay.
void TDlgPasteOptions::ShowMode() {
    fOptions.TwoD = GroupData && GroupData->K2D3D == 2;
    fOptions.FlexCap = GroupData && GroupData->FLEXCAP > 0;
    setWindowTitle(QString::fromStdString(fOptions.Caption()));
    // X is shown in every mode, so the loops start at Y, with k = 1.
    for (auto* labels : {&ReferLabels, &TargetLabels})
        for (int k = 1; k < 3; ++k)
            (*labels)[k]->setVisible(k == 1 ? fOptions.ShowsY() : fOptions.ShowsZ());
    for (auto* fields : {&Refer, &Target})
        for (int k = 1; k < 3; ++k)
            (*fields)[k]->setVisible(k == 1 ? fOptions.ShowsY() : fOptions.ShowsZ());
    for (QCheckBox* check : {CheckBox2, CheckBox1, CheckBox3})
        check->setVisible(fOptions.ShowsShiftParts());
    CheckBox4->setVisible(fOptions.ShowsShiftNodes());
    GroupNumber->setVisible(fOptions.ShowsNumberOfCopies());
    FitToContents(*this);
}

// Overwrites any point entry not yet read. In relative mode the target fields hold an increment,
// so their group is renamed and the reference point is disabled. setChecked emits no clicked, so
// the button handlers do not run again.
void TDlgPasteOptions::ShowFields() {
    AbsoluteButton->setChecked(!fOptions.Relative);
    RelativeButton->setChecked(fOptions.Relative);
    GroupTarget->setTitle(fOptions.Relative ? QStringLiteral("Increment")
                                            : QStringLiteral("Target Point"));
    GroupRefer->setEnabled(!fOptions.Relative);
    for (int k = 0; k < 3; ++k) {
        Refer[k]->SetNumber(fOptions.Refer[k]);
        Target[k]->SetNumber(fOptions.Target[k]);
    }
}

// Checks the entries before storing the first one, so a refused entry leaves fOptions unchanged.
bool TDlgPasteOptions::ReadFields() {
    for (auto* fields : {&Refer, &Target})
        for (TDataEdit* field : *fields)
            if (!field->CloseQuery())
                return false;
    // The count matters only when copying; otherwise a bad entry in it must not block the
    // operation, and it is neither checked nor stored.
    if (fOptions.copyobjects && !RowX->CloseQuery())
        return false;
    for (int k = 0; k < 3; ++k) {
        fOptions.Refer[k] = Refer[k]->Number();
        fOptions.Target[k] = Target[k]->Number();
    }
    if (fOptions.copyobjects)
        fOptions.RowX = static_cast<int>(RowX->Number());
    fOptions.ShiftPiles = CheckBox2->isChecked();
    fOptions.ShiftSoil = CheckBox1->isChecked();
    fOptions.ShiftLoading = CheckBox3->isChecked();
    fOptions.ShiftNodes = CheckBox4->isChecked();
    return true;
}

// Starts over in absolute mode from the view's current reference point, so points typed earlier
// are lost when the user leaves the window and comes back.
void TDlgPasteOptions::FormActivate() {
    fOptions.Relative = false;
    fOptions.Activate(ViewReferencePoint());
    SetUnits();
    ShowMode();
    ShowFields();
}

// Stores the typed points first, so that SetAbsolute starts from what the user sees. On a refused
// entry Qt has already checked the clicked button; ShowFields puts the buttons back to the mode
// still in force and the points back to the last stored values.
void TDlgPasteOptions::AbsoluteButtonClick() {
    if (!ReadFields()) {
        ShowFields();
        return;
    }
    fOptions.SetAbsolute();
    ShowFields();
}

// Works like the absolute button, but also passes on the view's reference point of this moment.
void TDlgPasteOptions::RelativeButtonClick() {
    if (!ReadFields()) {
        ShowFields();
        return;
    }
    fOptions.SetRelative(ViewReferencePoint());
    ShowFields();
}

// A refused entry or a failed Check returns before close(), so the user can correct the entries.
// Check and Apply get the same selection object, so what is placed is what was checked.
void TDlgPasteOptions::OKButtonClick() {
    RunReported([this] {
        if (!ReadFields())
            return;
        const TPlacementSelection selection = ViewPlacementSelection();
        if (!fOptions.Check(selection))
            return;
        FinishPlacement(fOptions.Apply(selection));
        close();
    });
}

void TDlgPasteOptions::CancelButtonClick() {
    close();
}

// ---- The window as the commands see it ----

TPasteOptionsWindow::TPasteOptionsWindow(TDlgPasteOptions* dialog) : TQtDialogWindow(dialog) {}

// The dialog deletes itself on close, so a null Dialog() is reported by an exception before it is
// dereferenced. The cast holds because the constructor takes no other dialog type.
TDlgPasteOptions& TPasteOptionsWindow::Paste() const {
    auto* paste = static_cast<TDlgPasteOptions*>(Dialog());
    if (!paste)
        throw EAssertionFailed("The placement dialog has closed");
    return *paste;
}

// Pairs names[k] with flags[k], so both arrays must keep the same order: "copyobjects" is k = 3
// and sets o.copyobjects. A value that is not a bool makes std::get throw before the flag changes.
void TPasteOptionsWindow::SetField(const std::string& name, const TDialogValue& value) {
    TPasteOptions& o = Paste().Options();
    // "objects" is kept in this window object and not in the options.
    bool* flags[] = {&o.pasting, &o.shifting, &fObjects, &o.copyobjects, &o.moveobjects};
    const char* names[] = {"pasting", "shifting", "objects", "copyobjects", "moveobjects"};
    for (int k = 0; k < 5; ++k)
        if (name == names[k]) {
            *flags[k] = std::get<bool>(value);
            Paste().ShowMode();
            return;
        }
    throw EAssertionFailed("TDlgPasteOptions has no field " + name);
}

// Answers for the same five names as SetField; a new flag must be added to both.
TDialogValue TPasteOptionsWindow::Field(const std::string& name) const {
    const TPasteOptions& o = Paste().Options();
    if (name == "pasting")
        return o.pasting;
    if (name == "shifting")
        return o.shifting;
    if (name == "objects")
        return fObjects;
    if (name == "copyobjects")
        return o.copyobjects;
    if (name == "moveobjects")
        return o.moveobjects;
    throw EAssertionFailed("TDlgPasteOptions has no field " + name);
}

// The dialog gets its own window class because the commands set its mode fields by name.
void RegisterPasteOptionsDialog() {
    RegisterDialogFactory("TDlgPasteOptions", [] {
        return std::make_unique<TPasteOptionsWindow>(new TDlgPasteOptions(DialogParent()));
    });
}
