/*
 * Builds the springs that the soil gives one pile: p-y curves per plane and station, side
 * friction, tip and torsion curves, and head springs. Build sizes the result first, then Place
 * finds the layer of each station, and the planes, the axial curves and the head springs follow
 * from those places. The profile owns the curves through Keep, and the stations only point to
 * them. A problem with one curve is recorded as a refusal and leaves a null pointer while the rest
 * goes on; a refused soil or a bad request ends the build early.
 */
#include "PileSoilProfile.h"

#include "AxialCurves.h"
#include "CurveCombinations.h"
#include "LayeringCorrection.h"
#include "PileConditions.h"
#include "PointCurve.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <set>

// The layer is given by its number, not by its index in the profile. A result of -1 means that
// there is no such plane or that the layer was not corrected in it.
double TPileSoilProfile::EquivalentDepth(int plane, int layer) const {
    if (plane < 0 || plane >= static_cast<int>(fEquivalentDepths.size()))
        return -1.0;
    for (const auto& [number, depth] : fEquivalentDepths[plane])
        if (number == layer)
            return depth;
    return -1.0;
}

// Builds the soil of one pile: the stations' places in the soil first, then
// per plane the layering correction and the p-y curves, then the axial and
// torsion curves and the head springs.
class TPileSoilBuilder {
public:
    TPileSoilBuilder(const TSoilProfile& soil, const TPileSoilRequest& pile,
                     const TLoading& loading, TPileSoilProfile& out)
        : fSoil(soil), fPile(pile), fOut(out),
          fSurface(std::max(pile.GroundLine, soil.Top())),
          fConditions(soil, fSurface, pile.Vertical, loading) {}

    void Build();

private:
    struct TPlace {
        double X = 0.0;  // vertical coordinate
        int Layer = -1; // index in the profile, -1 out of the soil
    };

    std::string Who() const { return "pile " + IntToText(fPile.Pile); }
    void Refuse(std::string reason, int layer = 0, std::string column = {});
    void Note(const std::string& text, int layer);
    bool CheckRequest();
    void Place();
    double WidthAtTop(const TPilePlane& plane, int layer) const;
    void BuildPlane(int index);
    bool SameWidths(int plane) const;
    // The generated or user curve of a station in a plane.
    const TSoilCurve* Curve(const TSoilPoint& point, int station, int layer);
    std::unique_ptr<TSoilCurve> UserCurve(const TSoilPoint& point, int set, int layer);
    const TDepthFactorSet* DepthFactors(int set);
    void BuildAxial();
    void BuildHeadSprings();
    const TSoilCurve* HeadSpring(int set, const std::vector<TCurvePoints>& sets,
                                 const std::string& kind);
    const TSoilCurve* Keep(std::unique_ptr<TSoilCurve> curve);

    const TSoilProfile& fSoil;
    const TPileSoilRequest& fPile;
    TPileSoilProfile& fOut;
    // Has to stay declared before fConditions, whose constructor takes it: members are initialised
    // in the order of their declaration.
    const double fSurface;
    TPileConditions fConditions;
    std::vector<TPlace> fPlaces;
    // The texts given out so far, refusals and notes together, so that what recurs at many
    // stations or planes is told once.
    std::set<std::string> fSeen;
};

// Repeats are recognised by the text alone, not by layer or column. The text is composed before
// the reason is moved away.
void TPileSoilBuilder::Refuse(std::string reason, int layer, std::string column) {
    const std::string text = Who() + ": " + reason;
    if (!fSeen.insert(text).second)
        return;
    fOut.fRefusals.push_back({layer, fPile.Pile, std::move(column), std::move(reason), text});
}

void TPileSoilBuilder::Note(const std::string& text, int layer) {
    const std::string full = Who() + ", " + text + ".";
    if (!fSeen.insert(full).second)
        return;
    TSoilNote note;
    note.Layer = layer;
    note.Text = full;
    fOut.fNotes.push_back(std::move(note));
}

