/*
 * Decides what the template dialog shows, keeps its values in step with the units and checks them
 * on OK. Choices made in the controls are read back by Choices, and ShowGroups turns them into
 * visible groups, captions and alignment offsets; most handlers therefore end in ShowGroups.
 * Showing the dialog runs FormActivate, which resets the results but keeps the numeric values, so
 * newmodel must be set before that. defunits tells the units the numeric values are in, and
 * SetUnits changes both together. OKButtonClick leaves the chosen property numbers and PressOK for
 * the caller.
 */
#include "exchange/ui/NewTemplate.h"

#include "cap/ui/AlignmentPictures.h"
#include "cap/ui/CapDialogControls.h"
#include "exchange/TemplateChecks.h"
#include "exchange/TemplateFieldTable.h"
#include "model/GrpData.h"
#include "platform/Messages.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>
#include <string_view>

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

// The position in the array is the TCapAlignment value, so the radios must be stored in that
// order. With none checked the result is Middle.
TCapAlignment AlignmentOf(const std::array<QRadioButton*, 4>& radios) {
    for (int a = 0; a < 4; ++a)
        if (radios[a]->isChecked())
            return static_cast<TCapAlignment>(a);
    return TCapAlignment::Middle;
}

// Gives 2 for an SI model and 1 otherwise, also when there is no model.
int ModelUnits() {
    return GroupData && GroupData->SIUnits() ? 2 : 1;
}

} // namespace

TDlgTemplate::TDlgTemplate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgTemplate"));
    setWindowTitle(QStringLiteral("New from Template"));
    CreateControls();

    // Field finds these controls only once CreateControls has registered them, so the connections
    // come after it.
    for (const TCountPair& pair : kCountPairs)
        connect(Field(pair.Plate), &TDataEdit::EntryAccepted, this,
                [this, pair] { CopyPlateCount(pair.Plate); });
    for (const char* name : {"DeCapD", "DeWidth", "DeDepth"})
        connect(Field(name), &TDataEdit::EntryAccepted, this, [this] {
            // act is false until the first FormActivate is nearly done, so an entry accepted
            // before that does not refresh groups that are not set up yet.
            if (act)
                ShowGroups();
        });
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
    // Converts the values kept from an earlier showing to the model's units. It returns early when
    // the units already agree, so the layout is refreshed separately below.
    SetUnits(units);
    propertytype = propertyplatetype = propertybeamtype = 0;
    PressOK = false;
    // A new model has no properties to choose from, so all three flags start true. For an existing
    // model FillLists sets them from the tables.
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
    // The maximum keeps a negative plate count from reaching the lookup.
    FillNumberList(fPlate.List, ExistingPlateProperties(std::max(m.NPLATEPR, 0)));
    const std::vector<int> sections =
        m.NSECTPR == 0 ? std::vector<int>{} : ElasticSectionChoices(*tables.Sections, m.NSECTPR);
    vismodel3 = sections.empty();
    FillNumberList(fBeam.List, sections);
}

// The choice between a new and an existing property shows only when there is
// one to choose; the fields of a new one show while it is to be defined.
void TDlgTemplate::ShowPropertyChoices() {
    // A true flag wins over the radio buttons: with nothing to offer, the fields of a new property
    // show even if Existing is still checked from an earlier showing. The list lies inside the
    // Choice widget and disappears with it.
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
    // The button is checked here because the method is also called from code. setChecked does not
    // emit clicked, so this does not call the method again.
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
    // The plate counts and the beam counts share their captions, so both sets are renamed
    // together.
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
    // An existing plate property replaces the typed thickness. Its value is converted from the
    // model's units to the dialog's, for example from 2 to 1 when an SI model is edited with
    // English chosen.
    if (!vismodel2 && fPlate.Existing->isChecked())
        in.Thickness = ConvertTemplateValue(
            PlatePropertyThickness(*tables.PlateSectionProps, ChosenNumber(fPlate.List)),
            TTemplateQuantity::LengthL2, ModelUnits(), units);
    if (!vismodel3 && fBeam.Existing->isChecked()) {
        // The circular box belongs to the definition of a new section, so its state must not carry
        // over to a section picked from the list.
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
    // Beam on plate and beam on pile follow the same radio buttons; the panels tell which picture
    // applies.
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
        // OffsetInput also reads the two axis fields, so both offsets are worked out before either
        // field is overwritten.
        const TCapOffsets offsets = CapAlignmentOffsets(OffsetInput());
        if (p.PlateGroups)
            SetValue("DeAxisPlate", offsets.PlatePile);
        if (p.BeamGroups)
            SetValue("DeAxis", offsets.PlateBeam);
    }
    // While the dialog is hidden the fitting is left to FormActivate, which does it last.
    if (isVisible())
        FitWindow();
}

