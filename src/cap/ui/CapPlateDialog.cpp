/*
 * Runs the modal dialog that lays out a flexible cap of plates, beams or both from a template.
 * Showing it runs FormActivate, which keeps the present mesh in fKept and fills the fields from
 * GroupData. Edits then go two ways: deCapLChange regenerates the mesh as a preview, and
 * ShowWindows shows the fitting groups and recalculates the alignment offsets. OK writes the
 * fields to GroupData and hands Record() to BuildCapFromTemplate, while the other ways out restore
 * the kept mesh. A single dialog, gPlate, serves the windows made by the factory, so its fields
 * and choices last from one showing to the next.
 */
#include "cap/ui/CapPlateDialog.h"

#include "cap/CapModel.h"
#include "cap/KeptPlateMesh.h"
#include "cap/ui/AlignmentPictures.h"
#include "cap/ui/CapDialogControls.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/PileHeads.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace {

constexpr double kDefaultThickness = 3.0;
constexpr double kDefaultPoisson = 0.25;
constexpr double kDefaultYoung = 2000000.0;
constexpr double kDefaultDepth = 36.0;
constexpr double kDefaultWidth = 24.0;
constexpr double kSIDepth = 914.4;
constexpr double kSIWidth = 609.6;
constexpr int kDefaultElements = 4;

// The place in this list is the number AlignmentOf casts to TCapAlignment, so captions, radios and
// enumerators must keep the same order. Place 3, "Other", is the one that opens the offset field
// for typing. The words also end up in the object names, as in "RadioButtonPlatePileTop".
const char* const kAlignments[] = {"Middle", "Top", "Bottom", "Other"};

TCapAlignment AlignmentOf(const std::array<QRadioButton*, 4>& radios) {
    for (int a = 0; a < 4; ++a)
        if (radios[a]->isChecked())
            return static_cast<TCapAlignment>(a);
    // With no radio checked the alignment counts as Middle.
    return TCapAlignment::Middle;
}

} // namespace

TDlgCapPlate::TDlgCapPlate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgCapPlate"));
    setWindowTitle(QStringLiteral("Modify Flexible Cap Layout using Template"));
    auto* elemType = new QGroupBox(QStringLiteral("Element Type"));
    auto* types = new QVBoxLayout(elemType);
    const char* typeCaptions[] = {"Add Plate Elements", "Add Beam Elemns.", "Add Both"};
    for (int i = 0; i < 3; ++i) {
        // The temporary name string lives until the end of this statement, which is long enough
        // because NewCapRadio copies the text into a QString.
        fElemType[i] = NewCapRadio(("RadioGroupElemType" + std::to_string(i)).c_str(),
                                   typeCaptions[i]);
        connect(fElemType[i], &QRadioButton::clicked, this,
                [this, i] { RadioGroupElemTypeClick(i); });
        types->addWidget(fElemType[i]);
    }
    // The two boxes lie under the radio group: the group is what the user
    // operates.
    CheckBox2 = NewCapCheckBox("CheckBox2", "Add Plate Elements");
    CheckBox3 = NewCapCheckBox("CheckBox3", "Add Beam Elements");
    // Though hidden, the boxes hold the choice of elements: RadioGroupElemTypeClick sets them, and
    // Plates() and Beams() read them.
    CheckBox2->setVisible(false);
    CheckBox3->setVisible(false);
    connect(CheckBox2, &QCheckBox::clicked, this, &TDlgCapPlate::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TDlgCapPlate::CheckBox3Click);
    types->addWidget(CheckBox2);
    types->addWidget(CheckBox3);

    auto* left = new QVBoxLayout;
    left->addWidget(elemType);
    left->addWidget(CreateGeometryGroup());
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    auto* plates = new QVBoxLayout;
    plates->addWidget(CreatePlateGroup());
    fPlatePileGroup = CreateAlignmentGroup("Plate-Pile Head Alignment (Vertical)", fPlatePile,
                                           DeAxisPlate, fAxisPlateLabel, "RadioButtonPlatePile");
    plates->addWidget(fPlatePileGroup);
    plates->addStretch();
    columns->addLayout(plates);
    auto* beams = new QVBoxLayout;
    beams->addWidget(CreateBeamGroup());
    fPlateBeamGroup = CreateAlignmentGroup("Plate-Beam Alignment (Vertical)", fPlateBeam, DeAxis,
                                           fAxisLabel, "RadioButtonPlateBeam");
    beams->addWidget(fPlateBeamGroup);
    // Needs both alignment groups, since the pictures are appended to their layouts.
    AddAlignmentPictures();
    CheckBox5 = NewCapCheckBox("CheckBox5", "Generate Internal Beams");
    beams->addWidget(CheckBox5);
    beams->addStretch();
    columns->addLayout(beams);

    fOK = NewDialogButton("OKButton", QStringLiteral("OK"));
    QPushButton* cancel = NewDialogButton("CancelButton", QStringLiteral("Cancel"));
    connect(fOK, &QPushButton::clicked, this, &TDlgCapPlate::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TDlgCapPlate::CancelButtonClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(fPreview = new QLabel);
    layout->addLayout(buttons);

    // setChecked does not emit clicked, so no handler runs here and the states have to agree by
    // themselves: the first radio and CheckBox2 both stand for plates without beams.
    fElemType[0]->setChecked(true);
    CheckBox2->setChecked(true);
    for (auto* radios : {&fPlatePile, &fPlateBeam})
        (*radios)[0]->setChecked(true);
}

