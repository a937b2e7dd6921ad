#include "cap/CapMesh.h"
#include "loading/EquivalentCapLoads.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

// A flexible cap of 10,000 plates, 10,000 nodes and 2,000 beams whose load
// case and springs name every item by ranges of 100 numbers: rebuilding all
// eight quantities must take well under a second. The baseline resolves the
// same ranges with a linear search of the mesh per number (the plain
// look-up of the mesh queries) and only adds the values.

namespace {

constexpr int kPlates = 10000;
constexpr int kNodes = 10000;
constexpr int kBeams = 2000;
constexpr int kRange = 100;

// Numbers 1 .. count in reverse mesh order, so a linear search walks far.
std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    for (int i = 0; i < count; ++i)
        numbers[i] = count - i;
    return numbers;
}

// The nodal displacements hold an apply flag before each value.
bool HoldsFlags(const TGridTable& rows) {
    return rows.ColCount() == 15;
}

int ValueColumn(const TGridTable& rows, int d) {
    return HoldsFlags(rows) ? 4 + 2 * d : 3 + d;
}

// Rows of ranges of 100 numbers covering items 1 .. count.
void FillRanges(TGridTable& rows, int count) {
    rows.SetRowCount(count / kRange);
    for (int r = 0; r < rows.RowCount(); ++r) {
        rows.SetStringValue(0, r, std::to_string(r * kRange + 1));
        rows.SetIntValue(1, r, (r + 1) * kRange);
        rows.SetIntValue(2, r, 1);
        for (int d = 0; d < 6; ++d) {
            if (HoldsFlags(rows))
                rows.SetIntValue(3 + 2 * d, r, 1);
            rows.SetFloatValue(ValueColumn(rows, d), r, d + 1.0);
        }
        if (HoldsFlags(rows))
            continue;
        if (rows.ColCount() > 9)
            rows.SetIntValue(9, r, r % 2);
        if (rows.ColCount() > 10)
            rows.SetFloatValue(10, r, 0.5 * (r % 4));
    }
}

void FillCaseRanges(int countColumn, int tableColumn, int count) {
    TGridTable& cases = *MainTables().LoadCases;
    TGridTable& rows = *cases.GetDataValue(tableColumn, 0);
    FillRanges(rows, count);
    cases.SetIntValue(countColumn, 0, rows.RowCount());
}

struct TBenchCap {
    std::unique_ptr<TGroupData> Model = TGroupData::Create();
    TCapMesh Mesh;
    TCapLoads Loads;

    TBenchCap() {
        Mesh.nelemns = kPlates;
        Mesh.ElemIndex = Numbers(kPlates);
        Mesh.nnodes = kNodes;
        Mesh.NodeIndex = Numbers(kNodes);
        Mesh.ntbeams = kBeams;
        Mesh.BeamsIndex = Numbers(kBeams);
        TMainTables& t = MainTables();
        t.LoadCases->SetRowCount(1);
        FillCaseRanges(CaseCol::PlateLoadNumber, CaseCol::PlateLoads, kPlates);
        FillCaseRanges(CaseCol::NodalLoadNumber, CaseCol::NodalLoads, kNodes);
        FillCaseRanges(CaseCol::NodalDispNumber, CaseCol::NodalDisps, kNodes);
        FillCaseRanges(CaseCol::BeamLoadNumber, CaseCol::BeamLoads, kBeams);
        FillCaseRanges(CaseCol::BeamConcLoadNumber, CaseCol::BeamConcLoads, kBeams);
        FillRanges(*t.DistSpringPlates, kPlates);
        FillRanges(*t.NodalConcSprings, kNodes);
        FillRanges(*t.DistSpringBeams, kBeams);
        Model->NSPRPLATE = t.DistSpringPlates->RowCount();
        Model->NSPRNODE = t.NodalConcSprings->RowCount();
        Model->NSPRBEAM = t.DistSpringBeams->RowCount();
    }
};

void BM_RebuildAllCapQuantities(benchmark::State& state) {
    TBenchCap cap;
    const TLoadSelection selection{1, 1, 0};
    for (auto _ : state) {
        TEquivalentCapLoads ops(cap.Loads, cap.Mesh, MainTables(), *cap.Model);
        ops.EquivDistLoadPlatesCaseComb(selection);
        ops.EquivDistSpringsPlatesCase(selection);
        ops.EquivDistLoadBeamsCaseComb(selection);
        ops.EquivDistSpringsBeamsCase(selection);
        ops.EquivConcLoadBeamsCaseComb(selection);
        ops.EquivSpecDispCase(selection);
        ops.EquivLoadNodesCaseComb(selection);
        ops.EquivSpringNodesCase(selection);
    }
    if (cap.Loads.ElemLoadskode.front() != 6 || cap.Loads.NodeSpringsKode.back() != 6)
        state.SkipWithError("not every item was reached");
}
BENCHMARK(BM_RebuildAllCapQuantities)->Unit(benchmark::kMillisecond);

// The first index with the number, -1 when none: one walk over the mesh.
int LinearFind(const std::vector<int>& numbers, int n) {
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i)
        if (numbers[i] == n)
            return i;
    return -1;
}

// Adds the rows' values to the items their ranges name, one linear search
// per number.
void AddRangesLinearly(const TGridTable& rows, const std::vector<int>& numbers,
                       std::vector<TCapComponents>& values) {
    for (int r = 0; r < rows.RowCount(); ++r) {
        const int first = std::stoi(rows.GetStringValue(0, r));
        const int end = rows.GetIntValue(1, r);
        const int incr = rows.GetIntValue(2, r);
        TCapComponents v;
        for (int d = 0; d < 6; ++d)
            v[d] = rows.GetFloatValue(ValueColumn(rows, d), r);
        for (int n = first; n <= end; n += incr) {
            const int index = LinearFind(numbers, n);
            if (index >= 0)
                for (int d = 0; d < 6; ++d)
                    values[index][d] += v[d];
        }
    }
}

void BM_BaselineLinearSearch(benchmark::State& state) {
    TBenchCap cap;
    TMainTables& t = MainTables();
    const TGridTable& cases = *t.LoadCases;
    const TCapMesh& m = cap.Mesh;
    for (auto _ : state) {
        std::vector<TCapComponents> plates(kPlates), nodes(kNodes), beams(kBeams);
        AddRangesLinearly(*cases.GetDataValue(CaseCol::PlateLoads, 0), m.ElemIndex, plates);
        AddRangesLinearly(*t.DistSpringPlates, m.ElemIndex, plates);
        AddRangesLinearly(*cases.GetDataValue(CaseCol::BeamLoads, 0), m.BeamsIndex, beams);
        AddRangesLinearly(*t.DistSpringBeams, m.BeamsIndex, beams);
        AddRangesLinearly(*cases.GetDataValue(CaseCol::BeamConcLoads, 0), m.BeamsIndex, beams);
        AddRangesLinearly(*cases.GetDataValue(CaseCol::NodalDisps, 0), m.NodeIndex, nodes);
        AddRangesLinearly(*cases.GetDataValue(CaseCol::NodalLoads, 0), m.NodeIndex, nodes);
        AddRangesLinearly(*t.NodalConcSprings, m.NodeIndex, nodes);
        benchmark::DoNotOptimize(plates.data());
        benchmark::DoNotOptimize(nodes.data());
        benchmark::DoNotOptimize(beams.data());
    }
}
BENCHMARK(BM_BaselineLinearSearch)->Unit(benchmark::kMillisecond);

} // namespace
