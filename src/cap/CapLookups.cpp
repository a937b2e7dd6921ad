#include "cap/CapLookups.h"

#include "cap/CapMeshQueries.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

int FirstRow(const TGridTable& table, const std::function<bool(int row)>& matches) {
    for (int row = 0; row < table.RowCount(); ++row)
        if (matches(row))
            return row;
    return -1;
}

int MaxNumber(const TGridTable& table) {
    int largest = 0;
    for (int row = 0; row < table.RowCount(); ++row)
        largest = row == 0 ? table.GetIntValue(0, row) : std::max(largest, table.GetIntValue(0, row));
    return largest;
}

bool Near(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

} // namespace

int FindNode(int node1) {
    const TGridTable& nodes = *MainTables().NodeCoordinates;
    return FirstRow(nodes, [&](int row) { return nodes.GetIntValue(0, row) == node1; });
}

int FindNodeCoords(double xx, double yy, double zz) {
    const TGridTable& nodes = *MainTables().NodeCoordinates;
    return FirstRow(nodes, [&](int row) {
        return Near(nodes.GetFloatValue(1, row), xx) && Near(nodes.GetFloatValue(2, row), yy) &&
               Near(nodes.GetFloatValue(3, row), zz);
    });
}

int FindElemConnect(int n1, int n2, int n3, int n4) {
    const TGridTable& plates = *MainTables().PlateConnect;
    const int wanted[4] = {n1, n2, n3, n4};
    return FirstRow(plates, [&](int row) {
        for (int shift = 0; shift < 4; ++shift) {
            bool same = true;
            for (int k = 0; k < 4 && same; ++k)
                same = plates.GetIntValue(2 + (k + shift) % 4, row) == wanted[k];
            if (same)
                return true;
        }
        return false;
    });
}

int FindBeamConnect(int n1, int n2) {
    const TGridTable& beams = *MainTables().BeamConnect;
    return FirstRow(beams, [&](int row) {
        const int a = beams.GetIntValue(2, row);
        const int b = beams.GetIntValue(3, row);
        return (a == n1 && b == n2) || (a == n2 && b == n1);
    });
}

int GetMaxNode() {
    return MaxNumber(*MainTables().NodeCoordinates);
}

int GetMaxPlate() {
    return MaxNumber(*MainTables().PlateConnect);
}

int GetMaxBeam() {
    return MaxNumber(*MainTables().BeamConnect);
}

TBeamDialogStart AddBeamStart() {
    const int rows = MainTables().BeamConnect->RowCount();
    const bool entered = GroupData && GroupData->KodeNbeams;
    return {0, entered ? rows + 1 : rows, GetMaxBeam() + 1};
}

TBeamDialogStart EditBeamStart(int numberselectedFEMBeams) {
    return {numberselectedFEMBeams > 0 ? 1 : 2, 0, GetBeamIndex(0)};
}