TDlgCapPlate::~TDlgCapPlate() = default;

QWidget* TDlgCapPlate::CreateGeometryGroup() {
    auto* group = new QGroupBox(QStringLiteral("Plate Geometry"));
    NumberBtn = NewCapRadio("NumberBtn", "By Number of Elements");
    GridBtn = NewCapRadio("GridBtn", "By a Grid Definition");
    ManualBtn = NewCapRadio("ManualBtn", "By Manual Input of Nodes and Elements ");
    // Out of the user's reach, but FormActivate still checks it for a model whose GNumber is 2, so
    // GeometryChoice returns 2 and UpdateFields writes the same number back.
    ManualBtn->setVisible(false);
    for (QRadioButton* radio : {NumberBtn, GridBtn, ManualBtn})
        connect(radio, &QRadioButton::clicked, this, &TDlgCapPlate::GeometryClick);

    fCenterGroup = new QGroupBox(QStringLiteral("Center and Dimensions"));
    auto* center = new QFormLayout(fCenterGroup);
    DeCenterY = AddCapField(center, "DeCenterY", "Center Y", "L2");
    DeCenterZ = AddCapField(center, "DeCenterZ", "Center Z", "L2");
    DeCapL = AddCapField(center, "DeCapL", "Y direction", "L2");
    DeCapW = AddCapField(center, "DeCapW", "Z direction", "L2");
    fElementsGroup = new QGroupBox(QStringLiteral("Minimum Number of Elements "));
    auto* elements = new QFormLayout(fElementsGroup);
    DeNelemY = AddCapField(elements, "DeNelemY", "Y direction", "");
    DeNelemZ = AddCapField(elements, "DeNelemZ", "Z direction", "");
    // The counts are whole numbers from 1 to MaxCapGridLines; 4 stands in them until FormActivate
    // puts in those of the model.
    for (TDataEdit* field : {DeNelemY, DeNelemZ}) {
        field->SetIntegerOnly(true);
        field->SetMinVal(1);
        field->SetMaxVal(MaxCapGridLines);
        field->SetNumber(kDefaultElements);
    }
    CheckBoxMatch =
        NewCapCheckBox("CheckBoxMatch", "Match Pile Coordinates with Finite Element Nodes");
    CheckBoxMatch->setChecked(true);
    connect(CheckBoxMatch, &QCheckBox::clicked, this, &TDlgCapPlate::deCapLChange);
    elements->addRow(CheckBoxMatch);
    // An accepted entry in one of these fields renews the preview. The thickness does so as well,
    // but is connected in CreatePlateGroup because it also moves the offsets.
    for (TDataEdit* field : {DeCenterY, DeCenterZ, DeCapL, DeCapW, DeNelemY, DeNelemZ})
        connect(field, &TDataEdit::EntryAccepted, this, &TDlgCapPlate::deCapLChange);

    fGridGroup = new QGroupBox(QStringLiteral("Grid Definition"));
    auto* grid = new QHBoxLayout(fGridGroup);
    QPushButton* gridY = NewDialogButton("GridYBtn", QStringLiteral("Y direction"));
    QPushButton* gridZ = NewDialogButton("GridZBtn", QStringLiteral("Z direction"));
    connect(gridY, &QPushButton::clicked, this, &TDlgCapPlate::GridYBtnClick);
    connect(gridZ, &QPushButton::clicked, this, &TDlgCapPlate::GridZBtnClick);
    grid->addWidget(gridY);
    grid->addWidget(gridZ);

    auto* mid = new QFormLayout;
    // A derived value, hidden together with its label: FormActivate and deCapLChange calculate it
    // from the cap bottom and the thickness.
    DeMidX = AddCapField(mid, "DeMidX", "Pile Cap Mid. X Coord.", "L2");
    DeMidX->setVisible(false);
    DeMidX->EditLabel()->setVisible(false);

    auto* layout = new QVBoxLayout(group);
    layout->addWidget(NumberBtn);
    layout->addWidget(GridBtn);
    layout->addWidget(ManualBtn);
    layout->addWidget(fCenterGroup);
    layout->addWidget(fElementsGroup);
    layout->addWidget(fGridGroup);
    layout->addLayout(mid);
    NumberBtn->setChecked(true);
    return group;
}

