/*
 * Turns the input tables and control flags of a pile group into the analysis model, with lengths
 * and section dimensions converted to the analysis units on the way. One reader object holds the
 * state: soil is read first, then the piles, and a pile's soil choices wait in a queue until the
 * whole group is known, because generated group factors depend on the neighbours. Load cases come
 * next, and combinations after them, since they refer to cases by number. Problems met on the way
 * do not stop the reading; they are gathered as text. The last step joins them with the refusal
 * rules, so the caller learns from the model's refusal texts what may not be analysed.
 */
#include "ModelReading.h"

#include "GroupFactors.h"
#include "PileSoilLaws.h"
#include "PileSoilSetup.h"
#include "SectionBending.h"
#include "soil/SoilTablesReading.h"

#include "model/ControlDefaults.h"
#include "model/GrpData.h"
#include "model/InputFileReading.h"
#include "model/LoadTableColumns.h"
#include "model/PileTableColumns.h"
#include "model/RunRefusals.h"
#include "model/SectionColumns.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace {

// Column positions of the tables the engine reads.
namespace Layout2D = Layout2DCol;
namespace Heads2D = Heads2DCol;
namespace Layout3D = Layout3DCol;
namespace Heads3D = Heads3DCol;
namespace PropCol = PropertyCol;
namespace SoilCol = SoilLayerCol;
namespace ConcCol { // ConLoadCases: Fx, Fy, Mz, Fz, My, Mx, X, Y, Z
// The first of three adjacent columns: ReadLoading takes Y and Z at X + 1 and X + 2.
constexpr int X = ConcLoadCol::PointX;
} // namespace ConcCol
namespace DispCol { // DispLoadCases: kinds 0..5, (displacement, force) pairs 6..17, point 18..20
constexpr int Point = DispLoadCol::PointX;
} // namespace DispCol

// The cap components of the six values of a concentrated load and of the
// specified-load record, in their stored order X, Y, RZ, Z, RY, RX.
constexpr int kStoredComponents[6] = {Cap::X, Cap::Y, Cap::RZ, Cap::Z, Cap::RY, Cap::RX};

constexpr double kDegree = std::numbers::pi / 180.0;

std::string Number(int value) {
    return IntToText(value);
}

// The columns that load cases and combinations share in meaning.
struct TRowColumns {
    // Column positions, not values. Cases and combinations keep these four at positions of their
    // own, so ReadRowHeader is handed the set that fits its table.
    int Name, Run, Print, Increment;
};
constexpr TRowColumns kCaseColumns{CaseCol::Name, CaseCol::RunAnalysis, CaseCol::PrintingCode,
                                   CaseCol::PrintingIncrement};
constexpr TRowColumns kCombColumns{CombCol::Name, CombCol::RunAnalysis, CombCol::PrintingCode,
                                   CombCol::PrintingIncrement};

// The control columns of a case or combination row (shared positions); a
// value left at 0 keeps the default.
void ReadControl(const TGridTable& table, int r, TLoadControl& control) {
    // Combination rows are read below through the CaseCol positions, so a shift of one of these
    // columns in only one of the tables has to stop the build.
    static_assert(CaseCol::MaxIterGroup == CombCol::MaxIterGroup &&
                  CaseCol::MinimumStep == CombCol::MinimumStep);
    // Both helpers write only for an entry above 0, so a negative entry keeps the default just as
    // a blank one does.
    auto count = [&](int col, int& value) {
        if (const int v = table.GetIntValue(col, r); v > 0)
            value = v;
    };
    auto positive = [&](int col, double& value) {
        if (const double v = table.GetFloatValue(col, r); v > 0)
            value = v;
    };
    count(CaseCol::MaxIterGroup, control.GroupIterations);
    count(CaseCol::MaxIterPile, control.PileIterations);
    positive(CaseCol::TolEquilibrium, control.Equilibrium);
    positive(CaseCol::TolPileDeflection, control.PileDeflection);
    positive(CaseCol::InitialStep, control.InitialStep);
    positive(CaseCol::MinimumStep, control.MinimumStep);
}

// Number, name, run flag and printing of a case or combination row.
template <class TSpec>
void ReadRowHeader(const TGridTable& table, int r, const TRowColumns& c, TSpec& spec) {
    // Numbers count from 1, and ApplyRefusals looks up the refusals of a row by this number.
    spec.Number = r + 1;
    spec.Name = table.GetStringValue(c.Name, r);
    // The stored flag is inverted: 0 means the row is run, so a blank entry runs.
    spec.Run = table.GetIntValue(c.Run, r) == 0;
    spec.PrintCode = table.GetIntValue(c.Print, r);
    // A blank, zero or negative increment becomes 1, so code that steps through stations by it
    // always moves forward.
    spec.PrintIncrement = std::max(1, table.GetIntValue(c.Increment, r));
}

// The vertical extent of a soil layer.
struct TLayerExtent {
    // Depths in analysis units along global X, which grows downward. Only layers with Bottom
    // greater than Top are kept.
    double Top = 0.0;
    double Bottom = 0.0;
};

