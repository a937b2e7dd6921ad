/*
 * Edits the pile-cap options of the model in GroupData and opens the plate and beam dialogs from
 * there. A TEditorActivation drives the cycle: its Load runs FormActivate, which copies the model
 * into the controls, and its Store runs FormDeactivate, which gathers them through Options() and
 * commits them. Closing the dialog and opening a definition dialog go through the same commit
 * first, so the model holds what the screen shows. The flags fLoading and act keep values filled
 * in by the program from marking the data as changed. A window class at the end gives access to
 * the dialog's flags by name.
 */
#include "cap/ui/CapSizeDialog.h"

#include "cap/CapModel.h"
#include "cap/ui/CapDialogControls.h"
#include "cap/ui/CapSlabSketch.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/PileHeads.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <string>

namespace {

// Set at the end of the constructor and cleared by the destructor, so it covers the dialog's whole
// lifetime and not just the time it is on screen.
TDlgCapSize* gOpen = nullptr;

} // namespace

TDlgCapSize* DlgCapSize() {
    return gOpen;
}

// The panels are created before fActivation is connected, because FormActivate writes to controls
// from all of them and needs every pointer set.
TDlgCapSize::TDlgCapSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgCapSize"));
    setWindowTitle(QString::fromLatin1(Caption));
    auto* columns = new QHBoxLayout;
    columns->addWidget(CreateRigidPanel());
    columns->addWidget(CreateGeometryGroup());
    columns->addWidget(CreateFlexiblePanel());
    QPushButton* close = NewDialogButton("OKButton", QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TDlgCapSize::OKButtonClick);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(CreatePassedThrough());
    layout->addWidget(close, 0, Qt::AlignHCenter);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TDlgCapSize::FormActivate);
    // The lambda drops the bool result: on a Store signal there is no close to hold back, unlike
    // in done(), which tests it.
    connect(fActivation, &TEditorActivation::Store, this, [this] { FormDeactivate(); });
    gOpen = this;
}

TDlgCapSize::~TDlgCapSize() {
    // If a second dialog was constructed before this one is destroyed, gOpen already points to the
    // newer one and must keep doing so.
    if (gOpen == this)
        gOpen = nullptr;
}

