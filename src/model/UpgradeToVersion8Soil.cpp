#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/UpgradeToVersion8Steps.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <string>

// Up to version 7 the soil is given as layers of a type and k value and as
// profiles of unit weight and strength over depth; from version 8 on each
// layer holds its own properties at its top and bottom.

namespace {

constexpr int VuggyLimestone = 6;
constexpr int WeakRock = 9;

// A profile over depth gives a layer's top and bottom values: row for row
// when it holds exactly two rows per layer, else interpolated at the
// layer's boundaries.
class TSoilProfile {
public:
    TSoilProfile(const TGridTable& profile, int layers)
        : fProfile(profile), fRowPerBoundary(profile.RowCount() == 2 * layers) {}

    double Value(int col, int layer, double top, double bottom, bool atBottom) const {
        if (fRowPerBoundary)
            return fProfile.GetFloatValue(col, 2 * layer + (atBottom ? 1 : 0));
        return atBottom ? TGroupData::Interpol2(0, col, bottom, top, fProfile)
                        : TGroupData::Interpol2(0, col, top, bottom, fProfile);
    }

private:
    const TGridTable& fProfile;
    bool fRowPerBoundary;
};

void BuildSoilLayer(TGroupData& m, TMainTables& t, int i) {
    const TGridTable& old = *t.SoilLayers;
    TGridTable& layers = *t.NewSoilLayer;
    const int soilType = old.GetIntValue(0, i);
    const double top = old.GetFloatValue(1, i);
    const double bottom = old.GetFloatValue(2, i);
    layers.SetIntValue(0, i, soilType);
    layers.SetFloatValue(1, i, top);
    layers.SetFloatValue(2, i, bottom);
    TGridTable& props = NestedTable(layers, 3, i);
    if (props.RowCount() < 2)
        props.SetRowCount(2);
    for (int row = 0; row < 2; ++row)
        props.SetFloatValue(soilType == WeakRock ? 4 : 3, row, old.GetFloatValue(3, i));

    const int layerCount = old.RowCount();
    if (t.SoilWeight->RowCount() > 0) {
        const TSoilProfile weight(*t.SoilWeight, layerCount);
        for (int row = 0; row < 2; ++row)
            props.SetFloatValue(0, row, weight.Value(1, i, top, bottom, row == 1));
    }
    if (t.SoilStrength->RowCount() > 0) {
        m.SOILTYPE = soilType;
        // Rock takes the uniaxial compressive strength, twice the shear strength.
        const double f = soilType == VuggyLimestone || soilType == WeakRock ? 2.0 : 1.0;
        const TSoilProfile strength(*t.SoilStrength, layerCount);
        const int targetOf[][2] = {{1, 1}, {2, 2}, {3, 5}, {4, 8}, {5, 9}, {6, 6}};
        for (const auto& [source, target] : targetOf)
            for (int row = 0; row < 2; ++row)
                props.SetFloatValue(target, row,
                                    strength.Value(source, i, top, bottom, row == 1) *
                                        (source == 1 ? f : 1.0));
    }
}

} // namespace

void BuildVersion8PrintDepths(const TGroupData& m, TMainTables& t) {
    const TGridTable& depths = *t.PYDepths;
    TGridTable& print = *t.PYDepth2;
    print.SetRowCount(depths.RowCount());
    for (int r = 0; r < depths.RowCount(); ++r) {
        print.SetIntValue(0, r, m.IGP);
        print.SetFloatValue(1, r, depths.GetFloatValue(0, r));
        NestedTable(print, 2, r).SetRowCount(1);
    }
}

// The soil type chooses the layer's property table: a type that names none
// is invalid data, refused before anything is changed.
void CheckVersion7SoilTypes(TMainTables& t) {
    const int types = t.NewSoilLayer->Columns(0).GetEnumCount();
    for (int i = 0; i < t.SoilLayers->RowCount(); ++i) {
        const int soilType = t.SoilLayers->GetIntValue(0, i);
        if (soilType < 1 || soilType > types)
            throw EInOutError("Soil layer " + std::to_string(i + 1) + " has the soil type " +
                              std::to_string(soilType) + ", which does not exist (1 to " +
                              std::to_string(types) + ").");
    }
}

void BuildVersion8SoilLayers(TGroupData& m, TMainTables& t) {
    t.NewSoilLayer->SetRowCount(t.SoilLayers->RowCount());
    for (int i = 0; i < t.SoilLayers->RowCount(); ++i)
        BuildSoilLayer(m, t, i);
    m.NSOILLY = t.NewSoilLayer->RowCount();
}

double TGroupData::Interpol2(int index0, int index1, double xx, double yy,
                             const TGridTable& Tables) {
    const int n = Tables.RowCount();
    if (n == 0)
        return 0.0;
    auto x = [&](int i) { return Tables.GetFloatValue(index0, i); };
    auto y = [&](int i) { return Tables.GetFloatValue(index1, i); };
    if (x(0) >= xx)
        return y(0);
    if (x(n - 1) <= xx)
        return y(n - 1);
    // At a node the interval decides: below the node, the first row at its
    // depth that a row follows; above it, the first row at its depth that a
    // row precedes.
    for (int i = 0; i + 1 < n; ++i) {
        if (x(i) < xx && xx < x(i + 1))
            return y(i) + (y(i + 1) - y(i)) / (x(i + 1) - x(i)) * (xx - x(i));
        if (x(i) == xx && yy > xx)
            return y(i);
        if (x(i + 1) == xx && yy < xx)
            return y(i + 1);
    }
    return 0.0;
}
