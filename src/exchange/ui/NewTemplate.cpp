#include "exchange/ui/NewTemplate.h"

#include "cap/ui/AlignmentPictures.h"
#include "cap/ui/CapDialogControls.h"
#include "exchange/TemplateChecks.h"
#include "exchange/TemplateFieldTable.h"
#include "exchange/ui/TemplateLayoutIcons.h"
#include "loading/ui/SpinButtons.h"
#include "model/GrpData.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// The plate counts and the beam counts they are copied to.
struct TCountPair {
    const char* Plate;
    const char* Beam;
};
constexpr TCountPair kCountPairs[] = {{"deNelemYdir", "DataEdit2"},
                                      {"deNelemZdir", "DataEdit8"},
                                      {"DataEdit6", "DataEdit9"},
                                      {"DataEdit7", "DataEdit10"}};

// Hidden for the circular layout.
constexpr const char* kZFields[] = {"ReferZ", "DataEdit7", "DataEdit10", "deCapW"};

const char* const kAlignmentCaptions[] = {"Middle", "Top", "Bottom", "Other"};
// The alignment radios in the order shown: Top, Middle, Bottom, Other.
constexpr int kShownAlignments[] = {1, 0, 2, 3};

TCapAlignment AlignmentOf(const std::array<QRadioButton*, 4>& radios) {
    for (int a = 0; a < 4; ++a)
        if (radios[a]->isChecked())
            return static_cast<TCapAlignment>(a);
    return TCapAlignment::Middle;
}

QGroupBox* NewGroup(const char* caption) {
    return new QGroupBox(QString::fromLatin1(caption));
}

// A scroll area as large as what it shows, so that the window takes the size
// of its columns; the window bounds itself to the screen.
class TFitScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return content + QSize(frame, frame);
    }
};

// A column of the window's groups.
std::pair<QWidget*, QVBoxLayout*> NewColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    return {column, layout};
}

int ModelUnits() {
    return GroupData && GroupData->SIUnits() ? 2 : 1;
}

} // namespace

TDlgTemplate::TDlgTemplate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgTemplate"));
    setWindowTitle(QStringLiteral("New from Template"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("TemplateColumns"));
    auto* columns = new QHBoxLayout(content);
    columns->addWidget(CreateLayoutColumn(), 0, Qt::AlignTop);
    columns->addWidget(CreatePropertyColumn(), 0, Qt::AlignTop);
    columns->addWidget(fPlateColumn = CreatePlateColumn(), 0, Qt::AlignTop);
    columns->addWidget(fBeamColumn = CreateBeamColumn(), 0, Qt::AlignTop);
    columns->addStretch();
    fScroll = new TFitScrollArea;
    fScroll->setFrameShape(QFrame::NoFrame);
    fScroll->setWidgetResizable(true);
    fScroll->setWidget(content);

    QPushButton* ok = NewDialogButton("OKButton", QStringLiteral("OK"));
    QPushButton* cancel = NewDialogButton("CancelButton", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &TDlgTemplate::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TDlgTemplate::CancelButtonClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fScroll, 1);
    layout->addLayout(buttons);

    for (const TCountPair& pair : kCountPairs)
        connect(Field(pair.Plate), &TDataEdit::EntryAccepted, this,
                [this, pair] { CopyPlateCount(pair.Plate); });
    for (const char* name : {"DeCapD", "DeWidth", "DeDepth"})
        connect(Field(name), &TDataEdit::EntryAccepted, this, [this] {
            if (act)
                ShowGroups();
        });
}

// ---- Construction ----

