#include "PileSoilSetup.h"

#include <cmath>
#include <numbers>

namespace {

// The request of a pile's soil at the stations, with the width of each
// station's section in each plane.
TPileSoilRequest Request(const TGroupPile& pile, double ground, const TPileSoilChoices& choices,
                         const std::vector<double>& stations,
                         const std::vector<const TSectionProps*>& sections) {
    TPileSoilRequest request;
    request.Pile = pile.Number;
    request.Head = pile.Head[0];
    request.GroundLine = ground;
    request.Vertical = pile.Axes[0][0];
    request.Stations = stations;
    const int planes = pile.Spec.ThreeD ? 2 : 1;
    for (int p = 0; p < planes; ++p) {
        TPilePlane plane;
        for (const TSectionProps* s : sections)
            plane.Width.push_back(p == 0 ? s->WidthY : s->WidthZ);
        plane.PMultiplier = choices.PMultiplier[p];
        plane.YMultiplier = choices.YMultiplier[p];
        plane.DepthFactorSet = choices.DepthFactorSet[p];
        request.Planes.push_back(std::move(plane));
    }
    request.PyCurveSet = choices.PyCurveSet;
    request.AxialCurveSet = choices.AxialCurveSet;
    request.TorsionCurveSet = choices.TorsionCurveSet;
    request.AxialReduction = choices.AxialReduction;
    return request;
}

// The slope of every station's curve at rest, per plane.
void RestModuli(const TPileSoilProfile& soil, int plane, int first, int count,
                std::vector<double>& moduli) {
    moduli.clear();
    const int source = std::min(plane, soil.PlaneCount() - 1);
    for (int i = first; i < first + count; ++i)
        moduli.push_back(soil.Lateral(source, i).Evaluate(0.0).Tangent);
}

// Whether the generated axial curves of a pile hold it at all: some side
// friction along it or a tip that bears. Without either the pile would float
// on its curves, and no loading would find it in equilibrium.
bool CarriesAxialLoad(const TPileSoilProfile& soil) {
    const TSoilCurve* tip = soil.TipResistance();
    if (tip && tip->Ultimate() > 0)
        return true;
    for (int i = 0; i < soil.StationCount(); ++i)
        if (const TSoilCurve* side = soil.SideFriction(i); side && side->Ultimate() > 0)
            return true;
    return false;
}

} // namespace

std::optional<std::string> AttachPileSoil(std::shared_ptr<const TSoilProfile> soil,
                                          double ground, const TPileSoilChoices& choices,
                                          const std::vector<TSectionProps>& gaussSections,
                                          TGroupPile& pile) {
    TPileSpec& spec = pile.Spec;
    const int n = spec.Increments;
    std::vector<double> gauss = BeamColumnStations(spec.Length, n);
    std::vector<const TSectionProps*> atGauss;
    for (const TSectionProps& s : gaussSections)
        atGauss.push_back(&s);
    // The tip takes the section of the last station.
    atGauss.push_back(&spec.Stations.back());
    std::vector<double> nodes;
    std::vector<const TSectionProps*> atNodes;
    for (int i = 0; i <= n; ++i) {
        nodes.push_back(i * spec.Length / n);
        atNodes.push_back(&spec.Stations[i]);
    }
    const TLoading loading; // static: cyclic loading is refused before
    auto build = [&](const std::vector<double>& stations,
                     const std::vector<const TSectionProps*>& sections) {
        return std::make_shared<const TPileSoilProfile>(BuildPileSoilProfile(
            *soil, Request(pile, ground, choices, stations, sections), loading));
    };
    pile.Soil = build(gauss, atGauss);
    if (pile.Soil->Refused())
        return JoinedText(pile.Soil->Refusals());
    if (soil->Options().GeneratedAxial && !CarriesAxialLoad(*pile.Soil))
        return std::string("its generated axial curves carry no load (no ultimate unit side "
                           "friction along it and no ultimate unit tip resistance at its tip)");
    pile.StationSoil = build(nodes, atNodes);
    if (pile.StationSoil->Refused())
        return JoinedText(pile.StationSoil->Refusals());
    const TSectionProps& tip = spec.Stations.back();
    pile.Shaft.Perimeter = tip.Perimeter;
    pile.Shaft.TipArea = tip.TipArea;
    if (const TSoilCurve* head = pile.Soil->AxialHeadSpring())
        spec.AxialHeadStiffness = head->Tangent(0.0);
    if (const TSoilCurve* head = pile.Soil->TorsionHeadSpring())
        spec.TorsionHeadStiffness = head->Tangent(0.0);
    RestModuli(*pile.StationSoil, 0, 0, n + 1, spec.ModulusY);
    RestModuli(*pile.Soil, 0, 0, 2 * n, spec.GaussModulusY);
    if (spec.ThreeD) {
        RestModuli(*pile.StationSoil, 1, 0, n + 1, spec.ModulusZ);
        RestModuli(*pile.Soil, 1, 0, 2 * n, spec.GaussModulusZ);
    }
    return std::nullopt;
}
