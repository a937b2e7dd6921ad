/*
 * Answers questions from GroupData and the main window's tables without changing either. Small
 * helpers check row numbers and turn a missing row into 0, and the searches over load cases stop
 * at the count CaseRows gives.
 */
#include "app/ModelQueries.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

// Sections.
constexpr int kElastoPlasticCode = 19;
// PileType.
constexpr int kTotalLength = 2;
// The layout tables, and the 2-D one for its own columns.
constexpr int kAxialCurveSet = 4;

bool IsRow(const TGridTable& table, int row) {
    return row >= 0 && row < table.RowCount();
}

// The value of an integer cell, 0 when the row does not exist.
int IntOrZero(const TGridTable& table, int column, int row) {
    return IsRow(table, row) ? table.GetIntValue(column, row) : 0;
}

bool Is2D() {
    return GroupData && GroupData->K2D3D == 2;
}

// Without a model Is2D is false and this gives the 3-D table; both callers test GroupData first.
TGridTable& LayoutTable() {
    return Is2D() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
}

// The load cases of the model that the table holds.
int CaseRows() {
    if (!GroupData)
        return 0;
    // The model's count and the table's may differ, so the smaller one rules: NLCASES of 5 with 3
    // rows gives 3, and a negative count gives 0.
    return std::clamp(GroupData->NLCASES, 0, MainTables().LoadCases->RowCount());
}

int CountCasesWith(int column) {
    const TGridTable& cases = *MainTables().LoadCases;
    int count = 0;
    for (int row = 0; row < CaseRows(); ++row)
        if (cases.GetIntValue(column, row) > 0)
            ++count;
    return count;
}

// The column of the 1-based case when it is positive, else 0.
int PositiveOfCase(int n, int column) {
    // Case 1 is row 0. A case number of 0 asks for row -1, which IntOrZero answers with 0.
    return std::max(IntOrZero(*MainTables().LoadCases, column, n - 1), 0);
}

} // namespace

int GetNElastSectPr() {
    // Rows still in the table must not be counted when the model has no sections, since a cell of
    // 0 would match below.
    if (!GroupData || GroupData->NSECTPR == 0)
        return 0;
    const TGridTable& sections = *MainTables().Sections;
    int count = 0;
    for (int row = 0; row < sections.RowCount(); ++row)
        if (sections.GetIntValue(kElastoPlasticCode, row) == 0)
            ++count;
    return count;
}

int GetNLCasesStiff() {
    return CountCasesWith(CaseCol::FoundStiffNumber);
}

int GetNLCasesIncr() {
    return CountCasesWith(CaseCol::PushOverNumber);
}

int GetCaseStiff(int n) {
    return GetCaseStiffNumber(n) > 0 ? 1 : 0;
}

int GetCaseIncr(int n) {
    return GetCaseIncrNumber(n) > 0 ? 1 : 0;
}

int GetCaseStiffNumber(int n) {
    return PositiveOfCase(n, CaseCol::FoundStiffNumber);
}

int GetCaseIncrNumber(int n) {
    return PositiveOfCase(n, CaseCol::PushOverNumber);
}

double GetFactorsPush(int icase, int irow) {
    if (!GetCasePush(icase))
        return 0.0;
    // The cell holds a table of its own, with one factor per row in column 0.
    const TGridTable* factors =
        MainTables().LoadCases->GetDataValue(CaseCol::PushOverFactors, icase);
    return factors && IsRow(*factors, irow) ? factors->GetFloatValue(0, irow) : 0.0;
}

bool FindPushCase() {
    const TGridTable& cases = *MainTables().LoadCases;
    for (int row = 0; row < CaseRows(); ++row)
        if (cases.GetIntValue(CaseCol::PushOverKode, row) > 0)
            return true;
    return false;
}

int GetNumberPiles() {
    return GroupData ? LayoutTable().RowCount() : 0;
}

double GetPileLength(int i) {
    const TGridTable& types = *MainTables().PileType;
    // A property number of 0 gives row -1 and so a length of 0.0, as does a number past the
    // table's end.
    const int row = GetPileProp(i) - 1;
    return IsRow(types, row) ? types.GetFloatValue(kTotalLength, row) : 0.0;
}

int GetMaxNincr() {
    int most = 0;
    for (int pile = 1; pile <= GetNpiles(); ++pile)
        most = std::max(most, GetNincr(pile));
    return most;
}

bool GetShowAxialDisp(bool ShowAxialLD, int ipile) {
    if (!ShowAxialLD || !GroupData)
        return false;
    // Decided before the layout is read, so ipile is not checked in this case.
    if (GroupData->KAX == 0)
        return true;
    const TGridTable& layout = LayoutTable();
    return IsRow(layout, ipile) && layout.GetIntValue(kAxialCurveSet, ipile) == 0;
}

bool IsNumber(const std::string& AString, int& iNumber) {
    // Parsed into a local, so that a failed conversion cannot touch iNumber.
    int value = 0;
    if (!TryTextToInt(AString, value))
        return false;
    iNumber = value;
    return true;
}
