/*
 * Builds the loads, springs and specified displacements on the plates, nodes and beams of the
 * flexible cap from the rows of the load and spring tables. A rebuild clears the arrays of one
 * quantity, adds the rows of the selected case, combination or model table, then derives extremes
 * and counts and reports the first unreadable designator. The table in Def steers these steps, and
 * one resolver per item kind turns designators into array indexes. The methods ending in 2 only
 * add rows to what the arrays hold, so a rebuild must have sized the arrays first.
 */
#include "loading/EquivalentCapLoads.h"

#include "cap/CapMesh.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

// The values index the table in Def, so a quantity added or moved here needs its entry at the same
// place there.
enum class TEquivalentCapLoads::TQuantity {
    PlateLoads,
    PlateSprings,
    BeamLoads,
    BeamSprings,
    BeamConcLoads,
    SpecDisp,
    NodeLoads,
    NodeSprings,
};

namespace {

using Q = TEquivalentCapLoads::TQuantity;
using K = TEquivalentCapLoads::TItemKind;

// The rows of the flexible-cap tables: designator, End, Incr, then the six
// components; beam tables add the axes and the concentrated beam loads their
// position. The displacement rows hold an apply flag and a value per
// component instead.
constexpr int kDesignator = 0;
constexpr int kEnd = 1;
constexpr int kIncr = 2;
// Six components fill columns 3 to 8. Displacement rows fill columns 3 to 14 with six pairs of
// flag and value, so the axes and position columns below have no meaning for them.
constexpr int kFirstValue = 3;
constexpr int kAxes = 9; // 1 global, otherwise local
constexpr int kPosition = 10;
constexpr double kSamePosition = 1e-8;

// Which loads a rebuild adds.
enum class TSum {
    CaseOrComb,   // the selected case, or every entry of the selected combination
    ModelSprings, // the model's own table, once, when anything is selected
    CaseOnly,     // the selected case; nothing for a combination
};

// Decides how ApplyRow reads a row and whether Clear and Finish work on the value arrays or on the
// position slots.
enum class TRowKind { Components, Displacements, ConcentratedBeamLoads };

struct TQuantityDef {
    const char* What; // as a message names it
    K Kind;
    TSum Sum;
    TRowKind Rows;
    bool Axes; // global and local arrays, chosen by the row's axes
    // The count and table columns of LoadCases, or the model's spring table
    // with its count.
    int CountColumn = -1;
    // AddRows chooses by Sum: the two columns for case loads, the two pointers for ModelSprings.
    // The pair that a quantity does not use keeps its -1 or null and must not be read.
    int TableColumn = -1;
    TGridTable* const TMainTables::*Springs = nullptr;
    int TGroupData::*SpringCount = nullptr;
};

// The enum value is the index, without a check, so the entries must stay in the order of
// TQuantity: BeamConcLoads is 4 and takes the fifth entry.
const TQuantityDef& Def(Q Quantity) {
    static const TQuantityDef defs[] = {
        {"plate loads", K::Plates, TSum::CaseOrComb, TRowKind::Components, false,
         CaseCol::PlateLoadNumber, CaseCol::PlateLoads},
        {"plate springs", K::Plates, TSum::ModelSprings, TRowKind::Components, false, -1, -1,
         &TMainTables::DistSpringPlates, &TGroupData::NSPRPLATE},
        {"beam loads", K::Beams, TSum::CaseOrComb, TRowKind::Components, true,
         CaseCol::BeamLoadNumber, CaseCol::BeamLoads},
        {"beam springs", K::Beams, TSum::ModelSprings, TRowKind::Components, true, -1, -1,
         &TMainTables::DistSpringBeams, &TGroupData::NSPRBEAM},
        {"concentrated beam loads", K::Beams, TSum::CaseOrComb, TRowKind::ConcentratedBeamLoads,
         true, CaseCol::BeamConcLoadNumber, CaseCol::BeamConcLoads},
        {"nodal displacements", K::Nodes, TSum::CaseOnly, TRowKind::Displacements, false,
         CaseCol::NodalDispNumber, CaseCol::NodalDisps},
        {"nodal loads", K::Nodes, TSum::CaseOrComb, TRowKind::Components, false,
         CaseCol::NodalLoadNumber, CaseCol::NodalLoads},
        {"nodal springs", K::Nodes, TSum::ModelSprings, TRowKind::Components, false, -1, -1,
         &TMainTables::NodalConcSprings, &TGroupData::NSPRNODE},
    };
    return defs[static_cast<int>(Quantity)];
}

// The arrays of one quantity of components per item.
struct TValuesRef {
    std::vector<TCapComponents>& Values;
    std::vector<int>& Kode;
    TCapComponents& Maxs;
    TCapComponents& Mins;
    double& ForceMax;
    double& MomentMax;
};

// The global arrays (or the only ones) of a quantity, or its local ones.
TValuesRef ValuesOf(TCapLoads& l, Q Quantity, bool Global) {
    // The result refers into the given loads, so writing through it changes them. Global matters
    // only for beam loads and beam springs; the other quantities have a single set of arrays.
    switch (Quantity) {
    case Q::PlateLoads:
        return {l.ElemLoads,     l.ElemLoadskode, l.ElemLoadsMaxs,
                l.ElemLoadsMins, l.ForceMaxs,     l.MomentMaxs};
    case Q::PlateSprings:
        return {l.ElemSprings,     l.ElemSpringskode, l.ElemSpringsMaxs,
                l.ElemSpringsMins, l.SpringMaxs,      l.SpringMMaxs};
    case Q::BeamLoads:
        if (Global)
            return {l.BeamLoads,     l.BeamLoadskode, l.BeamLoadsMaxs,
                    l.BeamLoadsMins, l.BeamForceMaxs, l.BeamMomentMaxs};
        return {l.BeamLocalLoads,     l.BeamLocalLoadskode, l.BeamLocalLoadsMaxs,
                l.BeamLocalLoadsMins, l.BeamLocalForceMaxs, l.BeamLocalMomentMaxs};
    case Q::BeamSprings:
        if (Global)
            return {l.BeamSprings,     l.BeamSpringskode, l.BeamSpringsMaxs,
                    l.BeamSpringsMins, l.BeamSpringMaxs,  l.BeamSpringMMaxs};
        return {l.BeamLocalSprings,     l.BeamLocalSpringskode, l.BeamLocalSpringsMaxs,
                l.BeamLocalSpringsMins, l.BeamLocalSpringMaxs,  l.BeamLocalSpringMMaxs};
    case Q::SpecDisp:
        return {l.NodeSpecDisp,     l.NodeSpecDispKode, l.NodeSpecDispMaxs,
                l.NodeSpecDispMins, l.SpecDispMaxs,     l.SpecDispRMaxs};
    case Q::NodeLoads:
        return {l.NodeLoads,     l.NodeLoadsKode, l.NodeLoadsMaxs,
                l.NodeLoadsMins, l.ForceNodeMaxs, l.MomentNodeMaxs};
    case Q::NodeSprings:
        return {l.NodeSprings,     l.NodeSpringsKode, l.NodeSpringsMaxs,
                l.NodeSpringsMins, l.SpringNodeMaxs,  l.SpringNodeRMaxs};
    case Q::BeamConcLoads:
        break;
    }
    // Clear, Finish and ApplyRow branch on the row kind before they call ValuesOf, so they do not
    // come here with this quantity.
    throw std::logic_error("The concentrated beam loads are held in position slots");
}

// The arrays of the concentrated beam loads, global or local.
struct TSlotsRef {
    std::vector<TBeamConcSlots>& Loads;
    std::vector<TBeamConcPositions>& Pos;
    std::vector<int>& Kode;
    TCapComponents& Maxs;
    TCapComponents& Mins;
    double& ForceMax;
    double& MomentMax;
};

TSlotsRef SlotsOf(TCapLoads& l, bool Global) {
    if (Global)
        return {l.BeamConcLoads,     l.BeamConcLoadsPos,  l.BeamConcLoadskode, l.BeamConcLoadsMaxs,
                l.BeamConcLoadsMins, l.BeamConcForceMaxs, l.BeamConcMomentMaxs};
    return {l.BeamConcLocalLoads,     l.BeamConcLocalLoadsPos,  l.BeamConcLocalLoadskode,
            l.BeamConcLocalLoadsMaxs, l.BeamConcLocalLoadsMins, l.BeamConcLocalForceMaxs,
            l.BeamConcLocalMomentMaxs};
}

// The comparison with zero is exact: loads of 5 and -5 on one component cancel and are not
// counted, while a rounding remainder is.
int NonZeroComponents(const TCapComponents& v) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](double x) { return x != 0.0; }));
}

