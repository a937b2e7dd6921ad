/*
 * Edits the foundation-stiffness options of one load case through a working copy, fEditor.
 * FormActivate loads the copy and shows it; clicks and typed factors change it at once, while
 * typed target values, tolerance and iterations are gathered by ReadFields just before the store,
 * on deactivation or closing. ApplyEnablingRules sets what is visible and enabled from the copy
 * and runs again after the choices that affect it. The owner must set loadcase before activation,
 * since it selects the case that is read.
 */
#include "loading/ui/FoundStiffDialog.h"

#include "loading/ui/FactorListBox.h"
#include "model/GrpData.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/Misc.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using F = TFoundStiffEditor;

// The rows of the target group, top to bottom: the target, its caption and
// whether it is a displacement (a length in the model's units).
struct TTargetRow {
    // Counts from 1; the arrays of target widgets and values use Target - 1 as their index.
    int Target;
    const char* Caption;
    bool Length;
};
// The order here is only the order on screen, and the arrays do not follow it. Rot.z stands third
// but is target 6, so its widgets are in slot 5.
constexpr TTargetRow kTargetRows[] = {
    {F::TargetUx, "Ux", true},
    {F::TargetUy, "Uy", true},
    {F::TargetRotZ, "Rot.z (rad)", false},
    {F::TargetUz, "Uz", true},
    {F::TargetRotY, "Rot.y (rad)", false},
    {F::TargetRotX, "Rot.x (rad)", false},
};

QCheckBox* NewCheckBox(const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption));
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QRadioButton* NewRadio(const char* name, const char* caption) {
    auto* radio = new QRadioButton(QString::fromLatin1(caption));
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// The label comes from the caller, who also has to place it in the layout beside the field.
TDataEdit* NewIntegerField(const char* name, const char* caption, int min, int max,
                           QLabel* label) {
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->SetIntegerOnly(true);
    field->SetMinVal(min);
    field->SetMaxVal(max);
    field->SetCaption(QString::fromLatin1(caption));
    field->SetEditLabel(label);
    field->setFixedWidth(40);
    return field;
}

// The field's whole number, or fallback when it holds none.
int FieldInt(const TDataEdit& field, int fallback) {
    try {
        const double number = field.Number();
        // The range is tested before rounding, so a number too large for an int gives the fallback
        // and not an overflowing conversion.
        return IsInt32(number) ? RoundInt(number) : fallback;
    } catch (const Exception&) {
        return fallback;
    }
}

} // namespace

TdlgFoundStiff::TdlgFoundStiff(TGridTable& LoadCases, const TGroupData& Model, QWidget* parent)
    : QDialog(parent), fLoadCases(LoadCases), fModel(Model), fEditor(LoadCases) {
    setObjectName(QStringLiteral("dlgFoundStiff"));
    // The box keeps a reference to the working copy's own list, so typed factors need no transfer
    // in ReadFields. It also means fEditor has to be constructed before the box.
    fFactors = new TFactorListBox(fEditor.Factors);
    connect(fFactors, &TFactorListBox::LogarithmicClicked, this, &TdlgFoundStiff::InsertButtonClick);
    connect(fFactors, &TFactorListBox::ArithmeticClicked, this, &TdlgFoundStiff::Button2Click);

    auto* options = new QVBoxLayout;
    options->addWidget(CreateMethodGroup());
    options->addWidget(CreateNonlinearPanel());
    options->addWidget(CreateElasticPanel());
    options->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(options);
    columns->addWidget(fFactors);
    QPushButton* close = NewDialogButton("Button1", QStringLiteral("Close"));
    // accept ends in done, as does the reject behind Escape, so both ways out store first and both
    // can be refused.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TdlgFoundStiff::FormActivate);
    // The result is dropped here; only done acts on it, by keeping the dialog open.
    connect(fActivation, &TEditorActivation::Store, this, [this] { FormDeactivate(); });
}