// Meant for a single Read: the members and the output lists are only appended to, so a second call
// on the same object would double them. The model, the tables and the output are held by reference
// and must outlive the reader.
class TModelReader {
public:
    // The analysis works in inches or in metres. A length of 50 ft becomes 600 in and a 12 in
    // width stays 12, while in SI 20 m stays 20 and 300 mm becomes 0.3.
    TModelReader(const TGroupData& model, TMainTables& tables, TAnalysisModel& out)
        : g(model), t(tables), m(out), fLength(model.SIUnits() ? 1.0 : 12.0),
          fDim(model.SIUnits() ? 0.001 : 1.0) {}

    void Read();

private:
    // The declared count may differ from the rows present, so the smaller one counts: 5 declared
    // with 3 rows gives 3, and a negative count gives 0.
    int Rows(int count, const TGridTable& table) const {
        return std::max(0, std::min(count, table.RowCount()));
    }

    void ApplyRefusals();
    void ReadSoil();
    void ReadPiles();
    void ReadPile2D(int row, TGroupPile& pile);
    void ReadPile3D(int row, TGroupPile& pile);
    void ReadPileProperty(int property, TGroupPile& pile, double ground,
                          const TPileSoilChoices& choices);
    std::optional<TSectionProps> SectionAt(int property, double s);
    std::optional<TSectionProps> Section(int number);
    void SectionShape(int row, TSectionProps& p) const;
    // Notes whether the pile reaches below the deepest soil layer.
    void CheckReach(const TGroupPile& pile);
    // The sets of the layout's row that shape a pile's soil.
    void ReadSoilSets(const TGridTable& layout, int row, int pyColumn, int axialColumn,
                      int reductionColumn, TPileSoilChoices& choices) const;
    static THeadFixity Fixity(int code);
    // What the refusal rules have ruled out but the reader still meets; the
    // run refuses the model with it when the rules did not.
    void Unread(const std::string& reason) {
        // Piles that share a faulty property or section would report the same text repeatedly; it
        // is kept once, in order of first appearance.
        if (std::ranges::find(fUnread, reason) == fUnread.end())
            fUnread.push_back(reason);
    }
    // A p- or y-multiplier of the layout: as entered when the user specifies
    // the reduction factors, else 1.
    double Multiplier(const TGridTable& layout, int col, int row) const;
    void ReadCases();
    void ReadLoading(int row, TCaseSpec& spec);
    void ReadPushOver(int row, TCaseSpec& spec);
    void ReadStiffness(int row, TCaseSpec& spec);
    void ReadCombs();

    const TGroupData& g;
    TMainTables& t;
    TAnalysisModel& m;
    const double fLength; // a length of the tables ("L2", ft or m) in the analysis units
    const double fDim;    // a section dimension ("L1", in or mm) in the analysis units
    std::vector<std::string> fUnread;
    std::vector<TLayerExtent> fLayers;
    // Means something only while fLayers is not empty.
    double fSoilBottom = 0.0;
    // The bending of each section read, shared by the piles that use it.
    std::map<int, TSectionBending> fBending;
    // The soil of every pile is built once all piles are read, since the
    // generated group factors of each depend on the others.
    struct TPendingSoil {
        // Index into m.Piles, counted from 0, unlike the pile numbers of the tables.
        std::size_t Pile = 0;
        double Ground = 0.0;
        TPileSoilChoices Choices;
        // The sections at the points that BeamColumnStations gives, less the last one. They are
        // handed to AttachPileSoil and are not part of the pile's own spec.
        std::vector<TSectionProps> Gauss;
    };
    std::vector<TPendingSoil> fPendingSoil;
    // Indexed by table row, which equals the index in m.Piles.
    std::vector<double> fRowSpacing; // per pile of a two-dimensional model
    void AttachSoils();
    // The piles of the generated curve sets, when the axial curves are
    // generated from the soil.
    void ReadGeneratedCurveSets();
    void ApplyGeneratedFactors();
    int fPilesBelowSoil = 0;
    // Set by CheckReach for the pile being read. ReadPiles clears it before a pile and counts it
    // afterwards.
    bool fBelowSoil = false;
};

// The order matters. The unit and dimension flags come first because the readers consult them,
// soil precedes piles for the reach check, cases precede combinations, and the curve sets need the
// number of piles. ApplyRefusals must stay last, when the unread reasons and the lists of cases
// and combinations are complete.
void TModelReader::Read() {
    m.Title = g.Title;
    m.SI = g.SIUnits();
    m.ThreeD = g.K2D3D == 3;
    ReadSoil();
    ReadPiles();
    ReadCases();
    ReadCombs();
    ReadGeneratedCurveSets();
    m.CaseEnvelopes = g.KodeCASESEnv == 1;
    m.CombEnvelopes = g.KodeCOMBSEnv == 1;
    m.CaseEnvelopePrint = g.KodeCASESEnvPrint;
    m.CombEnvelopePrint = g.KodeCOMBSEnvPrint;
    if (fPilesBelowSoil > 0)
        m.Notes.push_back(Number(fPilesBelowSoil) +
                          " pile(s) reach below the deepest soil layer; below it they have no "
                          "lateral soil support.");
    ApplyRefusals();
}