QWidget* TDlgCapSize::CreateRigidPanel() {
    auto* panel = new QGroupBox;
    panel->setObjectName(QStringLiteral("PanelRigid"));
    fRigidPanel = panel;
    OptKCAP = NewCapCheckBox("OptKCAP", "Pile-Cap &Embedded");
    connect(OptKCAP, &QCheckBox::clicked, this, &TDlgCapSize::OptKCAPClick);
    auto* form = new QFormLayout;
    DeCapR = AddCapField(form, "DeCapR", "Eq. Diameter", "L2");
    DeCapR->SetMinVal(0);
    connect(DeCapR, &QLineEdit::textChanged, this, &TDlgCapSize::DeCapRChange);
    deSetRedFact = AddCapField(form, "deSetRedFact", "Set Red. Fact. along Depth", "");
    deSetRedFact->SetIntegerOnly(true);
    deSetRedFact->SetMinVal(0);
    deSetRedFact->SetMaxVal(100);

    fMethodGroup = new QGroupBox(QStringLiteral("Method of Analysis"));
    RadioButton1 = NewCapRadio("RadioButton1", "Applying an equivalent lateral load");
    RadioButton2 = NewCapRadio("RadioButton2", "Applying equivalent lateral springs");
    RadioButton1->setChecked(true);
    connect(RadioButton1, &QRadioButton::clicked, this, &TDlgCapSize::RadioButton2Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TDlgCapSize::RadioButton2Click);
    auto* increments = new QFormLayout;
    deIncrements = AddCapField(increments, "deIncrements", "Increments", "");
    deIncrements->SetIntegerOnly(true);
    // SpinIncrements steps within these same two limits, so typed and stepped values share one
    // range.
    deIncrements->SetMinVal(MinCapSprings);
    deIncrements->SetMaxVal(MaxCapSprings);
    auto* up = new QToolButton;
    up->setObjectName(QStringLiteral("SpinButtonNumberUp"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton;
    down->setObjectName(QStringLiteral("SpinButtonNumberDown"));
    down->setArrowType(Qt::DownArrow);
    connect(up, &QToolButton::clicked, this, [this] { SpinIncrements(1); });
    connect(down, &QToolButton::clicked, this, [this] { SpinIncrements(-1); });
    fIncrementsUp = up;
    fIncrementsDown = down;
    auto* spin = new QHBoxLayout;
    spin->addLayout(increments);
    spin->addWidget(up);
    spin->addWidget(down);
    auto* method = new QVBoxLayout(fMethodGroup);
    method->addWidget(RadioButton1);
    method->addWidget(RadioButton2);
    method->addLayout(spin);

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(OptKCAP);
    layout->addLayout(form);
    layout->addWidget(fMethodGroup);
    layout->addWidget(new QLabel(QStringLiteral(
        "Eq. Diameter 0: the Z dimension in 2-D models,\nthe diameter of a circular cap, "
        "else the diagonal")));
    layout->addStretch();
    return panel;
}

QWidget* TDlgCapSize::CreateGeometryGroup() {
    auto* column = new QWidget;
    auto* geometry = new QGroupBox(QStringLiteral("Pile-Cap Geometry"));
    fGeometryGroup = geometry;
    RectangularBtn = NewCapRadio("RectangularBtn", "Regular");
    GeneralBtn = NewCapRadio("GeneralBtn", "General Shape");
    CheckBoxCircular = NewCapCheckBox("CheckBoxCircular", "Circular Shape");
    GeometryBtn = NewDialogButton("GeometryBtn", QStringLiteral("Geometry/Coordinates"));
    CenterBtn = NewDialogButton("CenterBtn", QStringLiteral("Center of Pile Group"));
    connect(RectangularBtn, &QRadioButton::clicked, this, &TDlgCapSize::RectangularBtnClick);
    connect(GeneralBtn, &QRadioButton::clicked, this, &TDlgCapSize::GeneralBtnClick);
    connect(CheckBoxCircular, &QCheckBox::clicked, this, &TDlgCapSize::CheckBoxCircularClick);
    connect(GeometryBtn, &QPushButton::clicked, this, &TDlgCapSize::GeometryBtnClick);
    connect(CenterBtn, &QPushButton::clicked, this, &TDlgCapSize::CenterBtnClick);
    auto* g = new QVBoxLayout(geometry);
    g->addWidget(RectangularBtn);
    g->addWidget(GeneralBtn);
    g->addWidget(CheckBoxCircular);
    // The two buttons share one place: one of them is shown.
    g->addWidget(GeometryBtn);
    g->addWidget(CenterBtn);

    fDimensions = new QGroupBox(QStringLiteral("Pile-Cap Dimensions"));
    auto* form = new QFormLayout(fDimensions);
    // The Z label is kept because a circular cap hides the whole row: hiding the field alone would
    // leave its caption standing. The Y row stays and is recaptioned as the diameter.
    deCapL = AddCapField(form, "deCapL", "Y direction", "L2", &fCapLLabel);
    deCapW = AddCapField(form, "deCapW", "Z direction", "L2", &fCapWLabel);
    deCapD = AddCapField(form, "deCapD", "Thickness", "L2");
    deCapTop = AddCapField(form, "deCapTop", "Pile Cap Top Coord.", "L2");
    // Display only: ShowCapTop works this value out from the cap bottom and the thickness, and
    // Options() does not read it.
    deCapTop->setEnabled(false);
    for (TDataEdit* field : {deCapL, deCapW, deCapD})
        connect(field, &QLineEdit::textChanged, this, &TDlgCapSize::deCapLChange);

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(geometry);
    layout->addWidget(fDimensions);
    Image1 = NewCapSlabSketch(TCapSlabShape::Rectangular, "Image1");
    Image2 = NewCapSlabSketch(TCapSlabShape::Circular, "Image2");
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(Image2, 0, Qt::AlignHCenter);
    layout->addStretch();
    return column;
}

QWidget* TDlgCapSize::CreateFlexiblePanel() {
    auto* panel = new QGroupBox;
    panel->setObjectName(QStringLiteral("PanelFlexible"));
    fFlexiblePanel = panel;
    auto* model = new QGroupBox(QStringLiteral("Pile Cap Model Definition"));
    PlateRadioButton = NewCapRadio("PlateRadioButton", "By Plate Elements");
    BeamRadioButton = NewCapRadio("BeamRadioButton", "By Beam Elements");
    BothRadioButton = NewCapRadio("BothRadioButton", "By Plate and Beam Elements");
    for (QRadioButton* radio : {PlateRadioButton, BeamRadioButton, BothRadioButton})
        connect(radio, &QRadioButton::clicked, this, &TDlgCapSize::ModelRadioClick);
    auto* m = new QVBoxLayout(model);
    m->addWidget(PlateRadioButton);
    m->addWidget(BeamRadioButton);
    m->addWidget(BothRadioButton);
    PlateBtn = NewDialogButton("PlateButton", QStringLiteral("Plate Elements Definition"));
    BeamBtn = NewDialogButton("BeamButton", QStringLiteral("Beam Elements Definition"));
    connect(PlateBtn, &QPushButton::clicked, this, &TDlgCapSize::PlateButtonClick);
    connect(BeamBtn, &QPushButton::clicked, this, &TDlgCapSize::BeamButtonClick);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral(
        "The flexible pile cap is modelled by finite elements\nconnected to the pile heads")));
    layout->addWidget(model);
    layout->addWidget(PlateBtn);
    layout->addWidget(BeamBtn);
    layout->addStretch();
    return panel;
}

