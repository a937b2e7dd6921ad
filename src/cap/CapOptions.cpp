/*
 * Carries the pile-cap settings from the model into an option record and back, and rebuilds the
 * plate mesh when a commit alters what it rests on. LoadCapOptions adjusts the model before
 * copying it; CommitCapOptions writes the record back and, for a plate cap, ends in
 * RegenerateCapPlates. That step works on the grid-line tables of MainTables(), which
 * ComputeGridsYZ fills and AutoFEMTables then reads. EmbeddedSizeMessage and CapSurfacesExtent
 * stand apart: they only read their arguments, to check sizes and to measure a cap.
 */
#include "cap/CapOptions.h"

#include "cap/CapPlateGrid.h"
#include "model/GrpData.h"
#include "model/PileHeads.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kVertexY = 0;
constexpr int kVertexZ = 1;
constexpr int kVertexTop = 2;
constexpr int kVertexBottom = 3;

// Raises changed but never clears it, so one flag can run through a whole series of fields. T is
// deduced from field and value alike, so a literal must have the field's type: 0.0 for a double, 0
// for an int.
template <typename T>
void Assign(T& field, T value, bool& changed) {
    if (field != value) {
        field = value;
        changed = true;
    }
}

// FlexType 1 is beams alone, hence no plates; a change from 0 to 2 leaves this answer, and so the
// plate mesh, as it was.
bool PlatesChosen(bool flexible, int flexType) {
    return flexible && (flexType == 0 || flexType == 2);
}

const char* const kEmbeddedPrefix = "Pile Cap Embedded assigned; however,\r";
const char* const kCheckSuffix = " equal or less than zero\rPlease check the value";

} // namespace

TCapOptions LoadCapOptions(TGroupData& Model, bool& changed) {
    changed = false;
    if (Model.K2D3D == 2)
        Assign(Model.FLEXCAP, 0, changed);
    // KCAP holds both the embedding and the analysis: 1 gives CAPAnalysis 0 and 2 gives 1.
    // CommitCapOptions packs the two together again.
    if (Model.KCAP == 1 || Model.KCAP == 2) {
        Assign(Model.CAPAnalysis, Model.KCAP == 1 ? 0 : 1, changed);
        Assign(Model.CAPSoil, 0, changed);
    }
    TCapOptions o;
    o.Embedded = Model.KCAP > 0;
    o.Flexible = Model.FLEXCAP == 1;
    // A stored value outside 0 to 2 is limited only in the record, so 5 is shown as 2 while the
    // model keeps its 5 here.
    o.FlexType = std::clamp(Model.FlexType, 0, 2);
    o.Circular = Model.K2D3D != 2 && Model.KCAPRECT == 0;
    o.CapL = Model.CapL;
    o.CapW = Model.CapW;
    o.CapD = Model.CapD;
    o.CapEQD = Model.CapEQD;
    o.CapTOP = Model.CapTOP;
    o.CAPAnalysis = Model.CAPAnalysis;
    o.CAPSoil = Model.CAPSoil;
    o.CAPNsprs = Model.CAPNsprs;
    o.CAPSetRedFact = Model.CAPSetRedFact;
    o.CAPK50 = Model.CAPK50;
    o.CAPFult = Model.CAPFult;
    o.CAPymax = Model.CAPymax;
    return o;
}

// The first dimension that fails decides field and text; field stays -1 when nothing is refused.
// The Z size is skipped in 2-D and for a circular cap, where CapW is not an input of its own.
std::string EmbeddedSizeMessage(const TCapOptions& options, bool is3D, int& field) {
    field = -1;
    if (!options.Embedded)
        return {};
    std::string what;
    if (options.CapL <= 0) {
        field = 0;
        what = "Pile Cap Dimension along Y direction";
    } else if (is3D && !options.Circular && options.CapW <= 0) {
        field = 1;
        what = "Pile Cap Dimension along Z direction";
    } else if (options.CapD <= 0) {
        field = 2;
        what = "Pile Cap Thickness";
    } else {
        return {};
    }
    return kEmbeddedPrefix + what + kCheckSuffix;
}