QGroupBox* TdlgFoundStiff::CreateMethodGroup() {
    auto* box = new QGroupBox(QStringLiteral("Method of Estimation"));
    fNonlinear = NewRadio("RadioButtonNonlinear", "Based on Nonlinear Soil Response");
    fElastic = NewRadio("RadioButtonElastic", "Based on Equivalent Elastic Springs");
    fNonlinear->setChecked(true);
    // This box and fElasticSwitch are two faces of one switch, one for each method. Both call
    // SetSwitch, and ApplyEnablingRules checks them alike and shows the one that belongs to the
    // chosen method.
    fGenerate = NewCheckBox("CheckBoxGenerate", "Generate Data for Foundation Stiffness");
    fGenerateNote = new QLabel(QStringLiteral("(Compute Secant Flexibility Matrix)"));
    fElasticSwitch = NewCheckBox("CheckBoxElastic", "Compute Foundation Stiffness");
    // The slots below capture this lambda by copy, because the local one is gone when this
    // function returns.
    auto method = [this](F::TMethod m) {
        fEditor.Method = m;
        ApplyEnablingRules();
    };
    connect(fNonlinear, &QRadioButton::clicked, this,
            [method] { method(F::TMethod::NonlinearResponse); });
    connect(fElastic, &QRadioButton::clicked, this,
            [method] { method(F::TMethod::ElasticSprings); });
    connect(fGenerate, &QCheckBox::clicked, this, &TdlgFoundStiff::SetSwitch);
    connect(fElasticSwitch, &QCheckBox::clicked, this, &TdlgFoundStiff::SetSwitch);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(fNonlinear);
    layout->addWidget(fElastic);
    layout->addWidget(fGenerate);
    layout->addWidget(fGenerateNote);
    layout->addWidget(fElasticSwitch);
    return box;
}

QGroupBox* TdlgFoundStiff::CreateNonlinearPanel() {
    fNonlinearPanel = new QGroupBox;
    fComputeStiffness = NewCheckBox("CheckBoxComputeStiff", "Compute Foundation Stiffness");
    fDiagonal = NewCheckBox("CheckBoxDiagonal", "Consider Only Diagonal Terms");
    // The rules run again because they also redraw the diagonal box from the copy. The diagonal
    // choice itself affects no other control, so its handler only assigns.
    connect(fComputeStiffness, &QCheckBox::clicked, this, [this](bool on) {
        fEditor.SetComputeStiffness(on);
        ApplyEnablingRules();
    });
    connect(fDiagonal, &QCheckBox::clicked, this, [this](bool on) { fEditor.DiagonalOnly = on; });
    auto* layout = new QVBoxLayout(fNonlinearPanel);
    layout->addWidget(fComputeStiffness);
    layout->addWidget(new QLabel(QStringLiteral("(Based on Secant Flexibility Matrix)")));
    layout->addWidget(fDiagonal);
    return fNonlinearPanel;
}

QGroupBox* TdlgFoundStiff::CreateElasticPanel() {
    fElasticPanel = new QGroupBox;
    fAxialForce = NewCheckBox("CheckBoxAxialForce", "Consider Axial Force in Piles");
    fAppliedLoad = NewRadio("RadioButtonAppliedLoad", "Based on the applied load");
    fTargetDeflection =
        NewRadio("RadioButtonTargetDeflection", "Based on a target deflection at pile cap");
    fScaleOnly = NewCheckBox("CheckBoxScaleOnly", "Scale only load associated with deflection");
    connect(fAxialForce, &QCheckBox::clicked, this, [this](bool on) { fEditor.AxialForce = on; });
    connect(fScaleOnly, &QCheckBox::clicked, this,
            [this](bool on) { fEditor.ScaleOnlyAssociated = on; });
    // Both radios write the one flag, with opposite values. The rules then ask the editor anew
    // about the target group, the tolerance and the factors, and choose the caption of the factor
    // list.
    auto level = [this](bool target) {
        fEditor.TargetDeflection = target;
        ApplyEnablingRules();
    };
    connect(fAppliedLoad, &QRadioButton::clicked, this, [level] { level(false); });
    connect(fTargetDeflection, &QRadioButton::clicked, this, [level] { level(true); });
    auto* layout = new QVBoxLayout(fElasticPanel);
    layout->addWidget(fAxialForce);
    layout->addWidget(new QLabel(QStringLiteral("Select level of loading")));
    layout->addWidget(fAppliedLoad);
    layout->addWidget(fTargetDeflection);
    layout->addWidget(new QLabel(QStringLiteral("Applied load will be scaled to match the")));
    layout->addWidget(new QLabel(QStringLiteral("specified deflection (within the tolerance)")));
    layout->addWidget(fScaleOnly);
    layout->addWidget(CreateTargetGroup());
    return fElasticPanel;
}

