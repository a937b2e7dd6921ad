/*
 * Writes named sets into a set table, reads them back, and numbers a mesh for them to refer to.
 * Row 0 of the table is "ALL", so the first given set is in row 1, with its member count in column
 * 1 and its members in the nested table of column 2.
 */
#include "support/NamedSets.h"

#include "cap/CapMesh.h"
#include "tables/Table.h"

void SetSets(TGridTable& sets, const std::vector<TSetRow>& rows) {
    // Cutting to one row first drops earlier sets before the table grows again.
    sets.SetRowCount(1);
    sets.SetStringValue(0, 0, "ALL");
    sets.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const TSetRow& set = rows[static_cast<std::size_t>(k)];
        sets.SetStringValue(0, k + 1, set.Name);
        sets.SetIntValue(1, k + 1, static_cast<int>(set.Members.size()));
        TGridTable& members = *sets.GetDataValue(2, k + 1);
        members.SetRowCount(static_cast<int>(set.Members.size()));
        for (int row = 0; row < members.RowCount(); ++row)
            members.SetIntValue(0, row, set.Members[static_cast<std::size_t>(row)]);
    }
}

// The rows of the nested table decide the result, not the count in column 1.
std::vector<int> SetMembers(const TGridTable& sets, int row) {
    const TGridTable& members = *sets.GetDataValue(2, row);
    std::vector<int> numbers;
    for (int member = 0; member < members.RowCount(); ++member)
        numbers.push_back(members.GetIntValue(0, member));
    return numbers;
}

std::vector<std::string> SetNames(const TGridTable& sets) {
    std::vector<std::string> names;
    for (int row = 0; row < sets.RowCount(); ++row)
        names.push_back(sets.GetStringValue(0, row));
    return names;
}

void NumberMesh(TCapMesh& mesh, const std::vector<int>& nodes, const std::vector<int>& plates,
                const std::vector<int>& beams) {
    mesh.NodeIndex = nodes;
    mesh.nnodes = static_cast<int>(nodes.size());
    mesh.ElemIndex = plates;
    // Each plate gets material 1 and each beam section 1, keeping these arrays as long as their
    // index arrays.
    mesh.ElemMater.assign(plates.size(), 1);
    mesh.nelemns = static_cast<int>(plates.size());
    mesh.BeamsIndex = beams;
    mesh.BeamsSect.assign(beams.size(), 1);
    mesh.ntbeams = static_cast<int>(beams.size());
}
