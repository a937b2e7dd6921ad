/*
 * Builds the small SI layers, soil inputs and pile requests that the soil tests start from.
 * SoilLayer fills one layer and hands its values to SetValue, SiInput gathers layers into an
 * input, and TOnePile makes the soil profile from that input and then one pile's soil from the
 * profile.
 */
#include "SoilFixture.h"

#include <cmath>

namespace {

// The units of the columns of the soil-model tables; the strength of the
// rock and liquefied-sand models is a stress of the small length unit.
void SetUnits(TSoilLayerData& layer) {
    namespace C = SoilColumn;
    layer.Units[C::Weight] = "F/L2^3";
    layer.Units[C::Strength] = layer.Type >= 10 && layer.Type <= 15 ? "F/L^2" : "F/L2^2";
    layer.Units[C::Modulus] = "F/L^3";
    for (int column : {C::Young, C::ConeTip, C::Dilatometer, C::Pressuremeter})
        layer.Units[column] = "F/L^2";
    for (int column : {C::Residual, C::SideFriction, C::TipResistance})
        layer.Units[column] = "F/L2^2";
}

} // namespace

TSoilLayerData SoilLayer(int type, double top, double bottom,
                         std::initializer_list<std::pair<int, double>> values) {
    // Runs on across calls, so a layer used by itself has a number too; SiInput replaces it with
    // the layer's place in the list.
    static int number = 0;
    TSoilLayerData layer;
    layer.Number = ++number;
    layer.Type = type;
    SetUnits(layer);
    layer.Top = top;
    layer.Bottom = bottom;
    for (const auto& [column, value] : values)
        SetValue(layer, column, value, value);
    return layer;
}

void SetValue(TSoilLayerData& layer, int column, double top, double bottom) {
    layer.Rows[0][column] = top;
    layer.Rows[1][column] = bottom;
}

TSoilInput SiInput(std::vector<TSoilLayerData> layers) {
    TSoilInput input;
    input.Units.SI = true;
    // Layers numbered from 1 in their order.
    for (size_t k = 0; k < layers.size(); ++k)
        layers[k].Number = static_cast<int>(k) + 1;
    input.Layers = std::move(layers);
    return input;
}

TPileSoilRequest VerticalPile(const std::vector<double>& depths, double width) {
    TPileSoilRequest pile;
    pile.Pile = 1;
    pile.Stations = depths;
    TPilePlane plane;
    plane.Width.assign(depths.size(), width);
    pile.Planes.push_back(plane);
    return pile;
}

// Pile is built from Profile, so Profile has to be declared before it in the struct: members are
// initialized in the order of declaration, not of this list.
TOnePile::TOnePile(const TSoilInput& input, const TPileSoilRequest& pile, TLoading loading)
    : Profile(input), Pile(BuildPileSoilProfile(Profile, pile, loading)) {}

// The floor of 1e-300 keeps an expected value of zero from dividing by zero; any other value then
// gives a huge difference.
double Relative(double value, double expected) {
    return std::abs(value - expected) / std::max(std::abs(expected), 1e-300);
}