TDataEdit* TDlgTemplate::AddField(QGridLayout* grid, const char* name, int spin) {
    const TTemplateFieldDef& def = TemplateFieldDef(name);
    auto* label = new QLabel;
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->SetIntegerOnly(def.IntegerOnly);
    if (!std::isnan(def.Min))
        field->SetMinVal(def.Min);
    if (!std::isnan(def.Max))
        field->SetMaxVal(def.Max);
    field->SetCaption(QString::fromLatin1(def.Caption));
    field->SetUnitsString(QString::fromLatin1(def.Units));
    field->SetEditLabel(label);
    field->setFixedWidth(90);
    field->SetNumber(def.Default);
    fFields.Add(name, field);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (spin > 0) {
        const std::string fieldName = name;
        const TSpinButtons buttons =
            NewSpinButtons(this, ("SpinButton" + std::to_string(spin)).c_str(),
                           [this, fieldName](int delta) { SpinButtonUpDownClick(fieldName, delta > 0); });
        auto* holder = new QWidget;
        buttons.Layout->setContentsMargins(0, 0, 0, 0);
        holder->setLayout(buttons.Layout);
        grid->addWidget(holder, row, 2);
        fSpins[fieldName] = holder;
    }
    return field;
}

void TDlgTemplate::ShowField(const std::string& name, bool shown) {
    TDataEdit* field = Field(name);
    field->setVisible(shown);
    field->EditLabel()->setVisible(shown);
    if (const auto spin = fSpins.find(name); spin != fSpins.end())
        spin->second->setVisible(shown);
}

QWidget* TDlgTemplate::CreateLayoutColumn() {
    auto [column, layout] = NewColumn();

    QGroupBox* layouts = NewGroup("Layout");
    auto* buttons = new QHBoxLayout(layouts);
    const char* names[] = {"SpeedButtonRect2D", "SpeedButtonRect3D", "SpeedButtonCirc3D"};
    const char* hints[] = {"Rectangular Array 2D", "Rectangular Array 3D", "Circular Array 2D"};
    const char* captions[] = {"2D", "3D", "3D"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setToolTip(QString::fromLatin1(hints[i]));
        button->setText(QString::fromLatin1(captions[i]));
        button->setIcon(TemplateLayoutIcon(i));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        connect(button, &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i); });
        buttons->addWidget(button);
        fLayoutButtons[i] = button;
    }
    buttons->addStretch();
    layout->addWidget(layouts);

    QGroupBox* spacing = NewGroup("Space Increment");
    auto* spacingGrid = new QGridLayout(spacing);
    AddField(spacingGrid, "ReferY");
    AddField(spacingGrid, "ReferZ");
    layout->addWidget(spacing);

    layout->addWidget(CreateCountGroup("Number of rows", "TargetY", "TargetZ", 1));

    QGroupBox* centre = NewGroup("Center of Pile Group");
    auto* centreGrid = new QGridLayout(centre);
    for (const char* name : {"CenterX", "CenterY", "CenterZ"})
        AddField(centreGrid, name);
    layout->addWidget(centre);

    QGroupBox* units = NewGroup("Units");
    auto* unitsLayout = new QHBoxLayout(units);
    RadioButtonEnglish = NewCapRadio("RadioButtonEnglish", "English");
    RadioButtonSI = NewCapRadio("RadioButtonSI", "SI");
    RadioButtonEnglish->setChecked(true);
    connect(RadioButtonEnglish, &QRadioButton::clicked, this, [this] { SetUnits(1); });
    connect(RadioButtonSI, &QRadioButton::clicked, this, [this] { SetUnits(2); });
    unitsLayout->addWidget(RadioButtonEnglish);
    unitsLayout->addWidget(RadioButtonSI);
    unitsLayout->addStretch();
    layout->addWidget(units);
    layout->addStretch();
    return column;
}