void TakeExtremes(const TCapComponents& v, TCapComponents& maxs, TCapComponents& mins) {
    for (int d = 0; d < 6; ++d) {
        maxs[d] = std::max(maxs[d], v[d]);
        mins[d] = std::min(mins[d], v[d]);
    }
}

// The largest magnitudes among components 0 to 2 and among 3 to 5.
void ScalarMaxima(const TCapComponents& maxs, const TCapComponents& mins, double& force,
                  double& moment) {
    // Both extremes are needed because the largest magnitude may belong to a negative value: a
    // maximum of 30 and a minimum of -50 give 50.
    force = moment = 0.0;
    for (int d = 0; d < 6; ++d) {
        double& most = d < 3 ? force : moment;
        most = std::max({most, std::abs(maxs[d]), std::abs(mins[d])});
    }
}

void ClearValues(const TValuesRef& r, int items) {
    // assign sets the length as well as the values, so the arrays follow a mesh whose size has
    // changed since the last rebuild.
    r.Values.assign(items, TCapComponents{});
    r.Kode.assign(items, 0);
    r.Maxs = r.Mins = TCapComponents{};
    r.ForceMax = r.MomentMax = 0.0;
}

void ClearSlots(const TSlotsRef& r, int items) {
    r.Loads.assign(items, TBeamConcSlots{});
    r.Pos.assign(items, TBeamConcPositions{});
    r.Kode.assign(items, 0);
    r.Maxs = r.Mins = TCapComponents{};
    r.ForceMax = r.MomentMax = 0.0;
}

