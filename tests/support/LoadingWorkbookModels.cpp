/*
 * Writes load cases and combinations into the shared LoadCases and LoadComb tables and reads them
 * back as texts. FillLoading resets both tables through SetCaseCount, then fills each row's plain
 * columns and its nested tables. Case and combination numbers are 1-based, so case k lives in row
 * k - 1. Whatever fills a nested table also writes its count column, which LoadingTextsInUse later
 * relies on to cut the texts. The model's K2D3D and FLEXCAP must be set before FillLoading,
 * because they decide which loads a case gets.
 */
#include "support/LoadingWorkbookModels.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/LayoutWorkbookModels.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <span>

namespace {

// A value of row `row` and column `column` with all eight digits in use.
double Odd(int row, int column, double scale = 1.0) {
    // The scale moves the decimal point without changing the digits, so small tolerances and large
    // forces are equally sensitive to lost precision.
    return scale * (1.2345678 + 0.1010101 * column + 0.7319025 * row);
}

const char* const kDesignators[] = {"ALL", "3", "EdgeSet"};

// The loading tables of a case and of a combination, and the other nested
// tables of their rows.
constexpr int kCaseLoadTables[] = {
    CaseCol::ConcLoads,       CaseCol::DistLoads, CaseCol::FoundStiff,   CaseCol::DispLoads,
    CaseCol::PushOverFactors, CaseCol::SoilMoves, CaseCol::NodalDisps,   CaseCol::PlateLoads,
    CaseCol::NodalLoads,      CaseCol::BeamLoads, CaseCol::BeamConcLoads};
// LoadingTexts leaves these columns out of the row texts and, unlike the loading tables, gives
// them no entry of their own.
constexpr int kCaseOtherTables[] = {CaseCol::OutputVars, CaseCol::PlateSprings,
                                    CaseCol::NodalSprings, CaseCol::BeamSprings};

// Only the plain columns are written; nested tables and their counts are left to the other fill
// functions. Integers follow the 1-based k, so case 1 gets 3 cycles and iteration limits of 101
// and 91.
void FillCase(TGridTable& c, int row) {
    namespace C = CaseCol;
    const int k = row + 1;
    c.SetStringValue(C::Name, row, "Case " + std::to_string(k));
    c.SetIntValue(C::LoadType, row, k % 3);
    c.SetFloatValue(C::ScaleFactor, row, Odd(row, 1));
    c.SetIntValue(C::RunAnalysis, row, k % 2);
    c.SetIntValue(C::Cyclic, row, k % 2);
    c.SetIntValue(C::NumberCycles, row, 2 + k);
    c.SetIntValue(C::PrintingCode, row, 1 + k % 4);
    c.SetIntValue(C::PrintingIncrement, row, 1 + k % 3);
    c.SetIntValue(C::MaxIterGroup, row, 100 + k);
    c.SetIntValue(C::MaxIterPile, row, 90 + k);
    // For case 1 this is 1.436588e-4, a tolerance that still carries more digits than a short
    // format would print.
    c.SetFloatValue(C::TolEquilibrium, row, Odd(row, 2, 1e-4));
    c.SetIntValue(C::ConType, row, k % 2);
    c.SetFloatValue(C::TolCapDeflection, row, Odd(row, 3, 1e-3));
    c.SetFloatValue(C::TolCapRotation, row, Odd(row, 4, 1e-5));
    c.SetFloatValue(C::TolPileDeflection, row, Odd(row, 5, 1e-3));
    c.SetFloatValue(C::InitialStep, row, Odd(row, 6, 0.1));
    c.SetFloatValue(C::MinimumStep, row, Odd(row, 7, 0.01));
    c.SetIntValue(C::AxialPiles, row, k % 2);
    c.SetIntValue(C::NumProcs, row, 1 + k % 4);
}

// The offsets differ from those of FillCase, so a value taken from the wrong table shows:
// combination 1 has 4 cycles and iteration limits of 51 and 41.
void FillComb(TGridTable& c, int row) {
    namespace C = CombCol;
    const int k = row + 1;
    c.SetStringValue(C::Name, row, "Comb " + std::to_string(k));
    c.SetIntValue(C::RunAnalysis, row, k % 2);
    c.SetIntValue(C::Cyclic, row, k % 2);
    c.SetIntValue(C::NumberCycles, row, 3 + k);
    c.SetIntValue(C::PrintingCode, row, 1 + k % 4);
    c.SetIntValue(C::PrintingIncrement, row, 1 + k % 2);
    c.SetFloatValue(C::MomentFactor, row, Odd(row, 1, 0.5));
    c.SetFloatValue(C::ShearFactor, row, Odd(row, 2, 0.5));
    c.SetIntValue(C::MaxIterGroup, row, 50 + k);
    c.SetIntValue(C::MaxIterPile, row, 40 + k);
    c.SetFloatValue(C::TolEquilibrium, row, Odd(row, 3, 1e-4));
    c.SetIntValue(C::ConType, row, k % 2);
    c.SetFloatValue(C::TolCapDeflection, row, Odd(row, 4, 1e-3));
    c.SetFloatValue(C::TolCapRotation, row, Odd(row, 5, 1e-5));
    c.SetFloatValue(C::TolPileDeflection, row, Odd(row, 6, 1e-3));
    c.SetFloatValue(C::InitialStep, row, Odd(row, 7, 0.1));
    c.SetFloatValue(C::MinimumStep, row, Odd(row, 8, 0.01));
    c.SetIntValue(C::AxialPiles, row, k % 2);
    c.SetIntValue(C::NumProcs, row, 1 + k % 3);
}

void FillConcLoads(int k, int rows, bool twoD) {
    std::vector<std::vector<double>> loads;
    for (int r = 0; r < rows; ++r) {
        std::vector<double> load;
        for (int c = 0; c < 9; ++c) {
            // A 2-D load uses columns 0, 1, 2, 6 and 7; the rest are written as 0 so that each row
            // still has nine values. The first six columns are scaled by 1000.
            const bool used = !twoD || c == 0 || c == 1 || c == 2 || c == 6 || c == 7;
            load.push_back(used ? Odd(r + k, c, c < 6 ? 1000 : 1) : 0);
        }
        loads.push_back(load);
    }
    SetCaseRows(k, CaseCol::ConcLoads, CaseCol::ConcLoadNumber, loads);
}

// Distributed loads and soil movements share the DistCol layout, so one function serves both; the
// caller picks the nested table and the count column that belongs to it.
void FillPileLoads(int k, int column, int countColumn, int rows, bool twoD) {
    TGridTable& t = CaseTable(k, column);
    t.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        t.SetIntValue(DistCol::Case, r, k);
        t.SetIntValue(DistCol::Axes, r, r % 2);
        t.SetStringValue(DistCol::Piles, r, kDesignators[r % 3]);
        // Only the numeric designator "3" gets an end and an increment, here 7 and 2; "ALL" and
        // the set name keep 0 in both.
        t.SetIntValue(DistCol::End, r, r % 3 == 1 ? 7 : 0);
        t.SetIntValue(DistCol::Incr, r, r % 3 == 1 ? 2 : 0);
        t.SetIntValue(DistCol::SetY, r, 1 + r % 2);
        t.SetFloatValue(DistCol::FactorY, r, Odd(r, 6));
        if (!twoD) {
            // The z set runs opposite to the y set: row 0 has y 1 and z 2, row 1 has y 2 and z 1.
            // In 2-D the z columns are not written.
            t.SetIntValue(DistCol::SetZ, r, 2 - r % 2);
            t.SetFloatValue(DistCol::FactorZ, r, Odd(r, 8));
        }
    }
    MainTables().LoadCases->SetIntValue(countColumn, k - 1, rows);
}

