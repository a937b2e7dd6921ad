/*
 * Fills a modal dialog from the open model's options and writes them back only from its "Close"
 * button. showEvent runs FormActivate, which loads fOptions and puts both movements in their
 * fields; after that a click changes fOptions, and ShowValues brings the controls back in line
 * where others depend on the choice. The two movements are the exception: they stay in their
 * fields until Button1Click has checked them. fOptions is thus a working copy, and the dialog
 * changes GroupData only through the Store call there.
 */
#include "plots/ui/ReductionFactorsDialog.h"

#include "model/GrpData.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtMessageSink.h"
#include "plots/ui/OptionDialogFrame.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using TTreatment = TReductionFactorOptions::TTreatment;

constexpr QSize kDesignedSize(438, 419);

// A line that explains the choice above it, set in under its caption.
void AddNote(QVBoxLayout* layout, const char* text) {
    auto* note = new QLabel(QString::fromLatin1(text));
    note->setIndent(20);
    layout->addWidget(note);
}

TDataEdit* MovementField(const char* name, const char* caption, QGridLayout* grid, int row) {
    auto* label = new QLabel;
    auto* field = NamedControl(name, new TDataEdit);
    field->SetCaption(QString::fromLatin1(caption));
    field->SetUnitsString(QStringLiteral("L"));
    field->SetEditLabel(label);
    field->setFixedWidth(90);
    // The grid is not yet on a widget here: label and field get their parent when
    // CreateMovementPanel adds the grid to the panel's layout.
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

} // namespace

TDlgfactors::TDlgfactors(QWidget* parent) : QDialog(parent) {
    SetUpOptionDialog(*this, "Dlgfactors", QStringLiteral("Reduction Factors for Lateral Loads"));
    Button1 = NewDialogButton("Button1", QStringLiteral("Close"));
    // A click leaves the focus in the movement being typed, so that its check
    // runs once, from "Close".
    Button1->setFocusPolicy(Qt::TabFocus);
    connect(Button1, &QPushButton::clicked, this, &TDlgfactors::Button1Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateOptionsGroup());
    layout->addStretch();
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
}

QWidget* TDlgfactors::CreateOptionsGroup() {
    auto* group = NamedControl("GroupBox1", new QGroupBox(QStringLiteral("Options")));
    RadioButton1 = NamedControl("RadioButton1", new QRadioButton(QStringLiteral("Ignore Effects")));
    RadioButton2 = NamedControl("RadioButton2", new QRadioButton(QStringLiteral("Specify")));
    RadioButton3 =
        NamedControl("RadioButton3", new QRadioButton(QStringLiteral("Automatically Generate")));
    CheckBox1 = NamedControl(
        "CheckBox1",
        new QCheckBox(QStringLiteral(
            "Use average pile diameter to get ratio PileSpacing/Pile Diameter (s/b)")));
    // TreatmentRadios reads the member pointers, so this loop must come after the three radios are
    // made. A click emits clicked but setChecked does not, so ShowValues can set the radios
    // without running these handlers again.
    for (const auto& [radio, treatment] : TreatmentRadios())
        connect(radio, &QRadioButton::clicked, this, [this, treatment] {
            fOptions.Treatment = treatment;
            ShowValues();
        });
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { fOptions.AverageDiameter = on; });
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(RadioButton1);
    AddNote(layout, "No reduction factors for lateral loads will be considered");
    layout->addWidget(RadioButton2);
    AddNote(layout, "User must enter reduction factors under Pile Group Properties Window");
    layout->addWidget(RadioButton3);
    AddNote(layout, "Get factors based on the direction of pile cap movement");
    layout->addWidget(CreateMovementPanel());
    layout->addWidget(CheckBox1);
    return group;
}