// The extremes start from the first item's values, so they hold the largest
// and smallest value over the items.
void FinishValues(const TValuesRef& r) {
    // A start from zero would spoil the result when all values have one sign: items of -5 and -2
    // must give the maximum -2, not 0.
    r.Maxs = r.Mins = r.Values.empty() ? TCapComponents{} : r.Values.front();
    const size_t items = std::min(r.Values.size(), r.Kode.size());
    for (size_t k = 0; k < items; ++k) {
        TakeExtremes(r.Values[k], r.Maxs, r.Mins);
        r.Kode[k] = NonZeroComponents(r.Values[k]);
    }
    ScalarMaxima(r.Maxs, r.Mins, r.ForceMax, r.MomentMax);
}

// The extremes run over the positions in use, from the first position of the
// first beam when it has one (otherwise from 0); a beam whose positions hold
// only zeros then has none in use.
void FinishSlots(const TSlotsRef& r) {
    r.Maxs = r.Mins = TCapComponents{};
    // With -50 on the first beam and -20 on another, the maximum is -20. If the first beam has no
    // position in use, the start at 0 remains and the maximum is 0.
    if (!r.Kode.empty() && r.Kode.front() > 0)
        r.Maxs = r.Mins = r.Loads.front().front();
    for (size_t b = 0; b < r.Kode.size(); ++b) {
        const int used = std::min(r.Kode[b], kBeamConcSlots);
        bool loaded = false;
        for (int s = 0; s < used; ++s) {
            TakeExtremes(r.Loads[b][s], r.Maxs, r.Mins);
            loaded = loaded || NonZeroComponents(r.Loads[b][s]) > 0;
        }
        // The slots counted until now hold only zeros, so a later load can open slot 0 again and
        // simply add to it.
        if (!loaded)
            r.Kode[b] = 0;
    }
    ScalarMaxima(r.Maxs, r.Mins, r.ForceMax, r.MomentMax);
}

// Checked before writing because the index comes from the resolver, while the array has the length
// given by the last Clear.
bool Holds(const std::vector<TCapComponents>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size());
}

TCapComponents RowComponents(const TGridTable& rows, int row, double factor) {
    TCapComponents v;
    for (int d = 0; d < 6; ++d)
        v[d] = rows.GetFloatValue(kFirstValue + d, row) * factor;
    return v;
}

// Changes only a leading a to z. Used for the springs, whose message begins with the quantity, as
// in Plate springs.
std::string Capitalised(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

} // namespace