QGroupBox* TDlgTemplate::CreatePropertyGroup(const TPropertyDef& def, TPropertyChoice& choice) {
    QGroupBox* group = NewGroup(def.Caption);
    choice.Choice = new QWidget;
    auto* choices = new QVBoxLayout(choice.Choice);
    choices->setContentsMargins(0, 0, 0, 0);
    choice.New = NewCapRadio(def.NewName, def.NewCaption);
    choice.Existing = NewCapRadio(def.ExistingName, "Select from existing");
    choice.New->setChecked(true);
    choice.List = new QComboBox;
    choice.List->setObjectName(QString::fromLatin1(def.ListName));
    choices->addWidget(choice.New);
    choices->addWidget(choice.Existing);
    choices->addWidget(choice.List);
    for (QRadioButton* radio : {choice.New, choice.Existing})
        connect(radio, &QRadioButton::clicked, this, &TDlgTemplate::ShowPropertyChoices);
    // The existing property chosen decides the alignment offsets.
    connect(choice.List, &QComboBox::currentIndexChanged, this, &TDlgTemplate::ShowGroups);
    choice.Fields = new QWidget;
    auto* fields = new QGridLayout(choice.Fields);
    fields->setContentsMargins(0, 0, 0, 0);
    for (const char* name : def.Fields)
        if (name)
            AddField(fields, name);
    if (def.BoxName) {
        choice.Box = NewCapCheckBox(def.BoxName, def.BoxCaption);
        fields->addWidget(choice.Box, fields->rowCount(), 0, 1, 2);
    }
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(choice.Choice);
    layout->addWidget(choice.Fields);
    return group;
}

QGroupBox* TDlgTemplate::CreateCountGroup(const char* caption, const char* fieldY,
                                          const char* fieldZ, int spin) {
    QGroupBox* group = NewGroup(caption);
    auto* grid = new QGridLayout(group);
    AddField(grid, fieldY, spin);
    AddField(grid, fieldZ, spin + 1);
    return group;
}

QWidget* TDlgTemplate::CreatePropertyColumn() {
    auto [column, layout] = NewColumn();
    layout->addWidget(CreatePropertyGroup(
        {"Pile Properties", "RadioButtonNew", "Define new pile properties", "RadioButtonExisting",
         "ComboBoxExisting", {"PileLength2", "PileDiam2", "YoungMod2", "DePoissonRatio2"}},
        fPile));

    fCapTypeGroup = NewGroup("Pile Cap Type");
    auto* capType = new QHBoxLayout(fCapTypeGroup);
    RadioButton1 = NewCapRadio("RadioButton1", "Rigid");
    RadioButton2 = NewCapRadio("RadioButton2", "Flexible");
    RadioButton1->setChecked(true);
    for (QRadioButton* radio : {RadioButton1, RadioButton2}) {
        connect(radio, &QRadioButton::clicked, this, &TDlgTemplate::ShowGroups);
        capType->addWidget(radio);
    }
    capType->addStretch();
    layout->addWidget(fCapTypeGroup);

    fCapGroup = NewGroup("Pile-Cap Dimensions");
    auto* cap = new QGridLayout(fCapGroup);
    for (const char* name : {"deCapL", "deCapW", "DECapT"})
        AddField(cap, name);
    layout->addWidget(fCapGroup);

    fElemTypeGroup = NewGroup("Element Type");
    auto* types = new QVBoxLayout(fElemTypeGroup);
    const char* typeCaptions[] = {"Add Plate Elements", "Add Beam Elemns.", "Add Both"};
    for (int i = 0; i < 3; ++i) {
        fElemType[i] =
            NewCapRadio(("RadioGroupElemType" + std::to_string(i)).c_str(), typeCaptions[i]);
        connect(fElemType[i], &QRadioButton::clicked, this, [this, i] { RadioGroupElemTypeClick(i); });
        types->addWidget(fElemType[i]);
    }
    fElemType[0]->setChecked(true);
    // The boxes hold the choice the radio group makes.
    CheckBox2 = NewCapCheckBox("CheckBox2", "Add Plate Elements");
    CheckBox3 = NewCapCheckBox("CheckBox3", "Add Beam Elements");
    CheckBox2->setChecked(true);
    for (QCheckBox* box : {CheckBox2, CheckBox3}) {
        box->setVisible(false);
        types->addWidget(box);
    }
    layout->addWidget(fElemTypeGroup);
    layout->addStretch();
    return column;
}

