/*
 * Computes load curves at the heads of single piles by prescribing the movement and reading back
 * the force. For a pile number in the model's lists, PileNumbered finds the pile, HeadCurve moves
 * a fresh nonlinear pile step by step, and WriteCurves later puts the collected points out as
 * text. A number that cannot be served still yields an empty curve, so the curves keep the order
 * and count of the lists.
 */
#include "GeneratedCurves.h"

#include "NonlinearPile.h"
#include "TextBlock.h"

#include <algorithm>

namespace {

constexpr int kSteps = kGeneratedCurvePoints - 1;

// The larger of the two widths at the first station; the pile must have at least one station.
double HeadWidth(const TGroupPile& pile) {
    const TSectionProps& head = pile.Spec.Stations.front();
    return std::max(head.WidthY, head.WidthZ);
}

// Reads the pile as it stands now, so it belongs after the movement whose point it goes with.
std::vector<TGeneratedStation> AxialStations(const TNonlinearPile& pile) {
    std::vector<TStationRow> rows;
    pile.Stations(rows);
    std::vector<TGeneratedStation> stations;
    for (const TStationRow& row : rows)
        stations.push_back({row[AlongCol::Distance], row[AlongCol::Axial], row[AlongCol::DispX]});
    return stations;
}

// Pushes the pile's head along one local component in equal steps; a step
// that fails ends the curve at the last point reached, which the rest hold.
TGeneratedCurve HeadCurve(const TGroupPile& source, int component, double largest) {
    TGeneratedCurve curve;
    curve.Pile = source.Number;
    TNonlinearPile pile(source);
    const bool axial = component == 0;
    // A pile that cannot be built, or a largest movement that is zero, negative or not a number,
    // gives a curve with its pile number and no points.
    if (pile.Build() || !(largest > 0))
        return curve;
    TSolveControl control;
    control.MinimumStep = 1.0 / 64.0;
    // The point at rest also gives a failure in the first step something to repeat.
    curve.Points.push_back({0.0, 0.0});
    if (axial)
        curve.Stations.push_back(AxialStations(pile));
    bool failed = false;
    for (int i = 1; i <= kSteps; ++i) {
        if (!failed) {
            TVector6 head{};
            // The other five components stay zero, which holds the head against them. With a
            // largest settlement of 0.06, step 3 of 18 prescribes 0.01.
            head[component] = largest * i / kSteps;
            failed = pile.MoveTo(head, control).Status != 1;
        }
        if (failed) {
            // The flag is never cleared, so the pile is not moved again after a failure. Repeating
            // point and stations together keeps both lists at full length and in step.
            curve.Points.push_back(curve.Points.back());
            if (axial)
                curve.Stations.push_back(curve.Stations.back());
            continue;
        }
        curve.Points.push_back({pile.HeadForces()[component], largest * i / kSteps});
        if (axial)
            curve.Stations.push_back(AxialStations(pile));
    }
    return curve;
}

// A pile without soil of its own is passed over as if absent. The pointer leads into the model's
// list and is valid as long as that list is unchanged.
const TGroupPile* PileNumbered(const TAnalysisModel& model, int number) {
    for (const TGroupPile& pile : model.Piles)
        if (pile.Number == number && pile.Soil)
            return &pile;
    return nullptr;
}

void WriteCurves(TTextBlock& out, const char* kind, const std::vector<TGeneratedCurve>& curves) {
    out << kind << " CURVES " << std::to_string(curves.size());
    out.End();
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const TGeneratedCurve& c = curves[k];
        // Taken from the first point for the whole curve. Torque curves hold no stations, so they
        // state 0 and their points follow one another directly.
        const int stations = c.Stations.empty() ? 0 : static_cast<int>(c.Stations[0].size());
        out << "CURVE " << std::to_string(k + 1) << " PILE " << std::to_string(c.Pile)
            << " POINTS " << std::to_string(c.Points.size()) << " STATIONS "
            << std::to_string(stations);
        out.End();
        for (std::size_t p = 0; p < c.Points.size(); ++p) {
            out << Exact(c.Points[p][0]) << " " << Exact(c.Points[p][1]);
            out.End();
            if (p < c.Stations.size())
                for (const TGeneratedStation& s : c.Stations[p]) {
                    out << Short(s.Depth) << " " << Short(s.Axial) << " " << Short(s.Displacement);
                    out.End();
                }
        }
    }
}

} // namespace

TGeneratedCurves ComputeGeneratedCurves(const TAnalysisModel& model) {
    TGeneratedCurves curves;
    for (int number : model.AxialCurvePiles) {
        const TGroupPile* pile = PileNumbered(model, number);
        curves.Axial.push_back(pile ? HeadCurve(*pile, 0, 0.1 * HeadWidth(*pile))
                                    : TGeneratedCurve{});
    }
    // The edge lies half a width w from the axis, so a twist of 0.2 moves it by 0.2 * w / 2 = 0.1
    // w for any width. Outside three dimensions the curve stays empty.
    for (int number : model.TorqueCurvePiles) {
        const TGroupPile* pile = PileNumbered(model, number);
        // The twist that moves the shaft's edge by 10 % of its width.
        curves.Torque.push_back(pile && model.ThreeD ? HeadCurve(*pile, 3, 0.2)
                                                     : TGeneratedCurve{});
    }
    return curves;
}

void WritePlotDataFile(const std::string& path, const TGeneratedCurves& curves) {
    TTextBlock out;
    out.Line("TORVI ENGINE PLOT DATA");
    out.Line("FORMAT 1");
    WriteCurves(out, "AXIAL", curves.Axial);
    WriteCurves(out, "TORQUE", curves.Torque);
    out.Line("END");
    out.WriteTo(path);
}
