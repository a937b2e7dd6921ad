/*
 * Edits the foundation-stiffness data of one load case: Activate reads the case's row into the
 * fields and the factor list, the setters keep dependent options consistent, and Store writes them
 * back. One stored code carries both the method and the number of factors, and the nested table
 * holds the factors followed, for elastic springs, by a block of parameters. Reading and writing
 * must agree on that code and on the order of the block. A case number outside the table makes
 * both Activate and Store do nothing to the table.
 */
#include "loading/FoundStiffEditor.h"

#include "loading/CaseRowStore.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "tables/Misc.h"
#include "tables/Table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The parameter rows of the elastic springs, after the n factors.
enum TParameterRow {
    // Offsets from the end of the factors, not absolute rows: with 10 factors the tolerance is in
    // row 18, counted from 0. Store appends its values in this same order, so a change here needs
    // the same change there.
    LevelRow = 0,
    TargetRow = 1,
    FirstTargetValueRow = 2, // Ux, Uy, Uz, rotation x, y, z
    ToleranceRow = 8,
    IterationsRow = 9,
    AxialForceRow = 10,
    ScaleOnlyRow = 11,
};

int Flag(bool on) {
    return on ? 1 : 0;
}

// A stored whole number (tolerance, iterations, codes) within the int range.
int StoredInt(double value) {
    // The range is tested before the conversion to int; infinite, undefined and too large values
    // become 0.
    return std::isfinite(value) && IsInt32(std::round(value)) ? RoundInt(value) : 0;
}

} // namespace

TFoundStiffEditor::TFoundStiffEditor(TGridTable& LoadCases) : fLoadCases(LoadCases) {}

std::string TFoundStiffEditor::Caption(int loadcase, const std::string& casename) {
    return "Foundation Stiffness Data for Load Case: " + std::to_string(loadcase) + " (" +
           casename + ")";
}

bool TFoundStiffEditor::CaseExists() const {
    return fCase >= 1 && fCase <= fLoadCases.RowCount();
}

void TFoundStiffEditor::Activate(int loadcase) {
    // Kept even when the case does not exist, so that a later Store finds no case and writes
    // nothing.
    fCase = loadcase;
    if (!CaseExists())
        return;
    const int row = fCase - 1;
    const int code = std::max(fLoadCases.GetIntValue(CaseCol::FoundStiffNumber, row), 0);
    // 0 means switched off, 1 to MaxPoints is the number of factors for the nonlinear response,
    // and a larger code is ElasticCodeBase plus the number of factors. A code between the two
    // ranges gives a negative n, and no parameters are read.
    const int n = code <= MaxPoints ? code : code - ElasticCodeBase;
    Method = code > MaxPoints ? TMethod::ElasticSprings : TMethod::NonlinearResponse;
    fSwitch = code > 0;
    // The stored options count only under their parent: no stiffness without the switch, no
    // diagonal option without the stiffness.
    ComputeStiffness = fSwitch && fLoadCases.GetIntValue(CaseCol::ComputeStiff, row) == 1;
    DiagonalOnly = ComputeStiffness && fLoadCases.GetIntValue(CaseCol::DiagonalStiff, row) == 1;
    if (Method == TMethod::ElasticSprings && n >= 0)
        ReadElasticParameters(row, n);
    if (n >= 1 && n <= MaxPoints) {
        Factors.ShowValues(CaseFactors(fLoadCases, row, CaseCol::FoundStiff, n));
    } else {
        // Without a usable number of factors the list opens at full length, filled with zeros.
        Factors.SetPoints(MaxPoints);
        Factors.ZeroValues();
    }
}

