/*
 * Moves one elastic section between its row of the Sections table and a working copy that the user
 * edits. Loading turns stored forces into the shown unit and keeps the stored number beside the
 * shown one. Edits go into the working copy and, with automatic calculation on, can recompute the
 * section properties. Change detection and storing both work from the one cell list that
 * StoredCells builds, so they agree on what would be written. CheckChanged compares with the
 * table, so it has to run before AssignSectionValues overwrites the row.
 */
#include "section/ElasticSection.h"

#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/SectionParams.h"
#include "platform/Numbers.h"
#include "section/ElasticSectionProperties.h"
#include "tables/MainTables.h"

#include <variant>

namespace {

using F = TElasticField;
using TCellValue = std::variant<int, double, std::string>;

// One cell that storing writes.
struct TSectionCell {
    int Column;
    TCellValue Value;
};

TGridTable& Sections() {
    return *MainTables().Sections;
}

bool IsSection(int pos) {
    return pos >= 1 && pos <= Sections().RowCount();
}

double ShownFromStored(const TElasticFieldDef& def, double stored) {
    return def.InKips && GroupData ? GroupData->AdjustLoad(stored) : stored;
}

// The number storing writes for a field: the loaded one while the value is
// the one loaded.
double StoredValue(const TElasticFieldDef& def, const TFieldValue& value) {
    // Converting to the shown unit and back could alter the last digits, and the exact comparison
    // in CellHolds would then report an untouched section as changed.
    if (value.Loaded())
        return *value.Loaded();
    return def.InKips && GroupData ? GroupData->ReAdjustLoad(value.Shown()) : value.Shown();
}

bool CellHolds(int row, const TSectionCell& cell) {
    const TGridTable& sections = Sections();
    if (const int* i = std::get_if<int>(&cell.Value))
        return sections.GetIntValue(cell.Column, row) == *i;
    if (const double* d = std::get_if<double>(&cell.Value))
        return sections.GetFloatValue(cell.Column, row) == *d;
    return sections.GetStringValue(cell.Column, row) == std::get<std::string>(cell.Value);
}

void WriteCell(int row, const TSectionCell& cell) {
    TGridTable& sections = Sections();
    if (const int* i = std::get_if<int>(&cell.Value))
        sections.SetIntValue(cell.Column, row, *i);
    else if (const double* d = std::get_if<double>(&cell.Value))
        sections.SetFloatValue(cell.Column, row, *d);
    else
        sections.SetStringValue(cell.Column, row, std::get<std::string>(cell.Value));
}

// Everything storing writes, in its order: the kind and type, the top fields,
// the flags and steel-shape choice, then the bottom fields of a tapered section.
std::vector<TSectionCell> StoredCells(const TElasticSection& s) {
    namespace C = SectionColumn;
    std::vector<TSectionCell> cells = {{C::Nonlinear, 0}, {C::Type, s.sectiontype}};
    for (const TElasticFieldDef& def : ElasticFields())
        cells.push_back({def.TopColumn, StoredValue(def, s.Side(TSectionSide::Top).At(def.Field))});
    cells.push_back({C::PoissonIndex, s.kodepoisson});
    cells.push_back({C::AISCType, s.AISCitype});
    cells.push_back({C::AISCIndex, s.AISCiname});
    cells.push_back({C::AISCName, s.AISCname});
    cells.push_back({C::RoundShape, s.AISCround ? 1 : 0});
    cells.push_back({C::Rotate, s.AISCrotate});
    cells.push_back({C::Tapered, s.sectiontapered});
    cells.push_back({C::SpecMomentCapacity, s.kodeSMC});
    // A constant section leaves its bottom cells out, so they are neither written nor compared,
    // and editing its bottom values does not count as a change.
    if (s.sectiontapered > 0)
        for (const TElasticFieldDef& def : ElasticFields())
            if (def.BottomColumn >= 0)
                cells.push_back(
                    {def.BottomColumn, StoredValue(def, s.Side(TSectionSide::Bottom).At(def.Field))});
    return cells;
}

} // namespace

bool TElasticSection::ReadSection(int pos) {
    namespace C = SectionColumn;
    if (!IsSection(pos))
        return false;
    const TGridTable& sections = Sections();
    const int row = pos - 1;
    sectiontype = sections.GetIntValue(C::Type, row);
    for (const TElasticFieldDef& def : ElasticFields()) {
        const double top = sections.GetFloatValue(def.TopColumn, row);
        Side(TSectionSide::Top).At(def.Field).Load(ShownFromStored(def, top), top);
        if (def.BottomColumn >= 0) {
            const double bottom = sections.GetFloatValue(def.BottomColumn, row);
            Side(TSectionSide::Bottom).At(def.Field).Load(ShownFromStored(def, bottom), bottom);
        }
    }
    kodepoisson = sections.GetIntValue(C::PoissonIndex, row);
    AISCitype = sections.GetIntValue(C::AISCType, row);
    AISCiname = sections.GetIntValue(C::AISCIndex, row);
    AISCname = sections.GetStringValue(C::AISCName, row);
    AISCround = sections.GetIntValue(C::RoundShape, row) == 1;
    AISCrotate = sections.GetIntValue(C::Rotate, row);
    kodeSMC = sections.GetIntValue(C::SpecMomentCapacity, row);
    // Needs the steel-shape fields read just above; it may correct AISCiname, so the filling comes
    // after it.
    ChooseStoredSteelShape();
    if (sectiontype == 5)
        FillStoredSteelShape(pos);
    // Read after the steel shape is filled in, so the stored value stands whatever the filling did
    // to it.
    sectiontapered = sections.GetIntValue(C::Tapered, row);
    if (AutomaticCalculation() && sectiontype > 0)
        CalculateClick();
    return true;
}