QGroupBox* TDlgCapPlate::CreatePlateGroup() {
    fPlateGroup = new QGroupBox(QStringLiteral("Plate Material"));
    // The radios and the list sit in a widget of their own, so that FormActivate can hide the
    // whole choice when there is no existing property to select.
    fPlateChoice = new QWidget;
    RadioButton7 = NewCapRadio("RadioButton7", "Define new plate properties");
    RadioButton8 = NewCapRadio("RadioButton8", "Select from existing");
    RadioButton7->setChecked(true);
    fPlateList = new QComboBox;
    fPlateList->setObjectName(QStringLiteral("ComboBoxPlate"));
    auto* choice = new QVBoxLayout(fPlateChoice);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addWidget(RadioButton7);
    choice->addWidget(RadioButton8);
    choice->addWidget(fPlateList);
    fPlateFields = new QWidget;
    auto* form = new QFormLayout(fPlateFields);
    form->setContentsMargins(0, 0, 0, 0);
    DeYoungModulus = AddCapField(form, "DeYoungModulus", "Young Modulus", "F/L^2");
    dePoissonRatio = AddCapField(form, "dePoissonRatio", "Poisson Ratio", "");
    DeCapD = AddCapField(form, "DeCapD", "Thickness", "L2");
    CheckBoxThin = NewCapCheckBox("CheckBoxThin", "Consider the pile-cap as thin plate");
    form->addRow(CheckBoxThin);
    DeYoungModulus->SetNumber(kDefaultYoung);
    dePoissonRatio->SetNumber(kDefaultPoisson);
    DeCapD->SetNumber(kDefaultThickness);
    for (QRadioButton* radio : {RadioButton7, RadioButton8})
        connect(radio, &QRadioButton::clicked, this, &TDlgCapPlate::ShowPropertyChoice);
    connect(fPlateList, &QComboBox::currentIndexChanged, this, &TDlgCapPlate::ShowWindows);
    // The thickness enters both the alignment offsets and the middle plane of the mesh, so both
    // are recalculated.
    connect(DeCapD, &TDataEdit::EntryAccepted, this, [this] {
        ShowWindows();
        deCapLChange();
    });
    auto* layout = new QVBoxLayout(fPlateGroup);
    layout->addWidget(fPlateChoice);
    layout->addWidget(fPlateFields);
    return fPlateGroup;
}

QGroupBox* TDlgCapPlate::CreateBeamGroup() {
    fBeamGroup = new QGroupBox(QStringLiteral("Beam Material"));
    fBeamChoice = new QWidget;
    RadioButton3 = NewCapRadio("RadioButton3", "Define new beam properties");
    RadioButton4 = NewCapRadio("RadioButton4", "Select from existing");
    RadioButton3->setChecked(true);
    fBeamList = new QComboBox;
    fBeamList->setObjectName(QStringLiteral("ComboBoxBeam"));
    auto* choice = new QVBoxLayout(fBeamChoice);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addWidget(RadioButton3);
    choice->addWidget(RadioButton4);
    choice->addWidget(fBeamList);
    fBeamFields = new QWidget;
    auto* form = new QFormLayout(fBeamFields);
    form->setContentsMargins(0, 0, 0, 0);
    DeYoungModulus3 = AddCapField(form, "DeYoungModulus3", "Young Modulus", "F/L^2");
    DePoissonRatio3 = AddCapField(form, "DePoissonRatio3", "Poisson Ratio", "");
    DeWidth = AddCapField(form, "DeWidth", "Width", "L1");
    DeDepth = AddCapField(form, "DeDepth", "Depth", "L1");
    CheckBox1 = NewCapCheckBox("CheckBox1", "Circular Section");
    form->addRow(CheckBox1);
    DeYoungModulus3->SetNumber(kDefaultYoung);
    DePoissonRatio3->SetNumber(kDefaultPoisson);
    DeWidth->SetNumber(kDefaultWidth);
    DeDepth->SetNumber(kDefaultDepth);
    for (QRadioButton* radio : {RadioButton3, RadioButton4})
        connect(radio, &QRadioButton::clicked, this, &TDlgCapPlate::ShowPropertyChoice);
    connect(fBeamList, &QComboBox::currentIndexChanged, this, &TDlgCapPlate::ShowWindows);
    // Width and depth are inputs of CapAlignmentOffsets, so a new entry has to renew the offsets
    // shown.
    for (TDataEdit* field : {DeWidth, DeDepth})
        connect(field, &TDataEdit::EntryAccepted, this, &TDlgCapPlate::ShowWindows);
    connect(CheckBox1, &QCheckBox::clicked, this, &TDlgCapPlate::ShowWindows);
    auto* layout = new QVBoxLayout(fBeamGroup);
    layout->addWidget(fBeamChoice);
    layout->addWidget(fBeamFields);
    return fBeamGroup;
}