QGroupBox* TDlgTemplate::CreateAlignmentGroup(const char* caption,
                                              const std::array<const char*, 4>& names,
                                              std::array<QRadioButton*, 4>& radios,
                                              const char* field, QLabel*& label) {
    QGroupBox* group = NewGroup(caption);
    auto* layout = new QVBoxLayout(group);
    for (int a : kShownAlignments) {
        radios[a] = NewCapRadio(names[a], kAlignmentCaptions[a]);
        connect(radios[a], &QRadioButton::clicked, this, &TDlgTemplate::ShowGroups);
        layout->addWidget(radios[a]);
    }
    radios[static_cast<int>(TCapAlignment::Middle)]->setChecked(true);
    label = new QLabel;
    layout->addWidget(label);
    auto* grid = new QGridLayout;
    AddField(grid, field);
    layout->addLayout(grid);
    return group;
}

QWidget* TDlgTemplate::CreatePlateColumn() {
    auto [column, layout] = NewColumn();
    layout->addWidget(
        CreateCountGroup("Plate Elements Between Piles ", "deNelemYdir", "deNelemZdir", 3));
    layout->addWidget(CreateCountGroup("Extra Elements at Ends", "DataEdit6", "DataEdit7", 5));
    layout->addWidget(CreatePropertyGroup(
        {"Plate Material Properties", "RadioButton7", "Define new plate properties", "RadioButton8",
         "ComboBox3", {"DeYoungModulus", "DePoissonRatio", "DeCapD"}, "CheckBox4",
         "Consider the pile-cap as thin plate"},
        fPlate));

    QGroupBox* alignment = CreateAlignmentGroup(
        "Plate-Pile Head Alignment (Vertical)",
        {"RadioButton12", "RadioButton11", "RadioButton13", "RadioButton14"}, fPlateAlignment,
        "DeAxisPlate", fPlateAxisLabel);
    fPlateAxisLabel->setText(QStringLiteral("Plate/Pile"));
    fPictures[0] = std::make_unique<TAlignmentPictureSet>(
        TAlignmentPictureKind::PlatePile, static_cast<QVBoxLayout*>(alignment->layout()));
    layout->addWidget(alignment);
    layout->addStretch();
    return column;
}

QWidget* TDlgTemplate::CreateBeamColumn() {
    auto [column, layout] = NewColumn();
    layout->addWidget(
        CreateCountGroup("Beam Elements Between Piles ", "DataEdit2", "DataEdit8", 7));
    layout->addWidget(CreateCountGroup("Extra Elements at Ends", "DataEdit9", "DataEdit10", 9));
    layout->addWidget(CreatePropertyGroup(
        {"Beam Material Properties", "RadioButton3", "Define new section properties",
         "RadioButton4", "ComboBox1", {"DeYoungModulus3", "DePoissonRatio3", "DeWidth", "DeDepth"},
         "CheckBox1", "Circular Section"},
        fBeam));
    connect(fBeam.Box, &QCheckBox::clicked, this, &TDlgTemplate::ShowGroups);

    CheckBox5 = NewCapCheckBox("CheckBox5", "Generate Internal Beams");
    CheckBox5->setChecked(true);
    layout->addWidget(CheckBox5);

    fBeamAlignmentGroup = CreateAlignmentGroup(
        "Beam-Plate Top Alignment (Vertical)",
        {"RadioButton6", "RadioButton5", "RadioButton9", "RadioButton10"}, fBeamAlignment, "DeAxis",
        fBeamAxisLabel);
    auto* pictures = static_cast<QVBoxLayout*>(fBeamAlignmentGroup->layout());
    fPictures[1] = std::make_unique<TAlignmentPictureSet>(TAlignmentPictureKind::BeamPlate, pictures);
    fPictures[2] = std::make_unique<TAlignmentPictureSet>(TAlignmentPictureKind::BeamPile, pictures);
    layout->addWidget(fBeamAlignmentGroup);
    layout->addStretch();
    return column;
}

TDlgTemplate::~TDlgTemplate() = default;

// ---- Activation ----

