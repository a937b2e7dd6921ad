/*
 * Holds the variable lists of the push-over window and turns the user's list positions into a plot
 * request. A position in a list is itself the variable code, except in the lateral lists, whose
 * positions LateralVariableCode translates to codes of the full list. GetParamData applies this
 * once, so naming, filling and converting a plot need not know which list was used. The remaining
 * functions derive which controls show and the short texts beside them from the same type and
 * location codes.
 */
#include "plots/PushOverRequest.h"

namespace {

// The order is part of the data: an entry's position is the code that PileVariableColumn turns
// into a result column, so moving an entry would plot one variable under another's name.
constexpr std::array<const char*, 23> kFull3D = {
    "Displacement x",   "Deflection y",        "Deflection z",        "Total Deflection y,z",
    "Displacement Xg",  "Deflection Yg",       "Deflection Zg",       "Total Deflection Yg,Zg",
    "Bending Moment z", "Bending Moment y",    "Total Bending Moment", "Shear y",
    "Shear z",          "Total Shear",         "Soil Reaction y",     "Soil Reaction z",
    "Total Soil Reaction", "Axial Force",      "Total Stress",        "Flexural Rigidity z",
    "Flexural Rigidity y", "Distributed Load y", "Distributed Load z"};
// Must keep the order and length of the 2-D column table used when the graph is filled.
constexpr std::array<const char*, 11> kFull2D = {
    "Displacement x", "Deflection y",  "Displacement Xg", "Deflection Yg",
    "Bending Moment", "Shear",         "Soil Reaction",   "Axial Force",
    "Total Stress",   "Flexural Rigidity", "Distributed Load"};
// Leaves out the displacement along x, the four global movements and the axial force. Each entry
// needs its match at the same position of VarIndex3D.
constexpr std::array<const char*, 17> kLateral3D = {
    "Deflection y",    "Deflection z",        "Total Deflection y,z", "Bending Moment z",
    "Bending Moment y", "Total Bending Moment", "Shear y",            "Shear z",
    "Total Shear",     "Soil Reaction y",     "Soil Reaction z",      "Total Soil Reaction",
    "Total Stress",    "Flexural Rigidity z", "Flexural Rigidity y",  "Distributed Load y",
    "Distributed Load z"};
// Goes with the first 7 entries of VarIndex2D in the same way.
constexpr std::array<const char*, 7> kLateral2D = {
    "Deflection y", "Bending Moment", "Shear", "Soil Reaction", "Total Stress",
    "Flexural Rigidity", "Distributed Load"};
// The load factor comes first, so a cap displacement sits one place after its index: "Rotation X"
// at position 4 reads displacement 3.
constexpr std::array<const char*, 7> kHorizontal3D = {
    "Increment Factor", "Displacement X", "Displacement Y", "Displacement Z",
    "Rotation X",       "Rotation Y",     "Rotation Z"};
constexpr std::array<const char*, 4> kHorizontal2D = {"Increment Factor", "Displacement X",
                                                      "Displacement Y", "Rotation Z"};
// Movements fill the first half and forces the second, in the same axis order; the filling code
// tells them apart by comparing the code with Ndof.
constexpr std::array<const char*, 12> kCap3D = {
    "Displacement X", "Displacement Y", "Displacement Z", "Rotation X", "Rotation Y", "Rotation Z",
    "Force X",        "Force Y",        "Force Z",        "Moment X",   "Moment Y",   "Moment Z"};
constexpr std::array<const char*, 6> kCap2D = {"Displacement X", "Displacement Y", "Rotation Z",
                                               "Force X",        "Force Y",        "Moment Z"};
// Six movements, six forces and the stress make 13 entries, the 2 * Ndof + 1 values of one half of
// a head row.
constexpr std::array<const char*, 13> kHeadGlobal3D = {
    "Displacement X", "Displacement Y", "Displacement Z", "Rotation X", "Rotation Y",
    "Rotation Z",     "Force X",        "Force Y",        "Force Z",    "Moment X",
    "Moment Y",       "Moment Z",       "Stress"};
constexpr std::array<const char*, 7> kHeadGlobal2D = {"Displacement X", "Displacement Y",
                                                      "Rotation Z",     "Force X",
                                                      "Force Y",        "Moment Z", "Stress"};
// Must match the global list in length and order, because switching axes keeps the code and only
// shifts the reading by 13.
constexpr std::array<const char*, 13> kHeadLocal3D = {
    "Displacement x", "Displacement y", "Displacement z", "Rotation x", "Rotation y",
    "Rotation z",     "Axial Force ",   "Shear Y",        "Shear Z",    "Moment x",
    "Moment y",       "Moment z",       "Stress"};
constexpr std::array<const char*, 7> kHeadLocal2D = {"Displacement x", "Displacement y",
                                                     "Rotation z",     "Axial Force",
                                                     "Shear",          "Moment z", "Stress"};

// A position outside the list gives an empty text, which also covers the -1 of a lateral position
// that has no code.
std::string Entry(std::span<const char* const> list, int position) {
    return position >= 0 && position < static_cast<int>(list.size()) ? list[position] : "";
}

} // namespace

