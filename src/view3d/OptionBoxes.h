#pragma once

#include "platform/ScreenRect.h"
#include "view3d/View3DRecord.h"

#include <span>
#include <vector>

// The loading and springs option windows of the 3D view as data: their
// boxes, one per kind of load or spring, with the captions and names of the
// controls, the view's field each control sets and the designed rectangles
// (client pixels), and the rules of what is shown and enabled.

enum class TOptionWindow { Loading, Springs };

// What a check box does before its field is written (and, along the piles,
// after it).
enum class TOptionSideAction {
    None,
    // The equivalent load at the origin of the current selection (FV1..FV6).
    EquivalentAtCap,
    // The per-pile distributed loads of the current selection; the piles are
    // drawn as wires while the option is on.
    AlongPiles,
};

// A check box with its view field.
struct TOptionCheck {
    const char* Name;
    const char* Caption;
    bool T3DViewRecord::*Field;
    TOptionSideAction Side = TOptionSideAction::None;
};

// One box. A control a box does not have has no name (nullptr).
struct TOptionBox {
    const char* Caption;
    TOptionCheck Main;
    // Further check boxes that depend on the main one, above "Show Values".
    std::vector<TOptionCheck> Extras;
    TOptionCheck Values;
    TOptionCheck Colour;
    TOptionCheck Tip;
    const char* ScaleName;
    int T3DViewRecord::*Scale;
    const char* FactorName;
    const char* SpinName;
    double T3DViewRecord::*Factor;
    TScreenRect Rect;
    // Shown only over a flexible cap.
    bool FlexibleCapOnly = false;
};

// What lies outside the boxes.
struct TOptionWindowFrame {
    const char* Caption;
    int ClientWidth;
    int ClientHeight;
    TOptionCheck Shade;
    TScreenRect ShadeRect;
    // Where the shading box stands while only the first column is shown.
    TScreenRect ShadeRectFirstColumn;
    TScreenRect CloseRect;
};

std::span<const TOptionBox> OptionBoxes(TOptionWindow window);
const TOptionWindowFrame& OptionWindowFrame(TOptionWindow window);

// The window's client width over a rigid or flexible cap, from the
// rectangles of its boxes (in table order, as placed): the loading window
// ends 20 pixels right of its first column over a rigid cap and of its third
// over a flexible one; the springs window keeps its margin right of its
// boxes.
int OptionWindowWidth(TOptionWindow window, bool flexibleCap,
                      const std::vector<TScreenRect>& boxRects);

// Whether a box is shown: its kind exists with this cap and it lies within
// the window's width (a box beyond the right edge is hidden, not cut).
bool OptionBoxShown(const TOptionBox& box, const TScreenRect& placed, bool flexibleCap,
                    int clientWidth);

// The enabled states of a box's dependent controls: every one while the
// main check box is checked, the colour box only while "Show Values" is
// checked too. A disabled control keeps its state.
struct TOptionBoxEnabling {
    bool Dependants = false;
    bool Colour = false;
};
TOptionBoxEnabling OptionBoxEnabling(bool mainChecked, bool valuesChecked);