// The refusal rules decide what the engine does not analyse; a model they
// pass is read whole. What the reader could not read all the same refuses
// the model, so that no pile is analysed half read.
void TModelReader::ApplyRefusals() {
    const std::vector<TRunRefusal> refusals = RunRefusals(g, t);
    using TScope = TRunRefusal::TScope;
    m.Refusal = JoinedReasons(refusals, TScope::Model);
    // The reader's own reasons are used only when the rules gave none for the model; otherwise the
    // rules' text stands alone.
    if (m.Refusal.empty())
        for (const std::string& reason : fUnread)
            m.Refusal += (m.Refusal.empty() ? "" : "; ") + reason;
    // The stiffness request carries a refusal apart from that of its case, so the case can still
    // run when only its stiffness is refused.
    for (TCaseSpec& spec : m.Cases) {
        spec.Refusal = JoinedReasons(refusals, TScope::LoadCase, spec.Number);
        spec.Stiffness.Refusal = JoinedReasons(refusals, TScope::CaseStiffness, spec.Number);
    }
    for (TCombSpec& spec : m.Combs)
        spec.Refusal = JoinedReasons(refusals, TScope::Combination, spec.Number);
}

// Two separate results: the layer extents serve only the reach check, while the profile from
// ReadSoilInput is what the piles are attached to.
void TModelReader::ReadSoil() {
    TGridTable& layers = *t.NewerSoilLayer;
    const int count = Rows(g.NSOILLY, layers);
    for (int r = 0; r < count; ++r) {
        const TLayerExtent layer{layers.GetFloatValue(SoilCol::Top, r) * fLength,
                                 layers.GetFloatValue(SoilCol::Bottom, r) * fLength};
        // A layer without thickness, such as a blank row with both depths 0, must not take part in
        // finding the deepest bottom.
        if (layer.Bottom > layer.Top) {
            fLayers.push_back(layer);
            // The first layer sets the bottom outright instead of being compared with the initial
            // 0: a single layer ending at -5 gives -5, where a plain maximum would give 0.
            fSoilBottom = fLayers.size() == 1 ? layer.Bottom : std::max(fSoilBottom, layer.Bottom);
        }
    }
    auto soil = std::make_shared<TSoilProfile>(ReadSoilInput(g, t));
    if (soil->Refused())
        Unread(JoinedText(soil->Refusals()));
    // Several layers can give the same note; the first one is kept, and the order of the notes is
    // preserved.
    std::set<std::string> seen;
    for (const TSoilNote& note : soil->Notes())
        if (seen.insert(note.Text).second)
            m.Notes.push_back(note.Text);
    // The local pointer is empty after this move, so later steps reach the profile through m.Soil.
    m.Soil = std::move(soil);
}

void TModelReader::ReadPiles() {
    const bool threeD = m.ThreeD;
    TGridTable& layout = threeD ? *t.PileGroup3D : *t.PileGroup2D;
    TGridTable& heads = threeD ? *t.Pile3Dxyzt : *t.Pile2DXY;
    // A pile needs a row in both the layout and the head table, so the shorter of the two limits
    // the count.
    const int count = std::min(Rows(threeD ? g.NPILEST : g.NPILESG, layout), heads.RowCount());
    for (int r = 0; r < count; ++r) {
        TGroupPile pile;
        pile.Number = r + 1;
        pile.Spec.ThreeD = threeD;
        fBelowSoil = false;
        if (threeD)
            ReadPile3D(r, pile);
        else
            ReadPile2D(r, pile);
        if (fBelowSoil)
            ++fPilesBelowSoil;
        // The pile is added even when its property could not be read. This keeps index equal to
        // table row and number equal to index + 1, which the pending soils, the row spacings and
        // the curve sets rely on; the recorded reason refuses the model.
        m.Piles.push_back(std::move(pile));
    }
    // Has to follow the loop: generated factors need the position and width of the other piles
    // too.
    AttachSoils();
}

// A code that is neither pinned nor sprung gives a fixed head.
THeadFixity TModelReader::Fixity(int code) {
    switch (code) {
    case HeadCode::Pinned:
        return THeadFixity::Pinned;
    case HeadCode::Sprung:
        return THeadFixity::Sprung;
    default:
        return THeadFixity::Fixed;
    }
}

// With IFA at 3 this gives 1, and ApplyGeneratedFactors puts in the generated value later.
double TModelReader::Multiplier(const TGridTable& layout, int col, int row) const {
    return g.IFA == 2 || g.IFA == 4 ? layout.GetFloatValue(col, row) : 1.0;
}

