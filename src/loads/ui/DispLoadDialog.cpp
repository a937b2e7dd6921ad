/*
 * Edits, for each degree of freedom of a cap, whether a displacement or a force is given, together
 * with both numbers and the point where they act. FormActivate copies the editor's record into the
 * options and fields, and Store builds a new record from them and assigns it. While the dialog is
 * open the radio buttons alone hold the chosen kinds: ShownKinds reads them, and ApplyRules
 * derives the enabled fields and the figure's labels from them. Code that checks an option must
 * therefore call ApplyRules afterwards.
 */
#include "loads/ui/DispLoadDialog.h"

#include "loads/ui/CapAxesPicture.h"
#include "loads/ui/StoringClose.h"
#include "model/LoadTableColumns.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

namespace {

using D = TDispLoadEditor;

constexpr int kFieldWidth = 90;

// Returns the field and, through label, the text widget tied to it. Neither has a parent yet, so
// the caller must add both to a layout, which gives them an owner.
TDataEdit* NewField(const QString& name, const char* caption, QLabel*& label) {
    auto* field = new TDataEdit;
    field->setObjectName(name);
    field->SetMinVal(std::numeric_limits<double>::lowest());
    field->SetMaxVal(std::numeric_limits<double>::max());
    field->SetCaption(QString::fromLatin1(caption));
    field->setFixedWidth(kFieldWidth);
    label = new QLabel;
    field->SetEditLabel(label);
    return field;
}

// Radio buttons with the same parent exclude each other. The parent must therefore be a panel
// holding just one pair, or choosing a kind for one degree of freedom would clear the choice of
// another.
QRadioButton* NewOption(int number, const char* caption, QWidget* panel) {
    auto* option = new QRadioButton(QString::fromLatin1(caption), panel);
    option->setObjectName(QStringLiteral("RadioButton%1").arg(number));
    return option;
}

} // namespace

TDlgDispLoad::TDlgDispLoad(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgDispLoad"));
    setWindowTitle(QStringLiteral("Specified Displacements and Loads"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* basic = new QGroupBox(QStringLiteral("Basic required DOFs for 2-D Analysis"));
    auto* basicLayout = new QGridLayout(basic);
    auto* extra = new QGroupBox(QStringLiteral("Additional DOFs for 3-D Analysis"));
    auto* extraLayout = new QGridLayout(extra);
    for (int dof = 0; dof < D::DofCount; ++dof) {
        // Each group counts its rows from 0, so the first three-dimensional degree of freedom
        // lands in row 0 of the second group and not below the basic ones.
        const bool threeD = dof >= D::FirstThreeDimensionalDof;
        CreateDof(dof, threeD ? *extraLayout : *basicLayout,
                  threeD ? dof - D::FirstThreeDimensionalDof : dof);
    }

    auto* point = new QGroupBox(QStringLiteral("Point of Definition of Displacement/Load"));
    auto* pointLayout = new QGridLayout(point);
    static const char* const pointCaptions[] = {"Coordinate X", "Coordinate Y", "Coordinate Z"};
    static const char* const pointNames[] = {"CoorX", "CoorY", "CoorZ"};
    for (int axis = 0; axis < 3; ++axis) {
        QLabel* label = nullptr;
        fPointFields[axis] = NewField(QString::fromLatin1(pointNames[axis]), pointCaptions[axis], label);
        pointLayout->addWidget(label, axis, 0);
        pointLayout->addWidget(fPointFields[axis], axis, 1);
    }

    fFigure = new TCapAxesPicture;
    fFigure->setObjectName(QStringLiteral("Figure"));
    auto* note = new QLabel(QStringLiteral("Note:"));
    note->setObjectName(QStringLiteral("Label16"));
    auto* noteText = new QLabel(QStringLiteral("A load case with specify displacements/loads "
                                               "defined can not be included in any load "
                                               "combination definition."));
    noteText->setObjectName(QStringLiteral("Label17"));
    noteText->setWordWrap(true);

    Button2 = NewDialogButton("Button2", QStringLiteral("Select All Disp./Rot."));
    Button3 = NewDialogButton("Button3", QStringLiteral("Select All For./Mom."));
    Button1 = NewDialogButton("Button1", QStringLiteral("Close"));
    connect(Button1, &QPushButton::clicked, this, &TDlgDispLoad::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDlgDispLoad::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TDlgDispLoad::Button3Click);

    auto* left = new QVBoxLayout;
    left->addWidget(basic);
    left->addWidget(extra);
    auto* right = new QVBoxLayout;
    right->addWidget(fFigure);
    right->addWidget(point);
    right->addWidget(note);
    right->addWidget(noteText);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TDlgDispLoad::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TDlgDispLoad::FormDeactivate);
}

// One row: the panel of the two options, then the two fields with labels.
void TDlgDispLoad::CreateDof(int dof, QGridLayout& layout, int row) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel%1").arg(dof + 1));
    // Names count from 1 while dof counts from 0: dof 2 gives Panel3, RadioButton5 and
    // RadioButton6, deUV3 and deFV3.
    fDispOptions[dof] = NewOption(2 * dof + 1, D::DisplacementOption(dof), panel);
    fForceOptions[dof] = NewOption(2 * dof + 2, D::ForceOption(dof), panel);
    auto* options = new QVBoxLayout(panel);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(fDispOptions[dof]);
    options->addWidget(fForceOptions[dof]);
    // The clicked signal comes from the user's action and not from setChecked, so filling the
    // dialog does not run the rules once per option.
    for (QRadioButton* option : {fDispOptions[dof], fForceOptions[dof]})
        connect(option, &QRadioButton::clicked, this, [this] { ApplyRules(); });

    QLabel* dispLabel = nullptr;
    QLabel* forceLabel = nullptr;
    fDispFields[dof] =
        NewField(QStringLiteral("deUV%1").arg(dof + 1), D::DisplacementCaption(dof), dispLabel);
    fForceFields[dof] =
        NewField(QStringLiteral("deFV%1").arg(dof + 1), D::ForceCaption(dof), forceLabel);
    layout.addWidget(panel, row, 0);
    layout.addWidget(dispLabel, row, 1);
    layout.addWidget(fDispFields[dof], row, 2);
    layout.addWidget(forceLabel, row, 3);
    layout.addWidget(fForceFields[dof], row, 4);
}