QGroupBox* TdlgFoundStiff::CreateTargetGroup() {
    fTargetGroup = new QGroupBox;
    auto* grid = new QGridLayout(fTargetGroup);
    int row = 0;
    for (const TTargetRow& def : kTargetRows) {
        const size_t k = static_cast<size_t>(def.Target - 1);
        // The grid layout makes these radios children of the target group, so they exclude one
        // another without disturbing the loading-level radios, which have the outer panel as
        // parent.
        auto* radio = new QRadioButton;
        radio->setObjectName(QStringLiteral("RadioButtonTarget%1").arg(def.Target));
        auto* label = new QLabel;
        auto* field = new TDataEdit;
        field->setObjectName(QStringLiteral("DataEditTarget%1").arg(def.Target));
        field->SetCaption(QString::fromLatin1(def.Caption));
        // Only displacements get the length unit; the rotations already have rad in their
        // captions.
        if (def.Length)
            field->SetUnitsString(QStringLiteral("L"));
        field->SetEditLabel(label);
        field->setFixedWidth(70);
        // def is captured as a copy, so each radio keeps the target of its own row after the loop
        // has moved on.
        connect(radio, &QRadioButton::clicked, this, [this, def] {
            fEditor.Target = def.Target;
            ApplyEnablingRules();
        });
        fTargetRadios[k] = radio;
        fTargetFields[k] = field;
        fTargetLabels[k] = label;
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(radio, row, 2);
        ++row;
    }
    // Continues the row count of the loop above: after six targets in rows 0 to 5, the tolerance
    // goes to row 6 and the iterations to row 7. Capturing row by reference is fine because the
    // lambda is used only inside this function.
    auto spinRow = [this, grid, &row](TDataEdit* field, QLabel* label, const char* name,
                                      std::function<void(int)> step) -> TSpinButtons {
        const TSpinButtons spin = NewSpinButtons(this, name, std::move(step));
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addLayout(spin.Layout, row, 2);
        ++row;
        return spin;
    };
    auto* toleranceLabel = new QLabel;
    fTolerance = NewIntegerField("DataEditTolerance", "Tolerance (%)", F::MinTolerance,
                                 F::MaxTolerance, toleranceLabel);
    fToleranceSpin = spinRow(fTolerance, toleranceLabel, "SpinButtonTolerance", [this](int delta) {
        // The step starts from what is typed, even if it has not reached the copy yet: with 7 in
        // the field and a delta of 1, SetTolerance is asked for 8. If the field holds no usable
        // number, the step starts from the copy's tolerance. The field then shows what the copy
        // ended up with.
        fEditor.SetTolerance(FieldInt(*fTolerance, fEditor.Tolerance) + delta);
        fTolerance->SetNumber(fEditor.Tolerance);
    });
    auto* iterationsLabel = new QLabel;
    fIterations = NewIntegerField("DataEditIterations", "Max. Iterations", F::MinIterations,
                                  F::MaxIterations, iterationsLabel);
    fIterationsSpin = spinRow(fIterations, iterationsLabel, "SpinButtonIterations", [this](int delta) {
        fEditor.SetIterations(FieldInt(*fIterations, fEditor.Iterations) + delta);
        fIterations->SetNumber(fEditor.Iterations);
    });
    return fTargetGroup;
}