TCapCommit CommitCapOptions(TGroupData& Model, const TCapOptions& o) {
    TCapCommit result;
    bool& changed = result.Changed;
    const double width = o.Circular ? o.CapL : o.CapW;
    const int rect = o.Circular ? 0 : 1;
    const bool flexible = o.Flexible && Model.K2D3D != 2;
    // Must be worked out before the assignments below, which overwrite the old values it compares
    // with.
    const bool meshInputsChanged =
        Model.CapL != o.CapL || Model.CapW != width || Model.CapD != o.CapD ||
        Model.KCAPRECT != rect ||
        PlatesChosen(Model.FLEXCAP == 1, Model.FlexType) != PlatesChosen(flexible, o.FlexType);

    if (flexible) {
        Assign(Model.FLEXCAP, 1, changed);
        Assign(Model.FlexType, o.FlexType, changed);
    } else {
        // KCAP is cleared here and read again below, so a rigid cap that is not embedded ends with
        // 0.
        Assign(Model.FLEXCAP, 0, changed);
        Assign(Model.KCAP, 0, changed);
        Assign(Model.CenterY, 0.0, changed);
        Assign(Model.CenterZ, 0.0, changed);
        Assign(Model.NelemY, 0, changed);
        Assign(Model.NelemZ, 0, changed);
        Assign(Model.CapYoung, RigidCapYoung, changed);
        Assign(Model.CapPoisson, RigidCapPoisson, changed);
    }
    // A flexible cap not embedded keeps its KCAP as it was.
    int kcap = o.Embedded ? 1 : Model.KCAP;
    // The test for a positive kcap keeps a cap without embedding at 0 even when the springs are
    // selected; an embedded one goes from 1 to 2.
    if (kcap > 0 && o.CAPAnalysis == 1)
        kcap = 2;
    Assign(Model.KCAP, kcap, changed);
    Assign(Model.CapL, o.CapL, changed);
    Assign(Model.CapW, width, changed);
    Assign(Model.CapD, o.CapD, changed);
    Assign(Model.CapEQD, o.CapEQD, changed);
    Assign(Model.CapTOP, o.CapTOP, changed);
    Assign(Model.KCAPRECT, rect, changed);
    Assign(Model.CAPAnalysis, o.CAPAnalysis, changed);
    Assign(Model.CAPSoil, o.CAPSoil, changed);
    Assign(Model.CAPSetRedFact, o.CAPSetRedFact, changed);
    Assign(Model.CAPK50, o.CAPK50, changed);
    Assign(Model.CAPFult, o.CAPFult, changed);
    Assign(Model.CAPymax, o.CAPymax, changed);
    // An entry of 0 is stored as 1 and one of 30 as 24.
    Assign(Model.CAPNsprs, std::clamp(o.CAPNsprs, MinCapSprings, MaxCapSprings), changed);

    // Comes last because the rebuild reads the new dimensions from the model. After a refusal
    // those dimensions stay stored; only the mesh is not replaced.
    if (PlatesChosen(flexible, o.FlexType) && Model.GNumber == 0 && meshInputsChanged) {
        result.Refusal = RegenerateCapPlates(Model);
        result.Regenerated = result.Refusal.empty();
        changed = changed || result.Regenerated;
    }
    return result;
}

// The grid lines are copied first because ComputeGridsYZ may succeed and write them before
// AutoFEMTables refuses the mesh.
std::string RegenerateCapPlates(TGroupData& Model) {
    const TMainTables& tables = MainTables();
    // A refused mesh leaves the grid lines as they were, too.
    TGridTable& gridY = *tables.GridCoordinatesY;
    TGridTable& gridZ = *tables.GridCoordinatesZ;
    std::vector<double> keptY(gridY.RowCount()), keptZ(gridZ.RowCount());
    for (int r = 0; r < gridY.RowCount(); ++r)
        keptY[r] = gridY.GetFloatValue(0, r);
    for (int r = 0; r < gridZ.RowCount(); ++r)
        keptZ[r] = gridZ.GetFloatValue(0, r);
    std::string refusal = ComputeGridsYZ(Model, Model.NMatch == 1);
    // Half the thickness above the bottom is the mid-plane, X growing downwards: a bottom at 10
    // with CapD 4 puts the nodes at 8.
    if (refusal.empty())
        refusal = AutoFEMTables(Model, GetCapBottom() - Model.CapD / 2);
    // Restoring the two line tables is enough, since AutoFEMTables checks its limits before it
    // writes nodes or plates.
    if (!refusal.empty()) {
        gridY.SetRowCount(static_cast<int>(keptY.size()));
        for (size_t r = 0; r < keptY.size(); ++r)
            gridY.SetFloatValue(0, static_cast<int>(r), keptY[r]);
        gridZ.SetRowCount(static_cast<int>(keptZ.size()));
        for (size_t r = 0; r < keptZ.size(); ++r)
            gridZ.SetFloatValue(0, static_cast<int>(r), keptZ[r]);
    }
    return refusal;
}

TCapExtent CapSurfacesExtent(const TGridTable& surfaces) {
    bool first = true;
    double minY = 0, maxY = 0, minZ = 0, maxZ = 0, thick = 0;
    for (int s = 0; s < surfaces.RowCount(); ++s) {
        const TGridTable* vertices = surfaces.GetDataValue(0, s);
        // A surface without a nested table counts as one with no vertices.
        const int count = vertices ? vertices->RowCount() : 0;
        for (int v = 0; v < count; ++v) {
            const double y = vertices->GetFloatValue(kVertexY, v);
            const double z = vertices->GetFloatValue(kVertexZ, v);
            // Bottom minus top, as X is larger at the bottom; the largest difference over the
            // vertices becomes the thickness.
            const double t = vertices->GetFloatValue(kVertexBottom, v) -
                             vertices->GetFloatValue(kVertexTop, v);
            if (first) {
                minY = maxY = y;
                minZ = maxZ = z;
                thick = t;
                first = false;
            }
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            minZ = std::min(minZ, z);
            maxZ = std::max(maxZ, z);
            thick = std::max(thick, t);
        }
        // The extremes start from the first surface's first vertex, from 0
        // when it has none.
        first = false;
    }
    return {maxY - minY, maxZ - minZ, thick};
}