// The returned pointer stays good while fCurves grows, since only the owning pointers move and not
// the curves.
const TSoilCurve* TPileSoilBuilder::Keep(std::unique_ptr<TSoilCurve> curve) {
    fOut.fCurves.push_back(std::move(curve));
    return fOut.fCurves.back().get();
}

// The later steps rely on these checks: equal counts let widths be read by station index, and a
// y-multiplier above 0 can be inverted. The comparisons are negated so that NaN is refused too. A
// p-multiplier of 0 is allowed.
bool TPileSoilBuilder::CheckRequest() {
    const size_t n = fPile.Stations.size();
    if (!(fPile.Vertical > 0)) {
        Refuse("it does not go down into the soil");
        return false;
    }
    for (size_t i = 1; i < n; ++i)
        if (!(fPile.Stations[i] > fPile.Stations[i - 1])) {
            Refuse("its stations do not follow each other down the pile");
            return false;
        }
    for (const TPilePlane& plane : fPile.Planes) {
        if (plane.Width.size() != n) {
            Refuse("its widths do not match its stations");
            return false;
        }
        if (!(plane.PMultiplier >= 0) || !(plane.YMultiplier > 0)) {
            Refuse("its p-multiplier is below 0 or its y-multiplier is not above 0");
            return false;
        }
    }
    return true;
}

void TPileSoilBuilder::Place() {
    for (double s : fPile.Stations) {
        TPlace place;
        // Stations are distances along the pile: with the head at 2 and a cosine of 0.8, the
        // station at 10 lies at 2 + 8 = 10.
        place.X = fPile.Head + s * fPile.Vertical;
        // The margin keeps a station that lies on the surface from being lost to rounding.
        const double eps = 1e-9 * std::max(1.0, std::abs(place.X));
        if (place.X >= fSurface - eps)
            place.Layer = fSoil.LayerAt(place.X);
        // Stations out of the soil are kept as well, so that fPlaces has the same indices as the
        // stations and the widths.
        fPlaces.push_back(place);
    }
}

// Stations run downward, so the first one found in the layer is the nearest to its top. The 0 for
// a layer without stations makes the layering correction pass over it.
double TPileSoilBuilder::WidthAtTop(const TPilePlane& plane, int layer) const {
    for (size_t i = 0; i < fPlaces.size(); ++i)
        if (fPlaces[i].Layer == layer)
            return plane.Width[i];
    return 0.0;
}

// The widths are compared exactly, station by station. Plane 0 never counts as a copy, so it gets
// curves of its own.
bool TPileSoilBuilder::SameWidths(int plane) const {
    return plane > 0 && fPile.Planes[plane].Width == fPile.Planes[0].Width;
}

// Sets are numbered from 1, and 0 means none. After a refusal the result is null too, and the
// plane's multipliers then stand alone.
const TDepthFactorSet* TPileSoilBuilder::DepthFactors(int set) {
    if (!fSoil.Options().DepthFactors || set == 0)
        return nullptr;
    const std::vector<TDepthFactorSet>& sets = fSoil.Input().DepthFactorSets;
    const std::string name = "set " + IntToText(set) + " of reduction factors along the depth";
    if (set < 0 || set > static_cast<int>(sets.size())) {
        Refuse("it names " + name + ", which does not exist");
        return nullptr;
    }
    const TDepthFactorSet& factors = sets[set - 1];
    if (factors.empty()) {
        Refuse(name + " has no factors");
        return nullptr;
    }
    // FactorsAt divides by the difference of neighbouring depths, and BuildPlane inverts the
    // Y-factor; these checks keep both above 0.
    for (size_t k = 0; k < factors.size(); ++k) {
        if (k > 0 && !(factors[k].Depth > factors[k - 1].Depth)) {
            Refuse("the depths of " + name + " do not increase");
            return nullptr;
        }
        if (!(factors[k].P >= 0) || !(factors[k].Y > 0)) {
            Refuse(name + " has a P-factor below 0 or a Y-factor that is not above 0");
            return nullptr;
        }
    }
    return &factors;
}

