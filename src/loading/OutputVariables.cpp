/*
 * Keeps a working copy of the output-variable flags for one dialog and moves it to and from a
 * nested flag table. The mode decides through Target which stored row is meant: one case, one
 * combination or one of the two envelope columns. Activate reads that row into fFlags, the setters
 * change only fFlags, and Commit writes it back, so the mode must be the same at both ends. In the
 * defaults mode there is no row, and SetForAll is the way the flags reach the tables. The box
 * table supplies captions, grouping and defaults under the same index as the flags.
 */
#include "loading/OutputVariables.h"

#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

namespace {

using G = TOutputVarGroup;

// Columns 0 and 1 of EnvelopesPrintTable: the cases' and the combinations'
// envelopes (column 2 holds the variables of the results read).
constexpr int kCaseEnvelopes = 0;
constexpr int kCombEnvelopes = 1;

// Finds the nested flag table held in one cell of owner. The result is nullptr when the row is out
// of range, the cell has no table, or that table has no row or fewer than StoredOutputVars
// columns, so callers can address row 0 and every flag column without further checks.
TGridTable* FlagRow(TGridTable& owner, int column, int row) {
    if (row < 0 || row >= owner.RowCount())
        return nullptr;
    TGridTable* flags = owner.GetDataValue(column, row);
    return flags && flags->RowCount() > 0 && flags->ColCount() >= StoredOutputVars ? flags
                                                                                   : nullptr;
}

// A null table is skipped, which lets SetForAll pass the result of FlagRow straight in. Flags lie
// across the columns of row 0.
void WriteFlags(TGridTable* flags, const TOutputVarFlags& values) {
    if (!flags)
        return;
    for (int flag = 0; flag < StoredOutputVars; ++flag)
        flags->SetIntValue(flag, 0, values[flag] ? 1 : 0);
}

} // namespace

// The position in this list is the flag's index and its stored column, so entries can't be
// reordered without changing the meaning of stored rows: 0 to 3 are local displacements, 4 to 7
// global ones, 8 to 22 forces, 23 and 24 ratios. An entry left out would still compile and leave a
// null caption at the end.
const std::array<TOutputVarBox, StoredOutputVars>& OutputVarBoxes() {
    static const std::array<TOutputVarBox, StoredOutputVars> boxes{{
        {"x direction (*)", "x direction (*)", G::LocalDisplacement, true, false},
        {"y direction", "y direction", G::LocalDisplacement, true, true},
        {"z direction", "z direction", G::LocalDisplacement, false, true},
        {"Resultant y-z direction", "Resultant y-z direction", G::LocalDisplacement, false, false},
        {"X direction (*)", "X direction (*)", G::GlobalDisplacement, true, false},
        {"Y direction (*)", "Y direction (*)", G::GlobalDisplacement, true, false},
        {"Z direction (*)", "Z direction (*)", G::GlobalDisplacement, false, false},
        {"Result. Y-Z direction (*)", "Result. Y-Z direction (*)", G::GlobalDisplacement, false,
         false},
        {"Bending Moment z", "Bending Moment", G::Forces, true, true},
        {"Bending Moment y", "Bending Moment y", G::Forces, false, true},
        {"Resultant Moment ", "Resultant Moment ", G::Forces, false, false},
        {"Shear Force y", "Shear Force", G::Forces, true, true},
        {"Shear Force z", "Shear Force z", G::Forces, false, true},
        {"Resultant Shear ", "Resultant Shear ", G::Forces, false, false},
        {"Soil Reaction y", "Soil Reaction", G::Forces, true, true},
        {"Soil Reaction z", "Soil Reaction z", G::Forces, false, true},
        {"Resultant Soil Reaction", "Resultant Soil Reaction", G::Forces, false, false},
        {"Axial Force (*)", "Axial Force (*)", G::Forces, true, false},
        {"Total Stress", "Total Stress", G::Forces, true, true},
        {"Flexural Rigidity z", "Flexural Rigidity", G::Forces, true, true},
        {"Flexural Rigidity y", "Flexural Rigidity y", G::Forces, false, true},
        {"Distributed Load y", "Distributed Load", G::Forces, true, false},
        {"Distributed Load z", "Distributed Load z", G::Forces, false, false},
        {"Bending Moment", "Bending Moment", G::Ratios, true, true},
        {"Shear Force", "Shear Force", G::Ratios, true, true},
    }};
    return boxes;
}

TOutputVariables::TOutputVariables(TMainTables& Tables, const TOutputVarMode& Mode)
    : fTables(Tables), fMode(Mode) {}