void TDlgTemplate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TDlgTemplate::FormActivate() {
    sectiontype = RectangularLayout3D;
    const int units = ModelUnits();
    (units == 2 ? RadioButtonSI : RadioButtonEnglish)->setChecked(true);
    SetUnits(units);
    propertytype = propertyplatetype = propertybeamtype = 0;
    PressOK = false;
    vismodel = vismodel2 = vismodel3 = newmodel;
    setWindowTitle(newmodel ? QStringLiteral("New from Template")
                            : QStringLiteral("Modify Group Layout using Template"));
    if (!newmodel)
        FillLists();
    ShowPropertyChoices();
    SpeedButtonClick(sectiontype);
    act = true;
    FitWindow();
}

void TDlgTemplate::FillLists() {
    if (!GroupData)
        return;
    const TGroupData& m = *GroupData;
    const TMainTables& tables = MainTables();
    const std::vector<int> piles = ExistingPileProperties(*tables.PileType);
    vismodel = piles.empty();
    FillNumberList(fPile.List, piles);
    vismodel2 = m.NPLATEPR == 0;
    FillNumberList(fPlate.List, ExistingPlateProperties(std::max(m.NPLATEPR, 0)));
    const std::vector<int> sections =
        m.NSECTPR == 0 ? std::vector<int>{} : ElasticSectionChoices(*tables.Sections, m.NSECTPR);
    vismodel3 = sections.empty();
    FillNumberList(fBeam.List, sections);
}

// The choice between a new and an existing property shows only when there is
// one to choose; the fields of a new one show while it is to be defined.
void TDlgTemplate::ShowPropertyChoices() {
    const std::pair<bool, TPropertyChoice*> choices[] = {
        {vismodel, &fPile}, {vismodel2, &fPlate}, {vismodel3, &fBeam}};
    for (const auto& [none, c] : choices) {
        c->Choice->setVisible(!none);
        c->List->setVisible(c->Existing->isChecked());
        c->Fields->setVisible(none || !c->Existing->isChecked());
    }
    ShowGroups();
}

// ---- Layout, units and the groups shown ----

bool TDlgTemplate::Plates() const {
    return CheckBox2->isChecked();
}

bool TDlgTemplate::Beams() const {
    return CheckBox3->isChecked();
}

TTemplateChoices TDlgTemplate::Choices() const {
    TTemplateChoices c;
    c.SectionType = sectiontype;
    c.Flexible = RadioButton2->isChecked();
    c.Plates = Plates();
    c.Beams = Beams();
    c.PlateOther = fPlateAlignment[static_cast<int>(TCapAlignment::Other)]->isChecked();
    c.BeamOther = fBeamAlignment[static_cast<int>(TCapAlignment::Other)]->isChecked();
    c.CircularBeam = fBeam.Box->isChecked();
    return c;
}

void TDlgTemplate::SpeedButtonClick(int layout) {
    sectiontype = layout;
    fLayoutButtons[static_cast<std::size_t>(layout)]->setChecked(true);
    ShowPanels();
    ShowGroups();
}

void TDlgTemplate::ShowPanels() {
    const TTemplateCaptions t = TemplateCaptions(Choices());
    auto caption = [this](const char* field, const char* text) {
        Field(field)->SetCaption(QString::fromLatin1(text));
    };
    caption("ReferY", t.SpacingY);
    caption("TargetY", t.RowsY);
    caption("TargetZ", t.RowsZ);
    for (const char* field : {"deNelemYdir", "DataEdit6", "DataEdit2", "DataEdit9"})
        caption(field, t.ElementsY);
    for (const char* field : {"deNelemZdir", "DataEdit7", "DataEdit8", "DataEdit10"})
        caption(field, t.ElementsZ);
    caption("deCapL", t.CapLength);
}