namespace {

// The factors of a set at a depth: straight between its depths, the nearest
// beyond them.
TDepthFactor FactorsAt(const TDepthFactorSet& set, double depth) {
    if (depth <= set.front().Depth)
        return set.front();
    if (depth >= set.back().Depth)
        return set.back();
    // The two tests above leave a depth strictly inside the set, so there is a point on either
    // side. With P 0.4 at depth 2 and 0.8 at 6, depth 3 gives f = 0.25 and P = 0.5.
    const auto lower = std::ranges::upper_bound(set, depth, {}, &TDepthFactor::Depth);
    const TDepthFactor& b = *lower;
    const TDepthFactor& a = *(lower - 1);
    const double f = (depth - a.Depth) / (b.Depth - a.Depth);
    return {depth, a.P + (b.P - a.P) * f, a.Y + (b.Y - a.Y) * f};
}

} // namespace

std::unique_ptr<TSoilCurve> TPileSoilBuilder::UserCurve(const TSoilPoint& point, int set,
                                                       int layer) {
    std::string why;
    const TUserPySetCurves* curves = fSoil.PySet(set, why);
    if (!curves) {
        Refuse(why, layer, "p-y curve set");
        return nullptr;
    }
    // User curves go by the real depth, so the layering correction does not shift them.
    return curves->At(point.TrueDepth);
}

// The pile's set number decides by its sign. A positive set replaces the generated curves in all
// layers, or is added to them with MixedCurves; a negative one serves only the layers of the user
// type, under its absolute value. A layer of the user type has no generated curve to fall back on,
// so there a set of 0 is refused.
const TSoilCurve* TPileSoilBuilder::Curve(const TSoilPoint& point, int station, int index) {
    const TSoilLayer& layer = fSoil.Layers()[index];
    const TSoilOptions& options = fSoil.Options();
    const bool userOption = options.UserCurves || options.MixedCurves;
    const int set = fPile.PyCurveSet;
    if (layer.Type() == kUserCurveType) {
        if (!userOption) {
            Refuse(layer.Subject() + " takes its p-y curves from a user set, and the option to "
                                     "enter user-defined p-y curves is off",
                   layer.Number, "Soil Type");
            return nullptr;
        }
        if (set == 0) {
            Refuse("it names no set of p-y curves for " + layer.Subject(), layer.Number,
                   "p-y curve set");
            return nullptr;
        }
        std::unique_ptr<TSoilCurve> user = UserCurve(point, std::abs(set), layer.Number);
        return user ? Keep(std::move(user)) : nullptr;
    }
    const bool userHere = userOption && set > 0;
    if (userHere && !options.MixedCurves) {
        std::unique_ptr<TSoilCurve> user = UserCurve(point, set, layer.Number);
        return user ? Keep(std::move(user)) : nullptr;
    }
    TBuildReport report;
    std::unique_ptr<TSoilCurve> curve = layer.Model->Build(point, report);
    // Notes are passed on before the curve is tested, so they are kept even when the model
    // refuses.
    for (const std::string& note : report.Notes)
        Note(layer.Subject() + ": " + note, layer.Number);
    if (!curve) {
        Refuse(layer.Subject() + ": " + report.Refusal + " (station " + IntToText(station) + ")",
               layer.Number, "Soil Type");
        return nullptr;
    }
    if (userHere) {
        std::unique_ptr<TSoilCurve> user = UserCurve(point, set, layer.Number);
        // Without its user part the generated curve is dropped as well, so that half a sum is not
        // taken for the whole.
        if (!user)
            return nullptr;
        curve = std::make_unique<TSumCurve>(std::move(curve), std::move(user));
    }
    return Keep(std::move(curve));
}