void TDlgTemplate::SetUnits(int value) {
    const int from = TemplateUnits(defunits);
    if (from == value)
        return;
    for (const TTemplateFieldDef& def : TemplateFieldDefs()) {
        // Plain numbers such as counts have no units and stay as they are.
        if (def.Quantity == TTemplateQuantity::Number)
            continue;
        Field(def.Name)->SetUnits(value);
        SetValue(def.Name, ConvertTemplateValue(Value(def.Name), def.Quantity, from, value));
    }
    // Set after the loop, which converts from the old units, and before the refresh, whose
    // OffsetInput reads defunits to express the offsets in the new units.
    defunits = value;
    SpeedButtonClick(sectiontype);
}

// ---- Plates, beams and counts ----

void TDlgTemplate::SetPlates(bool on) {
    // The counts are copied before the box changes, because the test needs the old state. With
    // beams alone and 4 in DataEdit2, turning plates on puts 4 into deNelemYdir.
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
    // Item 0 means plates, 1 beams and 2 both. The wanted kind is turned on before the other is
    // turned off, so that SetBeams or SetPlates still finds the other kind active and takes over
    // its counts. In the reverse order the counts would not be copied.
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
    // The copy goes from plates to beams, and only while both are in use; a beam count can then be
    // changed alone without altering the plates.
    if (!act || !Plates() || !Beams())
        return;
    for (const TCountPair& pair : kCountPairs)
        if (std::string_view(pair.Plate) == plateField)
            SetValue(pair.Beam, Value(pair.Plate));
}

void TDlgTemplate::SpinButtonUpDownClick(const std::string& field, bool up) {
    SetValue(field, TemplateSpinStep(Value(field), up));
    // A field that is not a plate count matches no pair, so the call does nothing for it.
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
        // The faulty field may lie in a part scrolled away, so it is brought into view before it
        // gets the focus.
        fScroll->ensureWidgetVisible(field);
        field->setFocus();
        return;
    }
    if (!newmodel) {
        // Zero stands for a new property. For piles and plates the number is the list position
        // plus one, so the first entry gives 1; for sections it comes from ChosenNumber. A group
        // with nothing to offer keeps the 0 set by FormActivate.
        if (!vismodel)
            propertytype = fPile.Existing->isChecked() ? fPile.List->currentIndex() + 1 : 0;
        if (!vismodel2)
            propertyplatetype = fPlate.Existing->isChecked() ? fPlate.List->currentIndex() + 1 : 0;
        if (!vismodel3)
            propertybeamtype = fBeam.Existing->isChecked() ? ChosenNumber(fBeam.List) : 0;
        const TMessageAnswer answer = AskUser(Question, TMessageButtons::YesNoCancel);
        // Cancel returns to the open dialog with its entries, No closes it as rejected, and Yes
        // goes on to accept.
        if (answer == TMessageAnswer::Cancel)
            return;
        if (answer != TMessageAnswer::Yes) {
            reject();
            return;
        }
    }
    // Set before accept, so that code reacting to the accepted dialog already finds it true.
    PressOK = true;
    accept();
}

void TDlgTemplate::CancelButtonClick() {
    reject();
}

void TDlgTemplate::reject() {
    // Escape and the window's close button also arrive here through QDialog, so PressOK is false
    // on these ways out as well.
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
        // The main window's frame stands in for this dialog's own. A frame of 16 by 39 on a screen
        // area of 1920 by 1040 leaves 1904 by 1001, and a dialog of 1200 by 1100 is then cut to
        // 1200 by 1001.
        const QSize room = screen->availableGeometry().size() - frame;
        if (width() > room.width() || height() > room.height())
            resize(size().boundedTo(room));
    }
    // Comes last because the placing needs the final size.
    PlaceOverMainWindow(*this);
}