void TModelReader::ReadPile2D(int r, TGroupPile& pile) {
    using namespace Layout2D;
    TGridTable& layout = *t.PileGroup2D;
    TGridTable& heads = *t.Pile2DXY;
    // A row stands for at least one pile, so a blank count is taken as 1.
    pile.Count = std::max(1, layout.GetIntValue(Count, r));
    // Rows arrive in ascending order, so the list grows by one each time and earlier entries stay
    // in place.
    fRowSpacing.resize(static_cast<std::size_t>(r) + 1, 0.0);
    fRowSpacing[r] = layout.GetFloatValue(Layout2DCol::Spacing, r) * fLength;
    pile.Head = {heads.GetFloatValue(Heads2D::X, r) * fLength,
                 heads.GetFloatValue(Heads2D::Y, r) * fLength, 0.0};
    // Axes[i][j] is the global component i of local axis j, so the columns are the local axes. A
    // batter of 30 degrees gives x = (0.866, 0.5, 0): the pile goes down and leans towards
    // positive Y.
    const double b = heads.GetFloatValue(Heads2D::Batter, r) * kDegree;
    // x along the pile, y across it in the plane, z out of the plane.
    pile.Axes = {{{std::cos(b), -std::sin(b), 0.0}, {std::sin(b), std::cos(b), 0.0},
                  {0.0, 0.0, 1.0}}};
    const double spring = layout.GetFloatValue(Spring, r);
    pile.Spec.FixityZZ = Fixity(layout.GetIntValue(Head, r));
    pile.Spec.SpringZZ = spring;
    TPileSoilChoices choices;
    // Bending happens in one plane only, so just the first entry of the paired choices is set
    // here; the second keeps its default.
    choices.PMultiplier[0] = Multiplier(layout, PMultiplier, r);
    choices.YMultiplier[0] = Multiplier(layout, YMultiplier, r);
    if (g.IFAD == 1)
        choices.DepthFactorSet[0] = layout.GetIntValue(DepthReduction, r);
    ReadSoilSets(layout, r, PyCurves, AxialCurves, AxialReduction, choices);
    // The ground entry is an offset from the pile head, so the head's own depth is added to get a
    // level on the global axis.
    ReadPileProperty(layout.GetIntValue(Property, r), pile,
                     pile.Head[0] + heads.GetFloatValue(Heads2D::Ground, r) * fLength, choices);
}

void TModelReader::ReadSoilSets(const TGridTable& layout, int r, int pyColumn, int axialColumn,
                                int reductionColumn, TPileSoilChoices& choices) const {
    // The column positions are parameters because the two layouts place these columns differently.
    choices.PyCurveSet = layout.GetIntValue(pyColumn, r);
    choices.AxialCurveSet = layout.GetIntValue(axialColumn, r);
    // The reduction needs both the model's switch and a positive entry; otherwise the default
    // stays.
    if (g.RFAL == 1 && layout.GetFloatValue(reductionColumn, r) > 0)
        choices.AxialReduction = layout.GetFloatValue(reductionColumn, r);
}

void TModelReader::ReadPile3D(int r, TGroupPile& pile) {
    using namespace Layout3D;
    TGridTable& layout = *t.PileGroup3D;
    TGridTable& heads = *t.Pile3Dxyzt;
    pile.Head = {heads.GetFloatValue(Heads3D::X, r) * fLength,
                 heads.GetFloatValue(Heads3D::Y, r) * fLength,
                 heads.GetFloatValue(Heads3D::Z, r) * fLength};
    // The pile's frame as the 3D view draws it: about X by alpha, about Z by
    // 90 - beta, about x by theta; x then runs along the pile.
    const double alpha = heads.GetFloatValue(Heads3D::Alpha, r) * kDegree;
    // Kept in degrees because it is first taken from 90. A beta of 90 gives rho = 0 and a vertical
    // pile.
    const double beta = heads.GetFloatValue(Heads3D::Beta, r);
    const double rho = (90.0 - beta) * kDegree;
    const double theta = heads.GetFloatValue(Heads3D::Theta, r) * kDegree;
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const double cr = std::cos(rho), sr = std::sin(rho);
    const double ct = std::cos(theta), st = std::sin(theta);
    // Rx(alpha) Rz(rho) Rx(theta), column by column.
    const std::array<double, 3> x{cr, sr * ca, sr * sa};
    // With alpha and theta 0 and beta 60, rho is 30 degrees: x = (0.866, 0.5, 0), y = (-0.5,
    // 0.866, 0), z = (0, 0, 1), the same frame as a plane pile with a batter of 30. The three
    // vectors stay perpendicular and of unit length for any angles.
    const std::array<double, 3> y{-sr * ct, cr * ca * ct - sa * st, cr * sa * ct + ca * st};
    const std::array<double, 3> z{sr * st, -cr * ca * st - sa * ct, -cr * sa * st + ca * ct};
    // The vectors become columns, so a row of Axes holds one global component of all three.
    for (int gI = 0; gI < 3; ++gI)
        pile.Axes[gI] = {x[gI], y[gI], z[gI]};
    const double springZZ = layout.GetFloatValue(SpringZZ, r);
    const double springYY = layout.GetFloatValue(SpringYY, r);
    pile.Spec.FixityZZ = Fixity(layout.GetIntValue(HeadZZ, r));
    pile.Spec.FixityYY = Fixity(layout.GetIntValue(HeadYY, r));
    pile.Spec.SpringZZ = springZZ;
    pile.Spec.SpringYY = springYY;
    TPileSoilChoices choices;
    // Index 0 belongs to the local y direction and index 1 to z, here and in the sets below.
    choices.PMultiplier = {Multiplier(layout, PMultiplierY, r), Multiplier(layout, PMultiplierZ, r)};
    choices.YMultiplier = {Multiplier(layout, YMultiplierY, r), Multiplier(layout, YMultiplierZ, r)};
    if (g.IFAD == 1)
        choices.DepthFactorSet = {layout.GetIntValue(DepthReductionY, r),
                                  layout.GetIntValue(DepthReductionZ, r)};
    ReadSoilSets(layout, r, PyCurves, AxialCurves, AxialReduction, choices);
    choices.TorsionCurveSet = layout.GetIntValue(TorqueCurves, r);
    ReadPileProperty(layout.GetIntValue(Property, r), pile,
                     pile.Head[0] + heads.GetFloatValue(Heads3D::Ground, r) * fLength, choices);
}

