/*
 * Holds one cap load, or the equivalent of all the case's loads, as numbers for a window to show
 * and edit. Activate chooses by equivload which of the two fills the shown values. Loading a
 * single load remembers each value both as stored and as shown; assigning compares the edited
 * values with the shown ones to decide which stored numbers may stay. A load must therefore be
 * loaded before it can be assigned.
 */
#include "loads/ConcLoad.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "model/ResultantLoads.h"
#include "tables/EntryValue.h"
#include "tables/MainTables.h"

namespace {

constexpr int kForceFields = 6;

bool IsForce(int field) {
    return field < kForceFields;
}

// In the order Fx, Fy, Mz, Fz, My, Mx the moments fall at 2, 4 and 5.
bool IsMoment(int field) {
    return field == 2 || field == 4 || field == 5;
}

TGridTable* CaseLoads(int casenumber) {
    TGridTable& cases = *MainTables().LoadCases;
    if (casenumber < 1 || casenumber > cases.RowCount())
        return nullptr;
    return cases.GetDataValue(CaseCol::ConcLoads, casenumber - 1);
}

double Adjust(double value) {
    return GroupData ? GroupData->AdjustLoad(value) : value;
}

double ReAdjust(double value) {
    return GroupData ? GroupData->ReAdjustLoad(value) : value;
}

} // namespace

std::string TConLoadEditor::Caption() const {
    if (equivload == 1)
        return "Concentrated Loads on Pile Cap (equivalent at origin)";
    return "Concentrated Loads on Pile Cap (" + std::to_string(loadnumber) + ")";
}

const char* TConLoadEditor::FieldCaption(int field) {
    static const char* const captions[FieldCount] = {
        "Vertical Load, X-Dir.", "Horizontal Load, Fy ", "Moment, Mz ",
        "Horizontal Load, Fz ",  "Moment, My ",          "Torsional Moment, Mx ",
        "Coordinate X",          "Coordinate Y",         "Coordinate Z",
    };
    return field >= 0 && field < FieldCount ? captions[field] : "";
}

int TConLoadEditor::Units() {
    return GroupData && GroupData->SIUnits() ? 2 : 1;
}

std::string TConLoadEditor::UnitsString(int field) {
    if (!IsForce(field))
        return "L2";
    const bool kips = GroupData && GroupData->UseKipsLoad();
    return std::string(kips ? "F1" : "F") + (IsMoment(field) ? "*L" : "");
}

bool TConLoadEditor::FieldEnabled(int field) const {
    if (equivload == 1)
        return false;
    const bool threeDimensionalOnly = field == 3 || field == 4 || field == 5 || field == 8;
    // Without a model group no field is held back as three-dimensional.
    return !(threeDimensionalOnly && GroupData && GroupData->K2D3D == 2);
}

void TConLoadEditor::Activate() {
    if (equivload == 1)
        ShowEquivLoadCaseValues();
    else
        ShowLoadCaseValues();
}

void TConLoadEditor::ShowLoadCaseValues() {
    // Cleared before the lookup, so a load that does not exist shows zeros and not the values of
    // the load before it.
    fShown = {};
    fStored = {};
    const TGridTable* loads = CaseLoads(casenumber);
    fLoaded = loads && loadnumber >= 1 && loadnumber <= loads->RowCount();
    if (!fLoaded)
        return;
    for (int f = 0; f < FieldCount; ++f) {
        fStored[f] = loads->GetFloatValue(ConcLoadCol::Components + f, loadnumber - 1);
        fShown[f] = IsForce(f) ? Adjust(fStored[f]) : fStored[f];
    }
}

void TConLoadEditor::ShowEquivLoadCaseValues() {
    fShown = {};
    // Bars AssignLoadCaseValues until a single load is loaded again, even if equivload is set back
    // to 0 in between.
    fLoaded = false;
    const bool si = GroupData && GroupData->SIUnits();
    double v[kForceFields] = {};
    // Only the six force and moment fields are filled; the point keeps the 0 set above.
    EquivConcLoadCase(*MainTables().LoadCases, si, casenumber, v[0], v[1], v[2], v[3], v[4], v[5],
                      1.0);
    // Every term is proportional to the forces, so the sum may be adjusted.
    for (int f = 0; f < kForceFields; ++f)
        fShown[f] = Adjust(v[f]);
}

void TConLoadEditor::AssignLoadCaseValues(const TValues& shown) {
    if (equivload == 1 || !fLoaded)
        return;
    TGridTable* loads = CaseLoads(casenumber);
    // Checked again because the table may have lost rows since the values were loaded.
    if (!loads || loadnumber > loads->RowCount())
        return;
    bool changed = false;
    for (int f = 0; f < FieldCount; ++f) {
        double stored = fStored[f];
        // Both sides pass through ShownEntryValue, so the test is whether the entry looks
        // different. If it does not, the stored number goes back as it was, and scaling there and
        // back cannot shift it.
        if (ShownEntryValue(shown[f]) != ShownEntryValue(fShown[f]))
            stored = IsForce(f) ? ReAdjust(shown[f]) : shown[f];
        const int col = ConcLoadCol::Components + f;
        // The old value must be read before the next line overwrites it. Once changed is true the
        // comparison is skipped, but the write still happens for each field.
        changed = changed || loads->GetFloatValue(col, loadnumber - 1) != stored;
        loads->SetFloatValue(col, loadnumber - 1, stored);
        // Both copies follow the write, so a second assignment compares with what was just stored.
        fStored[f] = stored;
        fShown[f] = shown[f];
    }
    if (changed)
        MainServices().SetDataChanged(true);
}