// ---- Activation and store ----

void TdlgFoundStiff::FormActivate() {
    setWindowTitle(ToQString(F::Caption(loadcase, casename)));
    // Has to come before ShowValues, which only copies the editor into the widgets.
    fEditor.Activate(loadcase);
    const int units = fModel.SIUnits() ? 2 : 1;
    for (TDataEdit* field : fTargetFields)
        field->SetUnits(units);
    ShowValues();
    // Fitted last, because ShowValues hides the panel of the other method and the targets that do
    // not apply, which changes the room needed.
    FitToContents(*this);
}

bool TdlgFoundStiff::ReadFields() {
    // All entries are checked before the first one is copied, so a refusal leaves the working copy
    // as it was. The check stops at the first field that refuses.
    for (TDataEdit* field : fTargetFields)
        if (!field->CloseQuery())
            return false;
    for (TDataEdit* field : {fTolerance, fIterations})
        if (!field->CloseQuery())
            return false;
    if (!fFactors->PointsAccepted())
        return false;
    // Number can throw and is not guarded here; this relies on each field having accepted its
    // entry above. Slot k means target k + 1 in both arrays, so no mapping through kTargetRows is
    // needed.
    for (size_t k = 0; k < fTargetFields.size(); ++k)
        fEditor.TargetValues[k] = fTargetFields[k]->Number();
    fEditor.SetTolerance(FieldInt(*fTolerance, fEditor.Tolerance));
    fEditor.SetIterations(FieldInt(*fIterations, fEditor.Iterations));
    return true;
}

bool TdlgFoundStiff::FormDeactivate() {
    if (!ReadFields())
        return false;
    const TMessageOwner owner(this);
    // The outcome of the store becomes the result, so a store that fails also keeps done from
    // closing the dialog.
    return RunReported([this] { fEditor.Store(); });
}

// The result code is not looked at, so leaving with Escape stores just as Close does. Returning
// without calling the base class is what keeps the dialog open.
void TdlgFoundStiff::done(int result) {
    if (!FormDeactivate())
        return;
    QDialog::done(result);
}

void TdlgFoundStiff::ShowValues() {
    // setChecked does not raise clicked, so filling the widgets runs none of the handlers that
    // write to the copy.
    fNonlinear->setChecked(fEditor.Method == F::TMethod::NonlinearResponse);
    fElastic->setChecked(fEditor.Method == F::TMethod::ElasticSprings);
    fAppliedLoad->setChecked(!fEditor.TargetDeflection);
    fTargetDeflection->setChecked(fEditor.TargetDeflection);
    fAxialForce->setChecked(fEditor.AxialForce);
    fScaleOnly->setChecked(fEditor.ScaleOnlyAssociated);
    for (size_t k = 0; k < fTargetFields.size(); ++k) {
        fTargetFields[k]->SetNumber(fEditor.TargetValues[k]);
        // With no target selected no radio is checked.
        fTargetRadios[k]->setAutoExclusive(false);
        // Slot k stands for target k + 1: a Target of 3 checks slot 2, and 0 matches no slot. A
        // checked radio ignores setChecked(false) while it is auto-exclusive, which is why the
        // property is off during this line.
        fTargetRadios[k]->setChecked(fEditor.Target == static_cast<int>(k) + 1);
        fTargetRadios[k]->setAutoExclusive(true);
    }
    fTolerance->SetNumber(fEditor.Tolerance);
    fIterations->SetNumber(fEditor.Iterations);
    fFactors->ShowList();
    // Also needed to complete the values: the switch, compute-stiffness and diagonal boxes are set
    // there and not above.
    ApplyEnablingRules();
}