// Fills the pile's stations and elements with sections and queues its soil. Any early return has
// recorded a reason first and leaves the pile out of the queue, so AttachSoils never meets a pile
// without stations.
void TModelReader::ReadPileProperty(int property, TGroupPile& pile, double ground,
                                    const TPileSoilChoices& choices) {
    TGridTable& properties = *t.PileType;
    const std::string who = "pile " + Number(pile.Number);
    if (property < 1 || property > Rows(g.NPILEPR, properties)) {
        Unread(who + " names a pile property that does not exist");
        return;
    }
    const int row = property - 1;
    const int n = properties.GetIntValue(PropCol::Increments, row);
    const double length = properties.GetFloatValue(PropCol::Length, row) * fLength;
    // Written as a negated comparison so that a length that is not a number is turned away too. It
    // also guards the division by n below.
    if (n < 1 || !(length > 0)) {
        Unread("pile property " + Number(property) + " has no length or no increments");
        return;
    }
    // The stations are sized by the increments.
    if (n > LargestPileIncrements()) {
        Unread("pile property " + Number(property) + " has more than " +
               Number(LargestPileIncrements()) + " increments");
        return;
    }
    TPileSpec& spec = pile.Spec;
    spec.Increments = n;
    spec.Length = length;
    const double h = length / n;
    // Ten increments over 600 in give h = 60: eleven stations at 0, 60 to 600, and ten elements
    // whose sections are taken at 30, 90 to 570.
    spec.Stations.resize(n + 1);
    spec.Elements.resize(n);
    for (int i = 0; i <= n; ++i) {
        const auto props = SectionAt(property, i * h);
        if (!props)
            return;
        spec.Stations[i] = *props;
    }
    // The middle of the element decides its section, so a change of section exactly at a station
    // does not make the choice ambiguous.
    for (int e = 0; e < n; ++e) {
        const auto props = SectionAt(property, (e + 0.5) * h);
        if (!props)
            return;
        spec.Elements[e] = *props;
    }
    std::vector<double> gauss = BeamColumnStations(length, n);
    gauss.pop_back();
    std::vector<TSectionProps> gaussSections;
    for (double s : gauss) {
        const auto props = SectionAt(property, s);
        if (!props)
            return;
        gaussSections.push_back(*props);
    }
    // Needs the length, the head and the axes, which are all set by now.
    CheckReach(pile);
    // The pile is not in m.Piles yet; the present size is the index it gets when ReadPiles adds it
    // after this call.
    fPendingSoil.push_back({m.Piles.size(), ground, choices, std::move(gaussSections)});
}

void TModelReader::ReadGeneratedCurveSets() {
    if (g.IGENLD != 1)
        return;
    const auto piles = [this](const TGridTable& table) {
        std::vector<int> numbers;
        const int count = static_cast<int>(m.Piles.size());
        for (int r = 0; r < table.RowCount(); ++r) {
            const int pile = table.GetIntValue(0, r);
            // A number outside the group becomes 0 instead of being left out, so that a position
            // in the list still matches its table row.
            numbers.push_back(pile >= 1 && pile <= count ? pile : 0);
        }
        return numbers;
    };
    m.AxialCurvePiles = piles(*t.GenerLDCurve);
    if (m.ThreeD)
        m.TorqueCurvePiles = piles(*t.GenerTRCurve);
}

void TModelReader::AttachSoils() {
    // Generated factors have to replace the multipliers in the queue before the loop below uses
    // them to build the soils.
    if (g.IFA == 3)
        ApplyGeneratedFactors();
    for (TPendingSoil& p : fPendingSoil) {
        TGroupPile& pile = m.Piles[p.Pile];
        // Only the first direction is recorded on the pile, while the soil itself receives both.
        pile.ReductionFactors = {p.Choices.PMultiplier[0], p.Choices.YMultiplier[0]};
        if (const auto failure = AttachPileSoil(m.Soil, p.Ground, p.Choices, p.Gauss, pile))
            Unread("the soil of pile " + Number(pile.Number) + " cannot be built: " + *failure);
    }
}

// The p-multipliers of the pairwise rule for the reference movement of the
// cap (the y-multipliers stay 1); the factors along the depth still apply.
void TModelReader::ApplyGeneratedFactors() {
    const bool average = g.IFADIAM == 1;
    auto width = [&](const TGroupPile& pile) {
        // The first station is the head. It exists because only queued piles come here, and those
        // have their sections read.
        const TSectionProps& head = pile.Spec.Stations.front();
        // In space the larger of the two faces counts, whatever the direction of movement; in the
        // plane only the face across local y matters.
        return m.ThreeD ? std::max(head.WidthY, head.WidthZ) : head.WidthY;
    };
    std::vector<double> factors;
    if (m.ThreeD) {
        std::vector<TFactorPile> piles;
        // Runs over the queue, not over m.Piles, so that the resulting factors line up with the
        // queue entries they are written back to.
        for (const TPendingSoil& p : fPendingSoil) {
            const TGroupPile& pile = m.Piles[p.Pile];
            piles.push_back({{pile.Head[1], pile.Head[2]}, width(pile)});
        }
        TGroupFactorOptions options;
        options.Direction = {g.IFADY, g.IFADZ};
        options.AverageDiameter = average;
        factors = GroupReductionFactors(piles, options);
    } else {
        std::vector<TFactorRow> rows;
        for (const TPendingSoil& p : fPendingSoil) {
            const TGroupPile& pile = m.Piles[p.Pile];
            rows.push_back({pile.Head[1], width(pile), pile.Count, fRowSpacing[p.Pile]});
        }
        // Rows lie along a single lateral axis, so only the Y component of the direction is
        // passed.
        factors = RowReductionFactors(rows, g.IFADY, average);
    }
    for (std::size_t i = 0; i < fPendingSoil.size(); ++i) {
        TPileSoilChoices& c = fPendingSoil[i].Choices;
        // The pairwise rule gives one factor per pile, used for both bending directions.
        c.PMultiplier = {factors[i], factors[i]};
        c.YMultiplier = {1.0, 1.0};
    }
}

