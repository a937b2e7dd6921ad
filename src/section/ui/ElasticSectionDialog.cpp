/*
 * Builds and runs the window that edits one elastic section, with fields for the top and bottom
 * end of the member. The editing rules live in fSection: a handler passes the user's action to it,
 * then refreshes the controls from it through the Show methods. FormActivate loads the section
 * when the window is activated, and StoreSection hands it back on deactivation or closing. The
 * flag fShowing marks text written by the program, so that FieldChanged does not take it for
 * typing. ShowPanels decides what is visible and must run after a change of shape, taper or steel
 * choice.
 */
#include "section/ui/ElasticSectionDialog.h"

#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "section/SteelShapeLists.h"
#include "section/ui/SectionDrawingPainter.h"
#include "section/ui/SectionPictures.h"
#include "tables/Evaluate.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using F = TElasticField;
using S = TSectionSide;

constexpr int kFieldWidth = 100;
// Poisson's ratio must stay above -1: the shear modulus E / 2 / (1 + nu)
// would be infinite or negative.
constexpr double kLowestPoissonRatio = -0.99999999;

// The shape buttons of types 0 to 5 and their hints.
struct TSpeedButtonDef {
    const char* Name;
    const char* Hint;
};
// The position in this array is the section type, the button's id in the group and its index in
// fSpeedButtons, so entries cannot be reordered. Entry 5, for example, is the button that leads to
// SpeedButtonAISCClick.
constexpr std::array<TSpeedButtonDef, 6> kSpeedButtons = {{
    {"SpeedButtonGen", "General Section"},
    {"SpeedButtonRound", "Pipe Circular Section"},
    {"SpeedButtonRect", "Pipe Rectangular Section"},
    {"SpeedButtonI1", "I Section"},
    {"SpeedButtonI2", "I Section"},
    {"SpeedButtonAISC", "AISC Section"},
}};

// Gives the second index of fFields, so the enumerator values of Top and Bottom must stay valid
// positions there.
int SideIndex(S side) {
    return static_cast<int>(side);
}

// The box has no parent yet. The layout it is added to gives it one, and the group's layout then
// owns its place.
QCheckBox* NewCheckBox(const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption));
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A control across the label and field columns below a group's fields.
void AddFullRow(QGroupBox& group, QWidget* control) {
    // The cast relies on a group made by CreateFieldGroup, which installs a grid; a group with
    // another layout must not be passed.
    auto* grid = static_cast<QGridLayout*>(group.layout());
    // rowCount() is the first free row. The material group has its headings in row 0 and three
    // fields in rows 1 to 3, so its check box goes to row 4. A second control added later lands
    // one row lower.
    grid->addWidget(control, grid->rowCount(), 0, 1, 3);
}

} // namespace

Tdlgsections::Tdlgsections(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

void Tdlgsections::FormCreate() {
    setObjectName(QStringLiteral("dlgsections"));
    // Qt deletes the window after an accepted close, so an opener must drop its pointer when
    // Closed is emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    active = false;

    auto* columns = new QHBoxLayout;
    columns->addLayout(CreateLeftColumn());
    columns->addLayout(CreateMiddleColumn());
    columns->addLayout(CreateRightColumn());
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    fTaperNote = new QLabel(
        QStringLiteral("Note: For all the properties, a linear interpolation with depth will be "
                       "used  to compute values between top and bottom of section."));
    fTaperNote->setObjectName(QStringLiteral("TaperNote"));
    outer->addWidget(fTaperNote);

    // A click on a dimension in the picture moves the focus to the field of that dimension.
    connect(fPicture, &TSectionPicture::HotspotClicked, this,
            [this](F field) { Field(field)->setFocus(Qt::OtherFocusReason); });
    // Connected after the controls have been created, because FormActivate writes to nearly all
    // parts of the window.
    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &Tdlgsections::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &Tdlgsections::FormDeactivate);
}

