/*
 * Gathers the reasons why a model cannot be run, each with its scope, its row and the place where
 * the input is found. RunRefusals makes a TRuleCheck, whose Run goes through the rules in a fixed
 * order, because later steps use what earlier ones collect: SoilLayers fills fLayers, Piles fills
 * fReaches and fProperties, and Properties and SoilReached then read them. A broken rule adds to
 * the list and the checks go on, so one pass reports many reasons. JoinedReasons and RefusalLine
 * turn the list into text.
 */
#include "RunRefusals.h"

#include "model/GrpData.h"
#include "model/InputFileReading.h"
#include "model/LoadTableColumns.h"
#include "model/PileTableColumns.h"
#include "model/SectionColumns.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <set>
#include <tuple>
#include <utility>

namespace {

using TScope = TRunRefusal::TScope;

constexpr double kTolerance = 1e-9;
constexpr double kDegree = std::numbers::pi / 180.0;

namespace Place {
constexpr char Mode[] = "Options > Analysis Mode";
constexpr char CapType[] = "Options > Pile-Cap Type";
constexpr char CapOptions[] = "Data > Pile-Cap Options";
constexpr char GroupFactors[] = "Options > Reduction Factors for Lateral Loads ...";
constexpr char Soil[] = "Data > Soil Layers";
constexpr char Layout[] = "Data > Pile Group Properties";
constexpr char Properties[] = "Data > Pile Properties";
constexpr char Sections[] = "Data > Pile Cross Sections";
constexpr char Loading[] = "Data > Loading";
} // namespace Place

// The section dimensions that cannot be negative: diameters, widths,
// depths and thicknesses of the top of the section, then its shear modulus.
constexpr int kFirstDimension = SectionColumn::Diameter;
constexpr int kLastDimension = 10;
constexpr int kShearModulus = 11;

std::string Number(int value) {
    return IntToText(value);
}

// The rows that both the model's count and the table allow, never negative: count 5 with 3 rows
// gives 3, count -1 gives 0.
int Rows(int count, const TGridTable& table) {
    return std::max(0, std::min(count, table.RowCount()));
}

// Number is the 1-based row in the layer table. It is kept because fLayers leaves some rows out,
// so a position in fLayers does not tell the layer's number. The depths are already multiplied by
// fLength.
struct TLayer {
    int Number = 0;
    int Type = 0;
    double Top = 0.0;
    double Bottom = 0.0;
};

// The soil models of the layer table whose curves the engine does not
// build: Piedmont residual soil, massive rock and loess.
bool UnavailableSoilModel(int type) {
    return type == 13 || type == 14 || type == 15;
}

// A pile as far as the rules need it: its property and the vertical extent
// of its axis, from its ground line (or the soil's top) to its tip.
struct TPileReach {
    int Property = 0;
    double Head = 0.0;
    double Ground = 0.0;
    // The depth gained per unit of length along the axis: 1 for a vertical pile, 0.5 for one 60
    // degrees off the vertical.
    double Vertical = 1.0;
};

// Holds references to the model and the tables, which must outlive it. It serves for one Run: the
// list is moved out at the end while fSeen keeps its entries, so a second Run would drop the same
// reasons as already seen.
class TRuleCheck {
public:
    TRuleCheck(const TGroupData& model, const TMainTables& tables)
        : g(model), t(tables), fLength(model.SIUnits() ? 1.0 : 12.0) {}

    std::vector<TRunRefusal> Run() {
        ModelOptions();
        SoilLayers();
        // The piles' tables are those of the analysis mode.
        if (g.K2D3D == 2 || g.K2D3D == 3) {
            Piles();
            Properties();
            SoilReached();
        }
        // Cases and combinations do not depend on the pile tables, so they are checked even when
        // the analysis mode is invalid.
        Cases();
        Combinations();
        return std::move(fList);
    }

private:
    // Lists a reason once per scope and row, in the order of finding. Two piles that both cross an
    // unavailable layer 3 give one refusal, since the text names the layer and not the pile. The
    // place is not part of the key.
    void Add(TScope scope, int row, const std::string& reason, const char* place) {
        if (fSeen.insert({static_cast<int>(scope), row, reason}).second)
            fList.push_back({scope, row, reason, place});
    }
    // Row 0 marks the whole model; cases and combinations are numbered from 1.
    void Model(const std::string& reason, const char* place) { Add(TScope::Model, 0, reason, place); }