// The plain form has three values. The elastic form keeps two and appends twelve option rows,
// fourteen in all, so the row count differs between the forms.
void FillStiffness(TGridTable& cases, int k, bool elastic) {
    std::vector<double> rows{Odd(k, 0), Odd(k, 1), Odd(k, 2)};
    if (elastic) {
        rows.resize(2);
        const int n = 2;
        rows.resize(n + 12, 0.0);
        rows[n] = 1;     // based on a target deflection
        rows[n + 1] = 2; // target Uy
        // With n = 2 the target value lands in row 5. Rows 4 and 6 to 9 keep the 0 from the
        // resize.
        rows[n + 1 + 2] = Odd(k, 9, 0.1);
        rows[n + 8] = 5;
        rows[n + 9] = 10;
        rows[n + 10] = 1;
        rows[n + 11] = 0;
    }
    // SetCaseRows takes rows of columns, so each value is wrapped as a row of one column.
    std::vector<std::vector<double>> table;
    for (double v : rows)
        table.push_back({v});
    SetCaseRows(k, CaseCol::FoundStiff, CaseCol::FoundStiffNumber, table);
    cases.SetIntValue(CaseCol::ComputeStiff, k - 1, elastic ? 2 : 1);
    cases.SetIntValue(CaseCol::DiagonalStiff, k - 1, elastic ? 0 : 1);
}