// Values are 1-based, and only as many as the lateral list has entries are used: 17 here and 7 in
// 2-D. The zeros fill up the array to the length of the full list.
const std::array<int, 23> VarIndex3D = {2,  3,  4,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                        19, 20, 21, 22, 23, 0,  0,  0,  0,  0,  0};
const std::array<int, 11> VarIndex2D = {2, 5, 6, 7, 9, 10, 11, 0, 0, 0, 0};

int LateralVariableCode(bool threeD, int position) {
    const std::span<const int> table = threeD ? std::span<const int>(VarIndex3D)
                                              : std::span<const int>(VarIndex2D);
    // The bound is the length of the lateral list and not of the table, since a filler zero would
    // otherwise be read as an entry. In 3-D, position 3 gives 9 - 1 = 8, "Bending Moment z" in
    // both lists; position 17 gives -1.
    if (position < 0 || position >= static_cast<int>(LateralPileVariables(threeD).size()))
        return -1;
    return table[position] - 1;
}

std::span<const char* const> FullPileVariables(bool threeD) {
    // The two arrays differ in type by their lengths, so both are made spans to give the
    // conditional one type. The spans view static arrays and stay valid for the whole run.
    return threeD ? std::span<const char* const>(kFull3D) : std::span<const char* const>(kFull2D);
}

std::span<const char* const> LateralPileVariables(bool threeD) {
    return threeD ? std::span<const char* const>(kLateral3D)
                  : std::span<const char* const>(kLateral2D);
}

std::span<const char* const> HorizontalVariables(bool threeD) {
    return threeD ? std::span<const char* const>(kHorizontal3D)
                  : std::span<const char* const>(kHorizontal2D);
}

std::span<const char* const> CapVariables(bool threeD) {
    return threeD ? std::span<const char* const>(kCap3D) : std::span<const char* const>(kCap2D);
}

std::span<const char* const> HeadVariables(bool threeD, bool global) {
    // The axes choose the list first, then the dimension; both lists of a dimension have the same
    // length, so a valid code stays valid when the axes change.
    if (global)
        return threeD ? std::span<const char* const>(kHeadGlobal3D)
                      : std::span<const char* const>(kHeadGlobal2D);
    return threeD ? std::span<const char* const>(kHeadLocal3D)
                  : std::span<const char* const>(kHeadLocal2D);
}

TPushOverPlotRequest GetParamData(const TPushOverChoices& c) {
    TPushOverPlotRequest r;
    r.ncase = c.ncase;
    r.iaxial = c.iaxial;
    r.global = c.global;
    r.codetype = c.codetype;
    // Pile positions count from 0 and request piles from 1. The point is copied as it is because
    // nincr is already a number, and the node because nodes count from 0.
    r.npile = c.PilePosition + 1;
    r.nincr = c.nincr;
    r.codeloc = c.codeloc;
    r.ncpile = c.LocationPilePosition + 1;
    r.nnode = c.nnode;
    if (c.codetype != kAtLocations) {
        // Without the axial flag the position comes from the lateral list and is translated. A
        // position outside it becomes -1, which later finds no column and leaves the curves empty.
        // The early return keeps nvarh and nvarv at 0.
        r.nvar = c.iaxial ? c.FullVariable : LateralVariableCode(c.ThreeD, c.LateralVariable);
        return r;
    }
    r.nvarh = c.HorizontalVariable;
    // Each location has its own list, and only the position of the list in use goes into nvarv;
    // nvar stays 0 for a location plot.
    if (c.codeloc == kAtPileCap)
        r.nvarv = c.CapVariable;
    else if (c.codeloc == kAtPileHeads)
        r.nvarv = c.HeadVariable;
    else
        r.nvarv = c.iaxial ? c.AlongFullVariable
                           : LateralVariableCode(c.ThreeD, c.AlongLateralVariable);
    return r;
}