void TModelReader::CheckReach(const TGroupPile& pile) {
    // Only the vertical part of the length counts: a head at 24 in, a length of 600 in and a
    // batter of 30 degrees put the tip at 24 + 600 * 0.866 = 543.6 in.
    const double tip = pile.Head[0] + pile.Spec.Length * pile.Axes[0][0];
    // The tolerance keeps a tip that ends exactly on the deepest bottom from being reported
    // through rounding. Without any layer there is nothing to compare with.
    if (!fLayers.empty() && tip > fSoilBottom + 1e-9 * std::max(1.0, std::abs(tip)))
        fBelowSoil = true;
}

// The section of the segment of the property that holds the point s along
// the pile (a station on a segment boundary takes the segment below).
std::optional<TSectionProps> TModelReader::SectionAt(int property, double s) {
    // A property without a segment table counts as having no segments and ends in the message
    // about uncovered length.
    const TGridTable* segments = t.PileType->GetDataValue(PropCol::Segments, property - 1);
    const int count = segments ? segments->RowCount() : 0;
    // Relative to the depth but never below 1e-9, since s = i * h and the converted boundaries can
    // differ by rounding.
    const double eps = 1e-9 * std::max(1.0, s);
    int found = -1;
    for (int k = 0; k < count; ++k) {
        const double top = segments->GetFloatValue(PropCol::Top, k) * fLength;
        const double bottom = segments->GetFloatValue(PropCol::Bottom, k) * fLength;
        // With segments 0 to 300 and 300 to 600, the point 300 fails this test in the first one
        // and passes it in the second, which ends the search.
        if (s >= top - eps && s < bottom - eps) {
            found = k;
            break;
        }
        // Keeps a segment that merely ends at s as a fallback. The pile tip needs it: at 600 no
        // segment begins, so the one that ends there is taken.
        if (s >= top - eps && s <= bottom + eps)
            found = k;
    }
    if (found < 0) {
        Unread("the sections of pile property " + Number(property) +
                          " do not cover its whole length");
        return std::nullopt;
    }
    return Section(segments->GetIntValue(PropCol::Section, found));
}

// Section numbers count from 1. An empty result means that the reason has already been recorded,
// so callers just return.
std::optional<TSectionProps> TModelReader::Section(int number) {
    using namespace SectionColumn;
    TGridTable& sections = *t.Sections;
    const std::string who = "section " + Number(number);
    if (number < 1 || number > Rows(g.NSECTPR, sections)) {
        Unread("a pile segment names a cross section that does not exist");
        return std::nullopt;
    }
    const int r = number - 1;
    if (sections.GetIntValue(Tapered, r) != 0) {
        Unread(who + " is tapered; tapered sections are not modelled");
        return std::nullopt;
    }
    TSectionProps p;
    p.E = sections.GetFloatValue(Young, r);
    // The conversion goes in by the power of the length: an area of 100000 mm2 becomes 0.1 m2, and
    // the inertias take the factor four times. E and GJ are taken as entered.
    p.Area = sections.GetFloatValue(Area, r) * fDim * fDim;
    p.Izz = sections.GetFloatValue(InertiaZZ, r) * fDim * fDim * fDim * fDim;
    p.Iyy = sections.GetFloatValue(InertiaYY, r) * fDim * fDim * fDim * fDim;
    p.GJ = sections.GetFloatValue(GJ, r);
    // The inertia about yy is demanded only in three dimensions, because a plane model does not
    // bend that way.
    if (!(p.E > 0) || !(p.Area > 0) || !(p.Izz > 0) || (m.ThreeD && !(p.Iyy > 0))) {
        Unread(who + " has no Young's modulus, area or moment of inertia");
        return std::nullopt;
    }
    SectionShape(r, p);
    // This is called for every station, element and soil point, so the bending laws of a section
    // are read once and then found by number.
    auto bending = fBending.find(number);
    if (bending == fBending.end()) {
        TSectionBending laws;
        std::string why;
        if (!ReadSectionBending(g, t, number, laws, why)) {
            Unread(why);
            return std::nullopt;
        }
        bending = fBending.emplace(number, std::move(laws)).first;
    }
    p.BendingZZ = bending->second.AboutZZ;
    p.BendingYY = bending->second.AboutYY;
    return p;
}

