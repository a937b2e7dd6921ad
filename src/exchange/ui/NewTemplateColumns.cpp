// The controls of the template dialog, in four columns: the layout, the
// pile property and cap, the plates and the beams.
#include "exchange/ui/NewTemplate.h"

#include "cap/ui/AlignmentPictures.h"
#include "cap/ui/CapDialogControls.h"
#include "exchange/TemplateFieldTable.h"
#include "exchange/ui/TemplateLayoutIcons.h"
#include "tables/ui/SpinButtons.h"
#include "platform/ui/DialogButtons.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace {

// Indexed by the TCapAlignment value, like the radio arrays and the name lists passed to
// CreateAlignmentGroup. AlignmentOf casts the position back to the enum, so these orders must stay
// the same; the order on screen is set separately below.
const char* const kAlignmentCaptions[] = {"Middle", "Top", "Bottom", "Other"};
// The alignment radios in the order shown: Top, Middle, Bottom, Other.
constexpr int kShownAlignments[] = {1, 0, 2, 3};

QGroupBox* NewGroup(const char* caption) {
    // Made without a parent: the layout that takes the group in gives it one, and with it an
    // owner.
    return new QGroupBox(QString::fromLatin1(caption));
}

// A scroll area as large as what it shows, so that the window takes the size
// of its columns; the window bounds itself to the screen.
class TFitScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override {
        // The frame counts on both sides, so a frame of 1 around 600 by 400 asks for 602 by 402.
        // QScrollArea's own hint is capped by the font size and would leave wide columns scrolling
        // even on a large screen.
        const int frame = 2 * frameWidth();
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return content + QSize(frame, frame);
    }
};

// A column of the window's groups.
std::pair<QWidget*, QVBoxLayout*> NewColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    // Without margins of its own, a column is spaced by the outer layout alone.
    layout->setContentsMargins(0, 0, 0, 0);
    return {column, layout};
}

} // namespace

void TDlgTemplate::CreateControls() {
    // Builds the columns from left to right and leaves the member pointers set that ShowGroups and
    // Choices use without a null check. It has to finish before either of them runs.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("TemplateColumns"));
    auto* columns = new QHBoxLayout(content);
    columns->addWidget(CreateLayoutColumn(), 0, Qt::AlignTop);
    columns->addWidget(CreatePropertyColumn(), 0, Qt::AlignTop);
    // This column and the next are kept in members because ShowGroups hides them whole. Aligning
    // to the top keeps a short column from being spread over the height of the tallest.
    columns->addWidget(fPlateColumn = CreatePlateColumn(), 0, Qt::AlignTop);
    columns->addWidget(fBeamColumn = CreateBeamColumn(), 0, Qt::AlignTop);
    columns->addStretch();
    fScroll = new TFitScrollArea;
    fScroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow its layout when groups are shown or hidden; otherwise it would keep
    // the size it had at first.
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
    // The buttons lie outside the scroll area, so they stay in reach when the columns scroll. The
    // stretch of 1 gives spare height to the columns.
    layout->addWidget(fScroll, 1);
    layout->addLayout(buttons);
}