void TPileSoilBuilder::BuildPlane(int index) {
    const TPilePlane& plane = fPile.Planes[index];
    std::vector<TStationSoil>& stations = fOut.fLateral[index];
    // Needs plane 0 to be finished, which the order of the loop in Build ensures. The copied
    // stations point to the same curves.
    if (SameWidths(index)) {
        // The curves of the first plane serve; the multipliers are the plane's own.
        stations = fOut.fLateral[0];
        fOut.fEquivalentDepths[index] = fOut.fEquivalentDepths[0];
    } else {
        if (fSoil.Options().Layering) {
            TSoilRefusals refusals;
            const std::vector<TLayerCorrection> corrections = LayeringCorrections(
                fSoil, fSurface, [&](int layer) { return WidthAtTop(plane, layer); }, refusals);
            // A refused correction does not stop the plane: its stations are still built, with the
            // layer uncorrected.
            for (const TSoilRefusal& refusal : refusals)
                Refuse(refusal.Reason, refusal.Layer, refusal.Column);
            // Inactive corrections are set too, because fConditions serves all planes and would
            // otherwise keep those of the plane before. This has to be done before PointAt is
            // called below.
            for (size_t k = 0; k < corrections.size(); ++k) {
                fConditions.SetCorrection(static_cast<int>(k), corrections[k]);
                if (corrections[k].Active)
                    fOut.fEquivalentDepths[index].emplace_back(fSoil.Layers()[k].Number,
                                                               corrections[k].EquivalentDepth);
            }
        }
        for (size_t i = 0; i < fPlaces.size(); ++i) {
            const TPlace& place = fPlaces[i];
            if (place.Layer < 0)
                continue;
            const double width = plane.Width[i];
            if (!(width > 0)) {
                Refuse("it has no width at station " + IntToText(static_cast<long long>(i)) +
                       " in the soil");
                continue;
            }
            const TSoilPoint point = fConditions.PointAt(place.X, place.Layer, width);
            TStationSoil& station = stations[i];
            station.fLayer = fSoil.Layers()[place.Layer].Number;
            // fDepth is the depth that the equations use, shifted by a correction; fTrueDepth is
            // the real one, by which the depth factors are read further down.
            station.fDepth = point.Depth;
            station.fTrueDepth = point.TrueDepth;
            station.fStress = point.Stress;
            station.fCurve = Curve(point, static_cast<int>(i), place.Layer);
        }
    }
    const TDepthFactorSet* factors = DepthFactors(plane.DepthFactorSet);
    // The factors are assigned and not multiplied into the old values, so what was copied from
    // plane 0 does not carry over.
    for (TStationSoil& station : stations) {
        double p = plane.PMultiplier, y = plane.YMultiplier;
        if (factors) {
            const TDepthFactor f = FactorsAt(*factors, station.fTrueDepth);
            p *= f.P;
            y *= f.Y;
        }
        station.fP = p;
        station.fInverseY = 1.0 / y;
    }
}