// The extreme fibres of the shapes the section tells (width along local y,
// depth along z, as the section's properties take them), and what the soil
// meets: the face across each deflection, the perimeter and the tip's
// bearing area. A general section or a steel shape of the database tells
// its diameter at most.
void TModelReader::SectionShape(int r, TSectionProps& p) const {
    using namespace SectionColumn;
    const TGridTable& sections = *t.Sections;
    const int type = sections.GetIntValue(Type, r);
    const double diameter = sections.GetFloatValue(Diameter, r) * fDim;
    const double width = sections.GetFloatValue(Width, r) * fDim;
    const double depth = sections.GetFloatValue(Depth, r) * fDim;
    // The fibre distances are half the size of the shape. Types other than 1 to 4 keep their
    // defaults.
    if (type == 1) {
        p.Round = true;
        p.FibreY = p.FibreZ = 0.5 * diameter;
    } else if (type >= 2 && type <= 4) {
        p.FibreY = 0.5 * width;
        p.FibreZ = 0.5 * depth;
    }
    // Movement along y pushes the depth face against the soil, and movement along z the width
    // face. A width of 12 and a depth of 18 give WidthY = 18, WidthZ = 12, a perimeter of 60 and a
    // tip area of 216.
    if (type >= 2 && type <= 4 && width > 0 && depth > 0) {
        p.WidthY = depth;
        p.WidthZ = width;
        p.Perimeter = 2.0 * (width + depth);
        p.TipArea = width * depth;
    } else if (diameter > 0) {
        // Any type with a diameter and no usable width and depth is treated as a full circle
        // towards the soil.
        p.WidthY = p.WidthZ = diameter;
        p.Perimeter = std::numbers::pi * diameter;
        p.TipArea = 0.25 * std::numbers::pi * diameter * diameter;
    }
    // An entered perimeter replaces the computed one, so this must come last; the tip area stays
    // as computed.
    if (const double perimeter = sections.GetFloatValue(SectionColumn::Perimeter, r) * fDim;
        perimeter > 0)
        p.Perimeter = perimeter;
}

void TModelReader::ReadCases() {
    TGridTable& cases = *t.LoadCases;
    const int count = Rows(g.NLCASES, cases);
    for (int r = 0; r < count; ++r) {
        TCaseSpec spec;
        ReadRowHeader(cases, r, kCaseColumns, spec);
        ReadControl(cases, r, spec.Control);
        // ReadControl leaves the default tolerance when none is entered. That default is a length,
        // so SI needs its own, and this has to run after ReadControl.
        if (m.SI && !(cases.GetFloatValue(CaseCol::TolPileDeflection, r) > 0))
            spec.Control.PileDeflection = TControlDefaults{}.DefTOLPSI;
        ReadLoading(r, spec);
        ReadPushOver(r, spec);
        ReadStiffness(r, spec);
        m.Cases.push_back(std::move(spec));
    }
}

void TModelReader::ReadLoading(int r, TCaseSpec& spec) {
    TGridTable& cases = *t.LoadCases;
    TCapLoading& loading = spec.Loading;
    // A case has either a specified record or concentrated loads: this branch returns before the
    // loads are looked at.
    if (cases.GetIntValue(CaseCol::SpecifiedDisp, r) == 1) {
        const TGridTable* record = cases.GetDataValue(CaseCol::DispLoads, r);
        if (!record || record->RowCount() < 1)
            return;
        for (int k = 0; k < 6; ++k) {
            const int component = kStoredComponents[k];
            // Kind 0 means the movement of the component is given; any other kind means its force
            // is.
            loading.Displacement[component] = record->GetIntValue(k, 0) == 0;
            // The pair of value k starts at column 6 + 2k, movement first. For RZ, stored third, k
            // is 2: column 10 holds the rotation and column 11 the moment.
            loading.Value[component] =
                record->GetFloatValue(6 + 2 * k + (loading.Displacement[component] ? 0 : 1), 0);
        }
        for (int k = 0; k < 3; ++k)
            loading.Point[k] = record->GetFloatValue(DispCol::Point + k, 0) * fLength;
        if (!m.ThreeD)
            loading.Point[2] = 0.0;
        return;
    }
    // Concentrated loads: their resultant at the origin (moments of the
    // forces about it, the points in the tables' length unit).
    const TGridTable* loads = cases.GetDataValue(CaseCol::ConcLoads, r);
    // Guards against a declared number of loads larger than the table.
    const int count =
        loads ? std::min(cases.GetIntValue(CaseCol::ConcLoadNumber, r), loads->RowCount()) : 0;
    TVector6& v = loading.Value;
    for (int k = 0; k < count; ++k) {
        TVector6 load{};
        // Stored order differs from the order of the cap components: the fourth stored value, for
        // example, is the force along Z.
        for (int c = 0; c < 6; ++c)
            load[kStoredComponents[c]] = loads->GetFloatValue(c, k);
        const double x = loads->GetFloatValue(ConcCol::X, k) * fLength;
        const double y = loads->GetFloatValue(ConcCol::X + 1, k) * fLength;
        const double z = loads->GetFloatValue(ConcCol::X + 2, k) * fLength;
        v[Cap::X] += load[Cap::X];
        v[Cap::Y] += load[Cap::Y];
        v[Cap::Z] += load[Cap::Z];
        // The moment of a force is r x F. A force of 10 along Y at x = 24 adds 240 to RZ, and the
        // same force along Z takes 240 from RY. Arms are in analysis units, so entered moments
        // have to use the same length unit.
        v[Cap::RX] += load[Cap::RX] + y * load[Cap::Z] - z * load[Cap::Y];
        v[Cap::RY] += load[Cap::RY] + z * load[Cap::X] - x * load[Cap::Z];
        v[Cap::RZ] += load[Cap::RZ] + x * load[Cap::Y] - y * load[Cap::X];
    }
}