void FillPushOver(TGridTable& cases, int k) {
    std::vector<std::vector<double>> factors;
    for (int j = 0; j < 7; ++j)
        factors.push_back({Odd(j, k, 0.5)});
    SetCaseRows(k, CaseCol::PushOverFactors, CaseCol::PushOverNumber, factors);
    // CaseRowsInUse goes by this option and not by the count, so without it the factors would be
    // cut from the texts in use.
    cases.SetIntValue(CaseCol::PushOverKode, k - 1, 1);
    // This relies on the seven flag columns following ConstantUx without a gap. Case 2 gets 0, 1,
    // 0, 1, 0, 1, 0.
    for (int c = 0; c < 7; ++c)
        cases.SetIntValue(CaseCol::ConstantUx + c, k - 1, (c + k) % 2);
}

void FillSpecDisp(TGridTable& cases, int k, bool twoD) {
    std::vector<double> record(21, 0.0);
    const int kinds[] = {0, 1, 0, 1, 1, 0};
    const int freedoms = twoD ? 3 : 6;
    for (int c = 0; c < freedoms; ++c) {
        record[std::size_t(c)] = kinds[c];
        // Each freedom owns two value columns and its kind picks one: freedom 1 of kind 1 uses
        // Values + 3, while freedom 2 of kind 0 uses Values + 4. The other column of the pair
        // stays 0.
        const int value = DispLoadCol::Values + 2 * c + kinds[c];
        record[std::size_t(value)] = Odd(k, value, kinds[c] == 1 ? 1000 : 0.01);
    }
    for (int c = 0; c < (twoD ? 2 : 3); ++c)
        record[std::size_t(DispLoadCol::PointX + c)] = Odd(k, c);
    // Passing Values as the first real column stores the kinds before it as integers. The single
    // record makes the count 1.
    SetCaseRows(k, CaseCol::DispLoads, CaseCol::SpecifiedDisp, {record}, DispLoadCol::Values);
    cases.SetIntValue(CaseCol::SpecifiedDisp, k - 1, 1);
}

// The element range and six components of a flexible-cap load table.
void FillCapLoads(int k, int column, int countColumn, int rows, int extra) {
    // `extra` is the index of the last column to fill: 8 stops after the components, 9 adds an
    // integer column and 10 adds a real one after that. With `rows` 0 the table is emptied and its
    // count becomes 0.
    TGridTable& t = CaseTable(k, column);
    t.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        t.SetStringValue(0, r, kDesignators[r % 3]);
        t.SetIntValue(1, r, r % 3 == 1 ? 9 : 0);
        t.SetIntValue(2, r, r % 3 == 1 ? 3 : 0);
        for (int c = 3; c <= 8; ++c)
            t.SetFloatValue(c, r, Odd(r + k, c, 100));
        if (extra >= 9)
            t.SetIntValue(9, r, r % 2);
        if (extra >= 10)
            t.SetFloatValue(10, r, Odd(r, 10));
    }
    MainTables().LoadCases->SetIntValue(countColumn, k - 1, rows);
}

void FillNodalDisps(int k, int rows) {
    TGridTable& t = CaseTable(k, CaseCol::NodalDisps);
    t.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        t.SetStringValue(0, r, kDesignators[r % 3]);
        t.SetIntValue(1, r, 0);
        t.SetIntValue(2, r, 0);
        for (int d = 0; d < 6; ++d) {
            // Coded freedoms alternate like a chessboard: row 0 codes freedoms 0, 2 and 4, row 1
            // codes 1, 3 and 5. An uncoded freedom gets the value 0.
            const bool coded = (d + r) % 2 == 0;
            t.SetIntValue(3 + 2 * d, r, coded ? 1 : 0);
            t.SetFloatValue(4 + 2 * d, r, coded ? Odd(r, d, 0.01) : 0);
        }
    }
    MainTables().LoadCases->SetIntValue(CaseCol::NodalDispNumber, k - 1, rows);
}

// Skipped columns leave no gap, so a position in the result is not a column number once a column
// before it was skipped.
std::vector<std::string> RowTexts(const TGridTable& table, int row, std::span<const int> skipped) {
    std::vector<std::string> texts;
    for (int column = 0; column < table.ColCount(); ++column)
        if (std::find(skipped.begin(), skipped.end(), column) == skipped.end())
            texts.push_back(table.GetStringValue(column, row));
    return texts;
}

} // namespace