// The controls that lie outside the shown area: their values pass through
// the dialog unchanged.
QWidget* TDlgCapSize::CreatePassedThrough() {
    // Hiding the container keeps all its children off screen whatever their own visibility. It
    // still goes into the dialog's layout, which gives it a parent and so an owner.
    auto* hidden = new QWidget;
    hidden->setObjectName(QStringLiteral("PassedThrough"));
    hidden->setVisible(false);
    // This pair holds the kind of cap although it is out of sight: ShowOptions sets it from the
    // model, ShowCapType picks the panels by it and Options() hands it back.
    RigidBtn = NewCapRadio("RigidBtn", "Rigid Pile-Cap");
    FlexibleBtn = NewCapRadio("FlexibleBtn", "Flexible Pile-Cap");
    connect(RigidBtn, &QRadioButton::clicked, this, &TDlgCapSize::RigidBtnClick);
    connect(FlexibleBtn, &QRadioButton::clicked, this, &TDlgCapSize::FlexibleBtnClick);
    auto* form = new QFormLayout;
    dePFactor = AddCapField(form, "dePFactor", "P-Factor", "");
    connect(dePFactor, &QLineEdit::textChanged, this, &TDlgCapSize::deCapLChange);
    // A separate value from the deCapTop field that carries the same caption: this one is loaded
    // from CapTOP and returned by Options(), while the other is calculated.
    deCapTOPEntered = AddCapField(form, "deCapTOP", "Pile Cap Top Coord.", "L2");
    fSoilGroup = new QGroupBox(QStringLiteral("Soil Model"));
    const char* soils[] = {"Soil model from the soil layer data", "HFD relationship from soil data",
                           "HFD relationship with entered parameters"};
    auto* soil = new QVBoxLayout(fSoilGroup);
    for (int i = 0; i < 3; ++i) {
        // The index i is also the stored CAPSoil value, so the order of the captions must not
        // change. Index 2 is the choice that opens the parameter fields in RadioButton3Click.
        fSoilRadios[i] = NewCapRadio(("RadioButtonSoil" + std::to_string(i)).c_str(), soils[i]);
        connect(fSoilRadios[i], &QRadioButton::clicked, this, &TDlgCapSize::RadioButton3Click);
        soil->addWidget(fSoilRadios[i]);
    }
    auto* parameters = new QFormLayout;
    deK50 = AddCapField(parameters, "deK50", "K50", "F/L/L");
    deFult = AddCapField(parameters, "deFult", "Fult", "F/L");
    deymax = AddCapField(parameters, "deymax", "ymax", "L");
    soil->addLayout(parameters);
    auto* layout = new QVBoxLayout(hidden);
    layout->addWidget(RigidBtn);
    layout->addWidget(FlexibleBtn);
    layout->addLayout(form);
    layout->addWidget(fSoilGroup);
    return hidden;
}

// ---- Activation and commit ----