QGroupBox* TDlgCapPlate::CreateAlignmentGroup(const char* caption,
                                              std::array<QRadioButton*, 4>& radios,
                                              TDataEdit*& field, QLabel*& label,
                                              const char* prefix) {
    // radios, field and label are references to members of the dialog and are filled in here, so
    // the caller can use them as soon as the group is returned. The prefix keeps the object names
    // of the two groups apart, for example "RadioButtonPlatePileOffset" and
    // "RadioButtonPlateBeamOffset".
    auto* group = new QGroupBox(QString::fromLatin1(caption));
    auto* layout = new QVBoxLayout(group);
    for (int a = 0; a < 4; ++a) {
        radios[a] = NewCapRadio((std::string(prefix) + kAlignments[a]).c_str(), kAlignments[a]);
        connect(radios[a], &QRadioButton::clicked, this, &TDlgCapPlate::ShowWindows);
        layout->addWidget(radios[a]);
    }
    auto* form = new QFormLayout;
    field = AddCapField(form, (std::string(prefix) + "Offset").c_str(), "Offset", "L1", &label);
    field->SetNumber(0);
    layout->addLayout(form);
    return group;
}

// The pictures under the radios of the two alignment groups: the plate-pile
// ones in the first, the beam-plate and the beam-pile ones in the second.
void TDlgCapPlate::AddAlignmentPictures() {
    const std::pair<TAlignmentPictureKind, QGroupBox*> sets[] = {
        {TAlignmentPictureKind::PlatePile, fPlatePileGroup},
        {TAlignmentPictureKind::BeamPlate, fPlateBeamGroup},
        {TAlignmentPictureKind::BeamPile, fPlateBeamGroup},
    };
    // ShowAlignmentPictures reads the slots by the fixed numbers 0, 1 and 2, so the enumerators
    // must number PlatePile, BeamPlate and BeamPile in that order. The cast of the layout holds
    // because CreateAlignmentGroup gives its group a QVBoxLayout.
    for (const auto& [kind, group] : sets)
        fPictures[static_cast<int>(kind)] = std::make_unique<TAlignmentPictureSet>(
            kind, static_cast<QVBoxLayout*>(group->layout()));
}

// The picture of the chosen alignment of each group shown: the plate-pile one
// with plates, the beam-plate one with plates and beams, the beam-pile one
// with beams only.
void TDlgCapPlate::ShowAlignmentPictures(bool p, bool b) {
    fPictures[0]->Show(p, AlignmentOf(fPlatePile));
    // The last two sets share the radios of fPlateBeam and lie in the same group; their conditions
    // exclude each other, so at most one of them shows.
    fPictures[1]->Show(p && b, AlignmentOf(fPlateBeam));
    fPictures[2]->Show(b && !p, AlignmentOf(fPlateBeam));
}

// ---- Activation ----

void TDlgCapPlate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The dialog is reused, so the model is read again at each showing and picks up a newmodel set
    // in between.
    FormActivate();
}