TCapOffsetInput TDlgTemplate::OffsetInput() const {
    const int units = TemplateUnits(defunits);
    TCapOffsetInput in;
    in.Plates = Plates();
    in.Beams = Beams();
    in.SIUnits = units == 2;
    in.Thickness = Value("DeCapD");
    in.BeamDepth = Value("DeDepth");
    in.BeamWidth = Value("DeWidth");
    in.CircularBeam = fBeam.Box->isChecked();
    // The existing properties are in the model's units.
    const TMainTables& tables = MainTables();
    if (!vismodel2 && fPlate.Existing->isChecked())
        in.Thickness = ConvertTemplateValue(
            PlatePropertyThickness(*tables.PlateSectionProps, ChosenNumber(fPlate.List)),
            TTemplateQuantity::LengthL2, ModelUnits(), units);
    if (!vismodel3 && fBeam.Existing->isChecked()) {
        in.CircularBeam = false;
        in.BeamDepth =
            ConvertTemplateValue(SectionHeight(*tables.Sections, ChosenNumber(fBeam.List)),
                                 TTemplateQuantity::LengthL1, ModelUnits(), units);
    }
    in.PlatePile = AlignmentOf(fPlateAlignment);
    in.PlateBeam = AlignmentOf(fBeamAlignment);
    in.TypedPlatePile = Value("DeAxisPlate");
    in.TypedPlateBeam = Value("DeAxis");
    return in;
}

void TDlgTemplate::ShowAlignmentPictures(const TTemplatePanels& p) {
    fPictures[0]->Show(p.PlatePilePicture, AlignmentOf(fPlateAlignment));
    fPictures[1]->Show(p.BeamPlatePicture, AlignmentOf(fBeamAlignment));
    fPictures[2]->Show(p.BeamPilePicture, AlignmentOf(fBeamAlignment));
}

void TDlgTemplate::ShowGroups() {
    const TTemplateChoices c = Choices();
    const TTemplatePanels p = TemplatePanels(c);
    const TTemplateCaptions t = TemplateCaptions(c);
    for (const char* name : kZFields)
        ShowField(name, p.ZFields);
    ShowField("CenterZ", p.CenterZ);
    fCapTypeGroup->setVisible(p.CapType);
    fCapGroup->setVisible(p.CapDimensions);
    fElemTypeGroup->setVisible(p.ElementType);
    fPlateColumn->setVisible(p.PlateGroups);
    fBeamColumn->setVisible(p.BeamGroups);
    CheckBox5->setVisible(p.InternalBeams);
    Field("DeAxisPlate")->setEnabled(p.PlateAxisEditable);
    Field("DeAxis")->setEnabled(p.BeamAxisEditable);
    ShowField("DeDepth", p.BeamDepth);
    Field("DeWidth")->SetCaption(QString::fromLatin1(t.BeamWidth));
    fBeamAlignmentGroup->setTitle(QString::fromLatin1(t.BeamAlignment));
    fBeamAxisLabel->setText(QString::fromLatin1(t.BeamAlignmentLabel));
    ShowAlignmentPictures(p);
    if (p.PlateGroups || p.BeamGroups) {
        const TCapOffsets offsets = CapAlignmentOffsets(OffsetInput());
        if (p.PlateGroups)
            SetValue("DeAxisPlate", offsets.PlatePile);
        if (p.BeamGroups)
            SetValue("DeAxis", offsets.PlateBeam);
    }
    if (isVisible())
        FitWindow();
}

void TDlgTemplate::SetUnits(int value) {
    const int from = TemplateUnits(defunits);
    if (from == value)
        return;
    for (const TTemplateFieldDef& def : TemplateFieldDefs()) {
        if (def.Quantity == TTemplateQuantity::Number)
            continue;
        Field(def.Name)->SetUnits(value);
        SetValue(def.Name, ConvertTemplateValue(Value(def.Name), def.Quantity, from, value));
    }
    defunits = value;
    SpeedButtonClick(sectiontype);
}

// ---- Plates, beams and counts ----

void TDlgTemplate::SetPlates(bool on) {
    if (on && !Plates() && Beams())
        for (const TCountPair& pair : kCountPairs)
            SetValue(pair.Plate, Value(pair.Beam));
    CheckBox2->setChecked(on);
}