TEquivalentCapLoads::TEquivalentCapLoads(TCapLoads& Loads, const TCapMesh& Mesh,
                                         TMainTables& Tables, const TGroupData& Model)
    : fLoads(Loads), fMesh(Mesh), fTables(Tables), fModel(Model) {}

void TEquivalentCapLoads::EquivDistLoadPlatesCaseComb(const TLoadSelection& Selection) {
    Rebuild(Q::PlateLoads, Selection);
}
// Adds the case's rows times lfact to the present sums. Neither this method nor the others with a
// case and a factor run Finish, so the extremes and the counts of non-zero components keep their
// earlier values.
void TEquivalentCapLoads::EquivDistLoadPlatesCaseComb2(int lc, double lfact) {
    AddCase(Q::PlateLoads, lc, lfact);
}
void TEquivalentCapLoads::EquivDistSpringsPlatesCase(const TLoadSelection& Selection) {
    Rebuild(Q::PlateSprings, Selection);
}
// lc and lfact have no effect on springs, because AddRows reads the model's table with factor 1.
// Each call adds the same springs again.
void TEquivalentCapLoads::EquivDistSpringsPlatesCase2(int lc, double lfact) {
    AddCase(Q::PlateSprings, lc, lfact);
}
void TEquivalentCapLoads::EquivDistLoadBeamsCaseComb(const TLoadSelection& Selection) {
    Rebuild(Q::BeamLoads, Selection);
}
void TEquivalentCapLoads::EquivDistLoadBeamsCaseComb2(int lc, double lfact) {
    AddCase(Q::BeamLoads, lc, lfact);
}
void TEquivalentCapLoads::EquivDistSpringsBeamsCase(const TLoadSelection& Selection) {
    Rebuild(Q::BeamSprings, Selection);
}
void TEquivalentCapLoads::EquivDistSpringsBeamsCase2(int lc, double lfact) {
    AddCase(Q::BeamSprings, lc, lfact);
}
void TEquivalentCapLoads::EquivConcLoadBeamsCaseComb(const TLoadSelection& Selection) {
    Rebuild(Q::BeamConcLoads, Selection);
}
void TEquivalentCapLoads::EquivConcLoadBeamsCaseComb2(int lc, double lfact) {
    AddCase(Q::BeamConcLoads, lc, lfact);
}
// With a combination selected the displacements are cleared and stay zero.
void TEquivalentCapLoads::EquivSpecDispCase(const TLoadSelection& Selection) {
    Rebuild(Q::SpecDisp, Selection);
}
// The restriction to a selected case lies in Rebuild; this call adds the case it is given, scaled
// by its factor.
void TEquivalentCapLoads::EquivSpecDispCase2(int lc, double lfact) {
    AddCase(Q::SpecDisp, lc, lfact);
}
void TEquivalentCapLoads::EquivLoadNodesCaseComb(const TLoadSelection& Selection) {
    Rebuild(Q::NodeLoads, Selection);
}
void TEquivalentCapLoads::EquivLoadNodesCaseComb2(int lc, double lfact) {
    AddCase(Q::NodeLoads, lc, lfact);
}
void TEquivalentCapLoads::EquivSpringNodesCase(const TLoadSelection& Selection) {
    Rebuild(Q::NodeSprings, Selection);
}
void TEquivalentCapLoads::EquivSpringNodesCase2(int lc, double lfact) {
    AddCase(Q::NodeSprings, lc, lfact);
}

// Adds a load to beam jj, in the slot that has the same position or in the next free one. Despite
// its name, ilocal 1 selects the global arrays and any other value the local ones. An index
// outside the arrays is ignored.
void TEquivalentCapLoads::AddConcLoadCase(const TCapComponents& ConcLoads, double xpos, int jj,
                                          int ilocal) {
    const TSlotsRef r = SlotsOf(fLoads, ilocal == 1);
    if (jj < 0 || jj >= static_cast<int>(r.Kode.size()))
        return;
    // A reference into Kode: until FinishSlots runs, Kode holds the number of slots in use, and
    // raising it below opens a slot.
    int& used = r.Kode[jj];
    TBeamConcPositions& positions = r.Pos[jj];
    int slot = -1;
    // With slots at 0 and 2.5, a load at 2.5 adds to slot 1, while one at 4 matches nothing and
    // opens slot 2 if there is room.
    for (int s = 0; s < std::min(used, kBeamConcSlots) && slot < 0; ++s)
        if (std::abs(xpos - positions[s]) <= kSamePosition)
            slot = s;
    if (slot < 0) {
        // With all slots taken, a load at a new position is not added; one at a position already
        // held was matched above and still is.
        if (used >= kBeamConcSlots)
            return;
        slot = std::max(used, 0);
        positions[slot] = xpos;
        used = slot + 1;
    }
    for (int d = 0; d < 6; ++d)
        r.Loads[jj][slot][d] += ConcLoads[d];
}