void TDlgCapPlate::FormActivate() {
    if (!GroupData)
        return;
    const TGroupData& m = *GroupData;
    // Holds back deCapLChange, which GeometryClick calls below: the fields are only partly filled
    // then, and a preview would lay out a mesh from a mix of old and new values.
    fLoading = true;
    // Has to be taken before a preview can change the mesh, because LeaveUnbuilt goes back to this
    // state.
    fKept = std::make_unique<TKeptPlateMesh>();
    // Qt ignores setChecked(false) on the checked radio of an exclusive set, so it is the one true
    // call that moves the choice. A GNumber outside 0 to 2 leaves the previous choice standing.
    NumberBtn->setChecked(m.GNumber == 0);
    GridBtn->setChecked(m.GNumber == 1);
    ManualBtn->setChecked(m.GNumber == 2);
    GeometryClick();
    // A true flag means that no existing properties are offered, for plates in vismodel2 and for
    // beams in vismodel3. A new model starts with both true; for an existing one they turn true
    // below when there is nothing to list.
    vismodel2 = vismodel3 = newmodel;
    setWindowTitle(newmodel ? QStringLiteral("New Flexible Cap Layout from Template")
                            : QStringLiteral("Modify Flexible Cap Layout using Template"));
    const bool si = m.SIUnits();
    // The element counts and the two Poisson ratios are left out because they carry no units.
    for (TDataEdit* field : {DeCenterY, DeCenterZ, DeCapL, DeCapW, DeMidX, DeYoungModulus, DeCapD,
                             DeYoungModulus3, DeWidth, DeDepth, DeAxisPlate, DeAxis})
        field->SetUnits(si ? 2 : 1);
    if (si) {
        DeWidth->SetNumber(kSIWidth);
        DeDepth->SetNumber(kSIDepth);
    }
    DeCapL->SetNumber(m.CapL);
    DeCapW->SetNumber(m.CapW);
    // A model without a thickness is shown with 1. The middle plane lies half a thickness below
    // the X of the cap bottom in value: with the bottom at 10, a CapD of 3 gives 8.5, and a CapD
    // of 0 gives 9.5.
    const double thickness = m.CapD == 0 ? 1.0 : m.CapD;
    DeCapD->SetNumber(thickness);
    DeMidX->SetNumber(GetCapBottom() - thickness / 2);
    DeCenterY->SetNumber(m.CenterY);
    DeCenterZ->SetNumber(m.CenterZ);
    DeNelemY->SetNumber(m.NelemY);
    DeNelemZ->SetNumber(m.NelemZ);
    DeYoungModulus->SetNumber(m.CapYoung);
    // Plate and beam both start from the modulus and Poisson ratio of the cap. UpdateFields writes
    // back those of the plate; the beam's go to the build through Record().
    DeYoungModulus3->SetNumber(m.CapYoung);
    dePoissonRatio->SetNumber(m.CapPoisson);
    DePoissonRatio3->SetNumber(m.CapPoisson);
    CheckBoxMatch->setChecked(m.NMatch == 1);
    CheckBoxThin->setChecked(m.CapThin == 1);
    if (!newmodel) {
        if (m.NPLATEPR == 0)
            vismodel2 = true;
        else
            FillNumberList(fPlateList, ExistingPlateProperties(m.NPLATEPR));
        // The list can be empty although NSECTPR is not 0, when no section counts as an elastic
        // beam; the flag is therefore set from the list and not from the count.
        const std::vector<int> sections =
            m.NSECTPR == 0 ? std::vector<int>{} : ElasticBeamSections(*MainTables().Sections);
        if (sections.empty())
            vismodel3 = true;
        else
            FillNumberList(fBeamList, sections);
    }
    fPlateChoice->setVisible(!vismodel2);
    fBeamChoice->setVisible(!vismodel3);
    // The radio may still stand on "Select from existing" from an earlier showing. With the choice
    // hidden the user could not change it, and ShowPropertyChoice would show the list.
    if (vismodel2)
        RadioButton7->setChecked(true);
    if (vismodel3)
        RadioButton3->setChecked(true);
    ShowPropertyChoice();
    fLoading = false;
    fPreview->clear();
    // deCapLChange needs act set and fLoading cleared, so the mesh stays as it was on opening and
    // the first preview comes with the first edit.
    act = true;
    FitToContents(*this);
    PlaceOverMainWindow(*this);
}

bool TDlgCapPlate::Plates() const {
    return CheckBox2->isChecked();
}

bool TDlgCapPlate::Beams() const {
    return CheckBox3->isChecked();
}

int TDlgCapPlate::GeometryChoice() const {
    // The places are the codes of GNumber: 0 by number, 1 by grid, 2 by manual input. The order
    // must not change, as UpdateFields stores the result in the model.
    return CheckedCapRadio({NumberBtn, GridBtn, ManualBtn});
}

void TDlgCapPlate::ShowPropertyChoice() {
    // The fields for new properties give way to the list only if existing properties are both
    // chosen and on offer.
    fPlateFields->setVisible(!(RadioButton8->isChecked() && !vismodel2));
    fPlateList->setVisible(RadioButton8->isChecked());
    fBeamFields->setVisible(!(RadioButton4->isChecked() && !vismodel3));
    fBeamList->setVisible(RadioButton4->isChecked());
    ShowWindows();
}

TCapOffsetInput TDlgCapPlate::OffsetInput() const {
    TCapOffsetInput in;
    in.Plates = Plates();
    in.Beams = Beams();
    in.SIUnits = GroupData && GroupData->SIUnits();
    // An unreadable field counts as 0, so the offsets can be recalculated while an entry is still
    // wrong.
    in.Thickness = CapFieldValue(DeCapD, 0);
    in.BeamDepth = CapFieldValue(DeDepth, 0);
    in.BeamWidth = CapFieldValue(DeWidth, 0);
    in.CircularBeam = CheckBox1->isChecked();
    // A chosen existing property overrides the typed size, whose fields are hidden in that case.
    // For a beam the circular flag is dropped too, because the depth then comes from the section
    // table and not from the typed diameter or depth.
    if (!vismodel2 && RadioButton8->isChecked())
        in.Thickness = PlatePropertyThickness(*MainTables().PlateSectionProps,
                                              ChosenNumber(fPlateList));
    if (!vismodel3 && RadioButton4->isChecked()) {
        in.CircularBeam = false;
        in.BeamDepth = SectionHeight(*MainTables().Sections, ChosenNumber(fBeamList));
    }
    in.PlatePile = AlignmentOf(fPlatePile);
    in.PlateBeam = AlignmentOf(fPlateBeam);
    in.TypedPlatePile = CapFieldValue(DeAxisPlate, 0);
    in.TypedPlateBeam = CapFieldValue(DeAxis, 0);
    return in;
}