void TModelReader::ReadPushOver(int r, TCaseSpec& spec) {
    TGridTable& cases = *t.LoadCases;
    if (cases.GetIntValue(CaseCol::PushOverKode, r) != 1)
        return;
    const TGridTable* factors = cases.GetDataValue(CaseCol::PushOverFactors, r);
    const int count =
        factors ? std::min(cases.GetIntValue(CaseCol::PushOverNumber, r), factors->RowCount())
                : 0;
    if (count < 1)
        return;
    // Set only once at least one factor is known, so an active push-over never has an empty list.
    spec.PushOver.Active = true;
    for (int k = 0; k < count; ++k)
        spec.PushOver.Factors.push_back(factors->GetFloatValue(0, k));
    // Columns 37 to 42 keep X, Y, RZ, Z, RY, RX constant.
    for (int k = 0; k < 6; ++k)
        spec.PushOver.Constant[kStoredComponents[k]] =
            cases.GetIntValue(CaseCol::ConstantUx + k, r) == 1;
}

void TModelReader::ReadStiffness(int r, TCaseSpec& spec) {
    TGridTable& cases = *t.LoadCases;
    const int code = cases.GetIntValue(CaseCol::FoundStiffNumber, r);
    const TGridTable* table = cases.GetDataValue(CaseCol::FoundStiff, r);
    if (code <= 0 || !table)
        return;
    TStiffnessRequest& request = spec.Stiffness;
    const bool elastic = code > 10;
    // A code up to 10 is the number of load factors itself. Above 10 it is that number plus 12,
    // for the parameters that follow the factors: code 15 means 3 factors and needs 15 rows. Codes
    // 11 and 12 leave no factor and are passed over below.
    const int n = elastic ? code - 12 : code;
    if (n < 1 || table->RowCount() < n + (elastic ? 12 : 0))
        return;
    for (int k = 0; k < n; ++k)
        request.Factors.push_back(table->GetFloatValue(0, k));
    request.DiagonalOnly = cases.GetIntValue(CaseCol::DiagonalStiff, r) == 1;
    if (!elastic) {
        request.Method = TStiffnessRequest::TMethod::Secant;
        request.Invert = cases.GetIntValue(CaseCol::ComputeStiff, r) == 1;
        return;
    }
    request.Method = TStiffnessRequest::TMethod::ElasticSprings;
    request.Invert = true;
    // The parameters follow the factors in the same column. With 3 factors, parameter 0 is in row
    // 3 and parameter 10 in row 13, counted from 0.
    auto parameter = [&](int k) { return table->GetFloatValue(0, n + k); };
    request.TargetDeflection = std::lround(parameter(0)) == 1;
    // Whole numbers are stored as floating values here, so they are rounded before they are
    // compared.
    const int target = static_cast<int>(std::lround(parameter(1)));
    // Targets 1 to 6: Ux, Uy, Uz, rotations x, y, z.
    if (target >= 1 && target <= 6) {
        // The component counts from 0 but the entry from 1. Target 2 gives component 1 and takes
        // its value from parameter 3; an entry outside the range leaves the defaults.
        request.TargetComponent = target - 1;
        request.TargetValue = parameter(1 + target);
    }
    request.AxialForceEffects = std::lround(parameter(10)) == 1;
}

void TModelReader::ReadCombs() {
    TGridTable& combs = *t.LoadComb;
    const int count = Rows(g.NLCOMBS, combs);
    for (int r = 0; r < count; ++r) {
        TCombSpec spec;
        ReadRowHeader(combs, r, kCombColumns, spec);
        ReadControl(combs, r, spec.Control);
        // The same SI default as for load cases, again after ReadControl has run.
        if (m.SI && !(combs.GetFloatValue(CombCol::TolPileDeflection, r) > 0))
            spec.Control.PileDeflection = TControlDefaults{}.DefTOLPSI;
        const TGridTable* entries = combs.GetDataValue(CombCol::Cases, r);
        const int n =
            entries ? std::min(combs.GetIntValue(CombCol::CaseNumber, r), entries->RowCount()) : 0;
        for (int k = 0; k < n; ++k) {
            // A 0 marks an unused row of the list.
            const int c = entries->GetIntValue(CombCaseCol::Case, k);
            if (c == 0)
                continue;
            // The limit is the number of cases read, which is why ReadCases has to run first.
            if (c < 0 || c > static_cast<int>(m.Cases.size()))
                continue;
            // The case number is stored as entered, counted from 1, so its place in m.Cases is one
            // less.
            spec.Cases.emplace_back(c, entries->GetFloatValue(CombCaseCol::Factor, k));
        }
        m.Combs.push_back(std::move(spec));
    }
}

} // namespace

// The reader lives only for this call and writes straight into the result. A model that cannot be
// analysed is still returned, so callers have to look at its Refusal before running it.
TAnalysisModel ReadAnalysisModel(const TGroupData& model, TMainTables& tables) {
    TAnalysisModel analysis;
    TModelReader(model, tables, analysis).Read();
    return analysis;
}
