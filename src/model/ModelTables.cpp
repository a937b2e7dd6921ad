#include "model/ModelTables.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/TableChart.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// LoadCases: the foundation-stiffness code (n factors, or n + 12 with a
// target deflection) and the table of factors and options.
constexpr int kFoundStiffNumber = 13;
constexpr int kFoundStiffTable = 21;
// With a target deflection the option block after the n factors holds the
// target displacements Ux, Uy, Uz in these rows, counted from n.
constexpr int kFirstTargetOffset = 2;
constexpr int kLastTargetOffset = 4;
constexpr int kTargetCodeBase = 12;

const char* const kPyCurveSetNote =
    "* Soil Resistance (p-y) curve set\r Enter a positive index if the User-Defined set is used "
    "throughout the depth of the pile\r Enter a negative index if the User-Defined set is used "
    "only in the soil layer assigned as User Defined p-y Curve";

// Tables beside the switch's own list whose values carry units and belong to
// the saved model: the centre of the pile group (with the pile coordinates),
// the generated moment-curvature and elasto-plastic curves (with the
// sections they come from), the displacements of the soil-response output and
// the springs of the flexible cap. Left alone they would keep the numbers of
// the old units under the new ones.
std::vector<TGridTable*> FollowingTables(TMainTables& t) {
    return {t.CenterGroupTable, t.NonLinearEI2,        t.NonLinearEI3,      t.NonLinearEI2_EP,
            t.NonLinearEI3_EP,  t.LateralResponseDisp, t.AxialResponseDisp, t.NodalConcSprings,
            t.DistSpringPlates, t.DistSpringBeams};
}

// Columns past the end of the table are ignored.
void SetColumnVisible(TGridTable& table, int column, bool visible) {
    if (column >= 0 && column < table.ColCount())
        table.Columns(column).SetVisible(visible);
}

void SetColumnsVisible(TGridTable& table, std::initializer_list<int> columns, bool visible) {
    for (int column : columns)
        SetColumnVisible(table, column, visible);
}

bool UserReductionFactors(const TGroupData& model) {
    return model.IFA == 2 || model.IFA == 4;
}

// The note on the p-y curve-set column, then the editor closes so that it
// shows the new columns when it opens again.
void FinishLayoutVisibility(TGridTable& table, const TGroupData& model) {
    table.SetComments(model.KLP == 1 ? kPyCurveSetNote : "");
    table.Updater();
}

} // namespace

void ClearTables() {
    for (TGridTable* table : MainTables().AllTables())
        table->SetRowCount(0);
}

void RaiseTablesToMinRows() {
    for (TGridTable* table : MainTables().AllTables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

void ResetCenterGroupTable() {
    MainTables().CenterGroupTable->SetRowCount(1);
}

void ResetSetTables() {
    TMainTables& t = MainTables();
    for (TGridTable* sets : {t.PileSets, t.NOdeSets, t.ElemSets, t.BeamSets}) {
        sets->SetRowCount(1);
        sets->SetStringValue(0, 0, "ALL");
    }
    for (TGridTable* sets : {t.PIleSets2, t.NOdeSets2, t.ElemSets2, t.BeamSets2}) {
        sets->SetRowCount(1);
        sets->SetStringValue(0, 0, "ALL");
    }
}

void SwitchTableUnits(int units) {
    TMainTables& t = MainTables();
    for (TGridTable* table : t.UnitsSwitchTables())
        table->SetUnits(units);
    for (TGridTable* table : FollowingTables(t))
        table->SetUnits(units);
}

void ConvertFoundStiffTargets(double lengthFactor) {
    TGridTable& cases = *MainTables().LoadCases;
    for (int row = 0; row < cases.RowCount(); ++row) {
        // Codes 12 and up carry a target deflection; 11 is no layout.
        const int factors = cases.GetIntValue(kFoundStiffNumber, row) - kTargetCodeBase;
        TGridTable* options = cases.GetDataValue(kFoundStiffTable, row);
        if (factors < 0 || !options || options->ColCount() == 0)
            continue;
        const int last = std::min(factors + kLastTargetOffset, options->RowCount() - 1);
        for (int target = factors + kFirstTargetOffset; target <= last; ++target)
            options->SetFloatValue(0, target, options->GetFloatValue(0, target) * lengthFactor);
    }
}

void ClearTablesChanged() {
    for (TGridTable* table : MainTables().AllTables())
        table->SetChanged(false);
}

void PileGroup2DTableVisibility() {
    if (GroupData)
        PileGroup2DTableVisibility(*GroupData);
}

void PileGroup2DTableVisibility(const TGroupData& Model) {
    TGridTable& table = *MainTables().PileGroup2D;
    SetColumnsVisible(table, {0, 1, 2, 5, 6}, true);
    SetColumnVisible(table, 3, Model.KLP == 1);
    SetColumnVisible(table, 4, Model.KAX == 1);
    SetColumnsVisible(table, {7, 8}, UserReductionFactors(Model));
    SetColumnVisible(table, 9, Model.RFAL == 1);
    SetColumnVisible(table, 10, Model.IFAD == 1);
    SetColumnsVisible(table, {11, 12}, false);
    FinishLayoutVisibility(table, Model);
}

void PileGroup3DTableVisibility() {
    if (GroupData)
        PileGroup3DTableVisibility(*GroupData);
}

void PileGroup3DTableVisibility(const TGroupData& Model) {
    TGridTable& table = *MainTables().PileGroup3D;
    SetColumnsVisible(table, {0, 1, 2, 6, 7}, true);
    SetColumnVisible(table, 3, Model.KLP == 1);
    SetColumnVisible(table, 4, Model.KAX == 1);
    SetColumnVisible(table, 5, Model.KTM == 1);
    SetColumnsVisible(table, {8, 9, 10, 11}, UserReductionFactors(Model));
    SetColumnVisible(table, 12, Model.RFAL == 1);
    SetColumnVisible(table, 13, Model.IFAD == 1);
    SetColumnsVisible(table, {14, 15, 16, 17, 18}, false);
    FinishLayoutVisibility(table, Model);
}

// The segments show top, bottom and cross section; modulus and the nonlinear
// EI sets come from the cross section.
void PileSectTableVisibility() {
    TMainTables& t = MainTables();
    SetColumnsVisible(*t.PileSect, {0, 1, 2}, true);
    SetColumnsVisible(*t.PileSect, {3, 4, 5}, false);
    t.PileSect->Updater();
    for (int row = 0; row < t.PileType->RowCount(); ++row) {
        if (TGridTable* segments = t.PileType->GetDataValue(0, row)) {
            SetColumnsVisible(*segments, {4, 5}, false);
            segments->Updater();
        }
    }
    t.PileType->Updater();
}

void SoilMoveTableVisibility(const TGroupData& Model) {
    SetColumnVisible(*MainTables().SoilMove, 2, Model.K2D3D == 3);
}

void MixedPYTableVisibility(const TGroupData& Model) {
    TMainTables& t = MainTables();
    const bool mixed = Model.MIXPY == 1;
    SetColumnVisible(*t.PileGroups, 5, mixed);
    SetColumnVisible(*t.PileGroups3D, 4, mixed);
    SetColumnVisible(*t.PileGroup3D, 4, mixed);
    for (TGridTable* table : {t.PileGroups, t.PileGroups3D, t.PileGroup3D})
        table->Update();
}