// The groups of the chosen elements and the offsets of their alignments.
void TDlgCapPlate::ShowWindows() {
    const bool p = Plates();
    const bool b = Beams();
    fPlateGroup->setVisible(p);
    fPlatePileGroup->setVisible(p);
    fBeamGroup->setVisible(b);
    fPlateBeamGroup->setVisible(b);
    CheckBox5->setVisible(b);
    // The offset can be typed only under "Other", the fourth radio; for the first three the field
    // just displays the calculated value.
    DeAxis->setEnabled(b && fPlateBeam[3]->isChecked());
    DeAxisPlate->setEnabled(p && fPlatePile[3]->isChecked());
    // Without plates the beams rest on the pile heads, so the same group and field serve a
    // different pair of parts.
    fPlateBeamGroup->setTitle(p ? QStringLiteral("Plate-Beam Alignment (Vertical)")
                                : QStringLiteral("Beam-Pile Head Alignment (Vertical)"));
    fAxisLabel->setText(p ? QStringLiteral("Beam/Plate") : QStringLiteral("Beam/Pile"));
    ShowAlignmentPictures(p, b);
    // The offset fields are both input and output here: OffsetInput reads the typed numbers first,
    // and the results then replace the text. An offset whose elements are not chosen keeps its
    // last number.
    const TCapOffsets offsets = CapAlignmentOffsets(OffsetInput());
    if (p)
        DeAxisPlate->SetNumber(offsets.PlatePile);
    if (b)
        DeAxis->SetNumber(offsets.PlateBeam);
    if (isVisible())
        FitToContents(*this);
}

void TDlgCapPlate::GeometryClick() {
    const int choice = GeometryChoice();
    // With a grid the centre and dimensions stay in sight but locked, as the centre then follows
    // from the grid tables through GridYBtnClick and GridZBtnClick.
    fCenterGroup->setEnabled(choice == 0);
    fElementsGroup->setVisible(choice == 0);
    fGridGroup->setVisible(choice == 1);
    deCapLChange();
}

void TDlgCapPlate::RadioGroupElemTypeClick(int item) {
    // Item 0 ticks plates, item 1 beams and item 2 both: for item 2 neither comparison fails, so
    // both boxes are set. The boxes emit no clicked signal here, so ShowWindows has to be called
    // directly.
    CheckBox2->setChecked(item != 1);
    CheckBox3->setChecked(item != 0);
    ShowWindows();
}

void TDlgCapPlate::CheckBox2Click() {
    // The box has already changed when its handler runs, so both being clear means that this click
    // removed the last choice; it is put back after the message.
    if (!Plates() && !Beams()) {
        const TMessageOwner owner(this);
        ShowError("At least one option should be checked");
        CheckBox2->setChecked(true);
    }
    ShowWindows();
}

void TDlgCapPlate::CheckBox3Click() {
    if (!Plates() && !Beams()) {
        const TMessageOwner owner(this);
        // The same rule seen from the beam box, which is the one to be ticked again here.
        ShowError("At least one option should be checked");
        CheckBox3->setChecked(true);
    }
    ShowWindows();
}

void TDlgCapPlate::GridYBtnClick() {
    TGridTable& grid = *MainTables().GridCoordinatesY;
    // The table is edited modally, so the centre and count read afterwards are those of the grid
    // as the user left it. They reach the model with UpdateFields on OK.
    grid.ShowModal();
    DeCenterY->SetNumber(GetCenter(grid));
    DeNelemY->SetNumber(GetNumber(grid));
}

void TDlgCapPlate::GridZBtnClick() {
    TGridTable& grid = *MainTables().GridCoordinatesZ;
    grid.ShowModal();
    DeCenterZ->SetNumber(GetCenter(grid));
    DeNelemZ->SetNumber(GetNumber(grid));
}

// ---- Preview and layout ----