void TDlgCapSize::FormActivate() {
    if (!GroupData)
        return;
    TGroupData& m = *GroupData;
    // SetNumber on the fields below fires textChanged. With this flag up, deCapLChange and
    // DeCapRChange return at once, so reading the model does not mark it as changed.
    fLoading = true;
    bool adjusted = false;
    const TCapOptions o = LoadCapOptions(m, adjusted);
    const bool is3D = m.K2D3D != 2;
    FlexibleBtn->setEnabled(is3D);
    deSetRedFact->setVisible(m.IFAD == 1);
    // The label is a widget of its own and has to be hidden along with the field.
    deSetRedFact->EditLabel()->setVisible(m.IFAD == 1);
    const int units = m.SIUnits() ? 2 : 1;
    for (TDataEdit* field : {DeCapR, deCapL, deCapW, deCapD, deCapTop, deCapTOPEntered, deK50,
                             deFult, deymax})
        field->SetUnits(units);
    dePFactor->SetNumber(m.CapFactor);
    ShowOptions(o);
    RectangularBtn->setChecked(m.KCAPGEN == 0);
    GeneralBtn->setChecked(m.KCAPGEN == 1);
    // This has to come before ShowCapType, which reaches CheckBoxCircularClick, where a hidden box
    // counts as not circular.
    CheckBoxCircular->setVisible(is3D);
    ShowCapType();
    ShowCapTop();
    fLoading = false;
    FitToContents(*this);
    // Raised last, so change handlers stay silent until the first load is complete. Nothing here
    // lowers it again; later loads rely on fLoading alone.
    act = true;
}

// Setting a button by setChecked emits no clicked signal, so none of the click handlers run here.
// FormActivate therefore calls ShowCapType afterwards to bring panels and enabled states into line
// with the values.
void TDlgCapSize::ShowOptions(const TCapOptions& o) {
    OptKCAP->setChecked(o.Embedded);
    RigidBtn->setChecked(!o.Flexible);
    FlexibleBtn->setChecked(o.Flexible);
    deCapL->SetNumber(o.CapL);
    deCapW->SetNumber(o.CapW);
    deCapD->SetNumber(o.CapD);
    DeCapR->SetNumber(o.CapEQD);
    deCapTOPEntered->SetNumber(o.CapTOP);
    CheckBoxCircular->setChecked(o.Circular);
    RadioButton1->setChecked(o.CAPAnalysis == 0);
    RadioButton2->setChecked(o.CAPAnalysis == 1);
    for (int i = 0; i < 3; ++i)
        fSoilRadios[i]->setChecked(o.CAPSoil == i);
    deIncrements->SetNumber(o.CAPNsprs);
    deSetRedFact->SetNumber(o.CAPSetRedFact);
    deK50->SetNumber(o.CAPK50);
    deFult->SetNumber(o.CAPFult);
    deymax->SetNumber(o.CAPymax);
    PlateRadioButton->setChecked(o.FlexType == 0);
    BeamRadioButton->setChecked(o.FlexType == 1);
    BothRadioButton->setChecked(o.FlexType == 2);
}

TCapOptions TDlgCapSize::Options() const {
    TCapOptions o;
    o.Embedded = OptKCAP->isChecked();
    o.Flexible = FlexibleBtn->isChecked();
    o.FlexType = CheckedCapRadio({PlateRadioButton, BeamRadioButton, BothRadioButton});
    // isVisibleTo asks whether the box would show if the dialog did, so it also works before the
    // dialog is on screen. A 2-D model hides the box itself and a flexible cap hides the group
    // around it; in both cases the result is false even if the box is still checked.
    o.Circular = CheckBoxCircular->isVisibleTo(this) && CheckBoxCircular->isChecked();
    o.CapL = CapFieldValue(deCapL, 0);
    o.CapW = CapFieldValue(deCapW, 0);
    o.CapD = CapFieldValue(deCapD, 0);
    o.CapEQD = CapFieldValue(DeCapR, 0);
    o.CapTOP = CapFieldValue(deCapTOPEntered, 0);
    o.CAPAnalysis = RadioButton2->isChecked() ? 1 : 0;
    o.CAPSoil = CheckedCapRadio({fSoilRadios[0], fSoilRadios[1], fSoilRadios[2]});
    o.CAPNsprs = CapFieldInt(deIncrements, MinCapSprings);
    o.CAPSetRedFact = CapFieldInt(deSetRedFact, 0);
    o.CAPK50 = CapFieldValue(deK50, 0);
    o.CAPFult = CapFieldValue(deFult, 0);
    o.CAPymax = CapFieldValue(deymax, 0);
    return o;
}

