#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/UpgradeTables.h"
#include "tables/MainTables.h"

#include <algorithm>

// Up to version 8 every length was stored in one unit per units system:
// metres in SI, inches in English units. From version 9 on the sections are
// in millimetres, and in English units depths, coordinates and the cap in
// feet, soil weights and stresses in foot-based units.

namespace {

constexpr double MillimetresPerMetre = 1000.0;
constexpr double InchesPerFoot = 12.0;
constexpr double SquareInchesPerSquareFoot = 144.0;
constexpr double CubicInchesPerCubicFoot = 1728.0;

constexpr int VuggyLimestone = 6;
constexpr int WeakRock = 9;

void ScaleSectionsToMillimetres(TMainTables& t) {
    constexpr double mm = MillimetresPerMetre;
    TGridTable& s = *t.Sections;
    for (int row = 0; row < s.RowCount(); ++row) {
        // The second end of a tapered section follows the first, 18 columns on.
        const int ends = s.GetIntValue(20, row) > 0 ? 2 : 1;
        for (int end = 0; end < ends; ++end) {
            const int offset = 18 * end;
            for (int col = 3; col <= 10; ++col)
                s.SetFloatValue(col + offset, row, s.GetFloatValue(col + offset, row) * mm);
            s.SetFloatValue(12 + offset, row, s.GetFloatValue(12 + offset, row) * mm * mm);
            for (int col = 13; col <= 15; ++col)
                s.SetFloatValue(col + offset, row,
                                s.GetFloatValue(col + offset, row) * mm * mm * mm * mm);
        }
    }
}

// Column 0 of every row of every table nested in column 0 of Sets.
void ScaleNestedDepths(TGridTable& Sets, int count) {
    for (int set = 0; set < count; ++set)
        ScaleColumn(NestedTable(Sets, 0, set), 0, 1.0 / InchesPerFoot);
}

void ScaleLayoutToFeet(const TGroupData& m, TMainTables& t) {
    constexpr double ft = 1.0 / InchesPerFoot;
    if (m.K2D3D == 2) {
        const int n = std::min({m.NPILESG, t.PileGroup2D->RowCount(), t.Pile2DXY->RowCount()});
        for (int row = 0; row < n; ++row) {
            t.PileGroup2D->SetFloatValue(6, row, t.PileGroup2D->GetFloatValue(6, row) * ft);
            for (int col : {0, 1, 3})
                t.Pile2DXY->SetFloatValue(col, row, t.Pile2DXY->GetFloatValue(col, row) * ft);
        }
    } else if (m.K2D3D == 3) {
        const int n = std::min(m.NPILEST, t.Pile3Dxyz->RowCount());
        for (int row = 0; row < n; ++row)
            for (int col : {0, 1, 2, 5})
                t.Pile3Dxyz->SetFloatValue(col, row, t.Pile3Dxyz->GetFloatValue(col, row) * ft);
    }
}

// A segment's top is its predecessor's bottom, so the first top and every
// bottom carry all depths.
void ScaleDepthPairs(TGridTable& Table, int topCol) {
    if (Table.RowCount() == 0)
        return;
    Table.SetFloatValue(topCol, 0, Table.GetFloatValue(topCol, 0) / InchesPerFoot);
    ScaleColumn(Table, topCol + 1, 1.0 / InchesPerFoot);
}

void ScaleSoilLayersToFeet(TGroupData& m, TMainTables& t) {
    TGridTable& layers = *t.NewSoilLayer;
    ScaleDepthPairs(layers, 1);
    for (int row = 0; row < layers.RowCount(); ++row) {
        m.SOILTYPE = layers.GetIntValue(0, row);
        // A soil type without a property table has no properties to scale.
        TGridTable* props = layers.GetDataValue(3, row);
        if (!props)
            continue;
        ScaleColumn(*props, 0, CubicInchesPerCubicFoot);
        // Rock keeps its compressive strength in its own unit.
        if (m.SOILTYPE != VuggyLimestone && m.SOILTYPE != WeakRock)
            ScaleColumn(*props, 1, SquareInchesPerSquareFoot);
        ScaleColumns(*props, {8, 9}, SquareInchesPerSquareFoot);
    }
}

void ScaleEnglishToFeet(TGroupData& m, TMainTables& t) {
    constexpr double ft = 1.0 / InchesPerFoot;
    m.CapL *= ft;
    m.CapW *= ft;
    m.CapD *= ft;
    if (m.KCAPGEN == 1)
        for (int row = 0; row < t.CapSurfaces->RowCount(); ++row)
            ScaleColumns(NestedTable(*t.CapSurfaces, 0, row), {0, 1, 2, 3}, ft);
    for (int row = 0; row < std::min(m.NLCASES, t.LoadCases->RowCount()); ++row)
        ScaleColumns(NestedTable(*t.LoadCases, 19, row), {6, 7, 8}, ft);
    ScaleNestedDepths(*t.DistLoadDataSet, std::min(m.NDLSETS, t.DistLoadDataSet->RowCount()));
    ScaleLayoutToFeet(m, t);
    if (m.NPILEPR > 0)
        for (int row = 0; row < t.PileType->RowCount(); ++row) {
            t.PileType->SetFloatValue(2, row, t.PileType->GetFloatValue(2, row) * ft);
            ScaleDepthPairs(NestedTable(*t.PileType, 0, row), 0);
        }
    if (m.NSOILLY > 0)
        ScaleSoilLayersToFeet(m, t);
    if (m.KPYOP == 1)
        ScaleColumn(*t.PYDepth2, 1, ft);
    if (m.KLP == 1)
        ScaleNestedDepths(*t.LSRData1, t.LSRData1->RowCount());
    if (m.IFAD == 1)
        ScaleNestedDepths(*t.RedLatDepthSet, t.RedLatDepthSet->RowCount());
    if (m.MSOIL == 1)
        ScaleColumn(*t.SoilMove, 0, ft);
}

} // namespace

void TGroupData::ConvertToVersion9() {
    TMainTables& t = MainTables();
    if (SIUnits()) {
        if (NSECTPR >= 1)
            ScaleSectionsToMillimetres(t);
    } else {
        ScaleEnglishToFeet(*this, t);
    }
}