// The two radios get the panel as parent, apart from the three treatments in the group box. Qt
// makes radios exclusive among the children of one parent, so a choice here leaves the treatment
// alone.
QWidget* TDlgfactors::CreateMovementPanel() {
    auto* panel = NamedControl("Panel1", new QFrame);
    panel->setFrameShape(QFrame::StyledPanel);
    Panel1 = panel;
    RadioButton5 = NamedControl(
        "RadioButton5", new QRadioButton(QStringLiteral("Get pile cap movement from analysis")));
    RadioButton4 = NamedControl(
        "RadioButton4", new QRadioButton(QStringLiteral("Define reference pile cap movement")));
    for (QRadioButton* radio : {RadioButton4, RadioButton5})
        connect(radio, &QRadioButton::clicked, this, [this, radio] {
            fOptions.ReferenceMovement = radio == RadioButton4;
            ShowValues();
        });
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(RadioButton5);
    AddNote(layout, "Estimate factors based on the direction of pile cap movement");
    AddNote(layout, "from the analysis");
    layout->addWidget(RadioButton4);
    AddNote(layout, "Estimate factors based on the following pile cap movement");
    auto* fields = new QGridLayout;
    fields->setColumnMinimumWidth(0, 60);
    fields->setColumnStretch(2, 1);
    DataEdit1 = MovementField("DataEdit1", "UY", fields, 0);
    DataEdit2 = MovementField("DataEdit2", "UZ", fields, 1);
    layout->addLayout(fields);
    return panel;
}

std::array<std::pair<QRadioButton*, TTreatment>, 3> TDlgfactors::TreatmentRadios() const {
    return {{{RadioButton1, TTreatment::Ignore},
             {RadioButton2, TTreatment::Specify},
             {RadioButton3, TTreatment::Automatic}}};
}

void TDlgfactors::showEvent(QShowEvent* event) {
    FormActivate();
    FitOptionDialog(*this, kDesignedSize);
    QDialog::showEvent(event);
}

void TDlgfactors::FormActivate() {
    // Without a model fOptions and the controls keep what they had, and the dialog still opens.
    if (!GroupData)
        return;
    fOptions.Load(*GroupData);
    // The reference movement is a length in the model's units.
    const int units = GroupData->SIUnits() ? 2 : 1;
    for (TDataEdit* field : {DataEdit1, DataEdit2})
        field->SetUnits(units);
    // ShowValues does not write these numbers, so a click on a radio does not undo a movement
    // being typed.
    DataEdit1->SetNumber(fOptions.UY);
    DataEdit2->SetNumber(fOptions.UZ);
    ShowValues();
}

void TDlgfactors::ShowValues() {
    // With a code of no choice none is checked.
    for (const auto& [radio, treatment] : TreatmentRadios()) {
        // Qt ignores setChecked(false) on the checked radio of an exclusive set, so exclusivity is
        // off for the change and back on for later clicks. Going from Ignore to Specify, the first
        // pass clears RadioButton1, the second checks RadioButton2 and the third leaves
        // RadioButton3 clear.
        radio->setAutoExclusive(false);
        radio->setChecked(fOptions.Treatment == treatment);
        radio->setAutoExclusive(true);
    }
    // A movement field takes input only when both the panel and the field itself are enabled.
    Panel1->setEnabled(fOptions.MovementEnabled());
    (fOptions.ReferenceMovement ? RadioButton4 : RadioButton5)->setChecked(true);
    for (TDataEdit* field : {DataEdit1, DataEdit2})
        field->setEnabled(fOptions.ReferenceFieldsEnabled());
    CheckBox1->setChecked(fOptions.AverageDiameter);
    CheckBox1->setEnabled(fOptions.AverageDiameterEnabled());
}

void TDlgfactors::Button1Click() {
    const TMessageOwner owner(this);
    // Both fields are checked, UY first, before either is read, so a refusal leaves the old pair
    // in fOptions. Disabled fields are checked too.
    for (TDataEdit* field : {DataEdit1, DataEdit2})
        if (!field->CloseQuery())
            return;
    fOptions.UY = DataEdit1->Number();
    fOptions.UZ = DataEdit2->Number();
    if (GroupData)
        fOptions.Store(*GroupData);
    accept();
}

void RegisterReductionFactorsDialog() {
    RegisterOptionDialog<TDlgfactors>("TDlgfactors");
}
