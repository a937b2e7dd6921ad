#pragma once

#include "model/DialogFactories.h"
#include "view3d/GlWindow.h"
#include "view3d/View3DRecord.h"

#include <functional>
#include <string>
#include <vector>

// What the 3D view needs of the main window.
struct T3DViewHost {
    // The main window's DrawGraph: set by the commands that show a result
    // graph, cleared by those that open a dialog.
    std::function<bool()> DrawGraph;
    // Refreshes every toolbar and the view's menu items.
    std::function<void()> EnableAllButtons;
    // The view has closed: the main window forgets it.
    std::function<void()> Close3DView;
};

// The 3D view: the record of what it shows and of what the user picked
// (T3DViewRecord), its window events, redraws and commands. There is at most
// one, reached through Dlg3DView(); the main window, the dialogs and the
// drawers reach the view only through it. Every GL call goes through its
// control GL; the window that holds it (view3d/ui/Dlg3DViewWindow.h) forwards
// its events here.
//
// The scene (display lists, projection, model box), the loads and results
// drawn in it, picking, hiding and the tool windows come with their own
// code; until then their steps here do nothing, the tool windows' flags stay
// False and the view history is the plain list of recorded cameras.
class TDlg3DView : public T3DViewRecord {
public:
    static constexpr const char* Caption = "Torvi - 3D View";
    // The client area of a new window, and the control within it.
    static constexpr int ClientWidth = 503;
    static constexpr int ClientHeight = 400;
    static constexpr int GLWidth = 500;
    static constexpr int GLHeight = 400;

    // The window's creation: every default of the record and of the view,
    // the control's settings and paint handler, the selection lists sized
    // to the tables' maxima and empty. The view becomes Dlg3DView().
    TDlg3DView(TglWindow& gl, T3DViewHost host);
    ~TDlg3DView();
    TDlg3DView(const TDlg3DView&) = delete;
    TDlg3DView& operator=(const TDlg3DView&) = delete;

    // The OpenGL control.
    TglWindow& GL;

    // ---- Window events ----
    // The view became the active child window. The first time: the boxes,
    // extremes and font (the GL steps wait for a context); always: a
    // repaint, FormActive, and with a model the toolbar and the texts of an
    // SI or 3-D model.
    void FormActivate();
    // Another window became active: only while the main window's DrawGraph is
    // set, FormActive := False and the toolbar is refreshed.
    void FormDeActivate();
    // The window closes and frees itself: Dlg3DView() is nullptr from here
    // and the main window's Close3DView runs.
    void FormClose();
    // The window's client area (the window reports it before FormResize).
    void SetClientSize(int width, int height);
    // Boxes recomputed, the control fitted to the client area, the display
    // lists marked for rebuilding. ResizeWindow (called by the main window
    // each time it shows the view) is the same.
    void FormResize();
    void ResizeWindow() { FormResize(); }

    // ---- Redraws ----
    // Repaint only: the display lists are reused (after a camera change).
    void RedrawFigure();
    // The display lists are rebuilt at the next paint: after every change of
    // model, results or display options.
    void RedrawComplete();
    // As RedrawComplete, after a change of piles, cap or drawing style.
    void ReDrawPileChanges();
    // Every selection cleared, then ReDrawPileChanges.
    void ReDrawResetSelectPile();
    // The paint handler of the control.
    void glRender();

    // The text of every number the view shows (i_numbermode,
    // i_numberdigits), always with ".".
    std::string GetValueLabel(double Value) const;

    // ---- Model queries ----
    // The piles drawn: the smaller of the row counts of the layout table and
    // of the head coordinates of the analysis mode; 0 without a model.
    int GetNumberPile() const;
    // Any of the box, pile, node, plate and beam selection modes.
    bool SelectionAnyEnabled() const;
    // Any selection mode, and selection not paused.
    bool SelectionNoPauseEnabled() const;

    // ---- Selection and hiding ----
    // One kind cleared: flags 0, list entries -1 for the existing objects,
    // count 0 (the pile reset also forgets copied piles and the reference
    // pile).
    void ResetSelectPile();
    void ResetSelectFEMnode();
    void ResetSelectFEMelem();
    void ResetSelectFEMbeam();
    // No pile hidden.
    void ResetHidingPiles();
    // The hiding commands (they come with the hiding of objects; nothing yet).
    void HideSelectedPiles() {}
    void HideSelectedElemns() {}
    void HideSelectedBeams() {}
    void HideExceptSelectedPiles() {}
    void HideExceptSelectedElemns() {}
    void HideExceptSelectedBeams() {}
    void ShowAllPiles() {}
    void ShowAllElemns() {}
    void ShowAllBeams() {}
    void ReverseHidingPiles() {}
    void ReverseHidingElemns() {}
    void ReverseHidingBeams() {}

    // ---- Highlighting by rule (Dlg3DViewSets.cpp) ----
    // The highlight entries of one kind: np -1 all, np 0 none, whatever ni;
    // otherwise by rule ni: 4 named set np (1 "ALL": all; a set the table
    // does not hold: none), 1 plates or beams of section np. Other rules
    // leave the entries as they are. The caller sets i_highlightmode and
    // redraws.
    void HighlightPiles(int ni, int np);
    void HighlightElemns(int ni, int np);
    void HighlightNodes(int ni, int np);
    void HighlightBeams(int ni, int np);