// The order of the tests matters. In the envelope mode loadcase and loadcomb only tell the two
// envelopes apart, so that mode is tested before they are taken as row numbers: envelopes with
// loadcomb 1 gives column 1 of row 0, not combination 1. Numbers are 1-based and rows 0-based, so
// case 3 is row 2.
TGridTable* TOutputVariables::Target() const {
    if (fMode.defvalues)
        return nullptr;
    if (fMode.envelopes)
        return FlagRow(*fTables.EnvelopesPrintTable,
                       fMode.loadcomb == 1 ? kCombEnvelopes : kCaseEnvelopes, 0);
    if (fMode.loadcase >= 1)
        return FlagRow(*fTables.LoadCases, CaseCol::OutputVars, fMode.loadcase - 1);
    if (fMode.loadcomb >= 1)
        return FlagRow(*fTables.LoadComb, CombCol::OutputVars, fMode.loadcomb - 1);
    return nullptr;
}

void TOutputVariables::Activate(int K2D3D) {
    fThreeD = K2D3D == 3;
    if (fMode.defvalues) {
        SetDefaults();
        return;
    }
    // Only a stored 1 counts as set; any other number reads as unset. Without a target row the
    // working flags keep their former values.
    if (const TGridTable* flags = Target())
        for (int flag = 0; flag < StoredOutputVars; ++flag)
            fFlags[flag] = flags->GetIntValue(flag, 0) == 1;
}

void TOutputVariables::Commit() {
    TGridTable* flags = Target();
    if (!flags)
        return;
    // The comparison has to come before WriteFlags, which would make both sides equal. It is made
    // on the stored numbers: a stored 2 was read as unset, is compared with 0 and so counts as a
    // change when it is replaced.
    bool changed = false;
    for (int flag = 0; flag < StoredOutputVars; ++flag)
        changed = changed || flags->GetIntValue(flag, 0) != (fFlags[flag] ? 1 : 0);
    WriteFlags(flags, fFlags);
    if (changed)
        MainServices().SetDataChanged(true);
}

// Tests the mode in the same order as Target, so the title names the row that is edited.
std::string TOutputVariables::Caption() const {
    if (fMode.defvalues)
        return "Output Variables Along Piles";
    if (fMode.envelopes)
        return fMode.loadcomb == 1 ? "Output Variables for Envelopes, Load Combinations"
                                   : "Output Variables for Envelopes, Load Cases";
    if (fMode.loadcase >= 1)
        return "Output Variables for Load Case: " + std::to_string(fMode.loadcase) + " (" +
               fMode.casename + ")";
    if (fMode.loadcomb >= 1)
        return "Output Variables for Load Comb.: " + std::to_string(fMode.loadcomb) + " (" +
               fMode.combname + ")";
    return "Output Variables Along Piles";
}

// The ratios ignore In2D and depend on the mode alone. An index outside the list makes at() throw
// std::out_of_range.
bool TOutputVariables::Shown(int flag) const {
    const TOutputVarBox& box = OutputVarBoxes().at(flag);
    if (box.Group == G::Ratios)
        return RatiosShown();
    return fThreeD || box.In2D;
}

// A loadcomb of 1 or more covers both a single combination and the combinations' envelopes, since
// the latter are chosen by loadcomb 1.
bool TOutputVariables::RatiosShown() const {
    return fMode.defvalues || fMode.loadcomb >= 1;
}

void TOutputVariables::SetDefaults() {
    for (int flag = 0; flag < StoredOutputVars; ++flag)
        fFlags[flag] = OutputVarBoxes()[flag].Default;
}

void TOutputVariables::SelectAll() {
    fFlags.fill(true);
}

void TOutputVariables::UnselectAll() {
    fFlags.fill(false);
}

// Goes by the row counts of the tables, not by the model's counts of cases and combinations. Rows
// without a usable flag table are passed over.
void TOutputVariables::SetForAll() {
    for (int row = 0; row < fTables.LoadCases->RowCount(); ++row)
        WriteFlags(FlagRow(*fTables.LoadCases, CaseCol::OutputVars, row), fFlags);
    for (int row = 0; row < fTables.LoadComb->RowCount(); ++row)
        WriteFlags(FlagRow(*fTables.LoadComb, CombCol::OutputVars, row), fFlags);
    for (int column : {kCaseEnvelopes, kCombEnvelopes})
        WriteFlags(FlagRow(*fTables.EnvelopesPrintTable, column, 0), fFlags);
    // Unlike Commit, this marks the model changed without comparing old and new flags.
    MainServices().SetDataChanged(true);
    ShowInformation("Output variables were set.\r");
}