TCapGridInput TDlgCapPlate::GridInput() const {
    TCapGridInput in;
    // Unreadable entries go on as 0 to ComputeGridsYZ, which answers with a refusal text, or an
    // empty one when it accepts the grid.
    in.CenterY = CapFieldValue(DeCenterY, 0);
    in.CenterZ = CapFieldValue(DeCenterZ, 0);
    in.CapL = CapFieldValue(DeCapL, 0);
    in.CapW = CapFieldValue(DeCapW, 0);
    in.NelemY = CapFieldInt(DeNelemY, 0);
    in.NelemZ = CapFieldInt(DeNelemZ, 0);
    return in;
}

void TDlgCapPlate::deCapLChange() {
    if (fLoading || !act || !GroupData)
        return;
    const double thickness = CapFieldValue(DeCapD, 0);
    // Done for each kind of geometry, since the middle plane depends on the thickness and not on
    // how the grid is given.
    DeMidX->SetNumber(GetCapBottom() - thickness / 2);
    // The other kinds do not derive the grid from these fields, so the grid tables must not be
    // overwritten.
    if (GeometryChoice() != 0)
        return;
    // A step runs only if the one before it was not refused: grid lines, then the tables, then the
    // mesh. This works on the model itself and not on a copy, which is why fKept is needed to get
    // back. The last line shows the reason of a refusal, or clears the old one after a success.
    std::string refusal = ComputeGridsYZ(GridInput(), CheckBoxMatch->isChecked());
    if (refusal.empty())
        refusal = AutoFEMTables(*GroupData, GetCapBottom() - thickness / 2);
    if (refusal.empty())
        CapModel().AutoFEM();
    fPreview->setText(QString::fromStdString(refusal));
}

void TDlgCapPlate::UpdateFields() {
    // The caller must have made sure that GroupData exists. The present value of the model is the
    // fallback for each number, so an unreadable field leaves it unchanged instead of setting it
    // to 0.
    TGroupData& m = *GroupData;
    m.CapL = CapFieldValue(DeCapL, m.CapL);
    m.CapW = CapFieldValue(DeCapW, m.CapW);
    m.CapD = CapFieldValue(DeCapD, m.CapD);
    m.CenterY = CapFieldValue(DeCenterY, m.CenterY);
    m.CenterZ = CapFieldValue(DeCenterZ, m.CenterZ);
    m.NelemY = CapFieldInt(DeNelemY, m.NelemY);
    m.NelemZ = CapFieldInt(DeNelemZ, m.NelemZ);
    m.CapYoung = CapFieldValue(DeYoungModulus, m.CapYoung);
    m.CapPoisson = CapFieldValue(dePoissonRatio, m.CapPoisson);
    m.NMatch = CheckBoxMatch->isChecked() ? 1 : 0;
    m.CapThin = CheckBoxThin->isChecked() ? 1 : 0;
    m.GNumber = GeometryChoice();
}

TCapTemplate TDlgCapPlate::Record() const {
    TCapTemplate cap;
    cap.NewModel = newmodel;
    // A property number of 0 tells that new properties are defined by the values below; otherwise
    // it is the number chosen from the existing ones.
    cap.PropertyPlateType = propertyplatetype;
    cap.PropertyBeamType = propertybeamtype;
    cap.AddPlates = Plates();
    cap.AddBeams = Beams();
    cap.InternalBeams = CheckBox5->isChecked();
    cap.PlateYoung = CapFieldValue(DeYoungModulus, 0);
    cap.PlatePoisson = CapFieldValue(dePoissonRatio, 0);
    cap.PlateThickness = CapFieldValue(DeCapD, 0);
    cap.ThinPlate = CheckBoxThin->isChecked();
    cap.BeamYoung = CapFieldValue(DeYoungModulus3, 0);
    cap.BeamPoisson = CapFieldValue(DePoissonRatio3, 0);
    cap.CircularBeam = CheckBox1->isChecked();
    cap.BeamWidth = CapFieldValue(DeWidth, 0);
    cap.BeamDepth = CapFieldValue(DeDepth, 0);
    // The offsets are taken as they stand in the fields, where ShowWindows last put them.
    cap.PlateAlignment = CapFieldValue(DeAxisPlate, 0);
    cap.BeamAlignment = CapFieldValue(DeAxis, 0);
    return cap;
}

