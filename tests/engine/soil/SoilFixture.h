#pragma once

#include "PileSoilProfile.h"
#include "SoilInput.h"
#include "SoilProfile.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Small soil profiles in SI units (kN, m, kPa) for the soil-curve tests.

// A layer of the soil type between two depths with the same values at its
// top and bottom (column, value).
TSoilLayerData SoilLayer(int type, double top, double bottom,
                         std::initializer_list<std::pair<int, double>> values);
// The same value at the top and the bottom of a layer, or two values.
void SetValue(TSoilLayerData& layer, int column, double top, double bottom);

TSoilInput SiInput(std::vector<TSoilLayerData> layers);

// A vertical pile of one plane with its head and ground line at 0 and
// stations at the depths, all of one width.
TPileSoilRequest VerticalPile(const std::vector<double>& depths, double width);

// The profile and one pile's soil under a loading, kept together.
struct TOnePile {
    TOnePile(const TSoilInput& input, const TPileSoilRequest& pile, TLoading loading = {});

    const TStationSoil& Station(int station) const { return Pile.Lateral(0, station); }
    const TSoilCurve& Curve(int station) const { return *Station(station).Curve(); }

    TSoilProfile Profile;
    TPileSoilProfile Pile;
};

// The relative difference of two values.
double Relative(double value, double expected);
