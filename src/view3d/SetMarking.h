#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

class TGridTable;

// The marking of the 3D view's selection and highlight arrays (1 marked, 0
// not) by named set, section, look-up or number list.

// Entries 0 to n - 1 of a kind's array (as many as it holds).
std::span<int> Entries(std::vector<int>& flags, int n);

// Set np of a set table (PIleSets2, ElemSets2, NOdeSets2, BeamSets2): set 1
// ("ALL") marks every entry; any other set clears all, then marks the
// entries of its members (none for a set the table does not hold). indexOf
// turns a member into its entry, -1 for a member that names no object.
void MarkSet(std::span<int> entries, TGridTable& sets, int np,
             const std::function<int(int member)>& indexOf);
// Pile members are pile numbers.
void MarkPileSet(std::span<int> entries, TGridTable& sets, int np);
// Mesh members are node, plate or beam numbers, found among the first count
// of numbers (the mesh's NodeIndex, ElemIndex or BeamsIndex).
void MarkMeshSet(std::span<int> entries, TGridTable& sets, int np, const std::vector<int>& numbers,
                 int count);
// Entry i := 1 exactly where sections[i] is np.
void MarkBySection(std::span<int> entries, const std::vector<int>& sections, int np);
// Entry i := 1 exactly where marked(i).
void MarkWhere(std::span<int> entries, const std::function<bool(int i)>& marked);
// Entry k - 1 := 1 for every value k of a number list within 1 to the
// entries' count; nothing is cleared.
void MarkList(std::span<int> entries, const std::string& ss);