// The shape buttons, the pictures and the drawing, the copy source.
QVBoxLayout* Tdlgsections::CreateLeftColumn() {
    auto* column = new QVBoxLayout;
    column->addWidget(CreateShapeButtons());
    PageControl1 = new QTabWidget;
    fPicture = new TSectionPicture;
    PageControl1->addTab(fPicture, QStringLiteral("Section Specifications"));
    PaintBox1 = new TPaintBox;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFixedSize(300, 400);
    PaintBox1->SetOnPaint([this](QPainter& canvas) { PaintBox1Paint(canvas); });
    auto* drawPage = new QWidget;
    auto* drawLayout = new QVBoxLayout(drawPage);
    drawLayout->addWidget(PaintBox1, 0, Qt::AlignCenter);
    PageControl1->addTab(drawPage, QStringLiteral("Section Draw"));
    column->addWidget(PageControl1);
    column->addWidget(CreateCopyGroup());
    column->addStretch();
    return column;
}

// Constant or tapered (or the steel shape), the dimensions and the materials.
QVBoxLayout* Tdlgsections::CreateMiddleColumn() {
    auto* column = new QVBoxLayout;
    column->addWidget(CreateTaperGroup());
    column->addWidget(CreateSteelGroup());
    column->addWidget(
        CreateFieldGroup(QStringLiteral("Section Dimensions"),
                         {F::EqDiameter, F::VoidDiameter, F::WidthEdit, F::Depth, F::VoidWidth,
                          F::VoidDepth, F::FlangeThickness, F::WebThickness, F::Thickness}));
    QGroupBox* material = CreateFieldGroup(QStringLiteral("Material Properties"),
                                           {F::YoungModulus, F::ShearModulus, F::PoissonRatio});
    CheckBox4 = NewCheckBox("CheckBox4", "Poisson's Ratio");
    // The check boxes and radio buttons are connected to clicked, which setChecked does not emit.
    // The Show methods can therefore set them from fSection without starting these handlers.
    connect(CheckBox4, &QCheckBox::clicked, this, &Tdlgsections::CheckBox4Click);
    AddFullRow(*material, CheckBox4);
    column->addWidget(material);
    column->addStretch();
    return column;
}

// The properties, the capacities, the tapered section's commands and "Close".
QVBoxLayout* Tdlgsections::CreateRightColumn() {
    auto* column = new QVBoxLayout;
    QGroupBox* properties =
        CreateFieldGroup(QStringLiteral("Section Properties"),
                         {F::Area, F::Perimeter, F::Inertiazz, F::Inertiayy, F::Polarxx, F::GJ});
    CalculateButton =
        NewDialogButton("CalculateButton", QStringLiteral("Calculate Section Properties"));
    connect(CalculateButton, &QPushButton::clicked, this, &Tdlgsections::CalculateClick);
    AddFullRow(*properties, CalculateButton);
    CheckBox1 = NewCheckBox("CheckBox1", "Calculate Section Properties Automatically");
    connect(CheckBox1, &QCheckBox::clicked, this, &Tdlgsections::CheckBox1Click);
    AddFullRow(*properties, CheckBox1);
    column->addWidget(properties);
    QGroupBox* capacities =
        CreateFieldGroup(QStringLiteral("Capacities"), {F::BendingMoment, F::BendingMomentyy,
                                                        F::ShearCapacity, F::ShearCapacityZ});
    CheckBox3 = NewCheckBox("CheckBox3", "Consider Section as Spec. w/ Mom. Capacity");
    connect(CheckBox3, &QCheckBox::clicked, this, &Tdlgsections::CheckBox3Click);
    AddFullRow(*capacities, CheckBox3);
    column->addWidget(capacities);
    column->addWidget(CreateDrawGroup());
    Button1 = NewDialogButton("Button1", QStringLiteral("Copy Top to Bottom"));
    connect(Button1, &QPushButton::clicked, this, &Tdlgsections::Button1Click);
    column->addWidget(Button1, 0, Qt::AlignLeft);
    column->addStretch();
    CloseButton = NewDialogButton("CloseButton", QStringLiteral("Close"));
    connect(CloseButton, &QPushButton::clicked, this, &Tdlgsections::CloseButtonClick);
    column->addWidget(CloseButton, 0, Qt::AlignRight);
    return column;
}