void TDlgTemplate::SetBeams(bool on) {
    if (on && !Beams() && Plates())
        for (const TCountPair& pair : kCountPairs)
            SetValue(pair.Beam, Value(pair.Plate));
    CheckBox3->setChecked(on);
}

void TDlgTemplate::RadioGroupElemTypeClick(int item) {
    if (item == 1) {
        SetBeams(true);
        SetPlates(false);
    } else {
        SetPlates(true);
        SetBeams(item == 2);
    }
    ShowGroups();
}

void TDlgTemplate::CopyPlateCount(const char* plateField) {
    if (!act || !Plates() || !Beams())
        return;
    for (const TCountPair& pair : kCountPairs)
        if (std::string_view(pair.Plate) == plateField)
            SetValue(pair.Beam, Value(pair.Plate));
}

void TDlgTemplate::SpinButtonUpDownClick(const std::string& field, bool up) {
    SetValue(field, TemplateSpinStep(Value(field), up));
    CopyPlateCount(field.c_str());
}

// ---- Closing ----

void TDlgTemplate::OKButtonClick() {
    const TMessageOwner owner(this);
    for (TDataEdit* field : findChildren<TDataEdit*>())
        if (field->isEnabled() && field->isVisibleTo(this) && !field->CloseQuery())
            return;
    TTemplateCheck check;
    check.NewProperty = newmodel || vismodel || fPile.New->isChecked();
    check.PileLength = Value("PileLength2");
    check.PileDiam = Value("PileDiam2");
    check.Young = Value("YoungMod2");
    check.SectionType = sectiontype;
    check.TargetY = Value("TargetY");
    check.TargetZ = Value("TargetZ");
    check.ReferY = Value("ReferY");
    check.ReferZ = Value("ReferZ");
    check.MaxPiles3D = MainTables().PileGroup3D->MaxRows();
    check.MaxRows2D = MainTables().PileGroup2D->MaxRows();
    if (const auto fault = CheckTemplate(check)) {
        ShowError(fault->Message);
        TDataEdit* field = Field(fault->Field);
        fScroll->ensureWidgetVisible(field);
        field->setFocus();
        return;
    }
    if (!newmodel) {
        if (!vismodel)
            propertytype = fPile.Existing->isChecked() ? fPile.List->currentIndex() + 1 : 0;
        if (!vismodel2)
            propertyplatetype = fPlate.Existing->isChecked() ? fPlate.List->currentIndex() + 1 : 0;
        if (!vismodel3)
            propertybeamtype = fBeam.Existing->isChecked() ? ChosenNumber(fBeam.List) : 0;
        const TMessageAnswer answer = AskUser(Question, TMessageButtons::YesNoCancel);
        if (answer == TMessageAnswer::Cancel)
            return;
        if (answer != TMessageAnswer::Yes) {
            reject();
            return;
        }
    }
    PressOK = true;
    accept();
}

void TDlgTemplate::CancelButtonClick() {
    reject();
}

void TDlgTemplate::reject() {
    PressOK = false;
    QDialog::reject();
}

QAbstractButton* TDlgTemplate::Button(const std::string& name) const {
    return findChild<QAbstractButton*>(QString::fromStdString(name));
}

void TDlgTemplate::FitWindow() {
    // The scroll area learns of the columns shown or hidden only once their
    // layout has settled, and its window of its new size only when told.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    fScroll->updateGeometry();
    FitToContents(*this);
    // Within the available area of the main window's screen; the columns
    // scroll where it is too small.
    QWidget* main = MainWindowOf(parentWidget());
    const QScreen* screen = (main ? main : this)->screen();
    if (screen) {
        const QSize frame = main ? main->frameGeometry().size() - main->size() : QSize();
        const QSize room = screen->availableGeometry().size() - frame;
        if (width() > room.width() || height() > room.height())
            resize(size().boundedTo(room));
    }
    PlaceOverMainWindow(*this);
}