// Can be called at any time after construction, as it reads only the working copy and the model
// and never the widgets. A new option whose state depends on another belongs here, so that every
// handler that calls it picks the rule up.
void TdlgFoundStiff::ApplyEnablingRules() {
    const bool nonlinear = fEditor.Method == F::TMethod::NonlinearResponse;
    fGenerate->setChecked(fEditor.Switch());
    fElasticSwitch->setChecked(fEditor.Switch());
    fGenerate->setVisible(nonlinear);
    fGenerateNote->setVisible(nonlinear);
    fElasticSwitch->setVisible(!nonlinear);
    fNonlinearPanel->setVisible(nonlinear);
    fElasticPanel->setVisible(!nonlinear);

    fComputeStiffness->setChecked(fEditor.ComputeStiffness);
    fComputeStiffness->setEnabled(fEditor.ComputeStiffnessEnabled());
    fDiagonal->setChecked(fEditor.DiagonalOnly);
    fDiagonal->setEnabled(fEditor.DiagonalOnlyEnabled());

    fAxialForce->setEnabled(fEditor.LevelEnabled());
    fAppliedLoad->setEnabled(fEditor.LevelEnabled());
    fTargetDeflection->setEnabled(fEditor.LevelEnabled());
    fScaleOnly->setEnabled(fEditor.TargetGroupEnabled());
    for (const TTargetRow& def : kTargetRows) {
        const size_t k = static_cast<size_t>(def.Target - 1);
        // Hidden targets depend on the model alone, not on the chosen method, and the field, its
        // label and its radio go together.
        const bool shown = F::TargetShown(def.Target, fModel.K2D3D);
        for (QWidget* w : std::initializer_list<QWidget*>{fTargetRadios[k], fTargetFields[k],
                                                          fTargetLabels[k]})
            w->setVisible(shown);
        // The radios follow the group as a whole, while each value field asks about its own
        // target.
        fTargetRadios[k]->setEnabled(fEditor.TargetGroupEnabled());
        fTargetFields[k]->setEnabled(fEditor.TargetValueEnabled(def.Target));
    }
    fTolerance->setEnabled(fEditor.ToleranceEnabled());
    fIterations->setEnabled(fEditor.ToleranceEnabled());
    for (const TSpinButtons* spin : {&fToleranceSpin, &fIterationsSpin})
        for (QWidget* w : std::initializer_list<QWidget*>{spin->Up, spin->Down})
            w->setEnabled(fEditor.ToleranceEnabled());
    fFactors->SetOptionsEnabled(fEditor.FactorsEnabled());
    // The caption is part of the rules because it changes with the meaning of the factors,
    // displacement or loading.
    ShowFactorCaption();
}

// An empty note makes the list box hide its note label, so the line about concentrated loads
// appears only for factors of loading.
void TdlgFoundStiff::ShowFactorCaption() {
    if (fEditor.FactorsOfDisplacement())
        fFactors->SetCaption(QStringLiteral("Factors of Displacement"), {});
    else
        fFactors->SetCaption(QStringLiteral("Factors of Loading"),
                             QStringLiteral("(Applied to the concentrated loads at pile cap)"));
}

// ---- The switch and the factors ----

void TdlgFoundStiff::SetSwitch(bool on) {
    const TMessageOwner owner(this);
    // The result is ignored on purpose of the redraw: the click has already changed the box, and
    // ApplyEnablingRules puts it back to the editor's own state if the switch did not take.
    RunReported([this, on] { fEditor.SetSwitch(on); });
    fFactors->ShowList();
    ApplyEnablingRules();
}

void TdlgFoundStiff::ZeroValues() {
    fEditor.Factors.ZeroValues();
    // Changing the list does not redraw the grid, so every change made from here has to be
    // followed by ShowList.
    fFactors->ShowList();
}

void TdlgFoundStiff::InsertButtonClick() {
    const TMessageOwner owner(this);
    RunReported([this] { fEditor.Factors.GenerateLogarithmic(); });
    // Runs after a failed generation too, so the grid shows what the list really holds.
    fFactors->ShowList();
}

void TdlgFoundStiff::Button2Click() {
    const TMessageOwner owner(this);
    RunReported([this] { fEditor.Factors.GenerateArithmetic(); });
    fFactors->ShowList();
}
