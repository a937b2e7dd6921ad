/*
 * Loads the single record row of a case into two copies, one as shown and one as stored, and
 * writes an edited record back. In the table each degree of freedom has a kind and two adjacent
 * values, displacement then force; writing keeps the value of the chosen kind and sets the other
 * to 0. Writing relies on both copies to recognise untouched values, so they should come from the
 * same case. The static functions work on a record passed in, or give captions, units and labels
 * by degree of freedom.
 */
#include "loads/DispLoad.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "tables/EntryValue.h"
#include "tables/MainTables.h"

namespace {

using D = TDispLoadEditor;

TGridTable* CaseRecord(int casenumber) {
    TGridTable& cases = *MainTables().LoadCases;
    if (casenumber < 1 || casenumber > cases.RowCount())
        return nullptr;
    return cases.GetDataValue(CaseCol::DispLoads, casenumber - 1);
}

// In the order X, Y, RZ, Z, RY, RX the rotations fall at 2, 4 and 5.
bool IsRotation(int dof) {
    return dof == 2 || dof == 4 || dof == 5;
}

// The pairs are interleaved: degree of freedom 2 has its displacement at Values + 4 and its force
// at Values + 5.
int DisplacementColumn(int dof) {
    return DispLoadCol::Values + 2 * dof;
}

int ForceColumn(int dof) {
    return DispLoadCol::Values + 2 * dof + 1;
}

// A shown value that shows as the loaded one keeps the stored one.
double Kept(double shown, double loaded, double stored, bool force) {
    if (ShownEntryValue(shown) == ShownEntryValue(loaded))
        return stored;
    return force && GroupData ? GroupData->ReAdjustLoad(shown) : shown;
}

} // namespace

std::string TDispLoadEditor::Caption() const {
    return "Specified Displacements/Loads on Pile Cap (" + std::to_string(casenumber) + ")";
}

void TDispLoadEditor::ShowLoadCaseValues() {
    // Both copies are cleared first, so the early return leaves the defaults and not the record of
    // the case shown before.
    fShown = {};
    fStored = {};
    const TGridTable* record = CaseRecord(casenumber);
    if (!record || record->RowCount() == 0)
        return;
    for (int dof = 0; dof < DofCount; ++dof) {
        TDof& stored = fStored.Dofs[dof];
        // Anything other than KindForce is read as a displacement, so later code meets just two
        // kinds.
        stored.Kind = record->GetIntValue(DispLoadCol::Kinds + dof, 0) == DispLoadCol::KindForce
                          ? DispLoadCol::KindForce
                          : DispLoadCol::KindDisplacement;
        stored.Displacement = record->GetFloatValue(DisplacementColumn(dof), 0);
        stored.Force = record->GetFloatValue(ForceColumn(dof), 0);
        // Only the shown copy gets the scaled force; fStored keeps the table's number for Kept to
        // hand back.
        fShown.Dofs[dof] = stored;
        if (GroupData)
            fShown.Dofs[dof].Force = GroupData->AdjustLoad(stored.Force);
    }
    for (int d = 0; d < 3; ++d)
        fStored.Point[d] = fShown.Point[d] = record->GetFloatValue(DispLoadCol::PointX + d, 0);
}

void TDispLoadEditor::AssignLoadCaseValues(const TRecord& shown) {
    TGridTable* record = CaseRecord(casenumber);
    if (!record)
        return;
    // A newly made row counts as a change by itself, even when every value written to it is 0.
    bool changed = record->RowCount() == 0;
    if (changed)
        record->SetRowCount(1);
    // Reads the old value before overwriting it, and gathers the result in changed over all the
    // calls.
    auto store = [&](int col, double value) {
        changed = changed || record->GetFloatValue(col, 0) != value;
        record->SetFloatValue(col, 0, value);
    };
    for (int d = 0; d < 3; ++d)
        store(DispLoadCol::PointX + d, Kept(shown.Point[d], fShown.Point[d], fStored.Point[d], false));
    for (int dof = 0; dof < DofCount; ++dof) {
        const TDof& value = shown.Dofs[dof];
        const TDof& loaded = fShown.Dofs[dof];
        const TDof& stored = fStored.Dofs[dof];
        const bool force = value.Kind == DispLoadCol::KindForce;
        const int kind = force ? DispLoadCol::KindForce : DispLoadCol::KindDisplacement;
        changed = changed || record->GetIntValue(DispLoadCol::Kinds + dof, 0) != kind;
        record->SetIntValue(DispLoadCol::Kinds + dof, 0, kind);
        // Switching degree of freedom 0 from a displacement of 0.5 to a force writes 0 at Values
        // and the force at Values + 1. The 0.5 is gone from the record, so switching back later
        // starts from 0.
        store(DisplacementColumn(dof),
              force ? 0.0 : Kept(value.Displacement, loaded.Displacement, stored.Displacement, false));
        store(ForceColumn(dof), force ? Kept(value.Force, loaded.Force, stored.Force, true) : 0.0);
    }
    if (changed)
        MainServices().SetDataChanged(true);
    // Reloading brings both copies in line with the table, including the values just set to 0, so
    // the next assignment compares with current data.
    ShowLoadCaseValues();
}