    // ---- Display toggles: each inverts its flag and redraws ----
    void ShowLocalAxesOption();
    void ShowPileLocalAxesOption();
    void ShowBeamLocalAxesOption();
    void ShowPileHeadConnectionsOption();
    void ShowPilesOption();
    // Also refits the drawing to the window.
    void ShowOnly1RowOption();
    void ShowPileCapOption();
    void ShowPileCapThicknessOption();
    void ShowPileCapFEMNodesOption();
    void ShowPileCapFEMEdgesOption();
    void ShowPileCapFEMElemnsOption();
    void ShowPileCapNodeNumbersOption();
    void ShowPileCapElemnNumbersOption();
    void ShowPileCapFEMBeamsOption();
    void ShowPileCapRigidLinksOption();
    void ShowPileCapBeamNumbersOption();
    void ShowPileCapOffsetsOption();
    void ShowPileCapEndZonesOption();
    void ShowPileNumbersOption();
    void ShowPilePropertiesOption();
    void ShowSoilLayersOption();
    void ShowLayerLabelsOption();
    void ShowLayerDepthLabelsOption();
    // ShowPileColors := kode (0 default, 1 by pile properties, 2 by cross
    // sections, 3 by pile numbers, 4 and 5 by generated load-displacement and
    // torque-rotation curves).
    void ShowPileColorOption(int kode);

    // ---- Camera and view history ----
    // The preset views: the rotations set and the view recorded.
    void XYViewClick();
    void XYZViewClick();
    void XYZViewReverseClick();
    void XY1ViewClick();
    void XZViewClick();
    void XZ1ViewClick();
    void YZViewClick();
    void YZ1ViewClick();
    // One step back or forward in the history (at either end the current
    // view is shown again).
    void PreviousViewClick();
    void NextViewClick();
    // Rotations 0, zoom 1, no panning, no highlight, an empty history.
    void RestartViewButtonClick();
    // The zoom multiplied by factor, the view recorded.
    void Zooming(double factor);
    // Records a view after the current one; later views are dropped.
    void AddViewVal(double RotX, double RotY, double RotZ, double zscal, double panx, double pany,
                    double panz);

    // ---- The picture (printing and saving come with their dialogs) ----
    void SaveBitmapButtonClick() {}
    void PageSetupButtonClick() {}
    void PrintButtonClick() {}

    // ---- The tool windows: each opens with its own subsystem; until then
    // nothing opens and its flag stays False ----
    void DeformedShapeWindow() {}
    void ContourPlotWindow() {}
    void PileDiagramsWindow() {}
    void CapResponseWindow() {}
    void PileTopWindow() {}
    void PileLateralWindow() {}
    void CapContourPlotWindow() {}
    void CapSectionCutWindow() {}
    void BeamDiagramsWindow() {}
    void CapNodeResultsWindow() {}
    void CapPlateResultsWindow() {}
    void CapBeamResultsWindow() {}
    void RotateViewWindow() {}
    void DrawLoadingWindow() {}
    void HighLightPileWindow() {}
    void HighLightElemWindow() {}
    void HighLightBeamWindow() {}
    void HighLightNodeWindow() {}
    // The named-sets window of settype (0 piles, 1 plates, 2 nodes, 3
    // beams), owned by the view: made when DefineSetsExists is False (which
    // it then sets), given the type and shown without waiting. The window
    // clears the flag when it closes.
    void DefineSets(int settype);
    void UpdateOtherWindows() {}

    // ---- The results scene: extremes and animation (nothing yet) ----
    void TimerAnimate() {}
    void GetMaxContourView() {}
    void GetMaxCapContourView() {}
    void GetMaxBeamContourView() {}

    // ---- The view's own state ----
    // 0 while the scene is drawn from display lists.
    int ImmediateMode = 0;
    // The camera besides the rotations of the record.
    double FitScale = 1.0;
    double ViewZoom = 1.0;
    double ViewPanX = 0.0;
    double ViewPanY = 0.0;
    double ViewPanZ = 0.0;
    // The first activation has run; the glyph lists exist in the context.
    bool ViewInitialised = false;
    bool FontSelected = false;
    // Per object index: 1 selected (hidden), else 0.
    std::vector<int> SelectedPileFlags;
    std::vector<int> SelectedNodeFlags;
    std::vector<int> SelectedPlateFlags;
    std::vector<int> SelectedBeamFlags;
    std::vector<int> HiddenPileFlags;
    std::vector<int> HiddenPlateFlags;
    std::vector<int> HiddenBeamFlags;

private:
    enum class TRedraw { Complete, PileChanges };
    void Toggle(bool& flag, TRedraw redraw);
    // The rotations of a preset view.
    void PresetView(double x, double y, double z);
    // The camera of history entry ncurview.
    void ShowCurrentView();
    void SizeSelectionLists();
    // The GL steps of the first activation: the init code 0 and the glyph
    // lists, in a context current.
    void InitialiseContext();
    // A context was made (or made again): its glyphs must be built anew.
    void ContextReady();
    // With a model: "* m *" for an SI model and "Deflection_y" for a 3-D one,
    // while the texts hold their creation defaults.
    void SetModelTextDefaults();

    T3DViewHost fHost;
    TDialogSlot fDefineSets{"TDlgDefineSets"};
    int fClientWidth = ClientWidth;
    int fClientHeight = ClientHeight;
};

// The open 3D view; nullptr when none is open.
TDlg3DView* Dlg3DView();