void TElasticSection::EditField(TElasticField field, TSectionSide side, double value) {
    // Entering the value already shown leaves the field's loaded number alone, so storing writes
    // that number back unconverted.
    if (value == Value(field, side))
        return;
    Side(side).Set(field, value);
    if (IsDimensionField(field)) {
        if (AutomaticCalculation() && sectiontype > 0)
            CalculateClick();
    } else if (field == F::ShearModulus) {
        ShearModulusChanged();
    } else if ((field == F::PoissonRatio || field == F::YoungModulus) && kodepoisson == 1) {
        // A modulus that follows from E must follow every change of E.
        ShearModulusFromPoisson(side);
    }
}

void TElasticSection::CalculateClick() {
    // Both sides are computed whatever sectiontapered says, which is why SetTapered can switch the
    // flag without a calculation.
    for (TSectionValues& side : fSides)
        CalculateSectionProperties(sectiontype, SIUnits(), side);
}

void TElasticSection::ShearModulusChanged() {
    if (AutomaticCalculation() && sectiontype > 0)
        CalculateClick();
}

// Calls the free function of the same name, which works on one side's values, and recalculates the
// properties only if the modulus came out different.
void TElasticSection::ShearModulusFromPoisson(TSectionSide side) {
    const double before = Value(F::ShearModulus, side);
    ::ShearModulusFromPoisson(Side(side));
    if (Value(F::ShearModulus, side) != before)
        ShearModulusChanged();
}

void TElasticSection::SetSectionType(int type) {
    if (type == sectiontype)
        return;
    sectiontype = type;
    if (AutomaticCalculation() && sectiontype > 0)
        CalculateClick();
}

void TElasticSection::SetTapered(bool tapered) {
    sectiontapered = tapered ? 1 : 0;
}

void TElasticSection::SetPoisson(bool ticked) {
    kodepoisson = ticked ? 1 : 0;
    // Unticking keeps both moduli as they are; they just stop following E and Poisson's ratio.
    if (!ticked)
        return;
    ShearModulusFromPoisson(TSectionSide::Top);
    ShearModulusFromPoisson(TSectionSide::Bottom);
}

bool TElasticSection::AutomaticCalculation() const {
    return GroupData && GroupData->KSECT == 1;
}

void TElasticSection::SetAutomaticCalculation(bool ticked) {
    if (!GroupData)
        return;
    const int ksect = ticked ? 1 : 0;
    // Guarded so that setting the box to its present state does not mark the model changed.
    if (GroupData->KSECT != ksect) {
        GroupData->KSECT = ksect;
        MainServices().SetDataChanged(true);
    }
    if (ticked)
        CalculateClick();
}

void TElasticSection::CopyTopToBottom() {
    const TSectionValues& top = Side(TSectionSide::Top);
    TSectionValues& bottom = Side(TSectionSide::Bottom);
    for (const TElasticFieldDef& def : ElasticFields())
        if (def.BottomColumn >= 0)
            bottom.At(def.Field) = top.At(def.Field);
    // The shear modulus follows from the other two elastic values here, so it is derived again
    // from the copied ones.
    if (kodepoisson == 1)
        ShearModulusFromPoisson(TSectionSide::Bottom);
}

void TElasticSection::CopySection(int pos, int source) {
    if (!IsSection(pos) || !IsSection(source) || pos == source)
        return;
    CopySections(pos - 1, source - 1);
    MainServices().SetDataChanged(true);
    // Without reloading, the working copy would keep the old values, and the next
    // AssignSectionValues would write them over the copied row.
    ReadSection(pos);
}

std::optional<TSectionCheckFailure> TElasticSection::CheckValues() const {
    return CheckSectionValues(sectiontype, ThreeDimensional(), Side(TSectionSide::Top));
}

bool TElasticSection::CheckChanged(int pos) const {
    if (!IsSection(pos) || MainServices().DataChanged())
        return false;
    for (const TSectionCell& cell : StoredCells(*this)) {
        // One differing cell is enough to mark the model, so the rest are not compared.
        if (!CellHolds(pos - 1, cell)) {
            MainServices().SetDataChanged(true);
            return true;
        }
    }
    return false;
}

void TElasticSection::AssignSectionValues(int pos) const {
    if (!IsSection(pos))
        return;
    for (const TSectionCell& cell : StoredCells(*this))
        WriteCell(pos - 1, cell);
    // Comes after the cells because it takes only the position and so has to find the new shape in
    // the row. This method does not itself mark the model changed; CheckChanged does that.
    AdjustSectionParams(pos);
}

// Without a model the section counts as three-dimensional, whereas SIUnits and KipsLoad answer
// false; only a K2D3D of 2 means two dimensions.
bool TElasticSection::ThreeDimensional() const {
    return !GroupData || GroupData->K2D3D != 2;
}

bool TElasticSection::SIUnits() const {
    return GroupData && GroupData->SIUnits();
}

bool TElasticSection::KipsLoad() const {
    return GroupData && GroupData->UseKipsLoad();
}
