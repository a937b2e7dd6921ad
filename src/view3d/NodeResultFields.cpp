/*
 * Supplies the texts of the cap node results window and steps through the mesh's nodes.
 * NodeValueFields chooses captions and units by result type, and SpunNodePosition moves a position
 * by one within the range NodeCount gives. Units travel in two ways: as tokens such as "F1-L" in
 * UnitsString, or, for slab forces, as finished text inside the caption.
 */
#include "view3d/NodeResultFields.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"

#include <algorithm>

namespace {

using TFields = std::array<TNodeValueField, 6>;

// The first three fields take the units of first and the last three those of second, which suits
// results that come as three forces and three moments.
TFields SixFields(const std::array<const char*, 6>& captions, const std::string& first,
                  const std::string& second) {
    TFields fields;
    for (std::size_t k = 0; k < 6; ++k)
        fields[k] = {captions[k], k < 3 ? first : second};
    return fields;
}

std::string SlabMomentUnits(TResultUnits units) {
    switch (units) {
    case TResultUnits::SI:
        return " (kN-m/m)";
    case TResultUnits::Kips:
        return " (kips-in/ft)";
    default:
        return " (lbs-in/ft)";
    }
}

std::string SlabShearUnits(TResultUnits units) {
    switch (units) {
    case TResultUnits::SI:
        return " (kN/m)";
    case TResultUnits::Kips:
        return " (kips/ft)";
    default:
        return " (lbs/ft)";
    }
}

} // namespace

std::array<TNodeValueField, 6> NodeValueFields(int type, TResultUnits units) {
    // Only the kips system uses the F1 token for force; the other systems share F.
    const bool kips = units == TResultUnits::Kips;
    switch (type) {
    case 0:
        return SixFields({"Displacement X", "Displacement Y", "Displacement Z", "Rotation X",
                          "Rotation Y", "Rotation Z"},
                         "L", "");
    case 1:
        return SixFields({"Force X", "Force Y", "Force Z", "Moment X", "Moment Y", "Moment Z"},
                         kips ? "F1" : "F", kips ? "F1-L" : "F-L");
    case 2: {
        // Three moments and two shears leave the sixth field empty, in step with the 5 of
        // NodeValueCount.
        const std::string m = SlabMomentUnits(units), q = SlabShearUnits(units);
        return {{{"Moment yy" + m, ""},
                 {"Moment zz" + m, ""},
                 {"Moment yz" + m, ""},
                 {"Force Qxy" + q, ""},
                 {"Force Qxz" + q, ""},
                 {"", ""}}};
    }
    case 3: {
        const std::string stress = kips ? "F1/L^2" : "F/L^2";
        return SixFields({"Sigma yy Top", "Sigma zz Top", "Sigma yz Top", "Sigma yy Bottom",
                          "Sigma zz Bottom", "Sigma yz Bottom"},
                         stress, stress);
    }
    default:
        return {};
    }
}

int NodeValueCount(int type) {
    return type == 2 ? 5 : 6;
}

std::string NodePositionText(int index, int count) {
    // Any negative index counts as -1: with 12 nodes it gives "(0/12)", while index 0 gives
    // "(1/12)".
    return "(" + std::to_string(std::max(index, -1) + 1) + "/" + std::to_string(count) + ")";
}

std::string NodeCountText(int count) {
    return "(" + std::to_string(count) + ")";
}

int NodeCount(const TCapMesh& mesh) {
    // The smaller of the two sizes keeps positions inside NodeIndex even when nnodes is larger,
    // and a negative nnodes counts as 0.
    return std::max(0, std::min(mesh.nnodes, static_cast<int>(mesh.NodeIndex.size())));
}

int SpunNodePosition(const TCapMesh& mesh, int number, bool up) {
    const int count = NodeCount(mesh);
    // Also keeps the clamp below valid, as its upper bound would be -1 with no nodes.
    if (count == 0)
        return -1;
    const int i = FindNode(mesh, number);
    // There is no wrapping: with 10 nodes, up from position 9 stays at 9. An index of -1 gives 0
    // in both directions.
    return std::clamp(up ? i + 1 : i - 1, 0, count - 1);
}
