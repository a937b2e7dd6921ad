/*
 * Replaces the model's soil layers with those of a soil file, converted to model units.
 * CopySondrexLayers checks the layer count before it touches anything, works out the three factors
 * once, sizes the table and has CopyLayer fill each row. The layer count and the changed mark are
 * set only after the rows are written.
 */
#include "exchange/SondrexSoilCopy.h"

#include "exchange/SoilLayerRows.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/Table.h"

namespace {

// NewerSoilLayer: top and bottom depth; the property table's first columns.
constexpr int kTopDepth = SoilLayerColumn::TopDepth;
constexpr int kBottomDepth = SoilLayerColumn::BottomDepth;
// These columns belong to the nested property table, whose row 0 is the layer's top and row 1 its
// bottom.
constexpr int kUnitWeight = 0;
constexpr int kCohesion = 1;
constexpr int kFrictionAngle = 2;

struct TFactors {
    double Depth, Strength, UnitWeight;
};

void CopyLayer(const TSondrexLayer& layer, const TFactors& f, double groundDepth,
               TGridTable& layers, int row) {
    TGridTable* properties = FreshSoilLayerProperties(layers, row, SondrexSoilType(layer.Criterion));
    // Top before bottom: the depth pairs keep each bottom equal to the next
    // layer's top.
    layers.SetFloatValue(kTopDepth, row, layer.Extent[0] * f.Depth + groundDepth);
    layers.SetFloatValue(kBottomDepth, row, layer.Extent[1] * f.Depth + groundDepth);
    if (!properties)
        return;
    // This takes the kind in the older numbering, not the soil type written to the row.
    const TSondrexCopiedValues copied =
        SondrexCopiedValues(SondrexCriterion(layer.Criterion).Kind);
    for (int end = 0; end < 2; ++end) {
        properties->SetFloatValue(kUnitWeight, end, layer.EffectiveUnitWeight[end] * f.UnitWeight);
        if (copied.Cohesion)
            properties->SetFloatValue(kCohesion, end, layer.UndrainedStrength[end] * f.Strength);
        if (copied.FrictionAngle)
            properties->SetFloatValue(kFrictionAngle, end, layer.FrictionAngle[end]);
    }
}

} // namespace

std::string CopySondrexLayers(const TSondrexSoilFile& file, double groundDepth,
                              TGroupData& model, TGridTable& layers) {
    const int count = static_cast<int>(file.Layers.size());
    if (count > layers.MaxRows())
        return "The soil file holds " + std::to_string(count) +
               " layers, more than the " + std::to_string(layers.MaxRows()) +
               " soil layers a model can hold\rNo layer was copied";
    const bool si = model.SIUnits();
    const TFactors factors{SondrexUnitFactor(TSondrexQuantity::Depth, file.DepthUnit, si),
                           SondrexUnitFactor(TSondrexQuantity::Strength, file.StrengthUnit, si),
                           SondrexUnitFactor(TSondrexQuantity::UnitWeight, file.UnitWeightUnit, si)};
    // A file with no layers gets here too: the table is set to zero rows and NSOILLY to 0.
    layers.SetRowCount(count);
    for (int row = 0; row < count; ++row)
        CopyLayer(file.Layers[static_cast<std::size_t>(row)], factors, groundDepth, layers, row);
    model.NSOILLY = count;
    model.KodeNsoil = true;
    MainServices().SetDataChanged(true);
    return {};
}
