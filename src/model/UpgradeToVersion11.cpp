#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/SectionParams.h"
#include "model/UpgradeTables.h"
#include "tables/MainTables.h"

#include <algorithm>

// Version 11 added to the cross sections the perimeters, the capacities about
// the second axis and the bar and strand tables with their areas and
// diameters, keeps the moment-curvature sets in both forms, and replaced the
// single soil-movement profile by sets that the load cases refer to.

namespace {

// 3.14, as the program has always computed the perimeter.
constexpr double Pi = 3.14;

// The nested nonlinear definition.
constexpr int DefinitionBarKind = 22;
constexpr int DefinitionBarCount = 26;
constexpr int DefinitionBarArea = 27;
constexpr int DefinitionBarDiameter = 28;
constexpr int DefinitionBarCoords = 43;
constexpr int DefinitionStrandKind = 45;
constexpr int DefinitionStrandCount = 48;
constexpr int DefinitionStrandArea = 49;
constexpr int DefinitionStrandDiameter = 50;
constexpr int DefinitionInitialForce = 53;
constexpr int DefinitionStrandCoords = 54;
constexpr int DefinitionSmooth = 67;
constexpr int DefinitionBars = 74;
constexpr int DefinitionStrands = 75;
constexpr int DefinitionPrestressForce = 76;
constexpr int DefinitionStrandModulus = 78;

// The load case's soil movements.
constexpr int CaseSoilMoveNumber = 45;
constexpr int CaseSoilMoves = 46;

void FillSectionColumns(TGridTable& sections, int row) {
    sections.SetFloatValue(49, row, sections.GetFloatValue(3, row) * Pi);
    sections.SetFloatValue(50, row, sections.GetFloatValue(21, row) * Pi);
    NestedTable(sections, 45, row).SetIntValue(DefinitionSmooth, 0, 1);
    const int capacityOf[][2] = {{52, 17}, {53, 35}, {54, 18}, {55, 36}};
    for (const auto& [target, source] : capacityOf)
        sections.SetFloatValue(target, row, sections.GetFloatValue(source, row));
}

// Bars or strands of one kind, area and diameter at the coordinates of the
// old table, one row each. Rows beyond the stored coordinates stay at the
// origin.
void FillReinforcement(TGridTable& definition, int countCol, int kindCol, int areaCol,
                       int diameterCol, int coordsCol, int tableCol) {
    const int count = definition.GetIntValue(countCol, 0);
    if (count <= 0)
        return;
    const TGridTable& coords = NestedTable(definition, coordsCol, 0);
    TGridTable& bars = NestedTable(definition, tableCol, 0);
    bars.SetRowCount(count);
    for (int i = 0; i < count; ++i) {
        bars.SetIntValue(0, i, definition.GetIntValue(kindCol, 0));
        bars.SetFloatValue(1, i, definition.GetFloatValue(areaCol, 0));
        if (i < coords.RowCount()) {
            bars.SetFloatValue(2, i, coords.GetFloatValue(0, i));
            bars.SetFloatValue(3, i, coords.GetFloatValue(1, i));
        }
        bars.SetFloatValue(4, i, definition.GetFloatValue(diameterCol, 0));
    }
}

void UpgradeSections(const TGroupData& m, TMainTables& t) {
    TGridTable& sections = *t.Sections;
    for (int row = 0; row < sections.RowCount(); ++row)
        FillSectionColumns(sections, row);
    for (int row = 0; row < sections.RowCount(); ++row) {
        if (sections.GetIntValue(44, row) == 0)
            continue;
        TGridTable& definition = NestedTable(sections, 45, row);
        FillReinforcement(definition, DefinitionBarCount, DefinitionBarKind, DefinitionBarArea,
                          DefinitionBarDiameter, DefinitionBarCoords, DefinitionBars);
        FillReinforcement(definition, DefinitionStrandCount, DefinitionStrandKind,
                          DefinitionStrandArea, DefinitionStrandDiameter, DefinitionStrandCoords,
                          DefinitionStrands);
    }
    for (int row = 0; row < sections.RowCount(); ++row) {
        TGridTable& definition = NestedTable(sections, 45, row);
        definition.SetFloatValue(DefinitionPrestressForce, 0,
                                 definition.GetFloatValue(DefinitionInitialForce, 0));
        definition.SetFloatValue(DefinitionStrandModulus, 0, DefaultStrandModulus(m.SIUnits()));
    }
}

// A single set of one axial load 0 with the one point (0, 0) is what an
// empty table of sets holds: no set at all.
bool IsPlaceholderSet(const TGridTable& sets) {
    if (sets.RowCount() != 1)
        return false;
    const TGridTable& set = NestedTable(sets, 0, 0);
    if (set.RowCount() != 1 || set.GetFloatValue(0, 0) != 0.0)
        return false;
    const TGridTable& curve = NestedTable(set, 1, 0);
    return curve.RowCount() == 1 && curve.GetFloatValue(0, 0) == 0.0 &&
           curve.GetFloatValue(1, 0) == 0.0;
}

void AddSoilMoveSet(TGridTable& sets, const TGridTable& profile, int movementCol) {
    const int set = sets.RowCount();
    sets.SetRowCount(set + 1);
    CopyCurve(profile, 0, movementCol, NestedTable(sets, 0, set));
}

// The one profile becomes set 1 (movement in Y) and, in 3-D, set 2
// (movement in Z), which every load case applies to all piles.
void BuildSoilMoveSets(TGroupData& m, TMainTables& t) {
    TGridTable& sets = *t.SoilMoveDataSet;
    const TGridTable& profile = *t.SoilMove;
    sets.SetRowCount(0);
    if (profile.RowCount() > 0) {
        const bool threeD = m.K2D3D == 3;
        AddSoilMoveSet(sets, profile, 1);
        if (threeD)
            AddSoilMoveSet(sets, profile, 2);
        TGridTable& cases = *t.LoadCases;
        for (int r = 0; r < cases.RowCount(); ++r) {
            cases.SetIntValue(CaseSoilMoveNumber, r, 1);
            TGridTable& moves = NestedTable(cases, CaseSoilMoves, r);
            moves.SetRowCount(1);
            SetPileLoadRow(moves, 0,
                           {r + 1, 1, threeD ? m.NPILEST : m.NPILESG, 1, 1, threeD ? 2 : 0});
        }
    }
    m.MSOIL = 0;
    // The model being opened is not yet the program's model, so the count is
    // stored here and not through SetNSMSets.
    m.NSMSETS = sets.RowCount();
}

// Up to version 10 an embedded cap analysed by springs (KCAP 2) carried its
// soil model and parameters; from version 11 on KCAP 2 stands for the soil
// model of the soil layers without parameters and KCAP 3 carries them.
void KeepCapSoilValues(TGroupData& m) {
    if (m.KCAP == 2 && (m.CAPSoil != 0 || m.CAPK50 != 0.0 || m.CAPFult != 0.0 || m.CAPymax != 0.0))
        m.KCAP = 3;
}

} // namespace

void TGroupData::ConvertToVersion11() {
    TMainTables& t = MainTables();
    UpgradeSections(*this, t);
    ConvertNLE2E3();
    ConvertNLE1E4();
    NEISETS = t.NonLinearEI1->RowCount();
    if (NEISETS == 1 && IsPlaceholderSet(*t.NonLinearEI1))
        NEISETS = 0;
    if (MSOIL == 1)
        BuildSoilMoveSets(*this, t);
    // Any other value of the old switch stands for no soil movement.
    MSOIL = 0;
    KeepCapSoilValues(*this);
}