TDataEdit* TDlgTemplate::AddField(QGridLayout* grid, const char* name, int spin) {
    // Limits, caption, units and default come from the field table, so the name must have an entry
    // there.
    const TTemplateFieldDef& def = TemplateFieldDef(name);
    auto* label = new QLabel;
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->SetIntegerOnly(def.IntegerOnly);
    // NaN in the table means no limit. It compares unequal even to itself, so it has to be tested
    // with isnan.
    if (!std::isnan(def.Min))
        field->SetMinVal(def.Min);
    if (!std::isnan(def.Max))
        field->SetMaxVal(def.Max);
    field->SetCaption(QString::fromLatin1(def.Caption));
    field->SetUnitsString(QString::fromLatin1(def.Units));
    // Ties the label to the field; ShowField later reaches it through EditLabel.
    field->SetEditLabel(label);
    field->setFixedWidth(90);
    field->SetNumber(def.Default);
    // From here on Value, SetValue and Field find the control by this name, which is also the key
    // of the count pairs and the caption code.
    fFields.Add(name, field);
    // An empty QGridLayout already reports one row, so the first field goes to row 1 and the next
    // to row 2.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (spin > 0) {
        // The click handler outlives this call, so it captures its own copy of the name instead of
        // the pointer. A spin of 3 names the buttons "SpinButton3".
        const std::string fieldName = name;
        const TSpinButtons buttons =
            NewSpinButtons(this, ("SpinButton" + std::to_string(spin)).c_str(),
                           [this, fieldName](int delta) { SpinButtonUpDownClick(fieldName, delta > 0); });
        // A layout cannot be hidden, so the buttons get a holder widget that ShowField can hide in
        // one step.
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
    // Fields added without spin buttons, such as ReferZ, have no entry here, while DataEdit7 has
    // one.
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
    // The index is the layout number itself: 0 for 2-D, 1 for rectangular 3-D and 2 for circular.
    // The names, icons, fLayoutButtons and the argument of SpeedButtonClick all depend on this
    // order.
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setToolTip(QString::fromLatin1(hints[i]));
        button->setText(QString::fromLatin1(captions[i]));
        button->setIcon(TemplateLayoutIcon(i));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        // Checking one button releases the others, also when SpeedButtonClick does it from code.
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

    // A count group takes two consecutive spin numbers. This one uses 1 and 2, and the later
    // groups start at 3, 5, 7 and 9, so the button names do not clash.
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
    // English agrees with the initial defunits; FormActivate then checks the button of the model's
    // units.
    RadioButtonEnglish->setChecked(true);
    // clicked comes from the user and not from setChecked, so FormActivate can check a button
    // without starting a conversion through it.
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
    // New is the start state, in which the fields show and the list does not.
    choice.New->setChecked(true);
    choice.List = new QComboBox;
    choice.List->setObjectName(QString::fromLatin1(def.ListName));
    choices->addWidget(choice.New);
    choices->addWidget(choice.Existing);
    choices->addWidget(choice.List);
    // Either radio changes what shows, so both are connected. Because clicked is not emitted by
    // setChecked, the initial check above cannot reach ShowPropertyChoices while other columns are
    // still unbuilt.
    for (QRadioButton* radio : {choice.New, choice.Existing})
        connect(radio, &QRadioButton::clicked, this, &TDlgTemplate::ShowPropertyChoices);
    // The existing property chosen decides the alignment offsets.
    connect(choice.List, &QComboBox::currentIndexChanged, this, &TDlgTemplate::ShowGroups);
    choice.Fields = new QWidget;
    auto* fields = new QGridLayout(choice.Fields);
    fields->setContentsMargins(0, 0, 0, 0);
    // A shorter list leaves null entries at the end: the plate group names three fields, so its
    // fourth entry is skipped.
    for (const char* name : def.Fields)
        if (name)
            AddField(fields, name);
    // The pile group has no box and its pointer stays null. The beam group must have one, since
    // Choices and OffsetInput read it without a test.
    if (def.BoxName) {
        choice.Box = NewCapCheckBox(def.BoxName, def.BoxCaption);
        // The box goes below the last field and spans the label and field columns.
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
    // The Z field takes the number after the Y field's, so a call with 7 makes SpinButton7 and
    // SpinButton8.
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
    // Rigid is the start state; Choices reads the other button alone, so Flexible is false until
    // that one is chosen.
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
    // The index is the item number RadioGroupElemTypeClick expects: 0 for plates, 1 for beams and
    // 2 for both.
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
        // Hidden from the user, but still found by name through Button.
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
    // The loop runs in screen order while names, captions and radios are indexed by alignment. The
    // first pass has a = 1, so for the plates the topmost button is RadioButton11 with the caption
    // "Top", stored in radios[1].
    for (int a : kShownAlignments) {
        radios[a] = NewCapRadio(names[a], kAlignmentCaptions[a]);
        connect(radios[a], &QRadioButton::clicked, this, &TDlgTemplate::ShowGroups);
        layout->addWidget(radios[a]);
    }
    radios[static_cast<int>(TCapAlignment::Middle)]->setChecked(true);
    // Handed back through the reference, still without text. The plate column fills it in itself,
    // and the beam label gets its text from ShowGroups.
    label = new QLabel;
    layout->addWidget(label);
    auto* grid = new QGridLayout;
    // The offset field has no spin buttons. ShowGroups fills it and decides whether it can be
    // edited.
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
    // The pictures go into the alignment group's own layout. The cast holds because
    // CreateAlignmentGroup gives its group a QVBoxLayout, and it must change if that layout does.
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
    // The caption is the same as in the plate column, but these are separate fields, filled from
    // the plate counts through the count pairs.
    layout->addWidget(CreateCountGroup("Extra Elements at Ends", "DataEdit9", "DataEdit10", 9));
    layout->addWidget(CreatePropertyGroup(
        {"Beam Material Properties", "RadioButton3", "Define new section properties",
         "RadioButton4", "ComboBox1", {"DeYoungModulus3", "DePoissonRatio3", "DeWidth", "DeDepth"},
         "CheckBox1", "Circular Section"},
        fBeam));
    // The box decides CircularBeam in Choices, on which the width caption and the depth field
    // depend, so a click refreshes the groups.
    connect(fBeam.Box, &QCheckBox::clicked, this, &TDlgTemplate::ShowGroups);

    CheckBox5 = NewCapCheckBox("CheckBox5", "Generate Internal Beams");
    CheckBox5->setChecked(true);
    layout->addWidget(CheckBox5);

    // The title given here is a starting text, which ShowGroups replaces with the one for the
    // current choices.
    fBeamAlignmentGroup = CreateAlignmentGroup(
        "Beam-Plate Top Alignment (Vertical)",
        {"RadioButton6", "RadioButton5", "RadioButton9", "RadioButton10"}, fBeamAlignment, "DeAxis",
        fBeamAxisLabel);
    auto* pictures = static_cast<QVBoxLayout*>(fBeamAlignmentGroup->layout());
    // Both picture sets share this layout and the same radio buttons. ShowAlignmentPictures passes
    // each its own panel setting, since the beam may rest on a plate or directly on a pile.
    fPictures[1] = std::make_unique<TAlignmentPictureSet>(TAlignmentPictureKind::BeamPlate, pictures);
    fPictures[2] = std::make_unique<TAlignmentPictureSet>(TAlignmentPictureKind::BeamPile, pictures);
    layout->addWidget(fBeamAlignmentGroup);
    layout->addStretch();
    return column;
}
