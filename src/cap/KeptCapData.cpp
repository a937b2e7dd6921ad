/*
 * Takes a snapshot of the model's cap values and compares a later one with it, both built by
 * KeptOf.
 */
#include "cap/KeptCapData.h"

#include "model/GrpData.h"

namespace {

TKeptCapData KeptOf(const TGroupData& Model) {
    // Filled by position, so the order must match the members of TKeptCapData; two swapped reals
    // would still compile.
    return {Model.CapL,   Model.CapW,   Model.CapD,     Model.CenterY,   Model.CenterZ,
            Model.NelemY, Model.NelemZ, Model.CapYoung, Model.CapPoisson};
}

} // namespace

void UpdateCapData(TKeptCapData& Kept, const TGroupData& Model) {
    Kept = KeptOf(Model);
}

bool ChangedCapData(const TKeptCapData& Kept, const TGroupData& Model) {
    const TKeptCapData now = KeptOf(Model);
    return Kept.CapL != now.CapL || Kept.CapW != now.CapW || Kept.CapD != now.CapD ||
           Kept.CenterY != now.CenterY || Kept.CenterZ != now.CenterZ ||
           Kept.NelemY != now.NelemY || Kept.NelemZ != now.NelemZ ||
           Kept.CapYoung != now.CapYoung || Kept.CapPoisson != now.CapPoisson;
}