// Returns false when there is no model or the focused field rejects its text, before anything is
// committed. A refusal reported by the commit itself is shown as a warning, and the method still
// returns true, so the caller goes on.
bool TDlgCapSize::FormDeactivate() {
    if (!GroupData || !fActivation->FocusedFieldAccepts())
        return false;
    const TMessageOwner owner(this);
    const TCapCommit commit = CommitCapOptions(*GroupData, Options());
    if (!commit.Refusal.empty())
        ShowWarning(commit.Refusal);
    // The mesh is rebuilt after the commit, so AutoFEM works from the stored options, and just
    // when the commit reports that it is needed.
    if (commit.Regenerated)
        CapModel().AutoFEM();
    if (commit.Changed)
        MainServices().SetDataChanged(true);
    return true;
}

// Checks the entries before closing: the focused field first, then the sizes an embedded cap
// needs. The second argument is true for a 3-D model and false for a 2-D one or when no model is
// loaded. accept() then leads to done(), which does the storing.
void TDlgCapSize::OKButtonClick() {
    if (!fActivation->FocusedFieldAccepts())
        return;
    int field = -1;
    const std::string message =
        EmbeddedSizeMessage(Options(), GroupData && GroupData->K2D3D != 2, field);
    if (!message.empty()) {
        const TMessageOwner owner(this);
        ShowInformation(message);
        // The order matches the index that EmbeddedSizeMessage returns through field: 0 for the Y
        // size, 1 for the Z size, 2 for the thickness. The focus goes to the entry the message is
        // about.
        TDataEdit* const fields[] = {deCapL, deCapW, deCapD};
        fields[field]->setFocus();
        return;
    }
    accept();
}

// QDialog sends accept, Escape and the window's close button through here, so each of these ways
// out stores the values and none of them discards the edits. When FormDeactivate returns false the
// base call is skipped and the dialog stays open.
void TDlgCapSize::done(int result) {
    if (!FormDeactivate())
        return;
    QDialog::done(result);
}

// ---- The controls' rules ----

void TDlgCapSize::OptKCAPClick() {
    const bool embedded = OptKCAP->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{dePFactor, DeCapR, fMethodGroup,
                                                      RadioButton1, RadioButton2, fSoilGroup})
        w->setEnabled(embedded);
    // Must follow the loop: enabling fMethodGroup also enables the increments inside it, unless
    // they were disabled on their own. With the cap embedded and the equivalent load chosen, this
    // call keeps them off.
    RadioButton2Click();
    if (!fLoading)
        MainServices().SetDataChanged(true);
}

// Serves both method buttons and OptKCAPClick. The increments need an embedded cap and the springs
// method together; either one missing disables the field and its two arrows.
void TDlgCapSize::RadioButton2Click() {
    const bool springs = OptKCAP->isChecked() && RadioButton2->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(deIncrements), fIncrementsUp, fIncrementsDown})
        w->setEnabled(springs);
}

void TDlgCapSize::RadioButton3Click() {
    const bool entered = fSoilRadios[2]->isChecked();
    for (TDataEdit* field : {deK50, deFult, deymax})
        field->setEnabled(entered);
}

void TDlgCapSize::SpinIncrements(int step) {
    // Any fraction is cut off before stepping, so 7.5 counts as 7 and one step up gives 8 if the
    // limits allow it. At MaxCapSprings a step up does nothing, and at MinCapSprings a step down
    // does nothing.
    const int value = static_cast<int>(std::trunc(CapFieldValue(deIncrements, MinCapSprings)));
    if ((step > 0 && value < MaxCapSprings) || (step < 0 && value > MinCapSprings))
        deIncrements->SetNumber(value + step);
}

// The shape is written to the model at the click, not at the commit, because Options() does not
// carry it. FormActivate reads it back from KCAPGEN.
void TDlgCapSize::RectangularBtnClick() {
    if (GroupData)
        GroupData->KCAPGEN = 0;
    ShowCapType();
}

