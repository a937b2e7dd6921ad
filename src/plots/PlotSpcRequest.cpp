/*
 * Turns the positions of the special-plot window's lists into a request, and supplies the texts
 * those lists show. A pile variable is known by its index in the full list of the model's
 * dimension; the reduced lists store such indices, so a choice from either list ends in the same
 * code. The list functions and SpecialPlotRequest have to agree on order, since a position is all
 * that passes between them. No state is kept beyond constant tables and lists built once.
 */
#include "plots/PlotSpcRequest.h"

#include "model/LoadTableColumns.h"
#include "results/ResultsReading.h"
#include "results/StatusFile.h"
#include "tables/Table.h"

#include <algorithm>
#include <array>

namespace {

// The index of an entry is its code, the one SpecialPileVariable and SpecialPileTitle take, so a
// change of order here must be made in their tables and in the reduced codes too. The two
// demand/capacity entries have to stay last, because they are left out by cutting the end off the
// list.
constexpr std::array<const char*, 25> kFull3D = {
    "Displacement x",   "Deflection y",        "Deflection z",        "Total Deflection y,z",
    "Displacement Xg",  "Deflection Yg",       "Deflection Zg",       "Total Deflection Yg,Zg",
    "Bending Moment z", "Bending Moment y",    "Total Bending Moment", "Shear y",
    "Shear z",          "Total Shear",         "Soil Reaction y",     "Soil Reaction z",
    "Total Soil Reaction", "Axial Force",      "Total Stress",        "Flexural Rigidity z",
    "Flexural Rigidity y", "Distributed Load y", "Distributed Load z", "Dem/Cap Bending",
    "Dem/Cap Shear"};
constexpr std::array<const char*, 11> kFull2D = {
    "Displacement x", "Deflection y",  "Displacement Xg", "Deflection Yg",
    "Bending Moment", "Shear",         "Soil Reaction",   "Axial Force",
    "Total Stress",   "Flexural Rigidity", "Distributed Load"};
// The reduced lists leave out the axial displacement, the global axes and
// the axial force; each entry reads the full entry of its name.
constexpr std::array<int, 19> kReduced3D = {1,  2,  3,  8,  9,  10, 11, 12, 13, 14,
                                            15, 16, 18, 19, 20, 21, 22, 23, 24};
// Position 1 holds 4, for example, which is "Bending Moment" in kFull2D.
constexpr std::array<int, 7> kReduced2D = {1, 4, 5, 6, 8, 9, 10};
// Same order as the cap force table behind SpecialCapForce, which is read with the same position.
constexpr std::array<const char*, 6> kForces3D = {"Force X",  "Force Y",  "Force Z",
                                                  "Moment X", "Moment Y", "Moment Z"};
constexpr std::array<const char*, 3> kForces2D = {"Force X", "Force Y", "Moment Z"};
constexpr std::array<const char*, 6> kMovements3D = {"Displacement X", "Displacement Y",
                                                     "Displacement Z", "Rotation X",
                                                     "Rotation Y",     "Rotation Z"};
constexpr std::array<const char*, 3> kMovements2D = {"Displacement X", "Displacement Y",
                                                     "Rotation Z"};
constexpr int kDemandCapacityEntries = 2;

std::span<const int> ReducedCodes(bool threeD) {
    if (threeD)
        return kReduced3D;
    return kReduced2D;
}

std::vector<std::string> Numbers(int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

// The order matters: SpecialPlotUserCaption turns position 0 into envelope 1 and position 1 into
// envelope 2.
const std::vector<std::string>& EnvelopeEntries() {
    static const std::vector<std::string> entries = {"Min. Env.", "Max. Env."};
    return entries;
}

} // namespace

// The plane list has no demand/capacity entries, so the flag has no effect there. In 3-D the list
// has 25 entries with them and 23 without.
std::span<const char* const> SpecialFullVariables(bool threeD, bool demandCapacity) {
    if (!threeD)
        return kFull2D;
    return std::span<const char* const>(kFull3D).first(kFull3D.size() -
                                                        (demandCapacity ? 0 : kDemandCapacityEntries));
}

namespace {

// Asks for the full list with demand/capacity included, because the 3-D codes 23 and 24 would
// otherwise lie past its end.
std::vector<const char*> ReducedNames(bool threeD) {
    std::vector<const char*> names;
    const std::span<const char* const> full = SpecialFullVariables(threeD, true);
    for (int code : ReducedCodes(threeD))
        names.push_back(full[code]);
    return names;
}

} // namespace

// The names are static because the returned span does not own them. As in the full list, the
// demand/capacity entries are cut from the end, 19 entries becoming 17, so their codes must stay
// last in kReduced3D.
std::span<const char* const> SpecialReducedVariables(bool threeD, bool demandCapacity) {
    static const std::vector<const char*> names3D = ReducedNames(true);
    static const std::vector<const char*> names2D = ReducedNames(false);
    if (!threeD)
        return names2D;
    return std::span<const char* const>(names3D).first(names3D.size() -
                                                       (demandCapacity ? 0 : kDemandCapacityEntries));
}

// In 3-D, position 3 gives code 8, "Bending Moment z".
int ReducedVariableCode(bool threeD, int position) {
    const std::span<const int> codes = ReducedCodes(threeD);
    return position >= 0 && position < static_cast<int>(codes.size()) ? codes[position] : -1;
}

// Inverse of ReducedVariableCode: 3-D code 8 gives position 3, while code 17, the axial force, is
// not in the reduced list and gives -1.
int ReducedVariablePosition(bool threeD, int code) {
    const std::span<const int> codes = ReducedCodes(threeD);
    const auto at = std::ranges::find(codes, code);
    return at == codes.end() ? -1 : static_cast<int>(at - codes.begin());
}

std::span<const char* const> SpecialCapForces(bool threeD) {
    if (threeD)
        return kForces3D;
    return kForces2D;
}

std::span<const char* const> SpecialCapMovements(bool threeD) {
    if (threeD)
        return kMovements3D;
    return kMovements2D;
}

// The cap reuses the pile fields for its two axis positions and returns before the 1-based shift
// and the choice of variable list.
TSpecialPlotRequest SpecialPlotRequest(const TSpecialPlotChoices& c) {
    TSpecialPlotRequest r;
    r.coderead = static_cast<int>(c.Type);
    r.codecasecomb = c.Combinations ? 2 : 1;
    r.kenve = c.Envelopes ? 1 : 0;
    if (c.Type == TSpecialPlotType::Cap) {
        r.npile = r.ncasecomb = c.Vertical;
        r.nvar = c.Horizontal;
        return r;
    }
    // Both numbers get the same value, since the one-of list holds either a pile or a case, by the
    // plot type: position 2 becomes pile 3 or case 3.
    r.npile = r.ncasecomb = c.OneOfPosition + 1;
    // A reduced position outside its list makes nvar -1.
    r.nvar = c.AxialVariationUsed ? c.FullPosition : ReducedVariableCode(c.ThreeD, c.ReducedPosition);
    return r;
}

// The rows are limited by the count and by the table's own size, so a count larger than the table
// reads nothing past its end. Cases and combinations keep the flag in different columns.
bool AxialVariationUsed(const TGridTable& LoadCases, int NLCASES, const TGridTable& LoadComb,
                        int NLCOMBS) {
    for (int row = 0; row < NLCASES && row < LoadCases.RowCount(); ++row)
        if (LoadCases.GetIntValue(CaseCol::AxialPiles, row) > 0)
            return true;
    for (int row = 0; row < NLCOMBS && row < LoadComb.RowCount(); ++row)
        if (LoadComb.GetIntValue(CombCol::AxialPiles, row) > 0)
            return true;
    return false;
}

bool CaseCombSolved(const TGridTable& table, int number) {
    const int row = number - 1;
    // The range test comes first, so number 0 or a number past the last row is answered false
    // without reading the table.
    return row >= 0 && row < table.RowCount() && HasResults(table.GetIntValue(CaseCol::Status, row));
}

TSpecialCurveList SpecialCurveList(TSpecialPlotType type, bool combinations, bool envelopes,
                                   int npiles, int NLCASES, int NLCOMBS) {
    if (type == TSpecialPlotType::Piles)
        return {"Select piles", "Piles:", Numbers(npiles)};
    // Tested before the combinations, as the two envelope curves replace the numbered list for
    // both kinds. The cap passes over this test, and its list shows cases or combinations even
    // with envelopes set.
    if (type == TSpecialPlotType::Cases && envelopes)
        return {"Select Envelope", "Env:", EnvelopeEntries()};
    if (combinations)
        return {"Select Load Comb", "Combs:", Numbers(NLCOMBS)};
    return {"Select Load Case", "Cases:", Numbers(NLCASES)};
}

TSpecialOneOfList SpecialOneOfList(TSpecialPlotType type, bool combinations, bool envelopes,
                                   int npiles, int NLCASES, int NLCOMBS, bool kindChosen) {
    if (type != TSpecialPlotType::Piles)
        return {"Select piles", Numbers(npiles)};
    if (envelopes)
        return {combinations ? "Select Env. Load Comb." : "Select Env. Load Case", EnvelopeEntries()};
    if (combinations)
        return {kindChosen ? "Select Load Comb." : "Select Load Comb", Numbers(NLCOMBS)};
    return {"Select Load Case", Numbers(NLCASES)};
}

// The cap's caption does not depend on the tick, so it is settled before the tick is looked at.
std::string SpecialPlotUserCaption(TSpecialPlotType type, bool combinations, bool envelopes,
                                   int position, bool ticked) {
    if (type == TSpecialPlotType::Cap)
        return "Pile Cap";
    if (!ticked)
        return {};
    if (type == TSpecialPlotType::Cases)
        return "Pile #" + std::to_string(position + 1);
    if (envelopes)
        return LoadCaseCombName(combinations ? 2 : 1, position == 0 ? 1 : 2, true);
    return (combinations ? "Load Comb #" : "Load Case # ") + std::to_string(position + 1);
}

std::string NoResultsLine(int codecasecomb, bool envelopes, const std::vector<int>& numbers) {
    if (numbers.empty())
        return {};
    std::string line = "No results: ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Envelopes are named in full and parted by "; ". Cases and combinations name the first in
        // full and add bare numbers after it, so 2 and 4 read as one name followed by ", 4".
        if (envelopes)
            line += (i ? "; " : "") + LoadCaseCombName(codecasecomb, numbers[i], true);
        else if (i == 0)
            line += LoadCaseCombName(codecasecomb, numbers[i], false);
        else
            line += ", " + std::to_string(numbers[i]);
    }
    return line;
}