// Clear must come first because rows add to the arrays, and Finish after the rows because it reads
// their sums. When neither a case nor a combination is selected, springs and displacements stay
// zero.
void TEquivalentCapLoads::Rebuild(TQuantity Quantity, const TLoadSelection& Selection) {
    Clear(Quantity);
    const bool selected = Selection.CurrentCaseComb == 1 || Selection.CurrentCaseComb == 2;
    switch (Def(Quantity).Sum) {
    case TSum::CaseOrComb:
        for (const TSelectedCase& entry : SelectedCases(Selection, *fTables.LoadComb))
            AddRows(Quantity, entry.Case, entry.Factor);
        break;
    case TSum::ModelSprings:
        // One pass for the whole selection: a combination of three cases must not count the
        // springs three times.
        if (selected)
            AddRows(Quantity, 0, 1.0);
        break;
    case TSum::CaseOnly:
        if (Selection.CurrentCaseComb == 1)
            AddRows(Quantity, Selection.CurrentLoadCase, 1.0);
        break;
    }
    Finish(Quantity);
    // Shown after Finish, so the arrays are complete while the message is open.
    fBadDesignators.Show();
}

void TEquivalentCapLoads::AddCase(TQuantity Quantity, int lc, double lfact) {
    AddRows(Quantity, lc, lfact);
    fBadDesignators.Show();
}

void TEquivalentCapLoads::AddRows(TQuantity Quantity, int lc, double lfact) {
    const TQuantityDef& def = Def(Quantity);
    const TGridTable* rows = nullptr;
    std::string where;
    if (def.Sum == TSum::ModelSprings) {
        // The count only decides whether the table is used at all; the loop below then runs over
        // all its rows.
        if (fModel.*def.SpringCount > 0)
            rows = fTables.*def.Springs;
        where = Capitalised(def.What);
        lfact = 1.0; // the springs of the model are never scaled
    } else {
        rows = CaseLoads(*fTables.LoadCases, lc, def.CountColumn, def.TableColumn);
        where = "Load Case " + std::to_string(lc) + ", " + def.What;
    }
    if (!rows)
        return;
    const TDesignatorResolver& items = Resolver(def.Kind);
    std::vector<int> selected;
    for (int row = 0; row < rows->RowCount(); ++row) {
        const std::string designator = rows->GetStringValue(kDesignator, row);
        // Resolve appends, so the items of the previous row must be removed first.
        selected.clear();
        if (!items.Resolve(designator, rows->GetIntValue(kEnd, row), rows->GetIntValue(kIncr, row),
                           selected)) {
            // A row that cannot be read is noted with its 1-based number and skipped; the rows
            // after it are still added.
            fBadDesignators.Note(where, row + 1, designator);
            continue;
        }
        ApplyRow(Quantity, *rows, row, lfact, selected);
    }
}