// A missing model group counts as three-dimensional, which leaves all degrees of freedom open to
// input.
bool TDispLoadEditor::ThreeDimensional() {
    return !GroupData || GroupData->K2D3D == 3;
}

bool TDispLoadEditor::FieldEnabled(const TRecord& record, int dof, bool force) {
    if (dof < 0 || dof >= DofCount)
        return false;
    if (dof >= FirstThreeDimensionalDof && !ThreeDimensional())
        return false;
    // The kind is compared with the side asked for, so of a pair's two fields at most one takes
    // input.
    return (record.Dofs[dof].Kind == DispLoadCol::KindForce) == force;
}

// Changes only the record passed in; the table is untouched until that record is assigned. A kind
// other than KindForce selects displacements.
void TDispLoadEditor::SelectAll(TRecord& record, int kind) {
    for (TDof& dof : record.Dofs)
        dof.Kind = kind == DispLoadCol::KindForce ? DispLoadCol::KindForce
                                                  : DispLoadCol::KindDisplacement;
}

namespace {

// The bound comes from the array's own length. An index outside it gives an empty string and not
// null, so FigureLabel can append the result without a test.
template <size_t N> const char* Item(const char* const (&items)[N], int dof) {
    return dof >= 0 && dof < static_cast<int>(N) ? items[dof] : "";
}

} // namespace

const char* TDispLoadEditor::DisplacementCaption(int dof) {
    static const char* const captions[] = {
        "Vert. Displacement, X-Dir", "Hor. Displacement, Uy", "Rotation, Rz",
        "Hor. Displacement, Uz",     "Rotation, Ry ",         "Rotation, Rx",
    };
    return Item(captions, dof);
}

const char* TDispLoadEditor::ForceCaption(int dof) {
    static const char* const captions[] = {
        "Vertical Load, X-Dir.", "Horizontal Load, Fy ", "Moment, Mz ",
        "Horizontal Load, Fz ",  "Moment, My ",          "Torsional Moment, Mx ",
    };
    return Item(captions, dof);
}

const char* TDispLoadEditor::DisplacementOption(int dof) {
    static const char* const captions[] = {"Displ. X", "Displ. Y", "Rot. Z",
                                           "Displ. Z", "Rot. Y",   "Rot. X"};
    return Item(captions, dof);
}

const char* TDispLoadEditor::ForceOption(int dof) {
    static const char* const captions[] = {"Force X",  "Force Y",  "Moment Z",
                                           "Force Z",  "Moment Y", "Moment X"};
    return Item(captions, dof);
}

int TDispLoadEditor::Units() {
    return GroupData && GroupData->SIUnits() ? 2 : 1;
}

std::string TDispLoadEditor::DisplacementUnits(int dof) {
    return IsRotation(dof) ? "rad" : "L";
}

std::string TDispLoadEditor::ForceUnits(int dof) {
    // SI is ruled out first, so "F1" appears only in an English model that loads in kips.
    const bool kips = GroupData && !GroupData->SIUnits() && GroupData->UseKipsLoad();
    return std::string(kips ? "F1" : "F") + (IsRotation(dof) ? "*L" : "");
}

std::string TDispLoadEditor::FigureLabel(int dof, int kind) {
    // The rotations run z, y, x, unlike the translations: 3 with a displacement gives "Uz(+)", and
    // 4 with a force gives "My(+)".
    static const char* const axes[] = {"x", "y", "z", "z", "y", "x"};
    const char* axis = Item(axes, dof);
    const bool force = kind == DispLoadCol::KindForce;
    const char* quantity = IsRotation(dof) ? (force ? "M" : "R") : (force ? "F" : "U");
    return std::string(quantity) + axis + "(+)";
}