// ---- Activation ----

void TDlgDispLoad::FormActivate() {
    // The editor needs the case number before its caption and values are asked for.
    fEditor.casenumber = casenumber;
    setWindowTitle(ToQString(fEditor.Caption()));
    active = false;
    const int units = D::Units();
    for (int dof = 0; dof < D::DofCount; ++dof) {
        fDispFields[dof]->SetUnits(units);
        fDispFields[dof]->SetUnitsString(ToQString(D::DisplacementUnits(dof)));
        fForceFields[dof]->SetUnits(units);
        fForceFields[dof]->SetUnitsString(ToQString(D::ForceUnits(dof)));
    }
    for (TDataEdit* field : fPointFields) {
        field->SetUnits(units);
        field->SetUnitsString(QStringLiteral("L2"));
    }
    const bool threeD = D::ThreeDimensional();
    // Only the options beyond the two-dimensional set depend on the analysis. The number fields of
    // every degree of freedom get their state later, from ApplyRules.
    for (int dof = D::FirstThreeDimensionalDof; dof < D::DofCount; ++dof) {
        fDispOptions[dof]->setEnabled(threeD);
        fForceOptions[dof]->setEnabled(threeD);
    }
    // Index 2 is the Z coordinate, which applies only in three dimensions.
    fPointFields[2]->setEnabled(threeD);
    fFigure->SetThreeDimensional(threeD);

    // The record is read after this call, so the dialog shows what the editor holds even when
    // loading fails.
    RunReported([this] { fEditor.ShowLoadCaseValues(); });
    const D::TRecord& record = fEditor.Record();
    for (int dof = 0; dof < D::DofCount; ++dof) {
        const D::TDof& value = record.Dofs[dof];
        fDispFields[dof]->SetNumber(value.Displacement);
        fForceFields[dof]->SetNumber(value.Force);
        // Any kind other than KindForce is shown as a displacement, and ShownKinds will then store
        // it as KindDisplacement.
        const bool force = value.Kind == DispLoadCol::KindForce;
        // Qt ignores setChecked(false) on the checked button of an exclusive pair. The call that
        // passes true moves the choice and clears the other button, so the order of these two
        // lines does not matter.
        fForceOptions[dof]->setChecked(force);
        fDispOptions[dof]->setChecked(!force);
    }
    for (int axis = 0; axis < 3; ++axis)
        fPointFields[axis]->SetNumber(record.Point[axis]);
    // Setting the options has not emitted clicked, so the enabled fields and the figure would
    // still match the previous record without this call.
    ApplyRules();
    active = true;
}