// Returns the nested table itself, so writes go straight into LoadCases. The number must lie
// between 1 and the row count of LoadCases.
TGridTable& CaseTable(int caseNumber, int column) {
    return *MainTables().LoadCases->GetDataValue(column, caseNumber - 1);
}

TGridTable& CombTable(int combNumber, int column) {
    return *MainTables().LoadComb->GetDataValue(column, combNumber - 1);
}

void SetCaseRows(int caseNumber, int column, int countColumn,
                 const std::vector<std::vector<double>>& rows, int firstReal) {
    TGridTable& t = CaseTable(caseNumber, column);
    // The row count is replaced, not added to. A row may have fewer values than the table has
    // columns; its remaining cells are not written here.
    t.SetRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const double value = rows[r][c];
            if (int(c) >= firstReal)
                t.SetFloatValue(int(c), int(r), value);
            else
                t.SetIntValue(int(c), int(r), int(value));
        }
    MainTables().LoadCases->SetIntValue(countColumn, caseNumber - 1, int(rows.size()));
}

void SetCaseCount(TGroupData& model, int cases, int combs) {
    TMainTables& t = MainTables();
    // Going through 0 rows keeps the second call from simply retaining rows of an earlier loading.
    t.LoadCases->SetRowCount(0);
    t.LoadCases->SetRowCount(std::max(cases, 1));
    // At least one row exists even for 0 cases, so the loop follows the table's row count and not
    // `cases`. Emptying the nested tables leaves only rows that are filled later.
    for (int row = 0; row < t.LoadCases->RowCount(); ++row)
        for (int column : kCaseLoadTables)
            t.LoadCases->GetDataValue(column, row)->SetRowCount(0);
    t.LoadComb->SetRowCount(0);
    t.LoadComb->SetRowCount(std::max(combs, 1));
    for (int row = 0; row < t.LoadComb->RowCount(); ++row)
        t.LoadComb->GetDataValue(CombCol::Cases, row)->SetRowCount(0);
    // The model gets the requested number, 0 included, although the table keeps a row.
    model.NLCASES = cases;
    model.NLCOMBS = combs;
}

void FillLoading(TGroupData& model, const TLoadingCounts& counts) {
    SetCaseCount(model, counts.Cases, counts.Combs);
    TGridTable& cases = *MainTables().LoadCases;
    const bool twoD = model.K2D3D == 2;
    const bool flexible = !twoD && model.FLEXCAP >= 1;
    for (int row = 0; row < counts.Cases; ++row) {
        const int k = row + 1;
        FillCase(cases, row);
        // With ConcLoads 3 the cases get 3, 2, 1, 1 loads.
        FillConcLoads(k, std::max(1, counts.ConcLoads - row), twoD);
        // Odd cases get distributed loads and even ones soil movements, so no case has both and
        // each table is also tested empty.
        if (k % 2 == 1 && counts.DistLoads > 0)
            FillPileLoads(k, CaseCol::DistLoads, CaseCol::DistLoadNumber, counts.DistLoads, twoD);
        if (k % 2 == 0 && counts.SoilMoves > 0)
            FillPileLoads(k, CaseCol::SoilMoves, CaseCol::SoilMoveNumber, counts.SoilMoves, twoD);
        // The flexible-cap loads replace the stiffness, push-over and specified displacement
        // variants; a case never has loads from both groups.
        if (flexible) {
            FillNodalDisps(k, counts.CapLoads);
            FillCapLoads(k, CaseCol::NodalLoads, CaseCol::NodalLoadNumber, counts.CapLoads, 8);
            FillCapLoads(k, CaseCol::PlateLoads, CaseCol::PlateLoadNumber, counts.CapLoads, 8);
            FillCapLoads(k, CaseCol::BeamLoads, CaseCol::BeamLoadNumber, counts.CapLoads, 9);
            FillCapLoads(k, CaseCol::BeamConcLoads, CaseCol::BeamConcLoadNumber, counts.CapLoads,
                         10);
        } else if (k % 3 == 1) {
            FillStiffness(cases, k, false);
        } else if (k % 3 == 2) {
            FillStiffness(cases, k, true);
            FillPushOver(cases, k);
        } else {
            FillSpecDisp(cases, k, twoD);
        }
    }
    TGridTable& combs = *MainTables().LoadComb;
    for (int row = 0; row < counts.Combs; ++row) {
        FillComb(combs, row);
        TGridTable& t = CombTable(row + 1, CombCol::Cases);
        t.SetRowCount(counts.CombFactors);
        for (int r = 0; r < counts.CombFactors; ++r) {
            // Case numbers wrap around: three factors over two cases name 1, 2, 1. Cases must be
            // above 0 whenever a combination has factors.
            t.SetIntValue(CombCaseCol::Case, r, r % counts.Cases + 1);
            t.SetFloatValue(CombCaseCol::Factor, r, Odd(r, row, 0.9));
        }
        combs.SetIntValue(CombCol::CaseNumber, row, counts.CombFactors);
    }
}

