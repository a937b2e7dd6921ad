#pragma once

#include <functional>
#include <string>

class TDlg3DView;

// The selection modes of the 3D view as the Edit menu and the selection tool
// buttons switch them: the general select mode, one mode a kind (piles,
// plates, beams, nodes) and the pause that lets the mouse navigate. The tool
// buttons' pressed states follow the flags through the main window's
// EnableAllButtons.

// What the commands need of the main window.
struct TSelectionModeHost {
    std::function<void()> EnableAllButtons;
    std::function<void()> UdpateCopyToolButtons;
    // Panel 0 of the status bar.
    std::function<void(const std::string& text)> SetStatusText;
    std::function<void(bool enabled)> SetPauseButtonEnabled;
};

namespace SelectionModes {

enum class TKind { Piles, Plates, Beams, Nodes };

// The kind's mode switched. On: nodes also turn the drawing of cap nodes
// on; the point mode is switched off, or else, with no other kind on, the
// whole selection is cleared. Off: that kind's selection is cleared and the
// summary shown; the select mode ends with the last kind.
void ToggleKind(TDlg3DView& view, TKind kind, const TSelectionModeHost& host);
// The select mode switched, and every kind with it. On: the cap nodes are
// drawn; the point mode is switched off, or else the selection cleared.
// Off: the selection cleared and panel 0 emptied.
void ToggleSelectMode(TDlg3DView& view, const TSelectionModeHost& host);
// The pause switched (also with no mode on).
void TogglePause(TDlg3DView& view, const TSelectionModeHost& host);
// A selection tool button: the mouse mode to none, then the mode switched.
void SelectModeButton(TDlg3DView& view, const TSelectionModeHost& host);
void KindButton(TDlg3DView& view, TKind kind, const TSelectionModeHost& host);

} // namespace SelectionModes