// Sets only the kinds. The numbers and the point keep the state of a newly made record, so callers
// must not take them for the values on screen.
D::TRecord TDlgDispLoad::ShownKinds() const {
    D::TRecord record;
    for (int dof = 0; dof < D::DofCount; ++dof)
        record.Dofs[dof].Kind =
            fForceOptions[dof]->isChecked() ? DispLoadCol::KindForce : DispLoadCol::KindDisplacement;
    return record;
}

// The rule for a field gets the kinds of all degrees of freedom, not just its own, so every field
// is set again after any change. The last argument is false for the displacement field and true
// for the force field.
void TDlgDispLoad::ApplyRules() {
    const D::TRecord kinds = ShownKinds();
    for (int dof = 0; dof < D::DofCount; ++dof) {
        fDispFields[dof]->setEnabled(D::FieldEnabled(kinds, dof, false));
        fForceFields[dof]->setEnabled(D::FieldEnabled(kinds, dof, true));
    }
    ShowFigures();
}

// The labels go out in dof order, X, Y, RZ, Z, RY, RX, which is the order the picture expects. All
// are passed even in two dimensions, where the picture leaves out those from index 3 on.
void TDlgDispLoad::ShowFigures() {
    const D::TRecord kinds = ShownKinds();
    QStringList labels;
    for (int dof = 0; dof < D::DofCount; ++dof)
        labels << ToQString(D::FigureLabel(dof, kinds.Dofs[dof].Kind));
    fFigure->SetLabels(labels);
}

// Checking by code also works on disabled options, so in two dimensions the kinds of the
// three-dimensional degrees of freedom change too. The numbers in the fields stay as they are.
void TDlgDispLoad::Button2Click() {
    for (int dof = 0; dof < D::DofCount; ++dof)
        fDispOptions[dof]->setChecked(true);
    // One call after the loop is enough, and it is needed because setChecked does not emit
    // clicked.
    ApplyRules();
}

void TDlgDispLoad::Button3Click() {
    for (int dof = 0; dof < D::DofCount; ++dof)
        fForceOptions[dof]->setChecked(true);
    ApplyRules();
}

// ---- Storing and closing ----

bool TDlgDispLoad::ShownRecord(D::TRecord& record) const {
    // The kinds come first because this replaces the whole record; done after the loops it would
    // wipe out the numbers. When a field does not evaluate the record is only partly filled, and
    // the caller must drop it.
    record = ShownKinds();
    return RunReported([&] {
        for (int dof = 0; dof < D::DofCount; ++dof) {
            record.Dofs[dof].Displacement = fDispFields[dof]->Number();
            record.Dofs[dof].Force = fForceFields[dof]->Number();
        }
        for (int axis = 0; axis < 3; ++axis)
            record.Point[axis] = fPointFields[axis]->Number();
    });
}

// The record is assigned only if every field could be read; otherwise the stored one stays
// unchanged. active is cleared in both cases.
void TDlgDispLoad::Store() {
    D::TRecord record;
    if (ShownRecord(record))
        RunReported([&] { fEditor.AssignLoadCaseValues(record); });
    active = false;
}

void TDlgDispLoad::FormDeactivate() {
    Store();
}

void TDlgDispLoad::Button1Click() {
    close();
}

// The store runs as part of accepting the close, and Closed follows only if the close went
// through.
void TDlgDispLoad::closeEvent(QCloseEvent* event) {
    if (AcceptStoringClose(*fActivation, *event, [this] { Store(); }))
        emit Closed();
}

// Escape would otherwise bypass closeEvent and with it the check of the focused field and the
// store.
void TDlgDispLoad::reject() {
    close();
}

void EditDispLoads(QWidget* owner, int casenumber, bool& DispLoadExists) {
    // The dialog deletes itself on closing, so the pointer is used only up to exec.
    QPointer<TDlgDispLoad> window = new TDlgDispLoad(owner);
    DispLoadExists = true;
    window->casenumber = casenumber;
    window->exec();
    DispLoadExists = false;
}