namespace {

// The rows in use of a case's loading table.
int CaseRowsInUse(const TGridTable& cases, int row, int column) {
    namespace C = CaseCol;
    // The rows held are an upper limit for the count branches too, so a count that is too large
    // cannot make the caller's resize add empty rows.
    const int held = cases.GetDataValue(column, row)->RowCount();
    // For an option column any value above 0 means that all rows held are in use, and otherwise
    // none is.
    const auto flag = [&](int option) { return cases.GetIntValue(option, row) > 0 ? held : 0; };
    switch (column) {
    case C::FoundStiff:
        return flag(C::FoundStiffNumber);
    case C::PushOverFactors:
        return flag(C::PushOverKode);
    case C::DispLoads:
        return std::min(flag(C::SpecifiedDisp), 1);
    default:
        break;
    }
    const std::pair<int, int> counts[] = {
        {C::ConcLoads, C::ConcLoadNumber},   {C::DistLoads, C::DistLoadNumber},
        {C::SoilMoves, C::SoilMoveNumber},   {C::NodalDisps, C::NodalDispNumber},
        {C::PlateLoads, C::PlateLoadNumber}, {C::NodalLoads, C::NodalLoadNumber},
        {C::BeamLoads, C::BeamLoadNumber},   {C::BeamConcLoads, C::BeamConcLoadNumber}};
    for (const auto& [table, count] : counts)
        if (table == column)
            return std::min(cases.GetIntValue(count, row), held);
    // The tables of kCaseLoadTables are all matched above; another column would count as fully in
    // use.
    return held;
}

} // namespace

std::map<std::string, std::vector<std::vector<std::string>>>
LoadingTextsInUse(const TGroupData& model) {
    // Starts from the full texts and shortens them in place. The keys must be built exactly as in
    // LoadingTexts, since operator[] would add a new entry for a key that differs.
    auto texts = LoadingTexts(model);
    const TGridTable& cases = *MainTables().LoadCases;
    for (int row = 0; row < cases.RowCount(); ++row)
        for (int column : kCaseLoadTables)
            texts["LoadCases " + std::to_string(row + 1) + "." + std::to_string(column)].resize(
                std::size_t(CaseRowsInUse(cases, row, column)));
    const TGridTable& combs = *MainTables().LoadComb;
    for (int row = 0; row < combs.RowCount(); ++row)
        texts["LoadComb " + std::to_string(row + 1)].resize(
            std::size_t(std::min(combs.GetIntValue(CombCol::CaseNumber, row),
                                 combs.GetDataValue(CombCol::Cases, row)->RowCount())));
    return texts;
}

std::map<std::string, std::vector<std::vector<std::string>>> LoadingTexts(const TGroupData& model) {
    std::map<std::string, std::vector<std::vector<std::string>>> texts;
    texts["counts"] = {{std::to_string(model.NLCASES), std::to_string(model.NLCOMBS),
                        std::to_string(model.FLEXCAP), model.Version}};
    const TGridTable& cases = *MainTables().LoadCases;
    // Nested table columns are not plain cells, so the row texts omit them; the loading tables get
    // entries such as "LoadCases 2." followed by the column number.
    std::vector<int> skipped(std::begin(kCaseLoadTables), std::end(kCaseLoadTables));
    skipped.insert(skipped.end(), std::begin(kCaseOtherTables), std::end(kCaseOtherTables));
    for (int row = 0; row < cases.RowCount(); ++row) {
        texts["LoadCases"].push_back(RowTexts(cases, row, skipped));
        for (int column : kCaseLoadTables)
            texts["LoadCases " + std::to_string(row + 1) + "." + std::to_string(column)] =
                TableTexts(*cases.GetDataValue(column, row));
    }
    const TGridTable& combs = *MainTables().LoadComb;
    const int combSkipped[] = {CombCol::Cases, CombCol::OutputVars};
    for (int row = 0; row < combs.RowCount(); ++row) {
        texts["LoadComb"].push_back(RowTexts(combs, row, combSkipped));
        texts["LoadComb " + std::to_string(row + 1)] =
            TableTexts(*combs.GetDataValue(CombCol::Cases, row));
    }
    return texts;
}
