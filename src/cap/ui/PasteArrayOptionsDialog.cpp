/*
 * Lets the user repeat the selected piles in a rectangular or polar array through a modeless
 * window. fOptions is the working copy: FormActivate resets it and writes it to the fields, the
 * radio buttons switch its Polar flag and the groups shown, and the entries come back into it when
 * OK is pressed. OK then checks the options against the current pile selection, applies them and
 * closes the window.
 */
#include "cap/ui/PasteArrayOptionsDialog.h"

#include "cap/ViewPlacement.h"
#include "cap/ui/EntryField.h"
#include "model/GrpData.h"
#include "model/ui/FieldlessDialogWindow.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDlgPasteArrayOptions::TDlgPasteArrayOptions(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

// Sets three labels above their fields. Both must exist already, so FormCreate calls this only
// after its loop has made them; the grid then makes the group their parent and owner.
QGroupBox* TDlgPasteArrayOptions::FieldGroup(const char* name, const QString& caption,
                                             const std::array<TDataEdit*, 3>& fields,
                                             const std::array<QLabel*, 3>& labels) {
    auto* group = new QGroupBox(caption);
    group->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(group);
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(labels[k], 0, k);
        grid->addWidget(fields[k], 1, k);
    }
    return group;
}

void TDlgPasteArrayOptions::FormCreate() {
    setObjectName(QStringLiteral("DlgPasteArrayOptions"));
    setWindowTitle(QStringLiteral("Paste Array Options"));
    // close() therefore also deletes the dialog, so a holder of a pointer to it must notice that
    // it has gone.
    setAttribute(Qt::WA_DeleteOnClose);
    RectangularButton = new QRadioButton(QStringLiteral("Rectangular Array"));
    RectangularButton->setObjectName(QStringLiteral("RectangularButton"));
    PolarButton = new QRadioButton(QStringLiteral("Polar Array"));
    PolarButton->setObjectName(QStringLiteral("PolarButton"));
    const char* axes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        const QString axis = QString::fromLatin1(axes[k]);
        Refer[k] = NewEntryField(QStringLiteral("Refer") + axis, axis + QStringLiteral(" direction"),
                            "L2", false, ReferLabels[k]);
        Rows[k] = NewEntryField(QStringLiteral("Target") + axis, axis, nullptr, true, RowLabels[k]);
        Center[k] = NewEntryField(QStringLiteral("Center") + axis, axis + QStringLiteral(" Coord"), "L2",
                             false, CenterLabels[k]);
        // ShowFields leaves the centre alone, so this zero stands until the user types another
        // value, also across activations.
        Center[k]->SetNumber(0);
    }
    GroupIncrement = FieldGroup("GroupIncrement", QStringLiteral("Space Increment"), Refer,
                                ReferLabels);
    GroupNumber = FieldGroup("GroupNumber", QStringLiteral("Number of rows"), Rows, RowLabels);
    PolarCenter = FieldGroup("PolarCenter", QStringLiteral("Polar Center"), Center, CenterLabels);
    PolarOptions = new QGroupBox(QStringLiteral("Polar  Generation"));
    PolarOptions->setObjectName(QStringLiteral("PolarOptions"));
    QLabel* linesLabel = nullptr;
    QLabel* angleLabel = nullptr;
    NumberLines = NewEntryField(QStringLiteral("NumberLines"), QStringLiteral("Number of Lines"),
                           nullptr, true, linesLabel);
    AngleIncrement = NewEntryField(QStringLiteral("AngleIncrement"), QStringLiteral("Angle Increment"),
                              nullptr, false, angleLabel);
    // The two polar entries are written only here, so they keep what the user typed when the
    // window is activated again.
    NumberLines->SetNumber(fOptions.NumberLines);
    AngleIncrement->SetNumber(fOptions.AngleIncrement);
    auto* polar = new QGridLayout(PolarOptions);
    polar->addWidget(linesLabel, 0, 0);
    polar->addWidget(NumberLines, 1, 0);
    polar->addWidget(angleLabel, 0, 1);
    polar->addWidget(AngleIncrement, 1, 1);
    polar->addWidget(new QLabel(QStringLiteral("(degrees)")), 1, 2);
    OKButton = NewDialogButton("OKButton", QStringLiteral("OK"));
    CancelButton = NewDialogButton("CancelButton", QStringLiteral("Cancel"));

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RectangularButton);
    kinds->addWidget(PolarButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(kinds);
    for (QGroupBox* group : {GroupIncrement, GroupNumber, PolarCenter, PolarOptions})
        outer->addWidget(group);
    outer->addLayout(buttons);

    connect(RectangularButton, &QRadioButton::clicked, this,
            &TDlgPasteArrayOptions::RectangularButtonClick);
    connect(PolarButton, &QRadioButton::clicked, this, &TDlgPasteArrayOptions::PolarButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TDlgPasteArrayOptions::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TDlgPasteArrayOptions::CancelButtonClick);
    auto* activation = new TWindowActivation(this);
    connect(activation, &TWindowActivation::Activated, this, &TDlgPasteArrayOptions::FormActivate);
    ShowKind();
    PlaceOnMainWindow(*this, 0.75, 0.25);
}

