#pragma once

#include "cap/PlacementEdits.h"

#include <array>
#include <string>
#include <vector>

// The working copy of the placement dialog ("Paste Options", "Move Options",
// "Shifting Options", "Copy All Selected", "Move All Selected"): the
// displacement as a reference and a target point or as an increment, the
// number of copies and the parts of a shift; it checks the input and the
// table limits and runs the one placement operation of its mode.
class TPasteOptions {
public:
    using TPoint = std::array<double, 3>;

    // The mode flags set by the command; at most one is True, none means
    // moving the selected piles.
    bool pasting = false;
    bool shifting = false;
    bool copyobjects = false;
    bool moveobjects = false;

    // The model's kind: a 2-D model has no Z; the "Shift All FEM Nodes" box
    // is offered with a flexible cap only.
    bool TwoD = false;
    bool FlexCap = false;

    // Relative style: Target holds the increment and Refer is not used.
    bool Relative = false;
    TPoint Refer{};
    TPoint Target{};
    // "Number of copies".
    int RowX = 1;
    // "Shift All Piles", "Shift Soil Layering", "Shift Loading on Pile Cap",
    // "Shift All FEM Nodes"; ticked by default.
    bool ShiftPiles = true;
    bool ShiftSoil = true;
    bool ShiftLoading = true;
    bool ShiftNodes = true;

    std::string Caption() const;
    // What the window shows in this mode.
    bool ShowsZ() const { return !TwoD && !shifting; }
    bool ShowsY() const { return !shifting; }
    bool ShowsShiftParts() const { return shifting; }
    bool ShowsShiftNodes() const { return shifting && FlexCap; }
    bool ShowsNumberOfCopies() const { return copyobjects; }

    // Every activation: absolute style with both points at the view's
    // reference point (Z 0 in a 2-D model).
    void Activate(const TPoint& viewRefer);
    // The style switches: an increment becomes the matching target point and
    // back; the reference points are reset to the view's.
    void SetAbsolute();
    void SetRelative(const TPoint& viewRefer);

    // Target - Refer, or Target in relative style; Z is 0 in a 2-D model.
    TPoint Increment() const;

    // Every check of OK, each failing one shown (ShowInformation); true when
    // all passed. The limits count every copy against the model's own tables.
    bool Check(const TPlacementSelection& selection) const;
    // The operation of the mode with the increment; call after Check.
    TPlacementResult Apply(const TPlacementSelection& selection) const;

private:
    std::vector<std::string> Faults(const TPlacementSelection& selection) const;
};
