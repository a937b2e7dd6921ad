/*
 * Turns the placement dialog's input into one displacement and runs the operation of the current
 * mode with it. Activate sets the starting points, the style switches convert Target between a
 * point and an increment, and Increment gives the same displacement in either style. Check gathers
 * the faults and shows them; Apply then picks the operation from the mode flags.
 */
#include "cap/PasteOptions.h"

#include "cap/PileRows.h"
#include "cap/TableLimit.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

// "Can not add 3 piles, since it will exceed the maximum number allowed, 2500"
// when the table cannot take count more rows.
void CheckRoom(std::vector<std::string>& faults, const TGridTable& table, long long count,
               const char* kind) {
    // A count of 0 passes even when the table is full, as nothing would be added to it.
    if (count <= 0 || RowsFree(table) >= count)
        return;
    faults.push_back(TableLimitMessage(count, kind, table.MaxRows()));
}

long long Count(const std::vector<int>& list, int copies) {
    // Widened before the multiplication, so that a large number of copies cannot overflow an int.
    return static_cast<long long>(list.size()) * copies;
}

} // namespace

std::string TPasteOptions::Caption() const {
    // The flags are tested in the same order as in Apply, so the caption matches the operation
    // run.
    if (shifting)
        return "Shifting Options";
    if (copyobjects)
        return "Copy All Selected";
    if (moveobjects)
        return "Move All Selected";
    return pasting ? "Paste Options" : "Move Options";
}

void TPasteOptions::Activate(const TPoint& viewRefer) {
    // Clears the relative style first; the Target it computes is overwritten below.
    SetAbsolute();
    Refer = viewRefer;
    if (TwoD)
        Refer[2] = 0.0;
    Target = Refer;
}

void TPasteOptions::SetAbsolute() {
    // Only a relative Target is converted, so a second call does not add Refer again.
    if (Relative)
        for (int k = 0; k < 3; ++k)
            Target[k] += Refer[k];
    Relative = false;
}

void TPasteOptions::SetRelative(const TPoint& viewRefer) {
    // The old Refer must be subtracted before it is replaced. With Refer 2 and Target 5 the
    // increment is 3; if the view's point is 10, switching back to absolute then gives Target 13.
    if (!Relative)
        for (int k = 0; k < 3; ++k)
            Target[k] -= Refer[k];
    Relative = true;
    Refer = viewRefer;
    if (TwoD)
        Refer[2] = 0.0;
}

TPasteOptions::TPoint TPasteOptions::Increment() const {
    TPoint d = Target;
    if (!Relative)
        for (int k = 0; k < 3; ++k)
            d[k] -= Refer[k];
    if (TwoD)
        d[2] = 0.0;
    return d;
}

std::vector<std::string> TPasteOptions::Faults(const TPlacementSelection& selection) const {
    std::vector<std::string> faults;
    if (!Relative && Target == Refer)
        faults.push_back("Target Point must be diferent than Reference Point");
    if (Relative && Target[0] == 0.0 && Target[1] == 0.0 && Target[2] == 0.0)
        faults.push_back("Vector Increment must be diferent than zero");
    TMainTables& t = MainTables();
    if (pasting)
        CheckRoom(faults, PilePropertyTable(), Count(selection.Piles, 1), "piles");
    // ShiftNodes is ticked by default even when its box is not offered, so it counts only with a
    // flexible cap; otherwise a shift with every visible box cleared would pass.
    if (shifting && !ShiftSoil && !ShiftPiles && !ShiftLoading && !(ShowsShiftNodes() && ShiftNodes))
        faults.push_back("At least one option must be selected");
    if (copyobjects) {
        // Each table must take its whole share: 4 nodes with 3 copies need 12 free rows. A
        // negative number of copies counts as 0.
        const int copies = std::max(RowX, 0);
        CheckRoom(faults, PilePropertyTable(), Count(selection.Piles, copies), "piles");
        CheckRoom(faults, *t.NodeCoordinates, Count(selection.Nodes, copies), "nodes");
        CheckRoom(faults, *t.PlateConnect, Count(selection.Plates, copies), "plates");
        CheckRoom(faults, *t.BeamConnect, Count(selection.Beams, copies), "beams");
    }
    return faults;
}

bool TPasteOptions::Check(const TPlacementSelection& selection) const {
    const std::vector<std::string> faults = Faults(selection);
    // All faults are shown one after the other, in the order Faults found them.
    for (const std::string& fault : faults)
        ShowInformation(fault);
    return faults.empty();
}

TPlacementResult TPasteOptions::Apply(const TPlacementSelection& selection) const {
    const TPoint d = Increment();
    if (shifting) {
        TShiftParts parts;
        parts.Piles = ShiftPiles;
        parts.Soil = ShiftSoil;
        parts.Loading = ShiftLoading;
        parts.Nodes = ShowsShiftNodes() && ShiftNodes;
        // A shift runs along X alone, so the other two components are not passed on.
        return UpdateShiftData(d[0], parts);
    }
    if (copyobjects)
        return UpdateCopySelObjects(selection, d[0], d[1], d[2], RowX);
    if (moveobjects)
        return UpdateMoveSelObjects(selection, d[0], d[1], d[2]);
    if (pasting)
        return UpdateCopyData(selection, d[0], d[1], d[2]);
    return UpdateMoveData(selection, d[0], d[1], d[2]);
}
