/*
 * Finds who uses a section number and renumbers the users when sections move. SectionColumns
 * gathers the table columns that hold such numbers afresh at each call; SectionUser searches them
 * in list order and ShiftSectionReferences rewrites them, and both treat NBSection last because it
 * is a field and not a table cell. A new table column that stores section numbers belongs in that
 * list, or both would miss it.
 */
#include "model/SectionReferences.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/TableChart.h"

#include <functional>
#include <vector>

namespace {

// One column of section numbers, with how the owner of a row is named and
// whether its rows are real users.
struct TSectionColumn {
    TGridTable* Table;
    int Col;
    std::function<std::string(int row)> Owner;
    bool Users;
};

std::function<std::string(int)> Numbered(std::string what) {
    return [what = std::move(what)](int row) { return what + " " + std::to_string(row + 1); };
}

std::vector<TSectionColumn> SectionColumns() {
    TMainTables& t = MainTables();
    // Without these codes the rows are placeholders: SectionUser passes over them, while
    // ShiftSectionReferences still renumbers them.
    const bool pileTypes = GroupData && GroupData->KodeNprop;
    const bool beams = GroupData && GroupData->KodeNbeams;
    std::vector<TSectionColumn> columns;
    for (int type = 0; type < t.PileType->RowCount(); ++type) {
        if (TGridTable* segments = t.PileType->GetDataValue(0, type))
            columns.push_back(
                {segments, 2,
                 Numbered("pile property type " + std::to_string(type + 1) + ", segment"),
                 pileTypes});
    }
    TGridTable* elements = t.BeamConnect;
    // The owner's name uses the number stored in column 0, not the row's position.
    columns.push_back({elements, 1,
                       [elements](int row) {
                           return "cap beam " + std::to_string(elements->GetIntValue(0, row));
                       },
                       beams});
    columns.push_back({t.BeamDefinition, 6, Numbered("cap beam of the layout"), true});
    columns.push_back({t.GridBeamConnect, 2, Numbered("cap beam between pile heads"), true});
    columns.push_back({t.GridBeamCoordY, 1, Numbered("cap beam grid line Y"), true});
    columns.push_back({t.GridBeamCoordZ, 1, Numbered("cap beam grid line Z"), true});
    return columns;
}

} // namespace

std::string SectionUser(int section) {
    // 0 stands for no section and would match the cells that name none.
    if (section < 1)
        return "";
    for (const TSectionColumn& column : SectionColumns()) {
        if (!column.Users)
            continue;
        for (int row = 0; row < column.Table->RowCount(); ++row)
            if (column.Table->GetIntValue(column.Col, row) == section)
                return column.Owner(row);
    }
    if (GroupData && GroupData->NBSection == section)
        return "the automatic layout of the cap beams";
    return "";
}

void ShiftSectionReferences(int first, int shift) {
    const auto shifted = [first, shift](int number) {
        // With first 3 and shift -1, 3 becomes 2 and 2 stays; the test against 0 keeps cells
        // without a section at 0 even if first is 0 or less.
        return number >= first && number > 0 ? number + shift : number;
    };
    for (const TSectionColumn& column : SectionColumns()) {
        for (int row = 0; row < column.Table->RowCount(); ++row) {
            const int number = column.Table->GetIntValue(column.Col, row);
            if (shifted(number) != number)
                column.Table->SetIntValue(column.Col, row, shifted(number));
        }
    }
    if (GroupData)
        GroupData->NBSection = shifted(GroupData->NBSection);
}