std::string RequestedVariableName(const TPushOverPlotRequest& r, bool threeD) {
    // Pile variables are looked up in the full list even when the user chose from the lateral one,
    // since the request already holds full codes: lateral position 3 in 3-D arrives as 8.
    if (r.codetype != kAtLocations)
        return Entry(FullPileVariables(threeD), r.nvar);
    if (r.codeloc == kAtPileCap)
        return Entry(CapVariables(threeD), r.nvarv);
    if (r.codeloc == kAtPileHeads)
        return Entry(HeadVariables(threeD, r.global), r.nvarv);
    return Entry(FullPileVariables(threeD), r.nvarv);
}

TPushOverVisibility PushOverVisibility(int codetype, int codeloc, bool global, bool axial) {
    // For valid type and location codes, exactly one of the seven variable lists ends up shown,
    // because the conditions below exclude one another.
    const bool P = codetype == kVariousPiles, I = codetype == kVariousIncrements;
    const bool L = codetype == kAtLocations;
    const bool cap = codeloc == kAtPileCap, heads = codeloc == kAtPileHeads;
    const bool along = codeloc == kAlongPiles;
    TPushOverVisibility v;
    v.Piles = P;
    v.Increments = I;
    v.FullVariables = (P || I) && axial;
    v.LateralVariables = (P || I) && !axial;
    v.Locations = L;
    v.LocationPile = L && (heads || along);
    // These two depend on the location alone, not on the type; they sit inside the location's pile
    // group, which is shown only for type 2.
    v.HeadAxes = heads;
    v.Nodes = along;
    v.CapVariable = L && cap;
    v.HeadGlobalVariable = L && heads && global;
    v.HeadLocalVariable = L && heads && !global;
    v.AlongFullVariable = L && along && axial;
    v.AlongLateralVariable = L && along && !axial;
    // At the cap there is no pile or point number to show, so the check box is hidden and its
    // caption stays empty.
    v.NumberCheck = !(L && cap);
    if (P)
        v.NumberCaption = "Show Incr. Number";
    else if (I || (L && heads))
        v.NumberCaption = "Show Pile Number";
    else if (L && along)
        v.NumberCaption = "Show Pile, Node";
    return v;
}

std::vector<int> PointsWithResults(std::span<const int> statuses) {
    std::vector<int> points;
    // Statuses are indexed from 0 while points count from 1: statuses 1, 0, 2 give points 1 and 3.
    for (std::size_t i = 0; i < statuses.size(); ++i)
        if (statuses[i] == 1 || statuses[i] == 2)
            points.push_back(static_cast<int>(i) + 1);
    return points;
}

std::string EntryCountText(int count) {
    return "( " + std::to_string(count) + " )";
}

std::string FirstLastText(const std::vector<std::string>& entries) {
    // The empty test is needed because front and back are undefined on an empty vector. A single
    // entry "4" gives "4-4".
    return entries.empty() ? std::string() : entries.front() + "-" + entries.back();
}

std::string SelectedTexts(const std::vector<std::string>& entries, const std::vector<bool>& selected) {
    std::string text;
    // Stops at the shorter of the two vectors, so entries without a flag count as not selected.
    // Entries "1", "2", "4" with the first and last selected give "1,4".
    for (std::size_t i = 0; i < entries.size() && i < selected.size(); ++i)
        if (selected[i])
            text += (text.empty() ? "" : ",") + entries[i];
    return text;
}

std::string PushOverUserCaption(const TPushOverPlotRequest& r, bool ticked) {
    // The tests below run from type to location because codeloc matters only for type 2. Type 1
    // takes its pile from npile and the location plots from ncpile; pile 3 and node 12 along a
    // pile give "Pile #3, Node #12".
    if (!ticked)
        return {};
    if (r.codetype == kVariousPiles)
        return "Incr. # " + std::to_string(r.nincr);
    if (r.codetype == kVariousIncrements)
        return "Pile #" + std::to_string(r.npile);
    if (r.codeloc == kAtPileHeads)
        return "Pile #" + std::to_string(r.ncpile);
    if (r.codeloc == kAlongPiles)
        return "Pile #" + std::to_string(r.ncpile) + ", Node #" + std::to_string(r.nnode);
    return {};
}