    void ModelOptions();
    void SoilLayers();
    void Piles();
    void Pile2D(int row);
    void Pile3D(int row);
    void HeadSpring(int pile, int code, double spring);
    void Multipliers(int pile, std::initializer_list<double> p, std::initializer_list<double> y);
    void UsedProperty(int pile, int property, TPileReach reach);
    void Properties();
    void Section(int number);
    void SoilReached();
    void Cases();
    void Combinations();
    bool SpecifiedFactors() const { return g.IFA == 2 || g.IFA == 4; }

    const TGroupData& g;
    const TMainTables& t;
    const double fLength; // a length of the tables in the units of the layer depths
    std::vector<TRunRefusal> fList;
    std::set<std::tuple<int, int, std::string>> fSeen;
    std::vector<TLayer> fLayers;
    std::vector<TPileReach> fReaches;
    // The set makes each property checked once, in ascending order, however many piles share it.
    std::set<int> fProperties;
};

// The tests are independent, so a model with an invalid mode and a flexible cap gets both reasons.
void TRuleCheck::ModelOptions() {
    if (g.K2D3D != 2 && g.K2D3D != 3)
        Model("the analysis mode is neither two- nor three-dimensional", Place::Mode);
    if (g.FLEXCAP != 0)
        Model("a flexible pile cap is not modelled (rigid caps only)", Place::CapType);
    if (g.KCAP != 0)
        Model("a pile cap embedded in the soil is not modelled", Place::CapOptions);
    if (g.IFA == 1)
        Model("reduction factors for lateral loads generated from the cap's movement in the "
              "analysis are not computed; generate them from the reference movement, or ignore "
              "or specify them",
              Place::GroupFactors);
}

void TRuleCheck::SoilLayers() {
    const TGridTable& layers = *t.NewerSoilLayer;
    const int count = Rows(g.NSOILLY, layers);
    bool upsideDown = false;
    for (int r = 0; r < count; ++r) {
        TLayer layer;
        layer.Number = r + 1;
        layer.Type = layers.GetIntValue(SoilLayerCol::Type, r);
        layer.Top = layers.GetFloatValue(SoilLayerCol::Top, r) * fLength;
        layer.Bottom = layers.GetFloatValue(SoilLayerCol::Bottom, r) * fLength;
        // Three outcomes: a bottom above the top is refused, equal depths are passed over without
        // a reason, and only a layer of real thickness enters fLayers.
        if (layer.Bottom < layer.Top) {
            Model("soil layer " + Number(layer.Number) + " has its bottom above its top",
                  Place::Soil);
            upsideDown = true;
        } else if (layer.Bottom > layer.Top)
            fLayers.push_back(layer);
    }
    // An upside-down layer has its own refusal already, so this reason is kept for a table with no
    // rows or only layers of zero thickness.
    if (fLayers.empty() && !upsideDown)
        Model("the model has no soil layers", Place::Soil);
}

void TRuleCheck::Piles() {
    const bool threeD = g.K2D3D == 3;
    const TGridTable& layout = threeD ? *t.PileGroup3D : *t.PileGroup2D;
    const TGridTable& heads = threeD ? *t.Pile3Dxyzt : *t.Pile2DXY;
    // A pile needs a row in both tables and must be counted by the model: a count of 10 with 8
    // layout rows and 6 heads checks 6 piles.
    const int count =
        std::min(Rows(threeD ? g.NPILEST : g.NPILESG, layout), heads.RowCount());
    if (count == 0)
        Model("the model has no piles", Place::Layout);
    for (int r = 0; r < count; ++r) {
        if (threeD)
            Pile3D(r);
        else
            Pile2D(r);
    }
}

// The spring value matters only with the Sprung code; a negative number beside another code is
// ignored. Pile3D calls this for both axes, and two bad springs of one pile still give one reason.
void TRuleCheck::HeadSpring(int pile, int code, double spring) {
    if (code == HeadCode::Sprung && spring < 0)
        Model("pile " + Number(pile) + " has a negative rotational spring", Place::Layout);
}

void TRuleCheck::Multipliers(int pile, std::initializer_list<double> p,
                             std::initializer_list<double> y) {
    // With other IFA codes the multipliers are not examined, so a bad value left in the table
    // refuses nothing.
    if (!SpecifiedFactors())
        return;
    // A p-multiplier of 0 passes but a y-multiplier of 0 does not. The tests ask for the good
    // range, so a NaN fails them as well.
    const bool valid = std::ranges::all_of(p, [](double v) { return v >= 0; }) &&
                       std::ranges::all_of(y, [](double v) { return v > 0; });
    if (!valid)
        Model("pile " + Number(pile) +
                  " has a p-multiplier below 0 or a y-multiplier that is not positive",
              Place::Layout);
}

void TRuleCheck::Pile2D(int r) {
    using namespace Layout2DCol;
    const TGridTable& layout = *t.PileGroup2D;
    const TGridTable& heads = *t.Pile2DXY;
    const int pile = r + 1;
    HeadSpring(pile, layout.GetIntValue(Head, r), layout.GetFloatValue(Spring, r));
    // The table holds degrees from the vertical; std::cos below needs radians.
    const double batter = heads.GetFloatValue(Heads2DCol::Batter, r) * kDegree;
    Multipliers(pile, {layout.GetFloatValue(PMultiplier, r)},
                {layout.GetFloatValue(YMultiplier, r)});
    TPileReach reach;
    reach.Head = heads.GetFloatValue(Heads2DCol::X, r) * fLength;
    // The ground value is stored relative to the head and becomes a depth on the same axis as the
    // layers. In English units a head at 2 with ground 3 gives 24 + 36 = 60.
    reach.Ground = reach.Head + heads.GetFloatValue(Heads2DCol::Ground, r) * fLength;
    reach.Vertical = std::cos(batter);
    UsedProperty(pile, layout.GetIntValue(Property, r), reach);
}

void TRuleCheck::Pile3D(int r) {
    using namespace Layout3DCol;
    const TGridTable& layout = *t.PileGroup3D;
    const TGridTable& heads = *t.Pile3Dxyzt;
    const int pile = r + 1;
    HeadSpring(pile, layout.GetIntValue(HeadZZ, r), layout.GetFloatValue(SpringZZ, r));
    HeadSpring(pile, layout.GetIntValue(HeadYY, r), layout.GetFloatValue(SpringYY, r));
    const double beta = heads.GetFloatValue(Heads3DCol::Beta, r);
    Multipliers(pile, {layout.GetFloatValue(PMultiplierY, r), layout.GetFloatValue(PMultiplierZ, r)},
                {layout.GetFloatValue(YMultiplierY, r), layout.GetFloatValue(YMultiplierZ, r)});
    TPileReach reach;
    reach.Head = heads.GetFloatValue(Heads3DCol::X, r) * fLength;
    reach.Ground = reach.Head + heads.GetFloatValue(Heads3DCol::Ground, r) * fLength;
    // Beta is measured from the horizontal, unlike the 2-D batter, hence the complement: beta 90
    // gives cos 0 = 1, beta 30 gives cos 60 degrees = 0.5.
    reach.Vertical = std::cos((90.0 - beta) * kDegree);
    UsedProperty(pile, layout.GetIntValue(Property, r), reach);
}

void TRuleCheck::UsedProperty(int pile, int property, TPileReach reach) {
    // Returning here keeps bad numbers out of fReaches and fProperties, so Properties and
    // SoilReached can use property - 1 as a row without testing it again.
    if (property < 1 || property > Rows(g.NPILEPR, *t.PileType)) {
        Model("pile " + Number(pile) + " names a pile property that does not exist",
              Place::Layout);
        return;
    }
    reach.Property = property;
    fReaches.push_back(reach);
    fProperties.insert(property);
}

// Every property a pile uses: a length, increments, and sections that exist
// and cover the whole length; then every section it uses.
void TRuleCheck::Properties() {
    const TGridTable& properties = *t.PileType;
    std::set<int> sections;
    for (int property : fProperties) {
        const int row = property - 1;
        const std::string who = "pile property " + Number(property);
        const double length = properties.GetFloatValue(PropertyCol::Length, row) * fLength;
        const int increments = properties.GetIntValue(PropertyCol::Increments, row);
        // Written as a negation so that a NaN length is refused too. The segments are not looked
        // at then, as there is no length to cover.
        if (increments < 1 || !(length > 0)) {
            Model(who + " has no length or no increments", Place::Properties);
            continue;
        }
        // The engine sizes a pile's stations by its increments.
        if (increments > LargestPileIncrements()) {
            Model(who + " has more than " + Number(LargestPileIncrements()) + " increments",
                  Place::Properties);
            continue;
        }
        const TGridTable* segments = properties.GetDataValue(PropertyCol::Segments, row);
        // A property without a nested table counts as having no segments, so nothing is covered
        // and the coverage test below refuses it.
        const int count = segments ? segments->RowCount() : 0;
        std::vector<std::pair<double, double>> spans;
        for (int k = 0; k < count; ++k) {
            const double top = segments->GetFloatValue(PropertyCol::Top, k) * fLength;
            const double bottom = segments->GetFloatValue(PropertyCol::Bottom, k) * fLength;
            // Segments that are empty or lie wholly outside the pile are dropped before their
            // section number is read: with length 600, a segment from 700 to 800 may name a
            // missing section without a refusal.
            if (bottom <= top || bottom <= 0 || top >= length)
                continue;
            spans.emplace_back(top, bottom);
            const int section = segments->GetIntValue(PropertyCol::Section, k);
            if (section < 1 || section > Rows(g.NSECTPR, *t.Sections))
                Model("a pile segment of " + who + " names a cross section that does not exist",
                      Place::Properties);
            else
                sections.insert(section);
        }
        // The sweep below works only on spans in ascending order of their tops.
        std::ranges::sort(spans);
        // The tolerance grows with the length, so rounding from the unit conversion does not open
        // a gap: 6e-7 for a length of 600.
        const double eps = 1e-9 * std::max(1.0, length);
        // The depth covered without a gap from the head down. For length 600, spans 0-240 and
        // 200-600 bring it to 240, then 600. With 0-240 and 300-600 the second starts beyond 240,
        // so it stays at 240 and the property is refused.
        double covered = 0.0;
        for (const auto& [top, bottom] : spans)
            if (top <= covered + eps)
                covered = std::max(covered, bottom);
        if (covered < length - eps)
            Model("the sections of " + who + " do not cover its whole length", Place::Properties);
    }
    for (int section : sections)
        Section(section);
}

// The number must be a valid 1-based row; Properties passes only those it has checked against the
// table. A tapered section goes on to the other tests and can collect a second reason.
void TRuleCheck::Section(int number) {
    using namespace SectionColumn;
    const TGridTable& s = *t.Sections;
    const int r = number - 1;
    const std::string who = "section " + Number(number);
    auto refuse = [&](const std::string& what) { Model(who + what, Place::Sections); };
    if (s.GetIntValue(Tapered, r) != 0)
        refuse(" is tapered; tapered sections are not modelled");
    bool negative = s.GetFloatValue(Young, r) < 0 || s.GetFloatValue(kShearModulus, r) < 0;
    // One flag gathers all the columns, so several negative values give a single reason.
    for (int c = kFirstDimension; c <= kLastDimension; ++c)
        negative = negative || s.GetFloatValue(c, r) < 0;
    const bool threeD = g.K2D3D == 3;
    // The negative case comes first, so a negative Young's modulus is not also reported as absent.
    // The second inertia is required only in three dimensions.
    if (negative)
        refuse(" has a negative dimension or modulus");
    else if (!(s.GetFloatValue(Young, r) > 0) || !(s.GetFloatValue(Area, r) > 0) ||
        !(s.GetFloatValue(InertiaZZ, r) > 0) || (threeD && !(s.GetFloatValue(InertiaYY, r) > 0)))
        refuse(" has no Young's modulus, area or moment of inertia");
}

// The layers a pile crosses below its soil surface (its ground line, or the
// top of the soil where that is lower) must be of a soil model whose curves
// the engine builds.
void TRuleCheck::SoilReached() {
    if (fLayers.empty())
        return;
    double soilTop = fLayers.front().Top;
    for (const TLayer& layer : fLayers)
        soilTop = std::min(soilTop, layer.Top);
    const TGridTable& properties = *t.PileType;
    for (const TPileReach& pile : fReaches) {
        const double length = properties.GetFloatValue(PropertyCol::Length, pile.Property - 1) *
                              fLength;
        // Properties has already refused such a length, so the pile is skipped without a further
        // reason.
        if (!(length > 0))
            continue;
        // Depths grow downwards, so the larger value is the lower of the ground line and the
        // soil's top.
        const double top = std::max(pile.Ground, soilTop);
        // A head at 24 with length 600 and Vertical 0.5 puts the tip at 324.
        const double tip = pile.Head + length * pile.Vertical;
        const double eps = 1e-9 * std::max(1.0, std::abs(tip));
        for (const TLayer& layer : fLayers) {
            // For a pile from 60 to 324, a layer from 0 to 60 only touches the upper end and is
            // not crossed, while one from 324 to 500 counts because its top is at the tip.
            if (!(layer.Top <= tip + eps && layer.Bottom > top + eps))
                continue;
            if (UnavailableSoilModel(layer.Type))
                Model("soil layer " + Number(layer.Number) +
                          " is of a soil model whose p-y curves are not available",
                      Place::Soil);
        }
    }
}

void TRuleCheck::Cases() {
    const TGridTable& cases = *t.LoadCases;
    const int count = Rows(g.NLCASES, cases);
    for (int r = 0; r < count; ++r) {
        const int row = r + 1;
        // Here 0 is the value that is refused; any other passes.
        if (cases.GetIntValue(CaseCol::Cyclic, r) == 0)
            Add(TScope::LoadCase, row, "cyclic degradation of the soil is not modelled",
                Place::Loading);
        if (cases.GetIntValue(CaseCol::DistLoadNumber, r) > 0)
            Add(TScope::LoadCase, row, "distributed loads along piles are not modelled",
                Place::Loading);
        if (cases.GetIntValue(CaseCol::SoilMoveNumber, r) > 0)
            Add(TScope::LoadCase, row, "soil movements are not modelled", Place::Loading);
        // The elastic-springs stiffness (code 12 + factors) holds its
        // parameters after the factors; the eleventh asks for the axial
        // force's effect on the lateral stiffness.
        const int code = cases.GetIntValue(CaseCol::FoundStiffNumber, r);
        const TGridTable* table = cases.GetDataValue(CaseCol::FoundStiff, r);
        // Code 14 means 2 factors in rows 0 and 1, so the eleventh parameter is in row 12, which
        // is factors + 10. The row count test, 14 here, keeps that read inside the table. The cell
        // is a real number, hence the rounding before the comparison with 1.
        const int factors = code - 12;
        if (code > 10 && table && factors >= 1 && table->RowCount() >= factors + 12 &&
            std::lround(table->GetFloatValue(0, factors + 10)) == 1)
            Add(TScope::CaseStiffness, row,
                "the effect of the axial force in the piles on their lateral stiffness is not "
                "modelled (first-order analysis)",
                Place::Loading);
    }
}

void TRuleCheck::Combinations() {
    const TGridTable& combs = *t.LoadComb;
    const int count = Rows(g.NLCOMBS, combs);
    // The same limit as in Cases, so a combination cannot name a row that Cases did not check.
    const int cases = Rows(g.NLCASES, *t.LoadCases);
    for (int r = 0; r < count; ++r) {
        const int row = r + 1;
        auto refuse = [&](const std::string& reason) {
            Add(TScope::Combination, row, reason, Place::Loading);
        };
        if (combs.GetIntValue(CombCol::Cyclic, r) == 0)
            refuse("cyclic degradation of the soil is not modelled");
        const TGridTable* entries = combs.GetDataValue(CombCol::Cases, r);
        // The smaller count keeps the loop inside the nested table; a missing table or a negative
        // count gives no entries.
        const int n =
            entries ? std::min(combs.GetIntValue(CombCol::CaseNumber, r), entries->RowCount()) : 0;
        bool any = false;
        bool missing = false;
        for (int k = 0; k < n; ++k) {
            const int c = entries->GetIntValue(CombCaseCol::Case, k);
            // An entry of 0 is blank: it names no case and is no error, but it does not count as a
            // load case either.
            if (c == 0)
                continue;
            if (c < 0 || c > cases) {
                refuse("it names load case " + Number(c) + ", which does not exist");
                // Remembered so that a combination whose only entry names case 5 of 3 gets that
                // reason alone, not also the one for having no cases.
                missing = true;
                continue;
            }
            any = true;
        }
        if (!any && !missing)
            refuse("it has no load cases");
    }
}

std::string ScopeName(const TRunRefusal& refusal) {
    switch (refusal.Scope) {
    case TScope::Model:
        return {};
    case TScope::LoadCase:
        return "Load case " + Number(refusal.Row) + ": ";
    case TScope::CaseStiffness:
        return "Foundation stiffness of load case " + Number(refusal.Row) + ": ";
    case TScope::Combination:
        return "Load combination " + Number(refusal.Row) + ": ";
    }
    // Reached only with a value outside the enumerators; it is then treated like the model scope.
    return {};
}

} // namespace

std::vector<TRunRefusal> RunRefusals(const TGroupData& model, const TMainTables& tables) {
    return TRuleCheck(model, tables).Run();
}

// Reasons keep their order in the list. Pass row 0 for the model scope; the result is empty when
// nothing matches.
std::string JoinedReasons(const std::vector<TRunRefusal>& refusals, TRunRefusal::TScope scope,
                          int row) {
    std::string text;
    for (const TRunRefusal& refusal : refusals)
        if (refusal.Scope == scope && refusal.Row == row)
            text += (text.empty() ? "" : "; ") + refusal.Reason;
    return text;
}

// Gives, for example, "Load case 2: soil movements are not modelled: Data > Loading". Without a
// scope name the reason opens the line and gets a capital: "The model has no piles: Data > Pile
// Group Properties".
std::string RefusalLine(const TRunRefusal& refusal) {
    std::string reason = refusal.Reason;
    const std::string scope = ScopeName(refusal);
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    if (scope.empty() && !reason.empty())
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return scope + reason + ": " + refusal.Place;
}
