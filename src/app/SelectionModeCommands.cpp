/*
 * Switches the 3D view's selection flags and keeps the select mode, the four kinds, the point mode
 * and the selection itself in step. The toggles change the flags first, then redraw or clear, and
 * end by letting the host refresh its buttons. The button commands wrap a toggle: they reset the
 * mouse mode before it and refresh the copy tool buttons after it.
 */
#include "app/SelectionModeCommands.h"

#include "app/View3DCommands.h"
#include "view3d/Dlg3DView.h"

namespace SelectionModes {
namespace {

// Returns a reference, so callers both test and set the mode through it. Nodes leaves the switch
// for the final return, which gives the function a result on every path.
bool& Flag(TDlg3DView& view, TKind kind) {
    switch (kind) {
    case TKind::Piles:
        return view.Selection.SelectPilesEnabled;
    case TKind::Plates:
        return view.Selection.SelectPlatesEnabled;
    case TKind::Beams:
        return view.Selection.SelectBeamsEnabled;
    case TKind::Nodes:
        break;
    }
    return view.Selection.SelectNodesEnabled;
}

void ResetKind(TDlg3DView& view, TKind kind) {
    switch (kind) {
    case TKind::Piles:
        view.ReDrawResetSelectPiles();
        break;
    case TKind::Plates:
        view.ReDrawResetSelectPlates();
        break;
    case TKind::Beams:
        view.ReDrawResetSelectBeams();
        break;
    case TKind::Nodes:
        view.ReDrawResetSelectNodes();
        break;
    }
}

// The kind itself is left out, so the answer is the same before and after its own flag is
// switched.
bool OtherKindOn(TDlg3DView& view, TKind kind) {
    for (const TKind other : {TKind::Piles, TKind::Plates, TKind::Beams, TKind::Nodes})
        if (other != kind && Flag(view, other))
            return true;
    return false;
}

// A host may leave a step unset; calling an empty std::function would throw.
void Call(const std::function<void()>& step) {
    if (step)
        step();
}

} // namespace

void ToggleKind(TDlg3DView& view, TKind kind, const TSelectionModeHost& host) {
    bool& flag = Flag(view, kind);
    flag = !flag;
    if (flag) {
        if (kind == TKind::Nodes)
            view.ShowPileCapFEMNodes = true;
        // The point mode and the kind modes do not run together. When the point mode was on, it is
        // only switched off and the selection is not cleared here; with another kind already on,
        // what that kind selected is kept as well.
        if (view.Selection.SelectEnabled)
            view.Selection.SelectEnabled = false;
        else if (!OtherKindOn(view, kind))
            view.ReDrawResetSelectPile();
    } else {
        ResetKind(view, kind);
        view.UpdateSelected();
        // The flag is already off here, so with no other kind on there is nothing left for the
        // select mode to pick.
        if (view.Selection.SelectBoxEnabled && !OtherKindOn(view, kind))
            view.Selection.SelectBoxEnabled = false;
    }
    Call(host.EnableAllButtons);
}

void ToggleSelectMode(TDlg3DView& view, const TSelectionModeHost& host) {
    view.Selection.SelectBoxEnabled = !view.Selection.SelectBoxEnabled;
    if (view.Selection.SelectBoxEnabled) {
        view.ShowPileCapFEMNodes = true;
        if (view.Selection.SelectEnabled)
            view.Selection.SelectEnabled = false;
        else
            view.ReDrawResetSelectPile();
    } else {
        view.ReDrawResetSelectPile();
        view.UpdateSelected();
        if (host.SetStatusText)
            host.SetStatusText("");
    }
    // The kinds are set to the new state, not flipped one by one, so a mixture of modes ends up
    // uniform: all on or all off.
    for (const TKind kind : {TKind::Piles, TKind::Plates, TKind::Beams, TKind::Nodes})
        Flag(view, kind) = view.Selection.SelectBoxEnabled;
    Call(host.EnableAllButtons);
}

void TogglePause(TDlg3DView& view, const TSelectionModeHost& host) {
    view.Selection.PauseSelectEnabled = !view.Selection.PauseSelectEnabled;
    Call(host.EnableAllButtons);
    // After a use of the pause its button waits for the select mode itself.
    if (host.SetPauseButtonEnabled)
        host.SetPauseButtonEnabled(view.Selection.SelectBoxEnabled);
}

void SelectModeButton(TDlg3DView& view, const TSelectionModeHost& host) {
    SetMouseMode(view, 0);
    ToggleSelectMode(view, host);
    // The toggle has already called EnableAllButtons once; it runs again here, after the copy tool
    // buttons have been updated.
    Call(host.UdpateCopyToolButtons);
    Call(host.EnableAllButtons);
}

void KindButton(TDlg3DView& view, TKind kind, const TSelectionModeHost& host) {
    SetMouseMode(view, 0);
    ToggleKind(view, kind, host);
    Call(host.UdpateCopyToolButtons);
    Call(host.EnableAllButtons);
}

} // namespace SelectionModes
