/*
 * Fills the main tables from plain lists. Each setter resizes its tables to the length of the
 * list, so an empty list leaves no rows, and then writes only the columns it has values for. The
 * two layout setters also choose the analysis dimension, so the one called last decides it; the
 * tables of the other layout are left as they were.
 */
#include "support/TopViewModel.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

void SetSectionDiameters(const std::vector<double>& diameters) {
    TGridTable& sections = *MainTables().Sections;
    sections.SetRowCount(static_cast<int>(diameters.size()));
    for (int row = 0; row < sections.RowCount(); ++row)
        sections.SetFloatValue(3, row, diameters[static_cast<size_t>(row)]);
}

void SetPileTypeSections(const std::vector<int>& sections) {
    TGridTable& types = *MainTables().PileType;
    types.SetRowCount(static_cast<int>(sections.size()));
    for (int row = 0; row < types.RowCount(); ++row) {
        // Each pile type holds a nested table of segments, which gets one row, or none when the
        // section number is 0.
        TGridTable& segments = *types.GetDataValue(0, row);
        const int section = sections[static_cast<size_t>(row)];
        segments.SetRowCount(section > 0 ? 1 : 0);
        if (section > 0)
            segments.SetIntValue(2, 0, section);
    }
}

void SetSubGroups(const std::vector<TTestSubGroup>& groups) {
    GroupData->K2D3D = 2;
    TGridTable& table = *MainTables().PileGroup2D;
    TGridTable& heads = *MainTables().Pile2DXY;
    table.SetRowCount(static_cast<int>(groups.size()));
    // Group and pile-head tables are addressed by the same row, so their row counts must match.
    heads.SetRowCount(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        const TTestSubGroup& group = groups[static_cast<size_t>(row)];
        table.SetIntValue(1, row, group.Piles);
        table.SetIntValue(2, row, group.Type);
        table.SetFloatValue(6, row, group.Spacing);
        heads.SetFloatValue(1, row, group.Y);
    }
}

void SetPiles3D(const std::vector<TTestPile>& piles) {
    GroupData->K2D3D = 3;
    TGridTable& table = *MainTables().PileGroup3D;
    TGridTable& heads = *MainTables().Pile3Dxyzt;
    table.SetRowCount(static_cast<int>(piles.size()));
    heads.SetRowCount(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        const TTestPile& pile = piles[static_cast<size_t>(row)];
        table.SetIntValue(2, row, pile.Type);
        heads.SetFloatValue(1, row, pile.Y);
        heads.SetFloatValue(2, row, pile.Z);
    }
}
