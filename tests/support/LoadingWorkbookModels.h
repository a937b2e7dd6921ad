#pragma once

#include <map>
#include <string>
#include <vector>

class TGridTable;
class TGroupData;

// Loadings for the loading workbook tests, written into the main window's
// LoadCases and LoadComb tables and the model given (its analysis mode,
// cap and units are left as they are). The values are not round, so that a
// value that lost a digit shows, and every nested table holds exactly its
// rows in use.

struct TLoadingCounts {
    int Cases = 3;
    int ConcLoads = 2; // of each case; case k (1-based) has k - 1 fewer, at least 1
    int DistLoads = 2; // of the odd cases
    int SoilMoves = 1; // of the even cases
    int CapLoads = 2;  // of each flexible-cap table, of each case
    int Combs = 2;
    int CombFactors = 2; // of each combination
};

// The loading of the workbooks other producers save again (the probe writes
// it into a 3-D rigid-cap English model).
inline constexpr TLoadingCounts ForeignLoading{.Cases = 4,
                                               .ConcLoads = 3,
                                               .DistLoads = 2,
                                               .SoilMoves = 2,
                                               .CapLoads = 0,
                                               .Combs = 2,
                                               .CombFactors = 3};

// The loading: for a rigid cap case 1 with the foundation-stiffness
// nonlinear option, case 2 with the equivalent elastic option and push-over
// factors, case 3 with specified displacements (then in turn); for a
// flexible cap the loads on nodes, plates and beams. Combinations name
// cases 1 to `CombFactors`.
void FillLoading(TGroupData& model, const TLoadingCounts& counts);
// `cases` cases and `combs` combinations without loads.
void SetCaseCount(TGroupData& model, int cases, int combs = 0);

// The nested table of a case (or combination), 1-based.
TGridTable& CaseTable(int caseNumber, int column);
TGridTable& CombTable(int combNumber, int column);
// The case's nested table at `column` := these rows (values of the columns
// from 0; those before firstReal are integers), its count column := their
// number.
void SetCaseRows(int caseNumber, int column, int countColumn,
                 const std::vector<std::vector<double>>& rows, int firstReal = 0);

// Every cell of LoadCases and LoadComb and of their loading tables, as texts
// (reals to 8 significant digits), by table and row; with the model's counts.
std::map<std::string, std::vector<std::vector<std::string>>> LoadingTexts(const TGroupData& model);
// The same with each loading table cut to its rows in use (as its count
// column, or its case's option, says), as the input file keeps them.
std::map<std::string, std::vector<std::vector<std::string>>>
LoadingTextsInUse(const TGroupData& model);
