// The steel shapes of the elastic section editor's working copy: the lists
// of "Select AISC Section", the stored choice and the fields a shape fills.
#include "section/ElasticSection.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "section/ElasticSectionSteelShape.h"
#include "section/SteelShapeFields.h"
#include "section/SteelShapeLists.h"

namespace {

constexpr int kSteelShape = 5; // the section type of a steel shape

} // namespace

// Whether or not the reading succeeds, the lists are rebuilt and their first entries selected.
// This touches neither the stored choice (AISCitype, AISCiname, AISCname) nor the section's
// fields.
bool TElasticSection::ReadAISCProperties(const std::string& fileName) {
    bool read = true;
    try {
        fShapes.ReadAISCProperties(fileName);
        fShapesRead = true;
    } catch (const ESteelShapeDatabaseError& error) {
        ShowError(error.Message());
        read = false;
    }
    TypeItem = 0;
    UpdateNameComboBox();
    NameItem = NameItems.empty() ? -1 : 0;
    return read;
}

// The kind depends on AISCround, which SetSteelShapeFields updates when a shape is filled in.
int TElasticSection::AISCTyped(int itype, int iname) const {
    return ::SteelShapeKind(fShapes, itype, iname, AISCround);
}

int TElasticSection::ChosenSteelFamily() const {
    return SteelShapeTypeFamily(TypeItem);
}

// Leaves no name selected, because an old position means nothing in the new list; a caller that
// wants a selection sets NameItem afterwards.
void TElasticSection::UpdateNameComboBox() {
    NameItems = SteelShapeNames(fShapes, TypeItem);
    NameItem = -1;
}

// The type must be set before the names are listed, and the names before NameItem, since listing
// them clears it. A shape that is found has its stored index brought into line with the list;
// otherwise the stored index and name stay as they were.
void TElasticSection::ChooseStoredSteelShape() {
    TypeItem = SteelShapeTypeItem(AISCitype);
    UpdateNameComboBox();
    NameItem = StoredSteelShapePosition(fShapes, ChosenSteelFamily(), AISCiname, AISCname);
    if (NameItem >= 0)
        AISCiname = NameItem;
}

// Relies on NameItem as ChooseStoredSteelShape leaves it, negative meaning not found. It fills the
// fields through SetSteelShapeFields and not FillPropAISC, so no recalculation follows.
void TElasticSection::FillStoredSteelShape(int pos) {
    if (NameItem >= 0) {
        SetSteelShapeFields(ChosenSteelFamily(), NameItem);
        return;
    }
    // Without a database the reading has said so already.
    if (!fShapesRead)
        return;
    const std::string shape = AISCname.empty() ? std::string() : " \"" + AISCname + "\"";
    ShowWarning("The steel shape" + shape + " of Section " + IntToText(pos) +
                " is not in the steel-shape database\rThe section keeps its stored dimensions "
                "and properties; please choose a shape of the database");
}

// False means that nothing was changed: a missing row returns early, and SetSteelShapeValues
// raises EConvertError before it writes a field. AISCround is updated only after the values are
// in.
bool TElasticSection::SetSteelShapeFields(int itype, int iname) {
    const int row = fShapes.Row(itype, iname);
    if (row < 0)
        return false;
    const TSteelShapeDatabase::TRecord& R = fShapes.AISCproperties()[row];
    try {
        SetSteelShapeValues(R, itype, AISCrotate == 1, SIUnits(), Side(TSectionSide::Top));
    } catch (const EConvertError& error) {
        ShowError("The steel shape \"" + R[ShapeField::Name] +
                  "\" has a value that is not a number: " + error.Message() +
                  "\rPlease check the steel-shape database");
        return false;
    }
    AISCround = IsRoundSteelShape(itype, R);
    return true;
}

bool TElasticSection::FillPropAISC(int itype, int iname) {
    if (!SetSteelShapeFields(itype, iname))
        return false;
    // Runs after the shape's values are in place, because the calculation builds the polar inertia
    // and GJ on them.
    if (AutomaticCalculation() && sectiontype > 0)
        CalculateClick();
    return true;
}

// The type and the taper are set before the fill, so that an automatic calculation already sees an
// untapered steel shape.
void TElasticSection::SpeedButtonAISCClick() {
    sectiontype = kSteelShape;
    sectiontapered = 0;
    FillPropAISC(ChosenSteelFamily(), NameItem);
}

void TElasticSection::TypeComboBoxChange(int item) {
    if (SteelShapeTypeFamily(item) < 0)
        return;
    TypeItem = item;
    UpdateNameComboBox();
    // A family without names leaves the stored choice alone, although the lists already show the
    // new type.
    if (NameItems.empty())
        return;
    // The family is stored, not the position in the type list; ChooseStoredSteelShape converts it
    // back.
    AISCitype = ChosenSteelFamily();
    NameComboBoxChange(0);
}

void TElasticSection::NameComboBoxChange(int item) {
    if (item < 0 || item >= static_cast<int>(NameItems.size()))
        return;
    NameItem = item;
    AISCiname = item;
    AISCname = NameItems[item];
    FillPropAISC(ChosenSteelFamily(), NameItem);
}

// Rotation is dropped in a three-dimensional model. Choosing the same name again refills the
// fields, which is what exchanges the width, depth and inertias.
void TElasticSection::CheckBox2Click(bool ticked) {
    AISCrotate = ticked && !ThreeDimensional() ? 1 : 0;
    if (NameItem < 0 || NameItem >= static_cast<int>(NameItems.size()))
        return;
    NameComboBoxChange(NameItem);
}