// Makes buttons and groups follow fOptions.Polar. Only clicked is connected, and setChecked does
// not emit it, so the click handlers that call this are not run again. Entries are not touched, so
// typed values survive a change of kind.
void TDlgPasteArrayOptions::ShowKind() {
    RectangularButton->setChecked(!fOptions.Polar);
    PolarButton->setChecked(fOptions.Polar);
    GroupIncrement->setVisible(!fOptions.Polar);
    GroupNumber->setVisible(!fOptions.Polar);
    PolarCenter->setVisible(fOptions.Polar);
    PolarOptions->setVisible(fOptions.Polar);
    FitToContents(*this);
}

void TDlgPasteArrayOptions::ShowFields() {
    for (int k = 0; k < 3; ++k) {
        Refer[k]->SetNumber(fOptions.Spacing[k]);
        Rows[k]->SetNumber(fOptions.Rows[k]);
    }
}

// Checks the fields before it stores the first value, so a refused entry leaves fOptions as it
// was. Fields of the hidden kind are checked as well.
bool TDlgPasteArrayOptions::ReadFields() {
    for (auto* fields : {&Refer, &Rows, &Center})
        for (TDataEdit* field : *fields)
            if (!field->CloseQuery())
                return false;
    if (!NumberLines->CloseQuery() || !AngleIncrement->CloseQuery())
        return false;
    for (int k = 0; k < 3; ++k) {
        fOptions.Spacing[k] = Refer[k]->Number();
        fOptions.Rows[k] = static_cast<int>(Rows[k]->Number());
        fOptions.Center[k] = Center[k]->Number();
    }
    fOptions.NumberLines = static_cast<int>(NumberLines->Number());
    fOptions.AngleIncrement = AngleIncrement->Number();
    return true;
}

// Resets the options and matches the window to the group data, which may have changed while this
// modeless window lay in the background. Without group data the window counts as 3-D and not SI.
// Spacing and rows typed before are overwritten, since they reach fOptions only through OK.
void TDlgPasteArrayOptions::FormActivate() {
    fOptions.TwoD = GroupData && GroupData->K2D3D == 2;
    fOptions.Activate();
    const int units = GroupData && GroupData->SIUnits() ? 2 : 1;
    for (auto* fields : {&Refer, &Center})
        for (TDataEdit* field : *fields)
            field->SetUnits(units);
    const bool threeD = !fOptions.TwoD;
    RectangularButton->setVisible(threeD);
    PolarButton->setVisible(threeD);
    // The Z column is hidden in 2-D. The polar centre needs no such step, because its whole group
    // is hidden while the array is rectangular.
    for (auto* fields : {&Refer, &Rows})
        (*fields)[2]->setVisible(threeD);
    ReferLabels[2]->setVisible(threeD);
    RowLabels[2]->setVisible(threeD);
    ShowFields();
    ShowKind();
}

void TDlgPasteArrayOptions::RectangularButtonClick() {
    fOptions.Polar = false;
    ShowKind();
}

// In 2-D the flag stays false, and ShowKind shows the rectangular array again.
void TDlgPasteArrayOptions::PolarButtonClick() {
    fOptions.Polar = !fOptions.TwoD;
    ShowKind();
}

// Takes the selection as it is at the click, not as it was when the window opened. A refused
// entry, a failed Check or an exception from Apply skips close(), so the window stays open with
// its entries.
void TDlgPasteArrayOptions::OKButtonClick() {
    RunReported([this] {
        if (!ReadFields())
            return;
        const TPlacementSelection selection = ViewPlacementSelection();
        if (!fOptions.Check(static_cast<int>(selection.Piles.size())))
            return;
        FinishPlacement(fOptions.Apply(selection));
        close();
    });
}

void TDlgPasteArrayOptions::CancelButtonClick() {
    close();
}

// The factory body runs when a dialog is asked for, so each request gets a new window and
// DialogParent() is evaluated then, not at registration.
void RegisterPasteArrayOptionsDialog() {
    RegisterDialogFactory("TDlgPasteArrayOptions", [] {
        return std::make_unique<TFieldlessDialogWindow>(
            new TDlgPasteArrayOptions(DialogParent()), "TDlgPasteArrayOptions");
    });
}