void TEquivalentCapLoads::ApplyRow(TQuantity Quantity, const TGridTable& Rows, int Row,
                                   double lfact, const std::vector<int>& Items) {
    const TQuantityDef& def = Def(Quantity);
    switch (def.Rows) {
    case TRowKind::Components: {
        const TCapComponents v = RowComponents(Rows, Row, lfact);
        // Quantities without axes have only the arrays that ValuesOf returns for global, so the
        // axes column is not read for them.
        const bool global = !def.Axes || Rows.GetIntValue(kAxes, Row) == 1;
        const TValuesRef r = ValuesOf(fLoads, Quantity, global);
        // An item selected twice, for example through two sets with the same name, receives the
        // row's values twice.
        for (int index : Items)
            if (Holds(r.Values, index))
                for (int d = 0; d < 6; ++d)
                    r.Values[index][d] += v[d];
        break;
    }
    case TRowKind::Displacements:
        for (int index : Items) {
            if (!Holds(fLoads.NodeSpecDisp, index))
                continue;
            for (int d = 0; d < 6; ++d) {
                // Component 0 reads columns 3 and 4, component 5 columns 13 and 14. A flag of 0 or
                // less leaves the component as it is, so several rows can each set different
                // components of one node.
                const int flag = Rows.GetIntValue(kFirstValue + 2 * d, Row);
                if (flag <= 0)
                    continue;
                // The last row to set a component decides its flag, while the displacements add
                // up. A specified displacement of zero still leaves its flag here, although Finish
                // counts only non-zero values.
                fLoads.NodeSpecDispsKodes[index][d] = flag;
                fLoads.NodeSpecDisp[index][d] +=
                    Rows.GetFloatValue(kFirstValue + 2 * d + 1, Row) * lfact;
            }
        }
        break;
    case TRowKind::ConcentratedBeamLoads: {
        const TCapComponents v = RowComponents(Rows, Row, lfact);
        // The factor scales the components only. The position stays as entered, so loads from
        // different cases of a combination can meet in one slot.
        const double position = Rows.GetFloatValue(kPosition, Row);
        const int ilocal = Rows.GetIntValue(kAxes, Row) == 1 ? 1 : 0;
        for (int index : Items)
            AddConcLoadCase(v, position, index, ilocal);
        break;
    }
    }
}

void TEquivalentCapLoads::Clear(TQuantity Quantity) {
    const TQuantityDef& def = Def(Quantity);
    int items = 0;
    switch (def.Kind) {
    case K::Plates:
        items = fMesh.nelemns;
        break;
    case K::Nodes:
        items = fMesh.nnodes;
        break;
    case K::Beams:
        items = fMesh.ntbeams;
        break;
    }
    // assign takes an unsigned length, so a negative count would otherwise become a huge one.
    items = std::max(items, 0);
    if (def.Rows == TRowKind::ConcentratedBeamLoads) {
        ClearSlots(SlotsOf(fLoads, true), items);
        ClearSlots(SlotsOf(fLoads, false), items);
        return;
    }
    ClearValues(ValuesOf(fLoads, Quantity, true), items);
    if (def.Axes)
        ClearValues(ValuesOf(fLoads, Quantity, false), items);
    // Must have the length of NodeSpecDisp, because ApplyRow checks the index against that array
    // alone before it writes to both.
    if (def.Rows == TRowKind::Displacements)
        fLoads.NodeSpecDispsKodes.assign(items, {});
}

// Beam quantities finish their local arrays too, even when no row used them; the extremes are then
// zero.
void TEquivalentCapLoads::Finish(TQuantity Quantity) {
    const TQuantityDef& def = Def(Quantity);
    if (def.Rows == TRowKind::ConcentratedBeamLoads) {
        FinishSlots(SlotsOf(fLoads, true));
        FinishSlots(SlotsOf(fLoads, false));
        return;
    }
    FinishValues(ValuesOf(fLoads, Quantity, true));
    if (def.Axes)
        FinishValues(ValuesOf(fLoads, Quantity, false));
}

// Built at the first use of a kind and then reused, so the numbers of the mesh and the set names
// are those of that moment. The mesh and the set tables must therefore be ready before the first
// rows of the kind are added.
const TDesignatorResolver& TEquivalentCapLoads::Resolver(TItemKind Kind) {
    std::optional<TDesignatorResolver>& resolver = fResolvers[static_cast<int>(Kind)];
    if (!resolver) {
        switch (Kind) {
        case K::Plates:
            resolver.emplace(TRangeRule::CapItems,
                             TItemNumbers::Numbered(fMesh.ElemIndex, fMesh.nelemns),
                             *fTables.ElemSets2);
            break;
        case K::Nodes:
            resolver.emplace(TRangeRule::CapItems,
                             TItemNumbers::Numbered(fMesh.NodeIndex, fMesh.nnodes),
                             *fTables.NOdeSets2);
            break;
        case K::Beams:
            resolver.emplace(TRangeRule::CapItems,
                             TItemNumbers::Numbered(fMesh.BeamsIndex, fMesh.ntbeams),
                             *fTables.BeamSets2);
            break;
        }
    }
    return *resolver;
}