QWidget* Tdlgsections::CreateShapeButtons() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // The group is exclusive by default, so checking one shape button releases the previous one.
    // SetSpeedButtons has to work around this when no button fits.
    fSpeedButtonGroup = new QButtonGroup(this);
    for (int type = 0; type < 6; ++type) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(kSpeedButtons[type].Name));
        button->setToolTip(QString::fromLatin1(kSpeedButtons[type].Hint));
        button->setIcon(SectionTypeIcon(type));
        button->setIconSize(QSize(32, 32));
        button->setCheckable(true);
        fSpeedButtonGroup->addButton(button, type);
        row->addWidget(button);
        fSpeedButtons[type] = button;
    }
    row->addStretch();
    // The steel shape takes its own path because it also resets the taper and needs the shape
    // lists; types 0 to 4 share one handler.
    connect(fSpeedButtonGroup, &QButtonGroup::idClicked, this, [this](int type) {
        if (type == 5)
            SpeedButtonAISCClick();
        else
            SpeedButtonClick(type);
    });
    return box;
}

QGroupBox* Tdlgsections::CreateTaperGroup() {
    fTaperGroup = new QGroupBox(QStringLiteral("Section along Depth"));
    fTaperGroup->setObjectName(QStringLiteral("TaperGroup"));
    auto* row = new QHBoxLayout(fTaperGroup);
    RadioButton1 = new QRadioButton(QStringLiteral("Constant"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Tapered"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    row->addWidget(RadioButton1);
    row->addWidget(RadioButton2);
    row->addStretch();
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { TaperedClick(false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { TaperedClick(true); });
    return fTaperGroup;
}

QGroupBox* Tdlgsections::CreateSteelGroup() {
    GroupBox10 = new QGroupBox(QStringLiteral("Select AISC Section"));
    GroupBox10->setObjectName(QStringLiteral("GroupBox10"));
    auto* grid = new QGridLayout(GroupBox10);
    // Typing into a list chooses the first item that begins with the text.
    TypeComboBox = new QComboBox;
    TypeComboBox->setObjectName(QStringLiteral("TypeComboBox"));
    for (const std::string& name : SteelShapeTypeNames())
        TypeComboBox->addItem(ToQString(name));
    NameComboBox = new QComboBox;
    NameComboBox->setObjectName(QStringLiteral("NameComboBox"));
    NameComboBox->setMinimumContentsLength(12);
    NameComboBox->setMaxVisibleItems(20);
    CheckBox2 = NewCheckBox("CheckBox2", "Rotate Section");
    grid->addWidget(new QLabel(QStringLiteral("Section Type:")), 0, 0);
    grid->addWidget(TypeComboBox, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Section Name:")), 1, 0);
    grid->addWidget(NameComboBox, 1, 1);
    grid->addWidget(CheckBox2, 2, 0, 1, 2);
    // The signal activated comes from a choice by the user and not from setCurrentIndex, so
    // filling the lists does not run the change handlers.
    connect(TypeComboBox, &QComboBox::activated, this, &Tdlgsections::TypeComboBoxChange);
    connect(NameComboBox, &QComboBox::activated, this, &Tdlgsections::NameComboBoxChange);
    connect(CheckBox2, &QCheckBox::clicked, this, &Tdlgsections::CheckBox2Click);
    // Stays hidden until ShowPanels finds section type 5.
    GroupBox10->hide();
    return GroupBox10;
}

// Builds a grid with captions in column 0, top fields in column 1 and bottom fields in column 2.
// The top heading gets no text here: ShowTapered writes it, and shows or hides the bottom one,
// through the two heading lists. Fields start at row 1, below the headings.
QGroupBox* Tdlgsections::CreateFieldGroup(const QString& title,
                                          std::initializer_list<TElasticField> fields) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    auto* top = new QLabel;
    auto* bottom = new QLabel(QStringLiteral("Bottom"));
    top->setAlignment(Qt::AlignCenter);
    bottom->setAlignment(Qt::AlignCenter);
    grid->addWidget(top, 0, 1);
    grid->addWidget(bottom, 0, 2);
    fTopHeadings.push_back(top);
    fBottomHeadings.push_back(bottom);
    int row = 1;
    for (TElasticField field : fields)
        CreateField(*grid, row++, field);
    return group;
}

// Creates the caption and up to two edits of one field and registers them in fLabels and fFields,
// where Field and the Show methods find them.
void Tdlgsections::CreateField(QGridLayout& grid, int row, TElasticField field) {
    const TElasticFieldDef& def = ElasticFieldDef(field);
    auto* label = new QLabel;
    grid.addWidget(label, row, 0);
    fLabels[static_cast<int>(field)] = label;
    for (S side : {S::Top, S::Bottom}) {
        const char* name = side == S::Top ? def.Name : def.BottomName;
        // A field without a name for a side gets no edit there, and its entry in fFields is not
        // set. Callers test the bottom edit for null, but ShowPanels uses the top edit untested,
        // so each field needs a top name.
        if (!name)
            continue;
        auto* edit = new TDataEdit;
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFixedWidth(kFieldWidth);
        edit->SetCaption(QString::fromLatin1(def.Caption));
        if (field == F::PoissonRatio)
            edit->SetMinVal(kLowestPoissonRatio);
        // One caption serves both edits of the row, and it is linked to the top one.
        if (side == S::Top)
            edit->SetEditLabel(label);
        grid.addWidget(edit, row, side == S::Top ? 1 : 2);
        fFields[static_cast<int>(field)][SideIndex(side)] = edit;
        // textChanged also fires when SetNumber alters the text, which is why ShowFields raises
        // fShowing while it writes.
        connect(edit, &QLineEdit::textChanged, this,
                [this, field, side] { FieldChanged(field, side); });
    }
}

QGroupBox* Tdlgsections::CreateDrawGroup() {
    fDrawGroup = new QGroupBox(QStringLiteral("Draw"));
    auto* row = new QHBoxLayout(fDrawGroup);
    RadioButton3 = new QRadioButton(QStringLiteral("Top"));
    RadioButton4 = new QRadioButton(QStringLiteral("Bottom"));
    RadioButton5 = new QRadioButton(QStringLiteral("Top/Bottom"));
    // With this default neither of the other two buttons is checked, which DrawingInput passes on
    // as TopChosen and BottomChosen both false.
    RadioButton5->setChecked(true);
    for (QRadioButton* button : {RadioButton3, RadioButton4, RadioButton5}) {
        row->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &Tdlgsections::RepaintDrawing);
    }
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    return fDrawGroup;
}

QGroupBox* Tdlgsections::CreateCopyGroup() {
    auto* group = new QGroupBox(QStringLiteral("Copy Section"));
    auto* row = new QHBoxLayout(group);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumContentsLength(16);
    Button3 = NewDialogButton("Button3", QStringLiteral("Copy"));
    // Enabled by ComboBox1Change once a source is chosen.
    Button3->setEnabled(false);
    row->addWidget(ComboBox1, 1);
    row->addWidget(Button3);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tdlgsections::ComboBox1Change);
    connect(Button3, &QPushButton::clicked, this, &Tdlgsections::Button3Click);
    return group;
}

// May return null for a side on which the field has no edit, so test the result unless the field
// is known to have both.
TDataEdit* Tdlgsections::Field(TElasticField field, TSectionSide side) const {
    return fFields[static_cast<int>(field)][SideIndex(side)];
}

// ---- Activation ----

void Tdlgsections::FormActivate() {
    // Reloads the window at each activation. ShowSectionValues has to come before ShowTapered and
    // SetSpeedButtons, since these read the taper and the type from the section just loaded. The
    // values are written under fShowing, so loading does not count as editing although active is
    // already true.
    active = false;
    setWindowTitle(ToQString(ElasticSectionCaption(sectionnumber, sectionname)));
    active = true;
    fSection.ReadAISCProperties();
    ShowUnits();
    ShowSectionValues(sectionnumber);
    ShowTapered();
    SetSpeedButtons();
    FillCopySources();
    CheckBox1->setChecked(fSection.AutomaticCalculation());
    CalculateButton->setEnabled(!CheckBox1->isChecked());
}

void Tdlgsections::ShowUnits() {
    const bool kips = fSection.KipsLoad();
    // The unit code handed to the edits is 2 for SI units and 1 otherwise.
    const int units = fSection.SIUnits() ? 2 : 1;
    for (const TElasticFieldDef& def : ElasticFields()) {
        for (TDataEdit* edit : fFields[static_cast<int>(def.Field)]) {
            if (!edit)
                continue;
            edit->SetUnitsString(QString::fromLatin1(kips ? def.KipsUnitsString : def.UnitsString));
            // Tests the first character: a field whose UnitsString is empty has no dimension to
            // convert and keeps its unit code. The test uses UnitsString even when the kips text
            // is displayed.
            if (*def.UnitsString)
                edit->SetUnits(units);
        }
    }
}

void Tdlgsections::ShowSectionValues(int pos) {
    fSection.ReadSection(pos);
    ShowLoadedSection();
}

// Shows what fSection holds without reading the section again, so that Button3Click can use it
// after a copy as well as ShowSectionValues after a load.
void Tdlgsections::ShowLoadedSection() {
    ShowFields();
    ShowPoisson();
    CheckBox3->setChecked(fSection.kodeSMC == 1);
    ShowSteelShapeChoice();
    RadioButton1->setChecked(fSection.sectiontapered == 0);
    RadioButton2->setChecked(fSection.sectiontapered == 1);
}

// Writes the values of fSection to the edits. The edit passed as typing is skipped, because
// rewriting it would reformat the number and move the cursor while the user is still entering it.
// The rollback restores fShowing on each way out, an exception included.
void Tdlgsections::ShowFields(const TDataEdit* typing) {
    QScopedValueRollback<bool> showing(fShowing, true);
    for (const TElasticFieldDef& def : ElasticFields()) {
        for (S side : {S::Top, S::Bottom}) {
            TDataEdit* edit = Field(def.Field, side);
            if (edit && edit != typing)
                edit->SetNumber(fSection.Value(def.Field, side));
        }
    }
}

// Exactly one of the two quantities is open for input: with kodepoisson 1 Poisson's ratio is
// enabled and the shear modulus locked, otherwise the reverse.
void Tdlgsections::ShowPoisson() {
    const bool poisson = fSection.kodepoisson == 1;
    CheckBox4->setChecked(poisson);
    for (S side : {S::Top, S::Bottom}) {
        Field(F::PoissonRatio, side)->setEnabled(poisson);
        Field(F::ShearModulus, side)->setEnabled(!poisson);
    }
}

// The stored choice in the lists; "Rotate Section" is offered to a steel
// section only.
void Tdlgsections::ShowSteelShapeChoice() {
    ShowSteelShapeLists();
    CheckBox2->setChecked(fSection.AISCrotate == 1);
    CheckBox2->setEnabled(fSection.sectiontype == 5);
}

// The name list is refilled before its index is set, since UpdateNameComboBox clears the choice. A
// NameItem of -1 leaves nothing chosen and lets the placeholder show.
void Tdlgsections::ShowSteelShapeLists() {
    const QSignalBlocker typeBlocker(TypeComboBox);
    TypeComboBox->setCurrentIndex(fSection.TypeItem);
    UpdateNameComboBox();
    NameComboBox->setCurrentIndex(fSection.NameItem);
}

void Tdlgsections::UpdateNameComboBox() {
    const QSignalBlocker blocker(NameComboBox);
    NameComboBox->clear();
    for (const std::string& name : fSection.NameItems)
        NameComboBox->addItem(ToQString(name));
    // Qt selects the first item when it is added to an empty list. Without this reset a section
    // with an unknown shape would appear to have the first name.
    NameComboBox->setCurrentIndex(-1);
    // A stored shape that the database does not hold is shown by its name.
    NameComboBox->setPlaceholderText(ToQString(fSection.AISCname));
}

// Each item carries its section number as data, because its position in the list need not equal
// that number. The signals are blocked during the refill, so ComboBox1Change is called by hand at
// the end to disable "Copy" and forget the previous source.
void Tdlgsections::FillCopySources() {
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->clear();
    for (const TSectionCopySource& source : SectionCopySources(sectionnumber))
        ComboBox1->addItem(ToQString(source.Text), source.Number);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1Change(-1);
}

void Tdlgsections::SetSpeedButtons() {
    const int type = fSection.sectiontype;
    if (type >= 0 && type < 6) {
        fSpeedButtons[type]->setChecked(true);
    } else {
        // An exclusive group refuses to uncheck its checked button. For a type outside 0 to 5, say
        // 7, exclusivity is lifted, the buttons are released and it is set again.
        fSpeedButtonGroup->setExclusive(false);
        for (QToolButton* button : fSpeedButtons)
            button->setChecked(false);
        fSpeedButtonGroup->setExclusive(true);
    }
    ShowPanels();
}

// Derives the visibility of the fields and groups from the type, the taper and whether the model
// is three-dimensional. It changes no values, so it can be repeated freely; callers must update
// fSection first.
void Tdlgsections::ShowPanels() {
    const TSectionLayout layout = fSection.Layout();
    const bool threeDimensional = fSection.ThreeDimensional();
    const bool tapered = fSection.sectiontapered > 0;
    for (const TElasticFieldDef& def : ElasticFields()) {
        const int index = static_cast<int>(def.Field);
        const bool top = ElasticFieldShown(def.Field, S::Top, layout, threeDimensional, tapered);
        fLabels[index]->setVisible(top);
        Field(def.Field, S::Top)->setVisible(top);
        if (TDataEdit* bottom = Field(def.Field, S::Bottom))
            bottom->setVisible(
                ElasticFieldShown(def.Field, S::Bottom, layout, threeDimensional, tapered));
    }
    for (S side : {S::Top, S::Bottom})
        Field(F::EqDiameter, side)->SetCaption(ToQString(DiameterCaption(layout)));
    CheckBox4->setVisible(threeDimensional);
    fPicture->SetPanel(layout.Panel);
    CalculateButton->setVisible(fSection.sectiontype != 0);
    const bool steel = fSection.sectiontype == 5;
    GroupBox10->setVisible(steel);
    fTaperGroup->setVisible(!steel);
    CheckBox2->setVisible(steel && !threeDimensional);
    RepaintDrawing();
    // Runs last because the size needed depends on the controls left visible above.
    FitToContents(*this);
}

// A constant section has one column of values that counts for both ends, hence the heading
// "Top/Bottom"; a tapered one gets separate headings and the commands that deal with two ends.
// ShowPanels follows to show or hide the bottom edits.
void Tdlgsections::ShowTapered() {
    const bool tapered = fSection.sectiontapered > 0;
    for (QLabel* heading : fTopHeadings)
        heading->setText(tapered ? QStringLiteral("Top") : QStringLiteral("Top/Bottom"));
    for (QLabel* heading : fBottomHeadings)
        heading->setVisible(tapered);
    fDrawGroup->setVisible(tapered);
    fTaperNote->setVisible(tapered);
    Button1->setEnabled(tapered);
    ShowPanels();
}

// ---- Deactivation and closing ----

void Tdlgsections::StoreSection() {
    // Stores the values without checking them: closeEvent has run CheckValues beforehand, while
    // FormDeactivate stores them as they stand. With active false, a later text change is kept by
    // FieldChanged as a plain value, without the rules of EditField.
    fSection.CheckChanged(sectionnumber);
    fSection.AssignSectionValues(sectionnumber);
    active = false;
}

void Tdlgsections::FormDeactivate() {
    StoreSection();
}

// Reports the failure found and moves the focus to its field. A false result means that the user
// has already seen the message, so callers show none.
bool Tdlgsections::CheckValues() {
    const auto failure = fSection.CheckValues();
    if (!failure)
        return true;
    ShowError(failure->Message);
    Field(failure->Field)->setFocus(Qt::OtherFocusReason);
    return false;
}

void Tdlgsections::CloseButtonClick() {
    // close() leads to closeEvent, which checks again. Testing here first means that a failing
    // value is reported once and no close is attempted.
    if (CheckValues())
        close();
}

// Closing runs the checks of "Close" however the window is closed.
void Tdlgsections::closeEvent(QCloseEvent* event) {
    // The focused field is asked first. If it refuses its text, the short circuit skips
    // CheckValues, so the section is not checked with a value that was never accepted.
    if (!fActivation->FocusedFieldAccepts() || !CheckValues()) {
        event->ignore();
        return;
    }
    // The section is stored before Closed is emitted, so a receiver finds the values already
    // handed over.
    StoreSection();
    event->accept();
    emit Closed();
}

// Escape calls reject, which in QDialog hides the window without a close event. Passing it to
// close() keeps the checks and the storing. closeEvent must not call the QDialog version in turn,
// as that calls reject again.
void Tdlgsections::reject() {
    close();
}

// ---- The user's actions ----

void Tdlgsections::FieldChanged(TElasticField field, TSectionSide side) {
    // The text was written by ShowFields from fSection; handling it would feed the values back and
    // start another round of edits.
    if (fShowing)
        return;
    TDataEdit* edit = Field(field, side);
    double value = 0;
    try {
        value = edit->Number();
    } catch (const EAssignError&) {
        return; // the field reports it when it is left
    }
    // While the window is not active the value is just kept for its side; the other fields and the
    // drawing stay as they are.
    if (!active) {
        fSection.Side(side).Set(field, value);
        return;
    }
    // EditField can alter other values that follow from this one, so the remaining edits are
    // refreshed while the one being typed in is left alone.
    fSection.EditField(field, side, value);
    ShowFields(edit);
    if (IsDimensionField(field))
        RepaintDrawing();
}

// Needs no reading of the edits: FieldChanged has already passed each valid entry to fSection.
void Tdlgsections::CalculateClick() {
    fSection.CalculateClick();
    ShowFields();
}

void Tdlgsections::CheckBox1Click(bool checked) {
    fSection.SetAutomaticCalculation(checked);
    // The button and automatic calculation exclude each other, as in FormActivate.
    CalculateButton->setEnabled(!checked);
    ShowFields();
}

void Tdlgsections::CheckBox3Click(bool checked) {
    fSection.kodeSMC = checked ? 1 : 0;
}

void Tdlgsections::CheckBox4Click(bool checked) {
    // The mode is changed first, since ShowPoisson reads it back to decide which of the two fields
    // is locked.
    fSection.SetPoisson(checked);
    ShowPoisson();
    ShowFields();
}

void Tdlgsections::SpeedButtonClick(int sectiontype) {
    // Type 5 has its own handler, and other numbers have no button. For the accepted types the new
    // type is set before ShowPanels, which takes the layout from it.
    if (sectiontype < 0 || sectiontype > 4)
        return;
    fSection.SetSectionType(sectiontype);
    ShowPanels();
    ShowFields();
}

void Tdlgsections::TaperedClick(bool tapered) {
    fSection.SetTapered(tapered);
    ShowTapered();
}

void Tdlgsections::Button1Click() {
    fSection.CopyTopToBottom();
    ShowFields();
}

// An index of -1 means no choice and gives a source number of -1, which Button3Click refuses.
void Tdlgsections::ComboBox1Change(int index) {
    const bool chosen = index >= 0;
    Button3->setEnabled(chosen);
    sectionnumbercopy = chosen ? ComboBox1->itemData(index).toInt() : -1;
}

void Tdlgsections::Button3Click() {
    if (sectionnumbercopy < 1)
        return;
    // The section edited comes first and the source second. A copy can change the shape and the
    // taper as well as the numbers, so the buttons, headings and panels are brought up to date
    // too.
    fSection.CopySection(sectionnumber, sectionnumbercopy);
    ShowLoadedSection();
    SetSpeedButtons();
    ShowTapered();
}

void Tdlgsections::SpeedButtonAISCClick() {
    fSection.SpeedButtonAISCClick();
    // A steel shape is shown as constant along the depth, and ShowPanels hides the taper group for
    // it. setChecked does not run TaperedClick, so ShowTapered is called below.
    RadioButton1->setChecked(true);
    CheckBox2->setEnabled(true);
    ShowFields();
    ShowTapered();
}

void Tdlgsections::TypeComboBoxChange(int index) {
    fSection.TypeComboBoxChange(index);
    // The new type brings another set of names, so the name list is rebuilt and not just its
    // selection.
    ShowSteelShapeLists();
    ShowFields();
    ShowPanels();
}

void Tdlgsections::NameComboBoxChange(int index) {
    fSection.NameComboBoxChange(index);
    // The names stay the same here, so the list is not refilled; the placeholder alone has to
    // follow the new name.
    NameComboBox->setPlaceholderText(ToQString(fSection.AISCname));
    ShowFields();
    ShowPanels();
}

void Tdlgsections::CheckBox2Click(bool checked) {
    fSection.CheckBox2Click(checked);
    ShowFields();
    ShowPanels();
}

void Tdlgsections::RepaintDrawing() {
    // update() queues a paint event and does not paint at once. Handlers such as SpeedButtonClick
    // may therefore ask for it before ShowFields has written the new numbers, and several requests
    // in one action merge into one.
    PaintBox1->update();
}

// ---- The tab "Section Draw" ----

void Tdlgsections::PaintBox1Paint(QPainter& canvas) {
    // The background is filled first, so when DrawingInput gives nothing the old drawing
    // disappears and an empty area remains.
    canvas.fillRect(PaintBox1->rect(), palette().color(QPalette::Button));
    if (const std::optional<TSectionDrawInput> input = DrawingInput())
        PaintSectionDrawing(canvas,
                            DrawElasticSection(*input, PaintBox1->width(), PaintBox1->height()));
}

// Collects the input of the drawing: type, taper and steel choice from fSection, dimensions from
// the edits. Both sides are read even for a constant section, so the dimensions named below need
// an edit on each side.
std::optional<TSectionDrawInput> Tdlgsections::DrawingInput() const {
    TSectionDrawInput input;
    input.sectiontype = fSection.sectiontype;
    input.sectiontapered = fSection.sectiontapered;
    input.TopChosen = RadioButton3->isChecked();
    input.BottomChosen = RadioButton4->isChecked();
    // A stored shape that the lists do not offer is not drawn.
    const bool shapeChosen = fSection.ChosenSteelFamily() >= 0 && fSection.NameItem >= 0;
    // A kind of 0 stands for no steel shape chosen; SteelShapeKind is asked only when both the
    // family and the name are found in the lists.
    input.SteelKind = shapeChosen ? fSection.SteelShapeKind() : 0;
    input.AISCrotate = fSection.AISCrotate;
    try {
        for (S side : {S::Top, S::Bottom}) {
            TSectionShape& shape = side == S::Top ? input.Top : input.Bottom;
            shape.EqDiameter = Field(F::EqDiameter, side)->Number();
            shape.VoidDiameter = Field(F::VoidDiameter, side)->Number();
            shape.WidthEdit = Field(F::WidthEdit, side)->Number();
            shape.Depth = Field(F::Depth, side)->Number();
            shape.VoidWidth = Field(F::VoidWidth, side)->Number();
            shape.VoidDepth = Field(F::VoidDepth, side)->Number();
            shape.FlangeThickness = Field(F::FlangeThickness, side)->Number();
            shape.WebThickness = Field(F::WebThickness, side)->Number();
        }
    } catch (const EAssignError&) {
        // One entry that is not a number, such as a half-typed one, cancels the whole drawing
        // until the text is valid again; no message is shown during painting.
        return std::nullopt;
    }
    return input;
}
