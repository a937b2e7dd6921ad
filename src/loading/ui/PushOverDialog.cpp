/*
 * Edits the push-over options of one load case through fEditor, which holds the values the
 * controls show. Activation loads the case into the editor and fills the controls, clicks change
 * the editor at once, and the case is stored on deactivation and on closing. SetPerform, the
 * generation of factors and Store run through RunReported. loadcase and casename must be set
 * before the dialog is activated.
 */
#include "loading/ui/PushOverDialog.h"

#include "loading/ui/FactorListBox.h"
#include "model/GrpData.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The captions of the constant boxes, in the order of their columns.
constexpr const char* kConstantCaptions[TPushOverEditor::ConstantCount] = {
    "Ux, Fx", "Uy, Fy", "Rot z, Mz", "Uz, Fz", "Rot y, My", "Rot x, Mx",
    "Distributed Loads on Piles", "Soil Movement",
};

} // namespace

TdlgPushOver::TdlgPushOver(TGridTable& LoadCases, const TGroupData& Model, QWidget* parent)
    : QDialog(parent), fModel(Model), fEditor(LoadCases) {
    setObjectName(QStringLiteral("dlgPushOver"));
    fPerform = new QCheckBox(QStringLiteral("Perform Incremental/PushOver Analysis"));
    fPerform->setObjectName(QStringLiteral("CheckBoxPushOver"));
    // setChecked does not emit clicked, so ShowValues can set the box without coming back here. It
    // runs after a failed SetPerform too and returns the box to the editor's state.
    connect(fPerform, &QCheckBox::clicked, this, [this](bool on) {
        const TMessageOwner owner(this);
        RunReported([this, on] { fEditor.SetPerform(on); });
        ShowValues();
    });
    fFactors = new TFactorListBox(fEditor.Factors);
    fFactors->SetCaption(QStringLiteral("Factors of Loading"),
                         QStringLiteral("(Applied to all loading)"));
    fFactors->SetSpinAlwaysEnabled(true);
    connect(fFactors, &TFactorListBox::LogarithmicClicked, this, &TdlgPushOver::InsertButtonClick);
    connect(fFactors, &TFactorListBox::ArithmeticClicked, this, &TdlgPushOver::Button2Click);

    auto* group = new QGroupBox(QStringLiteral("Incremental/PushOver Options"));
    auto* columns = new QHBoxLayout;
    columns->addWidget(fFactors);
    columns->addWidget(CreateConstantGroup(), 0, Qt::AlignTop);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(fPerform);
    groupLayout->addLayout(columns);
    QPushButton* close = NewDialogButton("Button1", QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TdlgPushOver::FormActivate);
    // The result is dropped: a refusal holds nothing up here, while in done() it keeps the dialog
    // open.
    connect(fActivation, &TEditorActivation::Store, this, [this] { FormDeactivate(); });
}

QGroupBox* TdlgPushOver::CreateConstantGroup() {
    fConstantGroup = new QGroupBox(QStringLiteral("Loads/Displacements to keep constant"));
    auto* layout = new QVBoxLayout(fConstantGroup);
    for (int k = 0; k < TPushOverEditor::ConstantCount; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(kConstantCaptions[k]));
        // Object names count from 1, the array from 0: k = 0, "Ux, Fx", is CheckBoxConstant1 and
        // writes Constant[0].
        box->setObjectName(QStringLiteral("CheckBoxConstant%1").arg(k + 1));
        connect(box, &QCheckBox::clicked, this,
                [this, k](bool on) { fEditor.Constant[static_cast<size_t>(k)] = on; });
        fConstants[static_cast<size_t>(k)] = box;
        layout->addWidget(box);
    }
    return fConstantGroup;
}

void TdlgPushOver::FormActivate() {
    setWindowTitle(ToQString(TPushOverEditor::Caption(loadcase, casename)));
    fEditor.Activate(loadcase);
    // Which boxes show depends on the model's K2D3D, read again at each activation. A hidden box
    // still follows its flag, as ShowValues sets them all.
    for (int k = 0; k < TPushOverEditor::ConstantCount; ++k)
        fConstants[static_cast<size_t>(k)]->setVisible(
            TPushOverEditor::ConstantShown(k, fModel.K2D3D));
    ShowValues();
    // Comes last, because showing or hiding boxes changes the space the contents need.
    FitToContents(*this);
}

bool TdlgPushOver::FormDeactivate() {
    // The factor list must accept its entries first; otherwise the function ends before Store is
    // reached.
    if (!fFactors->PointsAccepted())
        return false;
    const TMessageOwner owner(this);
    return RunReported([this] { fEditor.Store(); });
}

// accept() and reject() both end in done(), so Escape stores the case just as the Close button
// does and discards nothing. A refusal skips QDialog::done and the dialog stays open.
void TdlgPushOver::done(int result) {
    if (!FormDeactivate())
        return;
    QDialog::done(result);
}

void TdlgPushOver::ShowValues() {
    fPerform->setChecked(fEditor.Perform());
    for (size_t k = 0; k < fConstants.size(); ++k)
        fConstants[k]->setChecked(fEditor.Constant[k]);
    fFactors->ShowList();
    ApplyEnablingRules();
}

void TdlgPushOver::ApplyEnablingRules() {
    // fPerform is left out of the rule, so it can still be clicked while the options are disabled.
    fFactors->SetOptionsEnabled(fEditor.OptionsEnabled());
    fConstantGroup->setEnabled(fEditor.OptionsEnabled());
}

void TdlgPushOver::ZeroValues() {
    fEditor.ZeroValues();
    ShowValues();
}

// Answers the list's logarithmic button. ShowList runs whether or not the generation succeeded, so
// the list shows the factors the editor holds either way.
void TdlgPushOver::InsertButtonClick() {
    const TMessageOwner owner(this);
    RunReported([this] { fEditor.Factors.GenerateLogarithmic(); });
    fFactors->ShowList();
}

void TdlgPushOver::Button2Click() {
    const TMessageOwner owner(this);
    RunReported([this] { fEditor.Factors.GenerateArithmetic(); });
    fFactors->ShowList();
}