void TDlgCapSize::GeneralBtnClick() {
    if (GroupData)
        GroupData->KCAPGEN = 1;
    // The box is merely disabled for a general shape, and Options() tests visibility and check
    // mark but not the enabled state. Left checked, it would still be stored as circular.
    CheckBoxCircular->setChecked(false);
    ShowCapType();
}

// Switches the dimension rows and the sketch. For a circular cap deCapL holds the diameter and the
// Z row disappears; otherwise both plan sizes and the rectangular sketch are shown.
void TDlgCapSize::CheckBoxCircularClick() {
    const bool circular = CheckBoxCircular->isVisibleTo(this) && CheckBoxCircular->isChecked();
    deCapL->SetCaption(circular ? QStringLiteral("Diameter") : QStringLiteral("Y direction"));
    deCapW->setVisible(!circular);
    fCapWLabel->setVisible(!circular);
    Image1->setVisible(!circular);
    Image2->setVisible(circular);
}

void TDlgCapSize::GeometryBtnClick() {
    TGridTable& surfaces = *MainTables().CapSurfaces;
    surfaces.ShowModal();
    // Read after the table has closed, so the extent reflects what was edited there. fLoading is
    // not raised, so a changed number runs deCapLChange, which updates the top coordinate and
    // marks the data as changed.
    const TCapExtent extent = CapSurfacesExtent(surfaces);
    deCapL->SetNumber(extent.Y);
    deCapW->SetNumber(extent.Z);
    deCapD->SetNumber(extent.Thickness);
}

void TDlgCapSize::CenterBtnClick() {
    MainTables().CenterGroupTable->ShowModal();
    // Cleared whenever the table returns, whether or not anything was edited in it.
    if (GroupData)
        GroupData->KCAPAUTODRAW = 0;
}

void TDlgCapSize::RigidBtnClick() {
    ShowCapType();
}

void TDlgCapSize::FlexibleBtnClick() {
    ShowCapType();
}

void TDlgCapSize::ModelRadioClick() {
    ShowModelButtons();
}

// The panels of the cap's kind, the geometry of its shape.
void TDlgCapSize::ShowCapType() {
    const bool rigid = !FlexibleBtn->isChecked();
    const bool regular = RectangularBtn->isChecked();
    fRigidPanel->setVisible(rigid);
    fGeometryGroup->setVisible(rigid);
    fFlexiblePanel->setVisible(!rigid);
    fDimensions->setEnabled(regular);
    CheckBoxCircular->setEnabled(regular);
    GeometryBtn->setVisible(!regular);
    GeometryBtn->setEnabled(!regular);
    CenterBtn->setVisible(regular);
    CenterBtn->setEnabled(regular);
    // The calls below set enabled states, but OptKCAPClick would also mark the data as changed.
    // The old value is put back instead of false because FormActivate calls this method in the
    // middle of its own load, with the flag already up.
    const bool loading = fLoading;
    fLoading = true;
    OptKCAPClick();
    RadioButton3Click();
    fLoading = loading;
    // Has to run after the visibility of fGeometryGroup is set above, since its test for a
    // circular cap depends on it.
    CheckBoxCircularClick();
    ShowModelButtons();
    // During the first load the dialog may not be visible yet; FormActivate fits the size itself
    // once it has finished.
    if (isVisible())
        FitToContents(*this);
}

void TDlgCapSize::ShowModelButtons() {
    // Each button is ruled out by the one model that does not use it: plates alone disable the
    // beam button, beams alone disable the plate button, and the combined model leaves both
    // enabled.
    PlateBtn->setEnabled(!BeamRadioButton->isChecked());
    BeamBtn->setEnabled(!PlateRadioButton->isChecked());
}

void TDlgCapSize::ShowCapTop() {
    // The top is the bottom minus the thickness, so coordinates grow downwards: a bottom at 2.0
    // and a thickness of 0.5 give a top at 1.5.
    SetFieldQuietly(deCapTop, GetCapBottom() - CapFieldValue(deCapD, 0));
}

void TDlgCapSize::SetFieldQuietly(TDataEdit* field, double value) {
    // Blocks all signals of the field until the end of the method, then restores the previous
    // state.
    const QSignalBlocker blocker(field);
    field->SetNumber(value);
}