// Side and torsion curves take the widths of the first plane. Stations out of the soil or without
// a width keep null pointers, which the test at the tip relies on.
void TPileSoilBuilder::BuildAxial() {
    const size_t n = fPlaces.size();
    if (!fSoil.Options().GeneratedAxial || fPile.Planes.empty())
        return;
    const double reduction = fPile.AxialReduction;
    if (!(reduction >= 0)) {
        Refuse("its reduction factor of axial load is below 0");
        return;
    }
    const std::vector<double>& widths = fPile.Planes[0].Width;
    for (size_t i = 0; i < n; ++i) {
        const TPlace& place = fPlaces[i];
        if (place.Layer < 0 || !(widths[i] > 0))
            continue;
        const TSoilLayer& layer = fSoil.Layers()[place.Layer];
        const double friction = reduction * layer.ValueAt(SoilColumn::SideFriction, place.X);
        fOut.fSide[i] = Keep(MakeSideFrictionCurve(layer.Model->SideShape, friction, widths[i],
                                                   fSoil.Units()));
        // The torsion curve is made from the side friction curve of the same station, so that one
        // has to exist first.
        fOut.fTorsion[i] = Keep(std::make_unique<TTorsionCurve>(*fOut.fSide[i], widths[i], false));
    }
    // Without stations n - 1 wraps round to a huge number, so n is tested before tip is used as an
    // index.
    const size_t tip = n - 1;
    if (n == 0 || !fOut.fSide[tip])
        return;
    const TSoilLayer& layer = fSoil.Layers()[fPlaces[tip].Layer];
    const double resistance =
        reduction * layer.ValueAt(SoilColumn::TipResistance, fPlaces[tip].X);
    fOut.fTip = Keep(MakeTipCurve(resistance, widths[tip]));
    fOut.fBaseTorsion = Keep(std::make_unique<TTorsionCurve>(*fOut.fSide[tip], widths[tip], true));
}

// The set must not be 0, as set - 1 is the index; BuildHeadSprings calls only for other numbers.
const TSoilCurve* TPileSoilBuilder::HeadSpring(int set, const std::vector<TCurvePoints>& sets,
                                               const std::string& kind) {
    const std::string name = "set " + IntToText(set) + " of " + kind;
    if (set < 0 || set > static_cast<int>(sets.size())) {
        Refuse("it names " + name + ", which does not exist");
        return nullptr;
    }
    std::string why;
    const std::optional<TCurvePoints> points = CheckedCurvePoints(sets[set - 1], why);
    if (!points) {
        Refuse(name + ": " + why);
        return nullptr;
    }
    const TBeyondLast beyond =
        fSoil.Options().ExtendHeadCurves ? TBeyondLast::Extend : TBeyondLast::Hold;
    return Keep(std::make_unique<TPointCurve>(*points, beyond, TBelowZero::Mirror));
}

void TPileSoilBuilder::BuildHeadSprings() {
    const TSoilOptions& options = fSoil.Options();
    if (options.UserAxial && fPile.AxialCurveSet != 0)
        fOut.fAxialHead = HeadSpring(fPile.AxialCurveSet, fSoil.Input().AxialSets,
                                     "axial load-displacement curves");
    if (options.UserTorsion && fPile.TorsionCurveSet != 0)
        fOut.fTorsionHead = HeadSpring(fPile.TorsionCurveSet, fSoil.Input().TorsionSets,
                                       "torque-rotation curves");
}

void TPileSoilBuilder::Build() {
    // The result is sized before anything can end the build, so a refused pile still has arrays of
    // the right length, filled with null pointers.
    const size_t n = fPile.Stations.size();
    fOut.fSurface = fSurface;
    fOut.fStationCount = n;
    fOut.fLateral.assign(fPile.Planes.size(), std::vector<TStationSoil>(n));
    fOut.fEquivalentDepths.resize(fPile.Planes.size());
    fOut.fSide.assign(n, nullptr);
    fOut.fTorsion.assign(n, nullptr);
    if (fSoil.Refused()) {
        // The soil's own refusals stand for the pile's, and no curve is built on a refused soil.
        fOut.fRefusals = fSoil.Refusals();
        return;
    }
    if (!CheckRequest())
        return;
    Place();
    for (size_t plane = 0; plane < fPile.Planes.size(); ++plane)
        BuildPlane(static_cast<int>(plane));
    BuildAxial();
    BuildHeadSprings();
}

TPileSoilProfile BuildPileSoilProfile(const TSoilProfile& soil, const TPileSoilRequest& pile,
                                      const TLoading& loading) {
    TPileSoilProfile profile;
    TPileSoilBuilder(soil, pile, loading, profile).Build();
    return profile;
}
