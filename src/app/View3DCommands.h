#pragma once

#include "app/MainToolBarButtons.h"
#include "view3d/Dlg3DView.h"

#include <functional>
#include <span>

// The commands of the View, Show 3D View and 3D View Results menus that act
// on the 3D view, as tables: each row names the menu item (and tool button)
// and the operation of the view it runs. The main window binds the rows;
// the rules that decide what a command changes besides the view's own
// operation (the wire drawing of loads, the drawing style of an opened
// model) are here too.

using TViewOperation = void (TDlg3DView::*)();

// Runs a command's step on the open view. The menus and the toolbar offer
// these commands only while the view is open; without one nothing happens.
void OnOpenView(const std::function<void(TDlg3DView&)>& step);

// View directions: the item calls the operation; its tool button then also
// refreshes the transform buttons.
struct TViewDirectionCommand {
    const char* Item;
    const char* Button;
    TViewOperation Operation;
};
std::span<const TViewDirectionCommand> ViewDirectionCommands();

// Mouse modes: the button sets the mode; its item presses the button first.
struct TMouseModeCommand {
    const char* Item;
    const char* Button;
    int Mode; // mouseoption: 1 pan, 2 zoom, 3 rotate, 4 zoom window
};
std::span<const TMouseModeCommand> MouseModeCommands();
// The mode set and, exactly in the zoom-window mode, the zoom box.
void SetMouseMode(T3DViewRecord& view, int mode);

// The zoom steps: the factor of Zoom In and its reciprocal (of 1.4142, not
// of the square root of 2).
constexpr double ZoomInFactor = 1.4142;
constexpr double ZoomOutFactor = 0.7071135624381276;

// The toolbar switches of the View menu.
struct TToolbarSwitchCommand {
    const char* Item;
    TToolBarGroup Group;
};
std::span<const TToolbarSwitchCommand> ToolbarSwitchCommands();

// Display switches: the view inverts one option and redraws; Check, when
// set, is the field the item's check mark shows afterwards.
struct TDisplaySwitchCommand {
    const char* Item;
    TViewOperation Operation;
    bool T3DViewRecord::*Check;
};
std::span<const TDisplaySwitchCommand> DisplaySwitchCommands();

// Pile colours: the code each item sets.
struct TPileColorCommand {
    const char* Item;
    int Code;
};
std::span<const TPileColorCommand> PileColorCommands();

// Load and spring displays: one flag of the view inverted, after the
// equivalent loads it draws are computed; distributed loads along piles,
// and distributed loads or springs along beams, draw their members as wires
// while they are shown.
enum class TEquivalentLoads { None, AtCap, AlongPiles };
enum class TWireMembers { None, Piles, Beams };
struct TDisplayFlagCommand {
    const char* Item;
    bool T3DViewRecord::*Flag;
    TEquivalentLoads Before;
    TWireMembers Wires;
    // Beams: the other display that keeps them as wires.
    bool T3DViewRecord::*OtherBeamDisplay;
};
std::span<const TDisplayFlagCommand> DisplayFlagCommands();

// The wire drawing of members while a load display is on. tempkode is the
// main window's memory: 1 when the display switched the members to wires.
// Showing: wires switched on (tempkode 1) unless they are on already
// (tempkode 0, the user's choice, unless the other display of the members is
// on: then its memory stays). Hiding while the other display is on changes
// nothing; otherwise wires that the displays switched on go off again.
void SwitchWiresForDisplay(bool shown, bool otherShown, bool& kodewire, int& tempkode);

// The command's wire rule, after its flag was inverted.
void ApplyDisplayWires(const TDisplayFlagCommand& command, T3DViewRecord& view,
                       int& tempkodewirepile, int& tempkodewirebeam);

// Hiding: the pile, plate and beam operations of a command; after each the
// extremes over the visible items of that kind are recomputed.
struct THidingCommand {
    const char* Command;
    TViewOperation Piles;
    TViewOperation Plates;
    TViewOperation Beams;
};
std::span<const THidingCommand> HidingCommands();
// Runs the command's three operations, each with its extremes.
void RunHiding(const THidingCommand& command, TDlg3DView& view);

// The result windows: the item clears the plot flag and the view opens the
// window; Button is the tool button, which leaves the plot flag unless it
// runs the item's command.
struct TResultWindowCommand {
    const char* Item;
    const char* Button;
    TViewOperation Operation;
};
std::span<const TResultWindowCommand> ResultWindowCommands();

// The highlight windows (the node highlight also shows the nodes).
struct THighlightCommand {
    const char* Item;
    TViewOperation Operation;
};
std::span<const THighlightCommand> HighlightCommands();

// Piles are drawn as wires above this number when the 3D View command opens
// the view, and above the other when a file is opened.
constexpr int WirePilesAboveOnView3D = 100;
constexpr int WirePilesAboveOnOpen = 200;
// Loads are drawn shaded unless a flexible cap's mesh has more nodes than
// this.
constexpr int ShadedLoadingMaxNodes = 1000;
// The drawing style of a view opened with a file.
void SetOpenedModelDrawing(T3DViewRecord& view, int numberPile, int FLEXCAP, int nnodes);