// Also handles the Z size, the thickness and the P-factor. Each keystroke arrives here, so it just
// refreshes the top coordinate and the changed mark and leaves the mesh to FormDeactivate.
void TDlgCapSize::deCapLChange() {
    if (fLoading || !act)
        return;
    ShowCapTop();
    MainServices().SetDataChanged(true);
}

void TDlgCapSize::DeCapRChange() {
    if (!fLoading && act)
        MainServices().SetDataChanged(true);
}

// ---- The plate and beam dialogs ----

void TDlgCapSize::PlateButtonClick() {
    // The plate dialog starts from what this dialog shows.
    if (!FormDeactivate())
        return;
    std::unique_ptr<IDialogWindow> plate = CreateDialog("TDlgCapPlate");
    if (!plate)
        return;
    // One plate dialog serves the whole run and its newmodel starts out as true, so the flag has
    // to be set at each opening from here.
    plate->SetField("newmodel", false);
    capplateexists = true;
    plate->ShowModal();
    // The model is checked again because the modal dialog has run its own event loop in the
    // meantime.
    if (!GroupData)
        return;
    // The plate dialog can change the plan sizes and thickness in the model, so they are copied
    // back. Without the flag, showing them would count as an edit by the user. As deCapLChange is
    // held off, ShowCapTop is called explicitly below.
    fLoading = true;
    deCapL->SetNumber(GroupData->CapL);
    deCapW->SetNumber(GroupData->CapW);
    deCapD->SetNumber(GroupData->CapD);
    fLoading = false;
    ShowCapTop();
}

void TDlgCapSize::BeamButtonClick() {
    // The flag stops a second beam dialog while one is open. The commit comes next, so the beam
    // dialog starts from the values shown here.
    if (capbeamexists || !FormDeactivate())
        return;
    std::unique_ptr<IDialogWindow> beam = CreateDialog("TDlgCapBeam");
    if (!beam)
        return;
    // Set after the null test: a factory that returns no dialog must not leave the button blocked.
    capbeamexists = true;
    beam->ShowModal();
    capbeamexists = false;
}

// ---- The factory ----

namespace {

// Maps field names to the dialog's three public bool flags. Reading and writing share Flag(), so a
// new name has to be added in one place.
class TCapSizeWindow : public TQtDialogWindow {
public:
    explicit TCapSizeWindow(TDlgCapSize* dialog) : TQtDialogWindow(dialog) {}

    void SetField(const std::string& name, const TDialogValue& value) override {
        // A value that is not a bool is reported in the same way as an unknown name, before any
        // flag is touched.
        const bool* flag = std::get_if<bool>(&value);
        if (!flag)
            NoSuchField(name);
        Flag(name) = *flag;
    }
    TDialogValue Field(const std::string& name) const override {
        // Flag() returns a writable reference and so is not const; the cast is for this read,
        // which copies the value and changes nothing.
        return const_cast<TCapSizeWindow*>(this)->Flag(name);
    }

private:
    bool& Flag(const std::string& name) {
        auto* dialog = static_cast<TDlgCapSize*>(Dialog());
        // Dialog() can be null once the Qt dialog has been destroyed while this window object
        // lives on.
        if (!dialog)
            throw EAssertionFailed("The pile-cap options dialog no longer exists");
        if (name == "act")
            return dialog->act;
        if (name == "capbeamexists")
            return dialog->capbeamexists;
        if (name == "capplateexists")
            return dialog->capplateexists;
        NoSuchField(name);
    }
    // Marked noreturn, which is why Flag() can end with this call without returning a reference.
    [[noreturn]] static void NoSuchField(const std::string& name) {
        throw EAssertionFailed("TDlgCapSize has no field " + name + " of that kind");
    }
};

} // namespace

void RegisterCapSizeDialog() {
    RegisterDialogFactory("TDlgCapSize", []() -> std::unique_ptr<IDialogWindow> {
        // Tested at each creation, not at registration: with no model loaded the caller receives a
        // null window and must check for it, as PlateButtonClick does for its own.
        if (!GroupData)
            return nullptr;
        return std::make_unique<TCapSizeWindow>(new TDlgCapSize(DialogParent()));
    });
}