void TDlgCapPlate::OKButtonClick() {
    if (!GroupData)
        return;
    // Only fields the user can see and edit are asked. A wrong entry in a hidden or disabled one
    // would block OK with nothing on screen to correct.
    for (TDataEdit* field : findChildren<TDataEdit*>())
        if (field->isEnabled() && field->isVisibleTo(this) && !field->CloseQuery())
            return;
    const TMessageOwner owner(this);
    // The grid is calculated again because the dialog may be accepted without an edit, in which
    // case no preview has run. A refusal keeps the dialog open.
    if (GeometryChoice() == 0) {
        const std::string refusal = ComputeGridsYZ(GridInput(), CheckBoxMatch->isChecked());
        if (!refusal.empty()) {
            ShowWarning(refusal);
            return;
        }
    }
    if (!newmodel) {
        propertyplatetype = !vismodel2 && RadioButton8->isChecked() ? ChosenNumber(fPlateList) : 0;
        propertybeamtype = !vismodel3 && RadioButton4->isChecked() ? ChosenNumber(fBeamList) : 0;
        // Building over an existing cap needs consent: Yes goes on, No closes the dialog and
        // restores the kept mesh, Cancel returns to the dialog with the preview in place.
        const TMessageAnswer answer = AskUser(Question, TMessageButtons::YesNoCancel);
        if (answer == TMessageAnswer::Cancel)
            return;
        if (answer == TMessageAnswer::No) {
            LeaveUnbuilt();
            return;
        }
    }
    // Must precede the build, because Record() carries no cap lengths, centre or element counts;
    // these reach the model through UpdateFields alone.
    UpdateFields();
    // Dropping the kept mesh without Restore makes the change final, so nothing later can bring
    // the old mesh back.
    fKept.reset();
    BuildCapFromTemplate(Record());
    accept();
}

void TDlgCapPlate::CancelButtonClick() {
    reject();
}

void TDlgCapPlate::reject() {
    // Qt sends Escape and the close box of the window through reject() as well, so those ways out
    // restore the mesh just as the Cancel button does.
    LeaveUnbuilt();
}

void TDlgCapPlate::LeaveUnbuilt() {
    // Once the kept mesh is gone, a further call just closes the dialog. AutoFEM comes after
    // Restore so that it works on the model as put back and not on the preview.
    if (fKept) {
        fKept->Restore();
        fKept.reset();
        CapModel().AutoFEM();
    }
    // The base version is named on purpose: the overridden reject() calls this method and would
    // recurse without end.
    QDialog::reject();
}

// ---- The one instance and its factory ----

namespace {

// QPointer turns null when the dialog is destroyed, for example along with its parent, and
// DlgCapPlate() then makes a new one instead of using a dangling pointer.
QPointer<TDlgCapPlate> gPlate;

// A window over the one dialog: it shows it and ends with it.
class TCapPlateWindow : public IDialogWindow {
public:
    void SetField(const std::string& name, const TDialogValue& value) override {
        // The values go straight into the shared dialog, so they must be set before ShowModal:
        // FormActivate reads newmodel when the dialog appears. A known name with a value of
        // another type ends in the same exception as an unknown name.
        TDlgCapPlate& d = DlgCapPlate();
        if (name == "newmodel" && std::holds_alternative<bool>(value))
            d.newmodel = std::get<bool>(value);
        else if (name == "act" && std::holds_alternative<bool>(value))
            d.act = std::get<bool>(value);
        else if (name == "propertyplatetype" && std::holds_alternative<int>(value))
            d.propertyplatetype = std::get<int>(value);
        else if (name == "propertybeamtype" && std::holds_alternative<int>(value))
            d.propertybeamtype = std::get<int>(value);
        else
            throw EAssertionFailed("TDlgCapPlate has no field " + name + " of that kind");
    }
    TDialogValue Field(const std::string& name) const override {
        // Reads the shared dialog too, so after ShowModal the caller gets the property numbers
        // that OK stored.
        const TDlgCapPlate& d = DlgCapPlate();
        if (name == "newmodel")
            return d.newmodel;
        if (name == "act")
            return d.act;
        if (name == "propertyplatetype")
            return d.propertyplatetype;
        if (name == "propertybeamtype")
            return d.propertybeamtype;
        throw EAssertionFailed("TDlgCapPlate has no field " + name);
    }
    void ShowModal() override {
        // exec() returns when the dialog is accepted or rejected, so Closed() turns true only
        // after the user has finished.
        DlgCapPlate().exec();
        fClosed = true;
    }
    // Show blocks as well: the caller goes on only after the dialog has ended.
    void Show() override { ShowModal(); }
    bool Closed() const override { return fClosed; }

private:
    bool fClosed = false;
};

} // namespace

TDlgCapPlate& DlgCapPlate() {
    // Made on first use and owned by its Qt parent, if DialogParent() gives one.
    if (!gPlate)
        gPlate = new TDlgCapPlate(DialogParent());
    return *gPlate;
}

void RegisterCapPlateDialog() {
    RegisterDialogFactory("TDlgCapPlate", []() -> std::unique_ptr<IDialogWindow> {
        // Without a model there is nothing to fill the dialog from, so the factory returns no
        // window and its caller has to expect null.
        if (!GroupData)
            return nullptr;
        return std::make_unique<TCapPlateWindow>();
    });
}
