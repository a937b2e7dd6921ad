#pragma once

#include <string>
#include <vector>

class TGridTable;
struct TCapMesh;

// Sets and meshes for the tests of the named sets.

// Set table rows after "ALL": each a name and its members (the count
// written as the members' number).
struct TSetRow {
    std::string Name;
    std::vector<int> Members;
};
void SetSets(TGridTable& sets, const std::vector<TSetRow>& rows);
// The members of set row `row` of the table.
std::vector<int> SetMembers(const TGridTable& sets, int row);
// The names of every set, "ALL" included.
std::vector<std::string> SetNames(const TGridTable& sets);

// The mesh's nodes, plates and beams numbered as given, position by position.
void NumberMesh(TCapMesh& mesh, const std::vector<int>& nodes, const std::vector<int>& plates,
                const std::vector<int>& beams);