void TFoundStiffEditor::ReadElasticParameters(int row, int n) {
    const std::vector<double> rows =
        CaseFactors(fLoadCases, row, CaseCol::FoundStiff, n + ParameterRows);
    const TGridTable* table = fLoadCases.GetDataValue(CaseCol::FoundStiff, row);
    // Tells stored rows from absent ones, as a table may end before the full parameter block; a
    // field whose row is absent keeps its present value.
    const int held = table ? table->RowCount() : 0;
    auto param = [&](int offset) { return rows[static_cast<size_t>(n + offset)]; };
    auto holds = [&](int offset) { return n + offset < held; };
    // Read ahead of the early returns below, because the axial-force option holds with or without
    // a target deflection, while the remaining parameters are read only with one.
    if (holds(AxialForceRow))
        AxialForce = StoredInt(param(AxialForceRow)) == 1;
    if (!holds(LevelRow))
        return;
    TargetDeflection = StoredInt(param(LevelRow)) == 1;
    if (!TargetDeflection)
        return;
    if (holds(TargetRow)) {
        const int target = StoredInt(param(TargetRow));
        // A stored number that names no target is turned into NoTarget, so Target stays usable for
        // picking a target value.
        Target = IntInRange(target, 1, TargetCount) ? target : NoTarget;
    }
    for (int k = 0; k < TargetCount; ++k)
        if (holds(FirstTargetValueRow + k))
            TargetValues[static_cast<size_t>(k)] = param(FirstTargetValueRow + k);
    if (holds(ToleranceRow))
        SetTolerance(StoredInt(param(ToleranceRow)));
    if (holds(IterationsRow))
        SetIterations(StoredInt(param(IterationsRow)));
    if (holds(ScaleOnlyRow))
        ScaleOnlyAssociated = StoredInt(param(ScaleOnlyRow)) == 1;
}

void TFoundStiffEditor::SetSwitch(bool on) {
    fSwitch = on;
    if (on) {
        // The series ends at the last factor in the list; after switching off that factor is 0, so
        // switching on again gives a series ending at 1.
        Factors.GenerateLogarithmic();
        return;
    }
    Factors.ZeroValues();
    // Goes through the setter so that the diagonal option is cleared too.
    SetComputeStiffness(false);
}

void TFoundStiffEditor::SetComputeStiffness(bool on) {
    ComputeStiffness = on;
    if (!on)
        DiagonalOnly = false;
}

void TFoundStiffEditor::SetTolerance(int value) {
    Tolerance = std::clamp(value, MinTolerance, MaxTolerance);
}

void TFoundStiffEditor::SetIterations(int value) {
    Iterations = std::clamp(value, MinIterations, MaxIterations);
}

bool TFoundStiffEditor::TargetValueEnabled(int target) const {
    return TargetGroupEnabled() && Target == target;
}

bool TFoundStiffEditor::FactorsOfDisplacement() const {
    return Method == TMethod::ElasticSprings && TargetDeflection;
}

// A two-dimensional model keeps the two displacements in its plane and the rotation about z.
bool TFoundStiffEditor::TargetShown(int target, int K2D3D) {
    return K2D3D == 3 || target == TargetUx || target == TargetUy || target == TargetRotZ;
}

void TFoundStiffEditor::Store() {
    if (!CaseExists())
        return;
    // Comes before any write: a factor text that is not a number raises here and the stored case
    // stays as it was.
    std::vector<double> rows = Factors.Values();
    const int n = Factors.Points();
    const bool elastic = fSwitch && Method == TMethod::ElasticSprings;
    int code = 0;
    // Ten factors are stored as 10 for the nonlinear response and as ElasticCodeBase + 10 for
    // elastic springs, which is what Activate takes apart.
    if (fSwitch)
        code = elastic ? n + ElasticCodeBase : n;
    if (elastic) {
        rows.push_back(Flag(TargetDeflection));
        rows.push_back(Target);
        // Targets count from 1, so index k belongs to target k + 1. Values typed for targets other
        // than the chosen one are stored as 0.
        for (int k = 0; k < TargetCount; ++k)
            rows.push_back(Target == k + 1 ? TargetValues[static_cast<size_t>(k)] : 0.0);
        rows.push_back(Tolerance);
        rows.push_back(Iterations);
        rows.push_back(Flag(AxialForce));
        rows.push_back(Flag(ScaleOnlyAssociated));
    }
    TCaseRowStore store(fLoadCases, fCase - 1);
    store.SetInt(CaseCol::FoundStiffNumber, code);
    store.SetFactors(CaseCol::FoundStiff, rows);
    store.SetInt(CaseCol::ComputeStiff, Flag(ComputeStiffness));
    store.SetInt(CaseCol::DiagonalStiff, Flag(DiagonalOnly));
    // Storing without a change does not mark the model's data as changed.
    if (store.Changed())
        MainServices().SetDataChanged(true);
}
